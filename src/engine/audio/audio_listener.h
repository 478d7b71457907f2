// Where the world is heard from: its object's pose, taken at every late hook. Spatial sources sound from their
// places relative to it; without a listener the world is heard from the origin, facing forward.
#pragma once

#include "engine/scene/component.h"

class AudioListener final : public Component {
public:
    static void Describe(Fields<AudioListener>& fields);

protected:
    void OnLateFrame() override;
};
