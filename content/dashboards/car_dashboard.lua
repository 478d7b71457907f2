-- The cars' drive dashboard: the red trim, without a command button.
return require("dashboards").drive { name = "CarDashboard", body = "car_dashboard" }
