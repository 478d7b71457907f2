// The work mode of the truck crane. When its job is set up the outriggers swing out; the player then steers the hook
// with the crane dashboard's stick over the ground, away from the camera when pushed up, and the turntable, the boom
// and the rope follow it every frame, the hook keeping its height over the "HeightDetector" surfaces below it. The
// footprint under the hook says whether the action button would now take an item out of a source zone or drop the
// load into a target zone. The button's take and drop are timed chains of hook moves, hook turns and winch moves
// (car_crane_take_drop.cpp); the dashboard keeps the button locked until a chain calls back, and after a drop the
// empty hook travels on by itself (the game settings say where) until the stick is held.
//
// A car crane step gives it its zones (`Initialize`: targets first, then sources), binds the crane dashboard to it
// and listens to `OnTakeCargo` and `OnDropCargo`. Metres, seconds, degrees.
#pragma once

#include <optional>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/reactive/subscription.h"
#include "engine/tween/tween.h"
#include "foundation/kit/values/min_max.h"
#include "foundation/shell/game_settings.h"
#include "vehicles/crane/car_crane_boom.h"
#include "vehicles/crane/crane_state.h"
#include "vehicles/modes/base_vehicle_controller.h"

class AudioClip;
class Body;
class Camera;
class Collider;
class MeshRenderer;
class ParticleSystem;
class Template;

namespace Game::CargoSystem {
class CargoContainer;
class CargoHolder;
class CargoItem;
}  // namespace Game::CargoSystem

namespace Game::Input {
class DashboardJoystick;
}

namespace Game::Vehicle {
class VehicleSoundSettings;
class VehicleVariant;
}  // namespace Game::Vehicle

namespace Game::CraneSystem {

class CraneProjector;
class CraneSupportController;
class ProjectorInfo;

class CarCraneController final : public BaseInputVehicleController, public ICraneController {
public:
    static void Describe(Fields<CarCraneController>& fields);

    using Containers = std::vector<Ref<CargoSystem::CargoContainer>>;
    using CargoEvent = Event<CargoSystem::CargoItem&, CargoSystem::CargoContainer*>;

    /// The body a taken item gives up while it hangs on the hook, to be given back at the drop.
    struct CargoRigidbodyInfo {
        Ref<SceneObject> rigidbodyRoot;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0;
        bool isCargoRigidbody = false;
    };

    Ref<CraneProjector> craneProjector;
    /// The empty hook's footprint; its size is also the radius of the take's sphere cast.
    Ref<ProjectorInfo> projectorInfo;
    /// Turns the hook about the vertical; the footprint follows its forward axis and a taken load hangs under it.
    Ref<SceneObject> jawRotator;
    /// The truck's body, held still while the crane works.
    Ref<Body> craneRigidBody;
    /// The surface over the truck that keeps the hook above it; on only while the crane works.
    Ref<Collider> heightDetectorCollider;
    Ref<CraneSupportController> supportController;
    /// The turntable, turning about its vertical.
    Ref<SceneObject> craneRoot;
    /// The boom's pivot, aimed at the hook.
    Ref<SceneObject> craneHandRoot;
    /// The hook point, placed every frame.
    Ref<Body> endCranePoint;
    /// The hook assembly swinging under the hook point.
    Ref<Body> jawRoot;
    /// What the turntable turns towards.
    Ref<SceneObject> craneRootFollowPoint;
    /// `min`: the nearest the hook comes to the turntable, widened while a load hangs; `max` is worked out from the
    /// zones.
    MinMaxFloat craneRange{5, 0};
    float speed = 4;  // m/s of the hook at full stick
    /// The two middle sections, stretched along their z.
    Ref<MeshRenderer> secondCraneHand;
    Ref<MeshRenderer> thirdCraneHand;
    Ref<SceneObject> endCraneHand;
    Ref<SceneObject> endHandPoint;
    /// The rope, stretched along its y, and the hook block at its end.
    Ref<MeshRenderer> jawHandler;
    Ref<SceneObject> jaw;
    /// The height the rope is lowered from to reach a grip.
    Ref<SceneObject> takeCargoPoint;
    float changeHeightSpeed = 2;     // m/s of the hook up and down
    float autoRotateRadius = 6;      // m from the target at which a carried load starts turning to its axis
    float fullAutoRotateRadius = 1;  // m at which the turn is complete
    float autoMovingSpeed = 4;       // m/s of the empty hook's trip after a drop
    float changeProjectorSizeTime = 0.3f;
    float correctPositionTime = 0.3f;
    float correctRotationTime = 0.3f;
    float changeHandlerLenghtTime = 0.6f;
    float delayAfterTake = 0.3f;
    Ref<ParticleSystem> takeFX;
    /// Made once, at the first drop, and played again at every drop.
    Ref<Template> dropFX;
    /// The knock of a load set down.
    Ref<AudioClip> dropSound;

    VehicleControllerType ControllerType() const override { return VehicleControllerType::CarCraneController; }
    void PreInitialize(Game::Vehicle::VehicleVariant& vehicleVariant) override;
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;
    void VehicleInput(Vec2 input) override;
    void AdditionalButtonInput(Callback callback) override;
    Event<>& OnCorrectPosition() override { return _onCorrectPosition; }
    /// Silences the crane's motor until the next frame's movement.
    void FreezeMovement() override;

    /// Targets first, then sources; missing entries are dropped. Opens the outriggers.
    void Initialize(Containers loadedContainers, Containers unloadContainers);

    /// The item and the zone it came from (none when no source lists it).
    CargoEvent OnTakeCargo;
    /// The item and the zone it was dropped into.
    CargoEvent OnDropCargo;

    Game::Vehicle::PreparedCraneState PreparedState() const { return _preparedState; }
    CraneControllerState CurrentState() const { return _craneState; }
    CargoSystem::CargoItem* CurrentItem() const { return _currentItem.Get(); }

    /// The first of the list, or a later one holding cargo that is strictly nearer the hook; none for no list.
    CargoSystem::CargoContainer* GetNearestContainer(const Containers& containers) const;
    /// Of every item listed in a source zone; none when there is none.
    CargoSystem::CargoItem* GetNearestCargoItem() const;

protected:
    void OnDestroy() override;

private:
    bool CheckDesignerData() const;
    CarCraneBoom::Parts BoomParts() const;
    float MaxRange() const;

    // every frame
    void UpdateFollowPosition();
    void UpdateCraneRotate();
    void UpdateCraneHeight();
    void UpdateCrane();
    void UpdateJawHeight();
    void TurnLoadToContainer();
    void ChangeProjectorState();
    void CheckCargo();
    void CheckDrop();
    void StopFollow(float angleSpeed, std::function<void()> done);

    // the button (car_crane_take_drop.cpp)
    void TakeCargo(Callback callback);
    void HangLoad(CargoSystem::CargoItem& item, Callback callback);
    void AfterTake(const Callback& callback);
    void DropCargo(Callback callback);
    void LowerLoad(CargoSystem::CargoContainer& container, const Collider& area, Callback callback);
    void ReleaseLoad(CargoSystem::CargoContainer& container, Callback callback);
    void AfterDrop(const Callback& callback);
    /// A press that took or dropped nothing gives the footprint its size back and calls back.
    void NothingDone(const Callback& callback);
    void GrowFootprint(ProjectorInfo* footprint, SceneObject* target);
    void StartAutoMove();
    void StopAutoMove();
    Vec3 AutoMovingGoal() const;
    void MoveFollowPoint(const Vec3& position, float time, std::function<void()> done);
    Vec3 OutsideInnerCircle(const Vec3& point) const;
    void RotateJaw(const Vec3& forward, const Vec3& eulerAngles, float time, std::function<void()> done);
    void ChangeJawHandlerLenght(float length, float time, std::function<void()> done);
    CargoSystem::CargoContainer* SourceOf(const CargoSystem::CargoItem& item) const;
    int Layer(const char* name) const;

    CraneControllerState _craneState = CraneControllerState::None;
    Game::Vehicle::PreparedCraneState _preparedState = Game::Vehicle::PreparedCraneState::None;
    Core::AutoMovingCraneType _autoMovingType = Core::AutoMovingCraneType::None;
    Ref<Camera> _camera;
    Ref<Game::Vehicle::VehicleVariant> _vehicleVariant;
    Ref<Game::Input::DashboardJoystick> _craneDashboard;
    Ref<Game::Vehicle::VehicleSoundSettings> _soundSettings;
    Subscription _updateFollowPositionDisposable;
    Subscription _updateCraneRotateDisposable;
    Subscription _updateCraneHeightDisposable;
    Subscription _updateCraneDisposable;
    Subscription _updateJawHeightDisposable;
    Subscription _joystickDown;
    Subscription _joystickUp;

    CarCraneBoom _boom;
    InnerCircle _innerCircle;
    Vec3 _startCranePoint{0};
    Vec3 _targetFollowPoint{0};
    Vec3 _currentFollowPoint{0};
    Vec3 _prefFollowPoint{0};
    bool _interruptAutoMove = false;
    float _targetJawHeight = 0;
    float _currentJawHeight = 0;
    float _jawHeightOffset = 0;
    float _jawLenghtOffset = 0;
    float _spherecastRadius = 0;

    Containers _loadedContainers;
    Containers _unloadContainers;
    Ref<CargoSystem::CargoItem> _currentItem;
    Ref<CargoSystem::CargoItem> _lastCargoItem;
    Ref<CargoSystem::CargoContainer> _nearestContainer;
    Quat _jawWithCargoRotate = NoRotation;
    float _prefRotateCargoFactor = 0;
    Ref<SceneObject> _raycastsRoot;
    std::vector<Ref<SceneObject>> _raycastPoints;

    Ref<Collider> _cargoBoundsCollider;
    Ref<CargoSystem::CargoHolder> _currentCargoHolder;
    std::optional<CargoRigidbodyInfo> _cargoRigidbodyInfos;
    /// What the take added to `craneRange.min`, taken off again at the drop.
    float _addedRange = 0;
    TweenHandle _moveFollowPoint;
    Subscription _afterTake;
    Ref<SceneObject> _dropFXRoot;
    Event<> _onCorrectPosition;
};

}  // namespace Game::CraneSystem
