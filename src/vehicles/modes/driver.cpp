/*
 * Exposes the tuning to scene content as one nested `engine` block, whose values are listed by a
 * `Describe` of its own.
 */
#include "vehicles/modes/driver.h"

#include "engine/content/fields.h"

namespace Game::Vehicle {

// Every value is optional. The ramp starts out at 1.5 s and both correction rates at 0.5 per
// second, but the two top speeds start at 0 m/s.
void Driver::Engine::Describe(Fields<Engine>& fields) {
    fields.Optional("maxForwardSpeed", &Engine::maxForwardSpeed);
    fields.Optional("maxBackwardSpeed", &Engine::maxBackwardSpeed);
    fields.Optional("accelerationCurve", &Engine::accelerationCurve);
    fields.Optional("accelerationDuration", &Engine::accelerationDuration);
    fields.Optional("steeringToSpeedCurve", &Engine::steeringToSpeedCurve);
    fields.Optional("speedCorrectionPowerDown", &Engine::speedCorrectionPowerDown);
    fields.Optional("speedCorrectionPowerUp", &Engine::speedCorrectionPowerUp);
    fields.Optional("soundDuration", &Engine::soundDuration);
}

void Driver::Describe(Fields<Driver>& fields) {
    fields.Inherit<Component>();
    fields.Optional("engine", &Driver::engine);
}

}  // namespace Game::Vehicle
