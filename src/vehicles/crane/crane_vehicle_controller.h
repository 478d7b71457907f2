// The work mode of the jaw crane. The player moves the hook with the crane dashboard's stick and presses its button
// to take a cargo item from a source zone or to drop the carried item into a target zone; the footprint under the
// hook says whether the button would act now. While an item is carried, the jaw turns by itself toward the axis of
// the nearest target zone; after a drop the empty hook travels on its own toward the next load (the game settings
// say where) until the stick is held or the button pressed.
//
// A crane step gives it its zones (`Initialize`), binds the crane dashboard to it and listens to `OnTakeCargo` and
// `OnDropCargo` to move items between the zones' lists and count deliveries. The take and the drop are timed chains
// of hook moves, jaw turns, winch moves and clenches; the dashboard keeps its button locked until the chain calls
// back, so one runs at a time. Zones it takes from are its unload containers, zones it drops into its loaded ones.
#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/reactive/subscription.h"
#include "foundation/kit/values/min_max.h"
#include "foundation/shell/game_settings.h"
#include "vehicles/crane/crane_state.h"
#include "vehicles/modes/base_vehicle_controller.h"

class AudioClip;

namespace Game::CargoSystem {
class CargoContainer;
class CargoItem;
}  // namespace Game::CargoSystem

namespace Game::Input {
class DashboardJoystick;
}

namespace Game::Vehicle {
class VehicleVariant;
}

namespace Game::CraneSystem {

class CraneProjector;
class IKCraneVehicleController;
class JawController;
class ProjectorInfo;

class CraneVehicleController final : public BaseInputVehicleController, public ICraneController {
public:
    static void Describe(Fields<CraneVehicleController>& fields);

    /// m added to the range when its farthest point is a cargo item or the configured minimum.
    static constexpr float AdditionalDistance = 0.7f;
    /// m added when it is a target zone.
    static constexpr float ContainerAdditionalDistance = 1.5f;

    using Containers = std::vector<Ref<CargoSystem::CargoContainer>>;

    Ref<CraneProjector> craneProjector;
    /// The empty hook's footprint; its size is also the radius of the take casts.
    Ref<ProjectorInfo> projectorInfo;
    /// m around the arm's root; `max` is worked out from the zones.
    MinMaxFloat craneRange{3, 10};
    float speed = 4;  // m/s of the hook at full stick
    float timeToCorrectPosition = 0.2f;
    float timeToCorrectRotation = 0.2f;
    Ref<IKCraneVehicleController> craneController;
    std::vector<Ref<JawController>> jawControllers;
    /// Active only while the work mode runs.
    std::vector<Ref<SceneObject>> activeObjects;
    bool correctRotationBeforeDrop = true;
    float autoRotateRadius = 6;      // m from the zone at which a carried load starts turning to its axis
    float fullAutoRotateRadius = 1;  // m at which the turn is complete
    /// Take items at their centre rather than where along their length the hook stands.
    bool takeOnlyCenter = false;
    float autoMovingSpeed = 2.7f;  // m/s of the empty hook's trip after a drop
    /// Played as the jaws bite on a load and as a load is let go; either may be empty.
    Ref<AudioClip> clampSound;
    Ref<AudioClip> dropSound;

    VehicleControllerType ControllerType() const override { return VehicleControllerType::CraneController; }
    void PreInitialize(Game::Vehicle::VehicleVariant& vehicleVariant) override;
    /// Calls back at once; the hook is ready half a second later.
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;
    void VehicleInput(Vec2 input) override;
    void AdditionalButtonInput(Callback callback) override;
    Event<>& OnCorrectPosition() override { return _onCorrectPosition; }
    /// Holds the arm still until the next press.
    void FreezeMovement() override;

    void Initialize(CargoSystem::CargoContainer* loadedContainer, CargoSystem::CargoContainer* unloadContainer);
    /// Removes the missing entries from the lists and keeps copies of them.
    void Initialize(Containers& loadedContainers, Containers& unloadContainers);

    /// The item and the zone it came from (none when no source lists it).
    Event<CargoSystem::CargoItem&, CargoSystem::CargoContainer*> OnTakeCargo;
    /// The item and the zone it was dropped into.
    Event<CargoSystem::CargoItem&, CargoSystem::CargoContainer*> OnDropCargo;

    Game::Vehicle::PreparedCraneState PreparedState() const { return _preparedState; }
    CraneControllerState CurrentState() const { return _currentCraneState; }
    CargoSystem::CargoItem* CurrentItem() const { return _currentItem.Get(); }

    /// With one entry, that one; else the nearest to the jaw of those holding cargo, the first whatever it holds.
    CargoSystem::CargoContainer* GetNearestContainer(const Containers& containers) const;
    /// Of every item listed in a source zone; none when there is none.
    CargoSystem::CargoItem* GetNearestCargo() const;

private:
    bool CommonInitialize();
    float CraneRange() const;
    void ProjectorCheck();
    void CheckCargoUnderHook();
    void CheckZonesUnderLoad();
    void FollowTargetContainer();
    void TurnLoadToZone();
    void TurnJawTowards(float yaw);

    // the button's chains
    void TakeSequence(Callback callback);
    void LowerOntoItem(CargoSystem::CargoItem& item, Callback callback);
    void TakeSignal(CargoSystem::CargoItem& item, const std::shared_ptr<int>& signals, const Callback& callback);
    void SettleInGrip(CargoSystem::CargoItem& item);
    void FinishTake(CargoSystem::CargoItem& item, Callback callback);
    void DropSequence(Callback callback);
    void Release(CargoSystem::CargoItem& item, CargoSystem::CargoContainer& container, Callback callback);
    void AfterDrop(Callback callback);
    Vec3 AutoMovingTarget() const;
    /// A press that took or dropped nothing gives the footprint its size back and calls back.
    void NothingDone(const Callback& callback);
    void GrowFootprint(ProjectorInfo* footprint, float seconds);
    Game::Input::DashboardJoystick* FindDashboardJoystick() const;
    int Layer(const char* name) const;
    void Play(AudioClip* clip) const;

    Core::AutoMovingCraneType _autoMovingType = Core::AutoMovingCraneType::None;
    CraneControllerState _currentCraneState = CraneControllerState::None;
    Game::Vehicle::PreparedCraneState _preparedState = Game::Vehicle::PreparedCraneState::None;
    bool _availableAutoUpdate = true;
    float _spherecastRadius = 0;
    float _prefFactor = 0;
    Ref<Game::Vehicle::VehicleVariant> _vehicleVariant;
    Quat _startJawRotate = NoRotation;
    Ref<SceneObject> _jawRotator;
    Ref<CargoSystem::CargoItem> _currentItem;
    Ref<CargoSystem::CargoItem> _lastCargoItem;
    Ref<SceneObject> _raycastsRoot;
    std::vector<Ref<SceneObject>> _raycastPoints;
    Containers _loadedContainers;
    Containers _unloadContainers;
    Ref<CargoSystem::CargoContainer> _finallyTakeContainer;
    Ref<CargoSystem::CargoContainer> _targetContainer;
    Ref<Game::Input::DashboardJoystick> _craneDashboard;
    Subscription _dropTimer;
    Event<> _onCorrectPosition;
};

}  // namespace Game::CraneSystem
