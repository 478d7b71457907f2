// One skin of a vehicle: a child object of the vehicle's root carrying the skin's body, its wheeled-vehicle physics,
// its driving tuning and its work modes (in the designers' order). It initialises its modes, plays its engine sound
// (handing the engine's pitch factor to the sound settings every frame while it runs, and sounding the reversing
// beeper while the drive dashboard's lever is in reverse, when the skin uses one), freezes and unfreezes its
// body, and runs the force stop: once per physics step the body's velocity is cut by up to power × 0.02 s (m/s)
// until the duration (s) has passed.
#pragma once

#include <vector>

#include "engine/reactive/routine.h"
#include "engine/scene/component.h"
#include "vehicles/model/vehicle_type.h"
#include "vehicles/modes/base_vehicle_controller.h"
#include "vehicles/sound/vehicle_sound_settings.h"

class Body;

namespace Draxel::VehiclePhysics {
class VehicleController;
}

namespace Game::Input {
class BaseVehicleDashboard;
}

namespace Game::Vehicle {

class Driver;

class VehicleVariant final : public Component {
public:
    static void Describe(Fields<VehicleVariant>& fields);

    VehicleSoundSettings::SoundType soundType = VehicleSoundSettings::SoundType::None;
    /// Whether the reversing beeper plays.
    bool useBackwardSound = false;
    Ref<Driver> driver;
    Ref<SceneObject> followPoint;  // the camera follows it
    Ref<SceneObject> taskPoint;    // task bubbles attach here
    VehicleVariantType variantType = VehicleVariantType::Default;
    Ref<Body> vehicleRigidbody;
    Ref<Draxel::VehiclePhysics::VehicleController> vehicleController;
    std::vector<Ref<BaseVehicleController>> controllers;

    VehicleVariantType VariantType() const { return variantType; }
    Body* VehicleRigidbody() const { return vehicleRigidbody.Get(); }
    Draxel::VehiclePhysics::VehicleController* GetVehicleController() const { return vehicleController.Get(); }
    SceneObject* FollowPoint() const { return followPoint.Get(); }
    void SetFollowPoint(SceneObject* point) { followPoint = point; }
    SceneObject* TaskPoint() const { return taskPoint.Get(); }

    /// Initialises the driving mode with this skin's tuning, then resets every mode in the designers' order.
    void InitializeVariant();
    void SetDefaultDriver();
    /// The first mode of kind T in the designers' order.
    template <class T>
    bool TryGetController(T*& controller) const {
        for (const Ref<BaseVehicleController>& candidate : controllers) {
            if (auto* typed = dynamic_cast<T*>(candidate.Get())) {
                controller = typed;
                return true;
            }
        }
        controller = nullptr;
        return false;
    }

    /// The current dashboard of the skin's dashboard controller, when it is a T.
    template <class T>
    bool TryGetDashboard(T*& dashboard) const {
        dashboard = dynamic_cast<T*>(CurrentDashboard());
        return dashboard != nullptr;
    }

    /// The engine's start, then its idle following the engine until `StopEngineSound`.
    void StartEngineSound();
    void IdleEngineSound();
    void StopEngineSound();

    void ForceStopVehicle(float duration, float power);
    Routine StopRoutine(float duration, float power);
    /// Kinematic, for car-carrier slots and tutorials; UnFreeze makes it dynamic again.
    void Freeze();
    void UnFreeze();
    void SetFrozen(bool frozen) { frozen ? Freeze() : UnFreeze(); }

private:
    Game::Input::BaseVehicleDashboard* CurrentDashboard() const;
    void UpdateBackwardSound(VehicleSoundSettings& sounds);

    Ref<VehicleSoundSettings> _soundSettings;
    bool _enableBackwardSound = false;
    Subscription _updateEngineSound;
};

}  // namespace Game::Vehicle
