// The fire truck's work mode. The truck stands still: at its start the gun swings towards the middle of the fires,
// then the water and the pump come on, and from then on each frame's stick vector moves the gun's aim (a full stick
// adds `waterGunSensitivity` degrees a frame; the gun's pivots follow at their own speed, so the aim does not depend on
// the frame rate). At its end the water and the pump go off, and after a short pause the gun swings back to rest.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "vehicles/modes/base_vehicle_controller.h"

namespace Game::Vehicle {
class VehicleSoundSettings;
}

namespace Game::Fire {

class FirePlace;
class WaterGun;

class FireController final : public BaseInputVehicleController {
public:
    static void Describe(Fields<FireController>& fields);

    /// s from the water going off to the gun turning back.
    static constexpr float ResetDelay = 0.3f;

    Ref<WaterGun> waterGun;
    Vec2 waterGunSensitivity{50, -30};  // degrees of yaw and pitch per unit of stick

    VehicleControllerType ControllerType() const override { return VehicleControllerType::Fire; }
    /// Takes the middle of the fires, at ground height; there must be at least one.
    void Initialize(const std::vector<Ref<FirePlace>>& fires);
    void PreInitialize(Game::Vehicle::VehicleVariant&) override {}
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;
    void VehicleInput(Vec2 input) override;
    void AdditionalButtonInput(Callback callback) override { callback(); }

    const Vec3& FireCenter() const { return _fireCenter; }
    /// The yaw, in [0, 360), that turns the gun from its parent's forward towards the middle of the fires.
    float YawToFires() const;

private:
    Vec3 _fireCenter{0};
    Ref<Game::Vehicle::VehicleSoundSettings> _soundSettings;
    Subscription _resetTimer;
};

}  // namespace Game::Fire
