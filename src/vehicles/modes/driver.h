// The driving tuning of a skin: top speeds (m/s) forward and in reverse, how fast power comes, how steering lowers
// the speed limit and how quickly that limit follows. The driver mode reads it when it is initialised.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace Game::Vehicle {

class Driver final : public Component {
public:
    static void Describe(Fields<Driver>& fields);

    struct Engine {
        static void Describe(Fields<Engine>& fields);

        float maxForwardSpeed = 0;              // m/s
        float maxBackwardSpeed = 0;             // m/s
        Curve accelerationCurve;                // power share over the ramp's share, 0 to 1
        float accelerationDuration = 1.5f;      // s
        Curve steeringToSpeedCurve;             // speed-limit share over |steering input|
        float speedCorrectionPowerDown = 0.5f;  // per second, as the limit falls
        float speedCorrectionPowerUp = 0.5f;    // per second, as it rises
        float soundDuration = 0;                // s over which the engine pitch rises
    };

    Engine engine;

    float MaxForwardSpeed() const { return engine.maxForwardSpeed; }
    float MaxBackwardSpeed() const { return engine.maxBackwardSpeed; }
    const Curve& AccelerationCurve() const { return engine.accelerationCurve; }
    float AccelerationDuration() const { return engine.accelerationDuration; }
    const Curve& SteeringToSpeedCurve() const { return engine.steeringToSpeedCurve; }
    float SpeedCorrectionPowerDown() const { return engine.speedCorrectionPowerDown; }
    float SpeedCorrectionPowerUp() const { return engine.speedCorrectionPowerUp; }
    float SoundDuration() const { return engine.soundDuration; }
};

}  // namespace Game::Vehicle
