-- The trucks' drive dashboard: the blue trim, without a command button.
return require("dashboards").drive { name = "TruckDashboard", body = "truck_dashboard" }
