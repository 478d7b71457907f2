-- The cockpit decorations on offer, by category: one wheel cover, knob, board cover and charm at each window at a
-- time, two things on the board and two stickers. The list and the prices are `decor_catalogue`'s.
return DashboardDecorCollection { categoryInfos = require("decor_catalogue").category_infos() }
