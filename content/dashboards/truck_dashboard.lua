-- The trucks' drive dashboard: the blue trim, with the horn button.
return require("dashboards").drive {
  name = "TruckDashboard", body = "truck_dashboard", gauges = "truck",
  button = { model = "horn_button", command = "horn", hold = true },
}
