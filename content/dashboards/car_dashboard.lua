-- The cars' drive dashboard: the red trim, with the horn button.
return require("dashboards").drive {
  name = "CarDashboard", body = "car_dashboard", gauges = "car", ornament = "cactus",
  button = { model = "horn_button", command = "horn", hold = true },
}
