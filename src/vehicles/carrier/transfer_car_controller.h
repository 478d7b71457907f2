// The car carrier's work mode. Its job is one car at a time, driven by the player onto a slot of the trailer or off
// one: for each, the transfer step initialises the mode with the car and the point to park at, and the mode makes a
// parking step there from its template and watches it. While the car drives, the truck and the trailer are held
// kinematic, so that the car's wheels climb a still ramp, and the cars already on the decks have their colliders on.
// When the car is parked the mode winds the parking step down and calls `finishParking`; a finish before that (a
// fail) winds it down too. At its finish the carried cars' colliders go off again; when asked, the truck and trailer
// become physical again and every deck timeline that moved plays back to its start, otherwise they stay as they are.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "vehicles/modes/base_vehicle_controller.h"

class Body;
class Template;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Services {
class NestedStep;
}

namespace Game::TransferCarTrailer {

class TransferCarPoint;

class TransferCarController final : public BaseVehicleController {
public:
    static void Describe(Fields<TransferCarController>& fields);

    /// The parking step made for each car: a template whose root holds one.
    Ref<Template> parkingHandlerTemplate;
    Ref<Game::Vehicle::VehicleInfo> truckVehicleInfo;
    Ref<Body> trailerRigidbody;
    /// The ramps and decks of the trailer.
    std::vector<Ref<Veltweens::VeltweenAnimation>> trailerAnimations;
    std::vector<Ref<TransferCarPoint>> transferPoints;
    /// Set by the transfer step; runs once the car is parked and its parking step wound down.
    Callback finishParking;

    VehicleControllerType ControllerType() const override { return VehicleControllerType::CarLoaderController; }
    void PreInitialize(Game::Vehicle::VehicleVariant&) override {}
    /// Makes a fresh parking step at `parkingPoint` for `car`, in place of any earlier one.
    void Initialize(bool playFinishAnimation, Game::Vehicle::VehicleInfo& car, SceneObject& parkingPoint);
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;

    /// The current car's parking step; none before Initialize or when the template holds none.
    Game::Services::NestedStep* ParkingStep() const;

private:
    void SetHeld(bool held);

    Ref<SceneObject> _parkingHandler;
    Subscription _parkingWatch;
    bool _playFinishAnimation = false;
};

}  // namespace Game::TransferCarTrailer
