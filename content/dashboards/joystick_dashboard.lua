-- The stick-only dashboard, for a machine that aims a tool: the red console with its stick in the middle.
return require("dashboards").joystick { name = "JoystickDashboard", body = "joystick_dashboard" }
