// One grab jaw of the jaw crane's hook. It turns about its local x axis between the open and closed angles of its
// capture range, and watches its trigger for the one cargo item it has been told to wait for: when that item touches
// it, the jaw stops where it is and says so. A crane that clenches several jaws therefore counts a jaw as closed
// either when its clench finishes or when it has touched its item, whichever comes first.
#pragma once

#include <functional>

#include "engine/physics/physics_listener.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "foundation/kit/values/min_max.h"

class Collider;

namespace Game::CargoSystem {
class CargoItem;
}

namespace Game::CraneSystem {

class JawController : public Component, public PhysicsListener {
public:
    static void Describe(Fields<JawController>& fields);

    Ref<Collider> jawCollider;
    /// Local x angles in degrees: open at `min`, closed at `max`.
    MinMaxFloat jawCaptureRange{-30, 10};

    /// Starts waiting for this item: the trigger comes on.
    void PrepareToTakeCargo(CargoSystem::CargoItem& cargo);
    /// Stops waiting; the trigger keeps its state.
    void PrepareToDropCargo();
    /// Closes over `clenchTime`, then calls back; a jaw that has already touched its item calls back at once.
    void Clench(float clenchTime, std::function<void()> callback);
    void Unclench(float unclenchTime, std::function<void()> callback);
    /// Back to its rest angle with the trigger off.
    void Default(float defaultTime, std::function<void()> callback);

    Event<>& OnTakeCargo() { return _onTakeCargo; }
    bool HasTouchedCargo() const { return _tacked; }

    void OnTriggerEnter(const TriggerContact& contact) override;

protected:
    void OnDestroy() override;

private:
    void ChangeRotateJaw(float angle, float time, std::function<void()> callback);
    void KillRotation();

    bool _tacked = false;
    Ref<CargoSystem::CargoItem> _currentCargo;
    Event<> _onTakeCargo;
};

}  // namespace Game::CraneSystem
