-- The police car's drive dashboard: the red trim, with the button that switches its lights and siren.
return require("dashboards").drive {
  name = "PoliceCarDashboard", body = "car_dashboard", gauges = "car",
  button = { model = "command_button", command = "switch_lights" },
}
