// The wheels of a decorative vehicle (one parked on a carrier, one on a poster stand) spinning as if it rolled at
// `speed` metres a second: each frame a wheel turns about its own x axis by the distance over its circumference, the
// left-side wheels the other way round, as they face outwards. A wheel's radius is its own when above 0, else
// `baseRadius`.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

namespace Game {

class WheelsRotator final : public Component {
public:
    NAMED_MEMBER_ENUM(Side, None = 0, Left = 1, Right = 2);

    struct WheelInfo {
        static void Describe(Fields<WheelInfo>& fields);

        Ref<SceneObject> root;
        Side side = Side::None;
        float overriddenRadius = -1;  // m
    };

    static void Describe(Fields<WheelsRotator>& fields);

    float speed = 1;       // m/s
    float baseRadius = 1;  // m
    std::vector<WheelInfo> wheels;

    float RadiusOf(const WheelInfo& wheel) const {
        return wheel.overriddenRadius > 0 ? wheel.overriddenRadius : baseRadius;
    }
    /// Degrees a wheel turns in `seconds`, negative for a left wheel.
    float TurnOf(const WheelInfo& wheel, float seconds) const;

protected:
    void OnFrame() override;
};

}  // namespace Game
