-- The crane job step by step: the stick first, then the button once the hook stands right.
return require("tutorial_parts").lesson { name = "CraneDashboardTutorial", as = CraneDashboardTutorial,
                                           type = "CraneDashboard", container = true }
