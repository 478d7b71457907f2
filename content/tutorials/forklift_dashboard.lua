-- The forklift job step by step: up once a pallet can be taken, down at its slot.
return require("tutorial_parts").lesson { name = "ForkliftDashboardTutorial", as = ForkliftDashboardTutorial,
                                           type = "ForkliftDashboard", container = true }
