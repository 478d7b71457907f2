// What layout groups and size fitters ask of the things they lay out: the size they would like. Text measures
// itself, layout groups add up their children, a `LayoutElement` overrides either; anything else keeps the size it
// has. Canvas units.
#pragma once

#include "engine/core/math.h"

class SceneObject;

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// At this width (wrapped text grows taller as it narrows).
    virtual Vec2 PreferredSize(float width) = 0;
};

/// An object's preferred size at a width, from its layout source and layout element; its own size otherwise.
Vec2 PreferredSizeOf(SceneObject& object, float width);
