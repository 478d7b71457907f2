// The contract of every work mode on a skin. The skin calls `PreInitialize` on each of its modes, in the designers'
// order, every time it is initialised, and a mode resets itself there; a scenario step then takes the mode it needs,
// gives it its own data, calls `Started` and, at its end, `Finished`. A mode calls the callback it is handed once it
// is ready or wound down, and never calls another mode. Modes that take dashboard input derive from
// BaseInputVehicleController, which adds the per-frame two-component input and the action button.
#pragma once

#include "engine/core/math.h"
#include "engine/reactive/callback.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "vehicles/modes/vehicle_controller_type.h"

namespace Game::Vehicle {
class VehicleVariant;
}

class BaseVehicleController : public Component {
public:
    static void Describe(Fields<BaseVehicleController>& fields);

    virtual VehicleControllerType ControllerType() const = 0;
    virtual void PreInitialize(Game::Vehicle::VehicleVariant& vehicleVariant) = 0;
    virtual void Started(Callback callback) = 0;
    virtual void Finished(bool success, Callback callback) = 0;
};

class BaseInputVehicleController : public BaseVehicleController {
public:
    static void Describe(Fields<BaseInputVehicleController>& fields);

    /// Every frame while its step runs: x steers, y drives, each in [-1, 1].
    virtual void VehicleInput(Vec2 input) = 0;
    /// The dashboard's action button; the mode calls back once the action is done.
    virtual void AdditionalButtonInput(Callback callback) = 0;
};

/// The crane modes: they say when their target stands right, and can be held still.
class ICraneController {
public:
    virtual Event<>& OnCorrectPosition() = 0;
    virtual void FreezeMovement() = 0;

protected:
    ~ICraneController() = default;
};
