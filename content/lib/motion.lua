-- Writing the characters' clips: `motion.clip { length = seconds, tracks = { LegL = { x = ... }, ... } }` returns an
-- AnimationClip. Each channel (x, y, z in degrees, px, py, pz in metres, size) is a number (held), a list of numbers
-- (a loop through them, spread evenly over the clip and smooth across its seam), or a list of {time, value} points.
local motion = {}

-- A curve that loops through `values` over `length` seconds, each key's slope taken from its neighbours.
function motion.loop(length, values)
  local n = #values
  local step = length / n
  local keys = {}
  for i = 0, n do
    local before, after = values[(i - 1) % n + 1], values[(i + 1) % n + 1]
    local slope = (after - before) / (2 * step)
    keys[#keys + 1] = { time = i * step, value = values[i % n + 1], inTangent = slope, outTangent = slope }
  end
  return { keys = keys }
end

local function channel(length, value)
  if type(value) == "number" then return { keys = { { time = 0, value = value } } } end
  if type(value[1]) == "number" then return motion.loop(length, value) end
  return value
end

-- A list of `count` values of a wave: `mean` + `swing` * cos(2 pi (i / count + `phase`)).
function motion.wave(count, mean, swing, phase)
  local values = {}
  for i = 0, count - 1 do values[#values + 1] = mean + swing * math.cos(2 * math.pi * (i / count + (phase or 0))) end
  return values
end

function motion.clip(fields)
  local bones = {}
  for bone in pairs(fields.tracks) do bones[#bones + 1] = bone end
  table.sort(bones)
  local tracks = {}
  for _, bone in ipairs(bones) do
    local track = { bone = bone }
    for key, value in pairs(fields.tracks[bone]) do track[key] = channel(fields.length, value) end
    tracks[#tracks + 1] = track
  end
  return AnimationClip { length = fields.length, loop = fields.loop ~= false, tracks = tracks }
end

return motion
