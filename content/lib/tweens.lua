-- The kit's tweens as designer data. A timeline (`VeltweenAnimation`) plays a list of tweens, each starting `delay`
-- seconds after the timeline itself; `tweens.timeline` lists them and works out how long the timeline lasts.
local tweens = {}

--- A timeline of `entries`, each a tween or `{ tween = ..., delay = seconds }`. Its `duration`, unless given, is
--- where the last entry ends; a tween without a `duration` lasts 1 s. Any other field is the timeline's own.
function tweens.timeline(fields)
  local infos, ends = {}, 0
  for _, entry in ipairs(fields.entries or {}) do
    local tween, delay = entry, 0
    if entry.tween then tween, delay = entry.tween, entry.delay or 0 end
    infos[#infos + 1] = { tween = tween, delay = delay }
    ends = math.max(ends, delay + (tween.duration or 1))
  end
  local timeline = { tweensInfos = infos, duration = fields.duration or ends }
  for key, value in pairs(fields) do
    if key ~= "entries" and key ~= "duration" then timeline[key] = value end
  end
  return VeltweenAnimation(timeline)
end

return tweens
