-- The forklift's drive dashboard: the green trim, with two held buttons beside the wheel that raise and lower the
-- fork while a finger stays on them.
local layout = require("vehicle_dimensions").dashboard
return require("dashboards").drive {
  name = "ForkliftDashboard", body = "forklift_dashboard", gauges = "car", ornament = "cactus",
  buttons = {
    { name = "ForkUpButton", model = "fork_up_button", command = "forklift_up", hold = true,
      position = layout.forkUpButton },
    { name = "ForkDownButton", model = "fork_down_button", command = "forklift_down", hold = true,
      position = layout.forkDownButton },
  },
}
