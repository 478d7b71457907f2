-- The cranes' dashboard: the yellow console with the stick that moves the hook and the big button that takes and
-- drops the load, and a hard hat on the left corner.
return require("dashboards").crane { name = "CraneDashboard", body = "crane_dashboard", ornament = "hard_hat" }
