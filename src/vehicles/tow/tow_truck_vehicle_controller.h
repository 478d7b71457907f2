// The tow truck's work mode. A boom on the two-bone crane arm carries a rectangular jaw frame (the carriage) under its
// hook: front and rear bars that slide along the frame's length, side bars that slide across it, and jaws that drop
// from the frame on stretching expanders. The player moves the hook with the crane dashboard's stick; the frame turns
// by itself toward the car (or the drop zone) as it nears it, and the footprint turns green once every ray point
// under it meets the car (or the zone). The button then runs one timed chain:
// - to pick up: centre over the car, turn to it, spread the frame, lower the jaws, close the frame, lift the car;
// - to put down: centre over the zone, turn to it, lower, spread, let go, raise and close the frame.
//
// The tow truck step hands it the car, the job and, for a put-down, the zone (`Initialize`), then calls `Started`; it
// listens to `OnTakeCar` or `OnDropCar` and ends the job with `Finished`. Every tween and timer of the chains belongs
// to this mode, so a level torn down mid-chain calls nobody back. Lengths are metres, measured downward from the
// raised frame.
#pragma once

#include <vector>

#include "engine/reactive/event.h"
#include "engine/reactive/subscription.h"
#include "vehicles/crane/crane_state.h"
#include "vehicles/modes/base_vehicle_controller.h"
#include "vehicles/tow/tow_truck_handler_type.h"

class AudioClip;
class Collider;
class Model;

namespace Game::CraneSystem {
class CraneProjector;
class IKCraneVehicleController;
class ProjectorInfo;
}  // namespace Game::CraneSystem

namespace Game::Vehicle {

class TowItem;
class VehicleSoundSettings;

class TowTruckVehicleController final : public BaseInputVehicleController, public ICraneController {
public:
    /// The jaw frame.
    struct Carriage {
        static void Describe(Fields<Carriage>& fields);

        /// The lifted car hangs under it; it moves along its local y.
        Ref<SceneObject> carTransferPoint;
        /// Where the lowering depth is measured from.
        Ref<SceneObject> checkDistancePoint;
        /// Front and rear bars, moved along their local z.
        std::vector<Ref<SceneObject>> forwardParts;
        /// Side bars, moved along their local x.
        std::vector<Ref<SceneObject>> sideParts;
    };

    struct JawInfo {
        static void Describe(Fields<JawInfo>& fields);

        /// Moved along its local y.
        Ref<SceneObject> jaw;
        /// Between the frame and the jaw, stretched along its local y.
        Ref<SceneObject> jawExpander;
    };

    static void Describe(Fields<TowTruckVehicleController>& fields);

    Carriage carriage;
    std::vector<JawInfo> jawInfos;
    /// Its height is the expander's length at scale 1.
    Ref<Model> jawExpanderMesh;
    float jawWidthOffset = 0.5f;   // m added to the frame's width while it spreads round a car
    float jawHeightOffset = 0.2f;  // m of clearance added to the car's height when it is lifted
    Vec2 defaultSize{2, 4};        // frame at rest: x its width, y its length
    /// Off while the crane works.
    std::vector<Ref<Collider>> jawColliders;
    Ref<CraneSystem::CraneProjector> craneProjector;
    /// The empty frame's footprint; its size is also the radius of the ring of ray points.
    Ref<CraneSystem::ProjectorInfo> projectorInfo;
    int rayCount = 8;
    /// The points that must all stand over the drop zone.
    std::vector<Ref<SceneObject>> additionalRayPoints;
    float showProjectorTime = 0.5f;
    float hideProjectorTime = 0.3f;
    float timeToCorrectPosition = 0.3f;
    float timeToCorrectRotate = 0.3f;
    float timeToChangeSize = 0.3f;
    float timeToChangeLenght = 0.3f;
    Ref<CraneSystem::IKCraneVehicleController> craneController;
    float additionalCraneOffset = 1;  // m added to the crane's reach
    float speed = 4;                  // m/s of the hook at full stick
    float autoRotateRadius = 5;       // m from the target at which the hook starts turning toward it
    float fullAutoRotateRadius = 1;   // m at which the turn is complete
    /// Played as the jaws close round the wheels and as they open off them; may be empty.
    Ref<AudioClip> jawSound;

    VehicleControllerType ControllerType() const override { return VehicleControllerType::TowTruckController; }
    void PreInitialize(VehicleVariant&) override {}
    /// Calls back at once; the hook turns to the truck's front and starts following half a second later.
    void Started(Callback callback) override;
    /// Calls back on the next frame, while the arm still stows.
    void Finished(bool success, Callback callback) override;
    void VehicleInput(Vec2 input) override;
    void AdditionalButtonInput(Callback callback) override;
    Event<>& OnCorrectPosition() override { return _onCorrectPosition; }
    void FreezeMovement() override;

    /// The car to handle and, for a put-down, the zone's transform; for a pick-up the car is the target. A car
    /// without a tow item, or designer data that cannot work, is logged and leaves the mode inert.
    void Initialize(SceneObject* targetCar, TowTruckHandlerType type, SceneObject* target);
    /// Put a car on the frame, or off it, at once.
    void ForceLoadCar(TowItem& car);
    void ForceUnloadCar(TowItem& car);

    /// Raised once the car has been lifted.
    Event<> OnTakeCar;
    /// Raised once the car has been set down and the frame is back at rest.
    Event<> OnDropCar;

    PreparedCraneState PreparedState() const { return _preparedState; }
    TowTruckHandlerType HandlerType() const { return _handlerType; }
    const std::vector<Ref<SceneObject>>& RayPoints() const { return _rayPoints; }
    bool IsReady() const { return _initialized; }

private:
    bool CanWork(const TowItem* item) const;
    void CreateRayRing();
    void DestroyRayRing();
    void TurnHookToTarget();
    void CheckProjectorColor();
    void CheckPoints(const std::vector<Ref<SceneObject>>& points, const char* layer, PreparedCraneState state);

    // the button's chains
    void TakeCar(Callback callback);
    void DropCar(Callback callback);
    /// Moves the hook over `point`, then turns it to `forward`.
    void ComeOver(Vec3 point, Vec3 forward, std::function<void()> then);
    void HideFootprint();
    void Winch(float pitch);
    void StopWinch();
    void PlayJaws() const;

    void UpdateJawRange(Vec2 size, std::function<void()> callback);
    void UpdateJawLenght(float length, std::function<void()> callback);
    void ForceSetSize(Vec2 size);
    void ForceSetLenght(float length);
    float ExpanderUnit() const;
    int Layer(const char* name) const;

    std::vector<Ref<SceneObject>> _rayPoints;
    TowTruckHandlerType _handlerType = TowTruckHandlerType::None;
    Ref<VehicleSoundSettings> _soundSettings;
    Ref<SceneObject> _targetCar;
    Ref<TowItem> _towItem;
    Ref<Collider> _targetCarCollider;
    float _jawExpanderMeshSizeY = 1;
    Ref<SceneObject> _targetPoint;
    Ref<SceneObject> _jawRotator;
    Quat _startJawRotate = NoRotation;
    float _prefFactor = 0;
    bool _initialized = false;
    bool _following = false;
    PreparedCraneState _preparedState = PreparedCraneState::None;
    Event<> _onCorrectPosition;
    Subscription _finishCall;
};

}  // namespace Game::Vehicle
