// Tells layout groups and size fitters what size its object would like, overriding what its text or group
// measures, or takes it out of its parent's layout altogether. Negative sizes leave the measured ones. Canvas units.
#pragma once

#include "engine/scene/component.h"

class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    float preferredWidth = -1;
    float preferredHeight = -1;
    /// The parent's layout group passes it over and leaves its rectangle alone.
    bool ignoreLayout = false;
};
