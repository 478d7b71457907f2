-- The dump truck's drive dashboard: the blue trim, with the button that tips its body up and down.
return require("dashboards").drive {
  name = "DumpTruckDashboard", body = "truck_dashboard", gauges = "truck",
  button = { model = "tipper_button", command = "dumpbody_lift" },
}
