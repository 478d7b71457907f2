// The fire step: the fire truck stands and the player aims its water gun with the joystick dashboard's stick at one
// fire or more. The fires burn from the level's start; the step switches their colliders on when it starts, so that
// the stream finds them, and is done half a second after the last has reported itself out. While it runs the camera
// follows the step's own point (`followPoint`, else the step's object), which the designer sets where the truck, its
// stream and the fires all show. A level that fails leaves the fires still burning burning.
#pragma once

#include <vector>

#include "levels/scenario/base_scenario_handler.h"

namespace Game::Fire {
class FireController;
class FirePlace;
}  // namespace Game::Fire

namespace Game::Input {
class JoystickDashboard;
}

namespace Game::Scenario {

class FireHandler final : public BaseScenarioHandler {
public:
    static void Describe(Fields<FireHandler>& fields);

    /// s from the last fire going out to the step's end.
    static constexpr float FinishDelay = 0.5f;

    Ref<SceneObject> followPoint;
    std::vector<Ref<Game::Fire::FirePlace>> firePlaces;

    HandlerType Type() const override { return HandlerType::Fire; }
    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

    /// Fills `firePlaces` with every fire under the level that holds this step.
    void CollectFirePlaces();
    /// The fires still burning.
    const std::vector<Ref<Game::Fire::FirePlace>>& ActiveFirePlaces() const { return _activeFirePlaces; }
    Game::Input::JoystickDashboard* Dashboard() const { return _joystickDashboard.Get(); }

protected:
    void OnCreate() override;

private:
    void FirePlace_OnComplete(Game::Fire::FirePlace& fire);
    void StopListening();
    void RestoreFollowPoint();

    Ref<Game::Fire::FireController> _fireController;
    Ref<Game::Input::JoystickDashboard> _joystickDashboard;
    Ref<SceneObject> _initialFollowPoint;
    bool _followPointReplaced = false;
    std::vector<Ref<Game::Fire::FirePlace>> _activeFirePlaces;
    std::vector<Subscription> _completeListeners;
    Subscription _finishTimer;
    bool _finishing = false;
};

}  // namespace Game::Scenario
