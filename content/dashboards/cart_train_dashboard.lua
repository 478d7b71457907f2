-- The cart train's drive dashboard: the red trim, with the horn button, held to sound the train's horn.
return require("dashboards").drive {
  name = "CartTrainDashboard", body = "car_dashboard", gauges = "car",
  button = { model = "horn_button", command = "horn", hold = true },
}
