-- The capsule machine as designer data: a glossy dome on a red pedestal, standing on a golden stage before turning
-- rays, with its own camera and sun on the layer "Capsules" (which the level camera never draws), the capsules
-- that roll in the dome, the three curved paths from the chute to the show points in front, the coin slot the Gears
-- fly into and the coin counter above it. `machine.template()` gives the template's root; `machine.capsule` one
-- capsule; `machine.panel` the currency info panel; `machine.tierEffect` a tier's sparkles and rays.
--
-- Metres, the machine's front facing +z and the camera looking at it along -z. A world canvas is `canvasScale`
-- metres to the unit.
local ui = require "interface"
local palette = require "palette"
local tweens = require "tweens"

local machine = {}

local layer = "Capsules"
machine.layer = layer
local canvasScale = 0.004

-- An object on the machine's layer.
local function at(fields)
  fields.layer = layer
  return object(fields)
end
machine.at = at

local overshoot = { { 0, 0 }, { 0.7, 1.12 }, { 1, 1 } }

local function scaleTween(target, from, to, seconds, curve)
  return VeltweenScale { target = target, startScale = from, endScale = to, duration = seconds,
                         easingMethod = curve and "Curve" or "EaseOut", easingType = "Cubic", currentCurve = curve }
end

local function moveTween(target, from, to, seconds, fields)
  fields = fields or {}
  return VeltweenPosition { target = target, startPosition = from, endPosition = to, duration = seconds,
                            easingMethod = fields.method or "EaseOut", easingType = fields.type or "Cubic",
                            loopType = fields.loop, playOnAwake = fields.playOnAwake }
end

local function turnTween(target, from, to, seconds, fields)
  fields = fields or {}
  return VeltweenRotation { target = target, startRotation = from, endRotation = to, duration = seconds,
                            easingMethod = fields.method or "EaseOut", easingType = fields.type or "Cubic",
                            loopType = fields.loop, playOnAwake = fields.playOnAwake }
end

--- A world canvas drawn through `camera`, `size` units across, at `position`, turned to face the camera.
local function worldCanvas(name, camera, size, position, children)
  return at {
    name = name, position = position, rotation = { 0, 180, 0 }, scale = { canvasScale, canvasScale, canvasScale },
    components = { UiRect { size = size }, Canvas { mode = "World", camera = camera } },
    children = children,
  }
end

-- A claim button: green "FREE" or blue with the advert's mark, one look per button type; it pops in and out.
local function claimButton()
  local free = at { name = "Free", children = {
    (ui.label { text = "FREE", size = 78, outline = ui.styles.main.ink, box = { 300, 110 } }),
  } }
  local video = at { name = "Video", active = false, children = {
    (ui.label { text = "\u{e04b} GET", size = 70, outline = ui.styles.secondary.ink, box = { 300, 110 } }),
  } }
  local function body(style, name, look)
    return at { name = name, components = {
      ui.place { size = { 290, 118 }, at = { 0, 4 } },
      UiImage { color = style.top, useGradient = true, bottomColor = style.bottom, cornerRadius = 34,
                borderWidth = 7, borderColor = "FFFFFF", raycastTarget = false },
    }, children = { look } }
  end
  free.children = { body(ui.styles.main, "Body", free.children[1]) }
  video.children = { body(ui.styles.secondary, "Body", video.children[1]) }
  local press = Button { transition = "Scale" }
  local view = ui.view { as = AnimatedButton, look = "pop", time = 0.28, with = { button = press } }
  local root = at {
    name = "ClaimButton",
    components = ui.withView({
      ui.place { size = { 290, 130 } },
      UiImage { color = "00000000", cornerRadius = 34 },
      press,
    }, view),
    children = {
      at { name = "Lip", components = {
        ui.place { size = { 290, 118 }, at = { 0, -8 } },
        UiImage { color = "262B4566", cornerRadius = 34, raycastTarget = false },
      } },
      free, video,
    },
  }
  return root, view, { { view = free, type = "Free" }, { view = video, type = "RewardVideo" } }
end

--- One capsule, `colour` naming its top's model (blue, plum, orange, red, green), at `position` in the dome.
function machine.capsule(name, colour, position, camera)
  local top = at { name = "Top", components = { MeshRenderer { model = "models/capsules/capsule_top_" .. colour } } }
  local hinge = at { name = "Hinge", position = { 0, 0, -0.3 }, children = { top } }
  local bottom = at { name = "Bottom", components = { MeshRenderer { model = "models/capsules/capsule_bottom" } } }
  local rewardPoint = at { name = "RewardPoint", scale = { 0.2, 0.2, 0.2 } }
  local fxPoint = at { name = "FxPoint" }
  local shell = at { name = "Shell", children = { bottom, hinge, rewardPoint, fxPoint } }

  local buttonObject, buttonView, variants = claimButton()
  local panelRoot = at { name = "PanelRoot", components = { UiRect { size = { 400, 200 }, position = { 0, 300 } } } }
  local canvas = worldCanvas("Canvas", camera, { 420, 720 }, { 0, -0.15, 0.45 }, {
    at { name = "ButtonPlace", components = { UiRect { size = { 300, 130 }, position = { 0, -110 } } },
         children = { buttonObject } },
    panelRoot,
  })
  local claim = GachaCupsuleButton { button = buttonView, buttonVariants = variants,
                                     buttonCanvas = canvas.components[2] }

  -- Idle: the shell bobs. Opening: the lid swings back and the reward rises and grows. Hiding: it shrinks away.
  local bob = moveTween(shell, { 0, -0.03, 0 }, { 0, 0.05, 0 }, 0.9,
                        { method = "EaseInOut", type = "Sine", loop = "PingPong" })
  local idle = tweens.timeline { entries = { bob }, useInfinityTime = true }
  local function opening(seconds)
    return tweens.timeline { entries = {
      turnTween(hinge, { 0, 0, 0 }, { -118, 0, 0 }, seconds, { method = "Curve" }),
      { tween = moveTween(rewardPoint, { 0, 0, 0 }, { 0, 0.5, 0.1 }, seconds), delay = seconds * 0.3 },
      { tween = scaleTween(rewardPoint, { 0.2, 0.2, 0.2 }, { 0.3, 0.3, 0.3 }, seconds, overshoot),
        delay = seconds * 0.3 },
    } }
  end
  local open, mainOpen, fastOpen = opening(0.6), opening(0.9), opening(0.35)
  for _, timeline in ipairs { open, mainOpen, fastOpen } do
    timeline.tweensInfos[1].tween.currentCurve = overshoot
  end
  local root = at { name = name, position = position }
  local hide = tweens.timeline { entries = { scaleTween(root, { 1, 1, 1 }, { 0, 0, 0 }, 0.3) } }
  local claimed = tweens.timeline { entries = {
    scaleTween(shell, { 1.18, 1.18, 1.18 }, { 1, 1, 1 }, 0.3, overshoot),
  } }
  local body = Body { mass = 0.25, kinematic = true, drag = 0.4, angularDrag = 0.6 }
  local collider = SphereCollider { radius = 0.3, friction = 0.5, bounce = 0.25 }
  local capsule = GachaCapsule {
    idleAnimation = idle, capsuleOpenAnimation = open, mainCapsuleOpenAnimation = mainOpen,
    fastOpenAnimation = fastOpen, hideAnimation = hide, claimRewardAnimation = claimed,
    infoPanelRoot = panelRoot, delayBeforeShowInfo = 0.3, fxPoint = fxPoint, rewardPoint = rewardPoint,
    capsuleBody = body, capsuleCollider = collider, buyButton = claim,
  }
  root.components = { body, collider, capsule, claim, idle, bob, open, mainOpen, fastOpen, hide, claimed }
  for _, timeline in ipairs { open, mainOpen, fastOpen, hide, claimed } do
    for _, info in ipairs(timeline.tweensInfos) do root.components[#root.components + 1] = info.tween end
  end
  root.children = { shell, canvas }
  return root, capsule
end

--- The panel that names a reward and its tier, for a capsule's panel root: a white card with the tier's colour band
--- on top, the tier's name on it, and the reward's name below; with `decoration`, a decoration's.
function machine.panel(fields)
  fields = fields or {}
  local view = ui.view { as = fields.decoration and DashboardGachaInfoPanel or CurrencyGachaInfoPanel, look = "pop",
                         time = 0.3 }
  local band = UiImage { color = palette.blue, cornerRadius = 30, raycastTarget = false }
  local glow = UiImage { color = "FFFFFF80", cornerRadius = 60, softness = 40, raycastTarget = false }
  local tierName = ui.label { text = "COMMON", size = 52, box = { 360, 70 }, at = { 0, 52 } }
  local itemName = ui.label { text = "Money", size = 56, box = { 380, 80 }, at = { 0, -26 }, color = palette.ink,
                              outline = palette.blue }
  view.tierImage = band
  view.tierImageGlow = glow
  view.tierNameText = tierName.components[2]
  view.itemName = itemName.components[2]
  if fields.decoration then view.itemCategoryImageBackground = glow end
  return at {
    name = "CurrencyPanel",
    components = ui.withView({ UiRect { size = { 400, 200 } } }, view),
    children = {
      at { name = "Glow", components = { ui.place { size = { 470, 270 } }, glow } },
      at { name = "Card", components = {
        ui.place { size = { 400, 180 } },
        UiImage { color = palette.white, cornerRadius = 30, borderWidth = 6, borderColor = "FFFFFF",
                  raycastTarget = false },
        DropShadow { offset = { 0, -10 }, softness = 18, color = "262B4559" },
      } },
      at { name = "Band", components = { ui.place { size = { 400, 80 }, at = { 0, 52 } }, band } },
      tierName, itemName,
    },
  }
end

--- A tier's look where its capsule opens: `sparkles` little stars bursting out, for the higher tiers turning `rays`,
--- and the tier's fanfare.
function machine.tierEffect(fields)
  local children = {}
  if fields.rays then
    children[#children + 1] = at { name = "Rays", position = { 0, 0.25, -0.3 }, scale = { 0.05, 0.05, 0.05 },
      components = {
        MeshRenderer { model = "models/capsules/rays" },
        turnTween(nil, { 0, 0, 0 }, { 0, 0, -360 }, 6, { method = "None", loop = "Loop", playOnAwake = true }),
      } }
    children[#children].components[2].target = children[#children]
  end
  return at {
    name = "TierEffect",
    components = {
      ParticleSystem {
        playOnStart = true, looping = fields.looping or false, duration = 0.6, rate = fields.rate or 0,
        bursts = { { time = 0, count = fields.sparkles } }, maxParticles = fields.sparkles * 2,
        lifetime = { 0.7, 1.2 }, speed = { 1.2, 2.6 }, spread = 70, radius = 0.1, drag = 2.2, gravity = -0.05,
        startSize = { 0.16, 0.16, 0.16 }, sizeScale = { 0.6, 1.3 }, endSize = 0, startRotation = { -30, 30 },
        spin = { -180, 180 }, startColor = fields.color, endColor = fields.color,
        model = "models/interface/star",
      },
      AudioSource { clip = fields.fanfare, group = "UI", playOnStart = true, volume = 0.8 },
    },
    children = children,
  }
end

-- A path of Bézier points (3n + 1) from the dome through the chute and out to a show point at `x`.
local function capsulePath(name, x)
  return at { name = name, components = { ScenePath { points = {
    { 0, 2.2, 0.35 }, { 0, 1.7, 0.9 }, { -0.42, 1.1, 1.45 }, { -0.42, 0.58, 1.62 },
    { -0.42, 0.2, 2.3 }, { x * 0.5, 0.4, 3 }, { x * 0.85, -0.3, 3.6 },
  } } } }
end

--- The template's root. `capsules` lists { colour, position } for the capsules in the dome.
function machine.template(fields)
  -- It clears only depth: the street behind shows through the backdrop's veil, blurred by the page.
  local camera = Camera { order = 5, layers = { layer }, clear = "DepthOnly", fieldOfView = 50,
                          nearPlane = 0.5, farPlane = 60 }
  local cameraObject = at { name = "Camera", position = { 0, 2.1, 11.8 }, rotation = { 6, 180, 0 },
                            components = { camera } }
  local sun = at { name = "Sun", components = { Light { direction = { 0.45, 0.8, 0.5 }, layers = { layer },
                                                        castsShadows = false } } }

  local objects = { cameraObject, sun }
  objects[#objects + 1] = at { name = "Backdrop", position = { 0, 2.4, -8.5 }, components = {
    MeshRenderer { model = "models/capsules/backdrop", castShadows = false },
  } }
  local rays = at { name = "Rays", position = { 0, 2.4, -8 }, components = {
    MeshRenderer { model = "models/capsules/rays" },
  } }
  rays.components[2] = turnTween(rays, { 0, 0, 0 }, { 0, 0, -360 }, 90,
                                 { method = "None", loop = "Loop", playOnAwake = true })
  objects[#objects + 1] = rays
  objects[#objects + 1] = at { name = "Stage", position = { 0, -0.05, 0.4 },
                               components = { MeshRenderer { model = "models/capsules/podium" } } }

  -- The machine pops up as it shows, its crank turns as it opens, and it sinks away as it closes.
  local body = at { name = "Body", components = { MeshRenderer { model = "models/capsules/machine_body" } } }
  local dome = at { name = "Dome", components = { MeshRenderer { model = "models/capsules/dome" } } }
  local crank = at { name = "Crank", position = { 0.42, 0.44, 1.44 },
                     components = { MeshRenderer { model = "models/capsules/crank" } } }
  local slot = at { name = "CoinSlot", position = { 0.42, 0.74, 1.5 } }
  local machineRoot = at { name = "Machine", children = { body, dome, crank, slot } }

  -- The dome's inside: a floor and walls that keep the capsules in, unseen.
  local walls = {}
  for _, wall in ipairs {
    { { 0, 1.86, 0 }, { 1.6, 0.1, 1.6 } }, { { 0, 3.35, 0 }, { 1.6, 0.1, 1.6 } },
    { { 0.8, 2.6, 0 }, { 0.1, 1.6, 1.6 } }, { { -0.8, 2.6, 0 }, { 0.1, 1.6, 1.6 } },
    { { 0, 2.6, 0.8 }, { 1.6, 1.6, 0.1 } }, { { 0, 2.6, -0.8 }, { 1.6, 1.6, 0.1 } },
  } do
    walls[#walls + 1] = at { name = "Wall", position = wall[1], components = { BoxCollider { size = wall[2] } } }
  end
  machineRoot.children[#machineRoot.children + 1] = at { name = "Inside", children = walls }

  local capsules, capsuleObjects = {}, {}
  for i, entry in ipairs(fields.capsules) do
    local made, capsule = machine.capsule("Capsule" .. i, entry[1], entry[2], camera)
    capsuleObjects[#capsuleObjects + 1] = made
    capsules[i] = capsule
  end
  machineRoot.children[#machineRoot.children + 1] = at { name = "Capsules", children = capsuleObjects }
  objects[#objects + 1] = machineRoot

  -- Show points, each with its path and a touch area over the capsule that chooses it; the camera looks along -z,
  -- so the first stands at +x, on the left of the picture.
  local points, paths, waits = {}, {}, {}
  for i, x in ipairs { 1.4, 0, -1.4 } do
    local press = Button {}
    -- Hidden once a capsule is chosen, the touch area goes away: left in place, unseen, it would take the taps meant
    -- for the capsule's claim button, whose top it covers.
    local open = AnimatedButton { button = press, setObjectActive = true }
    local touch = at { name = "Touch", components = {
      UiRect { size = { 300, 300 } }, UiImage { color = "FFFFFF00" }, press, open,
    } }
    local canvas = worldCanvas("Canvas", camera, { 320, 320 }, { 0, 0, 0.35 }, { touch })
    local root = at { name = "CapsuleRoot" }
    points[i] = ShowCapsulePoint { capsuleRoot = root, buttonCanvas = canvas.components[2], openCapsuleButton = open }
    objects[#objects + 1] = at { name = "ShowPoint" .. i, position = { x, -0.7, 4 }, components = { points[i] },
                                 children = { root, canvas } }
    local path = capsulePath("Path" .. i, x)
    paths[i] = path.components[1]
    objects[#objects + 1] = path
  end
  for i, place in ipairs { { 1.15, -0.3, 3.4 }, { -1.15, -0.3, 3.4 } } do
    waits[i] = at { name = "Wait" .. i, position = place }
    objects[#objects + 1] = waits[i]
  end
  local showReward = at { name = "ShowReward", position = { 0, 0.9, 4.6 } }
  objects[#objects + 1] = showReward

  -- The coin counter over the machine and the Gears that fly from it into the slot.
  local coinsLabel = ui.label { text = "0", size = 70, box = { 200, 100 }, at = { 52, 0 } }
  local coinsView = ui.view { look = "pop", time = 0.3 }
  local coinsPanel = at { name = "CoinsPanel", components = ui.withView({
    ui.place { size = { 300, 120 }, at = { -300, 0 } },
    UiImage { color = "16286ECC", cornerRadius = 60, raycastTarget = false },
  }, coinsView), children = {
    at { name = "Cog", components = {
      ui.place { size = { 96, 96 }, at = { -76, 0 } },
      UiModel { model = "models/interface/gear", rotation = { 0, 90, 0 }, fill = 1 },
    } },
    coinsLabel,
  } }
  local counterText = ui.label { text = "0/0", size = 64, box = { 300, 100 }, at = { 40, 0 } }
  local counterRoot = at { name = "Counter", components = {
    ui.place { size = { 330, 120 }, at = { 240, 0 } },
    UiImage { color = "FFC72E", useGradient = true, bottomColor = "FF8A24", cornerRadius = 60, borderWidth = 7,
              borderColor = "FFFFFF", raycastTarget = false },
  }, children = {
    at { name = "Cog", components = {
      ui.place { size = { 90, 90 }, at = { -110, 0 } },
      UiModel { model = "models/interface/gear", rotation = { 0, 90, 0 }, fill = 1 },
    } },
    counterText,
  } }
  local counterPop = VeltweenUIScale { target = counterRoot.components[1], startScale = { 1.25, 1.25, 1 },
                                       endScale = { 1, 1, 1 }, duration = 0.25, easingMethod = "Curve",
                                       currentCurve = overshoot }
  counterRoot.components[#counterRoot.components + 1] = counterPop
  local addCoin = tweens.timeline { entries = { counterPop } }
  counterRoot.components[#counterRoot.components + 1] = addCoin
  objects[#objects + 1] = worldCanvas("CoinCanvas", camera, { 1000, 160 }, { 0, 4.75, 0.5 },
                                      { coinsPanel, counterRoot })
  local coinsRoot = at { name = "Coins", position = { -1.2, 4.75, 0.6 } }
  objects[#objects + 1] = coinsRoot
  local coinPaths = {}
  for i, bend in ipairs { { -0.2, 5.4 }, { 0.6, 5.0 }, { -0.6, 4.3 } } do
    coinPaths[i] = ScenePath { points = {
      { -1.2, 4.75, 0.6 }, { bend[1], bend[2], 1.6 }, { 0.9, 1.6, 2.0 }, { 0.42, 0.74, 1.55 },
    } }
    objects[#objects + 1] = at { name = "CoinPath" .. i, components = { coinPaths[i] } }
  end

  local show = tweens.timeline { entries = {
    scaleTween(machineRoot, { 0.2, 0.2, 0.2 }, { 1, 1, 1 }, 0.55, overshoot),
  } }
  local openTimeline = tweens.timeline { entries = {
    turnTween(crank, { 0, 0, 0 }, { 0, 0, -720 }, 0.9, { method = "EaseInOut", type = "Quadratic" }),
    { tween = scaleTween(dome, { 1.04, 0.97, 1.04 }, { 1, 1, 1 }, 0.4, overshoot), delay = 0.7 },
  } }
  local capsulesShown = tweens.timeline { entries = {
    scaleTween(body, { 1.05, 0.94, 1.05 }, { 1, 1, 1 }, 0.3, overshoot),
  } }
  local close = tweens.timeline { entries = {
    scaleTween(machineRoot, { 1, 1, 1 }, { 0, 0, 0 }, 0.35),
  } }
  local timelineTweens = {}
  for _, timeline in ipairs { show, openTimeline, capsulesShown, close } do
    for _, info in ipairs(timeline.tweensInfos) do timelineTweens[#timelineTweens + 1] = info.tween end
  end

  local gachaMachine = GachaMachine {
    allCapsules = capsules, capsulesForSpawn = capsules,
    showAnimation = show, openAnimation = openTimeline, showCapsuleAnimation = capsulesShown,
    closeAnimation = close, addCoinAnimation = addCoin,
    coinTemplate = "capsules/coin", moveCoinPaths = coinPaths, coinsRoot = coinsRoot, endCoinsTransform = slot,
    delayBeforeMoveCoins = 0.12, coinsMoveDuration = 0.7, showCollectDelay = 0.55,
    coinsMovementCurve = { { 0, 0 }, { 1, 1 } },
    coinsPanel = coinsView, coinsLabel = coinsLabel.components[2], coinsCounterText = counterText.components[2],
    coinsCounterRoot = counterRoot,
    moveCapsulePaths = paths, showCapsulePoints = points, showRewardPoint = showReward, openCapsulePoints = waits,
    moveToShowMainRewardDuration = 0.5, delayBeforeShowCapsules = 1.3, delayBeforeMoveCapsule = 0.8,
    delayBetweenMoveCapsule = 0.25, capsuleMoveDuration = 0.75, delayBetweenOpenCapsules = 0.2,
  }
  local components = { gachaMachine, show, openTimeline, capsulesShown, close }
  for _, tween in ipairs(timelineTweens) do components[#components + 1] = tween end
  return at { name = "CapsuleMachine", components = components, children = objects }
end

return machine
