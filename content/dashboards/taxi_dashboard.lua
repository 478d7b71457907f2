-- The taxi's drive dashboard: the red trim, with the button that switches its roof sign.
return require("dashboards").drive {
  name = "TaxiDashboard", body = "car_dashboard", gauges = "car",
  button = { model = "command_button", command = "switch_lights" },
}
