// A dropped copy of the graphics on its object, drawn behind them: offset, grown by `spread`, blurred by
// `softness`, in one colour. With no offset and some spread it is an outline. Several may share an object; they
// draw in order, all behind the graphic. Units are canvas units.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class DropShadow : public Component {
public:
    static void Describe(Fields<DropShadow>& fields);

    Color color = Color::FromHex(0x262B45, 0.35f);
    Vec2 offset{0, -8};
    float spread = 0;
    float softness = 12;
};
