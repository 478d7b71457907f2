// The pilot at a fire: with the joystick dashboard up it looks for the nearest fire still burning, and leans the
// stick the way the water must go to land on it: towards the flames from where the water lands, as the level camera
// shows them, and down while the water flies well beyond them, further the further off it is. Once the water
// splashes on the flames it lets go and watches them die down.
#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "cockpit/dashboards/dashboard_joystick.h"
#include "cockpit/dashboards/joystick_dashboard.h"
#include "engine/physics/collider.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/water_jet.h"
#include "engine/scene/scene.h"
#include "engine/ui/dynamic_joystick.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "pilot.h"
#include "vehicles/fire/fire_place.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

// The finger that holds the stick.
constexpr int StickFinger = 1;
// How far off the water may be on the screen for the stick to lean all the way; closer, it leans less.
constexpr float FullLeanPixels = 140;
// Water that lands further than this beyond the flames flies over them, m; this much further leans the stick all
// the way down.
constexpr float BeyondMetres = 2;
constexpr float FullLeanMetres = 4;
constexpr float MinLean = 0.08f;
// The water lands on the flames within this of their box, m: the stream's own radius.
constexpr float SplashMetres = 0.12f;
// Flames that take water shrink within this, s.
constexpr double ShrinkSeconds = 0.6;

using Game::Fire::FirePlace;

/// The middle of what the water must hit: the fire's first box, as its flames show it.
Vec3 FlamesOf(const FirePlace& fire) {
    const Collider* box = fire.colliders.empty() ? nullptr : fire.colliders.front().Get();
    return box ? box->Host().TransformPoint(box->Center()) : fire.Host().Position();
}

/// Whether water landing at `point` lands on the fire: within its first box, give or take a splash.
bool Splashes(const FirePlace& fire, const Vec3& point) {
    const auto* box = fire.colliders.empty() ? nullptr : dynamic_cast<const BoxCollider*>(fire.colliders.front().Get());
    if (!box) return false;
    const Vec3 local = box->Host().InverseTransformPoint(point) - box->Center();
    const Vec3 half = box->Size() * 0.5f + Vec3(SplashMetres);
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

/// How big the flames are drawn: the scale of what carries them.
float FlamesSize(const FirePlace& fire) {
    const ParticleSystem* flames = fire.particleSystem.Get();
    const SceneObject* carrier = flames && flames->Host().Parent() ? flames->Host().Parent() : nullptr;
    return carrier ? carrier->LocalScale().x : 1;
}

}  // namespace

void Pilot::AimWater(Game::Input::JoystickDashboard& dashboard, const Game::Vehicle::VehicleInfo& vehicle) {
    const SceneObject* skin = vehicle.CurrentVehicleVariant() ? &vehicle.CurrentVehicleVariant()->Host() : nullptr;
    const Camera* camera = _level ? _level->LevelCamera() : nullptr;
    const WaterJet* jet = skin ? skin->FindInChildren<WaterJet>(true) : nullptr;
    if (!camera || !jet || !jet->IsShown()) return LetGo();
    if (_fires.empty()) {
        if (const Scene* scene = _level->Host().GetScene())
            for (const SceneObject* root : scene->Roots())
                for (FirePlace* fire : root->FindAllInChildren<FirePlace>(true)) _fires.emplace_back(fire);
    }
    const Vec3 truck = vehicle.Host().Position();
    const FirePlace* goal = nullptr;
    for (const Ref<FirePlace>& fire : _fires) {
        if (!fire || fire->IsCompleted()) continue;
        const float distance = glm::distance(fire->Host().Position(), truck);
        if (!goal || distance < glm::distance(goal->Host().Position(), truck)) goal = fire.Get();
    }
    if (!goal) return LetGo();

    // Whether the water lands on the flames, short of them or beyond, and which way they lie on the screen from
    // where it lands (screen y runs down).
    const Vec3 landing = jet->Host().TransformPoint(jet->EndPoint());
    // On the flames it lets go, and goes on once they have not died down a little in a while: water that only
    // grazes them puts nothing out.
    const float size = FlamesSize(*goal);
    const double now = _session.GetWorld().Time().time;
    if (_watchedFire.Get() != goal || size < _watchedFlames - 1e-3f) {
        _watchedFire = const_cast<FirePlace*>(goal);
        _watchedFlames = size;
        _watchedSince = now;
    }
    if (Splashes(*goal, landing) && now - _watchedSince < ShrinkSeconds) return LetGo();
    const Vec3 flames = FlamesOf(*goal);
    const Vec3 there = camera->WorldToScreenPoint(flames), here = camera->WorldToScreenPoint(landing);
    Vec2 off = Vec2(there.x - here.x, here.y - there.y) / FullLeanPixels;
    // Water that flies well beyond the flames may still cross them on the screen: down, then.
    const float beyond = jet->Length() - glm::distance(flames, jet->Host().Position());
    if (beyond > BeyondMetres) off.y -= beyond / FullLeanMetres;
    const float length = glm::length(off);
    if (_trace && _session.FrameCount() % 60 == 0)
        fmt::print(stderr, "fire off=({:+.2f}, {:+.2f}) beyond={:.1f} m water={:.2f}\n", off.x, off.y, beyond,
                   goal->WaterTime());
    if (length < 1e-3f) return LetGo();

    const auto* stick = dynamic_cast<const Game::Input::DashboardJoystick*>(dashboard.Joystick());
    const std::optional<Vec2> centre = stick ? OnDashboard(dashboard, stick->Host()) : std::nullopt;
    if (!centre) return LetGo();
    if (!_holding) {
        // The on-screen stick centres where the finger goes down; the lean comes from the next frames' moves.
        _stickPressedAt = _fingerAt = *centre;
        _session.TouchDown(StickFinger, _fingerAt);
        _holding = true;
        return;
    }
    const Vec2 lean = off / length * Clamp(length, MinLean, 1.0f);
    const DynamicJoystick* onScreen = stick->uiJoystick.Get();
    const float radius =
        (onScreen ? onScreen->radius : 100) * _session.ScreenSize().x / DynamicJoystick::ReferenceWidth;
    _fingerAt = _stickPressedAt + Vec2(lean.x, -lean.y) * radius;
    _session.TouchMove(StickFinger, _fingerAt);
}
