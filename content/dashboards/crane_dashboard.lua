-- The cranes' dashboard: the yellow console with the stick that moves the hook and the big button that takes and
-- drops the load.
return require("dashboards").crane { name = "CraneDashboard", body = "crane_dashboard" }
