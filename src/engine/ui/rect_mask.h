// Clips everything below its object to its rectangle, rounded by `cornerRadius`: nothing below draws outside it,
// and pointers outside it do not hit anything below. Masks nest: the inner one clips to what the outer one left.
// Drawn through the stencil buffer, so a mask costs two draws and no extra texture.
#pragma once

#include "engine/scene/component.h"

class RectMask : public Component {
public:
    static void Describe(Fields<RectMask>& fields);

    float cornerRadius = 0;  // canvas units
};
