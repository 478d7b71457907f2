-- The template of every cockpit decoration, as `decor_catalogue` lists them.
return DashboardDecorationStorage { templateInfos = require("decor_catalogue").template_infos() }
