// A ferris wheel's cabin that keeps hanging as its wheel turns, swinging gently about the world's x axis by up to
// `maxAngle` degrees, `speed` radians of the swing a second, from `timeOffset` so that neighbours swing out of step.
// Its forward direction is set after every frame, once the wheel has turned.
#pragma once

#include "engine/scene/component.h"

namespace Game {

class FerrisWheelCabin final : public Component {
public:
    static void Describe(Fields<FerrisWheelCabin>& fields);

    float timeOffset = 0;
    float speed = 1;
    float maxAngle = 10;  // degrees

protected:
    void OnLateFrame() override;
};

}  // namespace Game
