/*
 * Turns queued platform events into listed touches and calls on pointer handlers. OnInput ages the
 * touch list, then passes the frame's events one by one through Take to Press, Move and Release,
 * which change the touch and run its Pointer. The Pointer remembers which objects heard the press,
 * may be clicked, may be dragged and are hovered, so later events reach those targets even when
 * the finger is elsewhere. Handlers run in the middle of these steps and can change the scene, so
 * targets are held as Refs and resolved again for each send.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/input/collider_raycaster.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_raycaster.h"
#include "engine/input/touch_taker.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/component.h"

namespace {

/// The components of one object that implement a handler interface; `live` ones are enabled on an active object.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(SceneObject* object, bool onlyLive) {
    // Collected as Refs before any handler is called, so that one which adds or removes components
    // does not disturb the walk over the object's list.
    std::vector<Ref<Component>> found;
    if (!object || object->IsDestroying()) return found;
    for (Component* component : object->Components()) {
        if (component->IsDestroying() || !As<Handler>(component)) continue;
        if (onlyLive && !component->IsActiveAndEnabled()) continue;
        found.emplace_back(component);
    }
    return found;
}

/// The first object, from `from` up through its parents, that has a live handler.
template <class Handler>
SceneObject* Bubble(SceneObject* from) {
    for (SceneObject* object = from; object; object = object->Parent()) {
        if (!HandlersOn<Handler>(object, true).empty()) return object;
    }
    return nullptr;
}

/// The press's own release goes to the components that heard it even once they are disabled, so that they can leave
/// their pressed state; everything else goes to live handlers only.
template <class Handler, class Call>
void Send(World& world, SceneObject* object, bool evenIfDisabled, Call call) {
    for (const Ref<Component>& ref : HandlersOn<Handler>(object, !evenIfDisabled)) {
        Component* component = ref.Get();
        // An earlier handler in this loop may have destroyed this component since it was
        // collected. Being enabled is not tested again: a component disabled meanwhile still hears
        // the event.
        if (!component || component->IsDestroying()) continue;
        world.EnsureStarted(*component);
        Guarded(component, "a pointer handler", [&] { call(*As<Handler>(component)); });
    }
}

std::vector<Ref<SceneObject>> ChainOf(SceneObject* leaf) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* object = leaf; object; object = object->Parent()) chain.emplace_back(object);
    return chain;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

bool InViewport(const CameraView& camera, Vec2 point, Vec2Int screen) {
    const Vec4 pixels = camera.PixelViewport(screen);
    // The left and top edges belong to the viewport, the right and bottom ones do not. With two
    // viewports 270 wide side by side, x = 270 falls in the second alone.
    return point.x >= pixels.x && point.y >= pixels.y && point.x < pixels.x + pixels.z && point.y < pixels.y + pixels.w;
}

}  // namespace

struct InputSystem::Pointer {
    PointerEvent event;
    Ref<SceneObject> pressed;  // heard the press; hears the release
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
    std::vector<Ref<SceneObject>> hovered;  // the hit's chain, leaf first
    bool eligibleForClick = true;
};

InputSystem::InputSystem(World& world) : _world(world) {}

// Defaulted here, where Pointer is a complete type, because destroying the unique_ptrs in
// _pointers needs its definition and the header only declares it.
InputSystem::~InputSystem() = default;

void InputSystem::Push(const PlatformEvent& event) {
    _queued.push_back(event);
}

const Touch* InputSystem::FindTouch(int id) const {
    for (const Touch& touch : _touches) {
        if (touch.id == id) return &touch;
    }
    return nullptr;
}

// Ended touches are skipped: when an id goes down again within a frame, the list holds both its
// ended touch and the new one, and the new one is meant.
Touch* InputSystem::FindTouchToChange(int id) {
    for (Touch& touch : _touches) {
        if (touch.id == id && touch.IsDown()) return &touch;
    }
    return nullptr;
}

// Null for a taken touch, for which Press makes no pointer, and for one that Release has already
// removed.
InputSystem::Pointer* InputSystem::FindPointer(int id) {
    for (const auto& pointer : _pointers) {
        if (pointer->event.touchId == id) return pointer.get();
    }
    return nullptr;
}

Vec2Int InputSystem::ScreenSize() const {
    const RenderSystem* render = _world.FindSystem<RenderSystem>();
    return render ? render->ScreenSize() : Vec2Int(540, 960);
}

// Also null once a drag has taken the touch over from a different pressed object, and during the
// release itself, since the pointer leaves the list before its handlers run.
SceneObject* InputSystem::PressedObject(int touchId) const {
    for (const auto& pointer : _pointers) {
        if (pointer->event.touchId == touchId) return pointer->pressed.Get();
    }
    return nullptr;
}

void InputSystem::OnInput() {
    // Ended touches have been readable for one frame and go now, before new events are taken.
    // `began` is kept apart from the phase because a tap that goes down and up within one frame is
    // listed as Ended with `began` true.
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
        touch.began = false;
    }
    _rightWentDown = false;
    // Handlers may push events; those wait for the next frame.
    std::vector<PlatformEvent> events;
    events.swap(_queued);
    for (const PlatformEvent& event : events) Take(event);
}

void InputSystem::Take(const PlatformEvent& event) {
    using Type = PlatformEvent::Type;
    switch (event.type) {
        case Type::TouchDown: Press(event.touchId, event.position); break;
        case Type::TouchMove: Move(event.touchId, event.position); break;
        case Type::TouchUp: Release(event.touchId, event.position, false); break;
        case Type::TouchCancel: Release(event.touchId, event.position, true); break;
        case Type::RightButtonDown:
            // Set by a change from up to down and kept for the rest of the frame, so a quick down
            // and up still counts, while a repeated down without an up does not.
            _rightWentDown = _rightWentDown || !_rightDown;
            _rightDown = true;
            break;
        case Type::RightButtonUp: _rightDown = false; break;
        case Type::FocusLost:
            _focused = false;
            CancelAll();
            break;
        case Type::Pause: CancelAll(); break;
        case Type::FocusGained: _focused = true; break;
        default: break;
    }
}

PointerHit InputSystem::Raycast(Vec2 screenPoint) {
    if (auto* screen = _world.FindSystem<ScreenRaycaster>()) {
        if (std::optional<PointerHit> hit = screen->Raycast(screenPoint)) return *hit;
    }
    auto* colliders = _world.FindSystem<PointerRaycaster>();
    // The collider raycaster is asked for only when no system already serves as PointerRaycaster,
    // so another implementation takes precedence over it.
    if (!colliders && _world.FindSystem<Physics>()) colliders = &_world.System<ColliderRaycaster>();
    const RenderSystem* render = _world.FindSystem<RenderSystem>();
    if (!colliders || !render) return {};
    std::vector<CameraView> views;
    for (const Camera* camera : render->Cameras()) {
        // A camera with a target draws into that rather than to the screen, so no screen point can
        // be seen through it.
        if (!camera->target) views.push_back(camera->View());
    }
    // Front-most first; of equal orders the later one draws over the earlier, so it is in front.
    std::reverse(views.begin(), views.end());
    // The sort must be stable to keep the reversed order among equals. Cameras B (order 1), C (1),
    // A (0) reverse to A, C, B and sort to C, B, A.
    std::stable_sort(views.begin(), views.end(),
                     [](const CameraView& a, const CameraView& b) { return a.order > b.order; });
    const Vec2Int screen = ScreenSize();
    for (const CameraView& view : views) {
        if (!InViewport(view, screenPoint, screen)) continue;
        const Ray ray = view.ScreenPointToRay(screenPoint, screen);
        // The camera's far plane and layer mask bound the ray, and a miss falls through to the
        // next camera behind.
        if (std::optional<PointerHit> hit = colliders->Raycast(ray, view.farPlane, view.layerMask)) {
            hit->camera = view;
            return *hit;
        }
    }
    return {};
}

void InputSystem::Press(int id, Vec2 position) {
    // A second down for an id that is still down ends the first touch as cancelled, so that no two
    // pointers share an id.
    if (FindTouchToChange(id)) Release(id, position, true);
    TouchTaker* taker = _world.FindSystem<TouchTaker>();
    const bool taken = taker && taker->TakesTouch(position);
    _touches.push_back({id, TouchPhase::Began, position, position, Vec2(0), _world.Time().unscaledTime, true, taken});
    if (taken) return;

    auto pointer = std::make_unique<Pointer>();
    Pointer& p = *pointer;
    _pointers.push_back(std::move(pointer));
    PointerEvent& event = p.event;
    event.touchId = id;
    event.position = event.pressPosition = position;
    event.screenSize = ScreenSize();
    event.hit = event.pressHit = Raycast(position);

    SceneObject* hit = event.hit.object.Get();
    p.hovered = ChainOf(hit);
    // Enters run from the outermost parent to the leaf, so a parent hears the pointer before its
    // children do.
    for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it) {
        Send<PointerEnterHandler>(_world, it->Get(), false, [&](auto& h) { h.OnPointerEnter(event); });
    }
    if (SceneObject* down = Bubble<PointerDownHandler>(hit)) {
        p.pressed = down;
        Send<PointerDownHandler>(_world, down, false, [&](auto& h) { h.OnPointerDown(event); });
    }
    // Looked up after the down handlers have run, so a component they disabled is not chosen.
    p.clickTarget = Bubble<PointerClickHandler>(hit);
    // When nothing heard the press, the release still needs a receiver: the click target if there
    // is one, else the nearest object with an up handler.
    if (!p.pressed) p.pressed = p.clickTarget ? p.clickTarget : Ref<SceneObject>(Bubble<PointerUpHandler>(hit));
    p.dragTarget = Bubble<DragHandler>(hit);
    Send<DragHandler>(_world, p.dragTarget.Get(), false, [&](auto& h) { h.OnDragPressed(event); });
}

void InputSystem::Move(int id, Vec2 position) {
    if (Touch* touch = FindTouchToChange(id)) {
        touch->delta += position - touch->position;
        touch->position = position;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    }
    Pointer* p = FindPointer(id);
    if (!p) return;
    PointerEvent& event = p->event;
    event.delta = position - event.position;
    event.position = position;
    event.hit = Raycast(position);

    const std::vector<Ref<SceneObject>> chain = ChainOf(event.hit.object.Get());
    // Objects in both chains hear nothing. Moving from the chain icon, button, panel to just panel
    // sends exits to icon and button alone. The old chain stays in place until the enters are
    // sent, because they are compared against it.
    for (const Ref<SceneObject>& old : std::vector<Ref<SceneObject>>(p->hovered)) {
        if (!Contains(chain, old))
            Send<PointerExitHandler>(_world, old.Get(), false, [&](auto& h) { h.OnPointerExit(event); });
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!Contains(p->hovered, *it))
            Send<PointerEnterHandler>(_world, it->Get(), false, [&](auto& h) { h.OnPointerEnter(event); });
    }
    p->hovered = chain;

    // Measured from the press, not the last event, so slow steps add up. With a threshold of 10, a
    // press at x = 100 moved to 106 and then 112 begins the drag at the second move, and the first
    // OnDrag has a delta of 12, not 6.
    if (!event.dragging && p->dragTarget && glm::length(position - event.pressPosition) >= _dragThreshold) {
        event.dragging = true;
        p->eligibleForClick = false;
        // A button pressed inside a scroll view, say, is released as the view starts to drag.
        // Clearing `pressed` keeps Release from sending it a second OnPointerUp. A drag target
        // that was itself pressed stays pressed until the touch ends.
        if (p->pressed && p->pressed != p->dragTarget) {
            Send<PointerUpHandler>(_world, p->pressed.Get(), true, [&](auto& h) { h.OnPointerUp(event); });
            p->pressed = nullptr;
        }
        Send<DragHandler>(_world, p->dragTarget.Get(), false, [&](auto& h) { h.OnDragBegin(event); });
        // The first drag step covers the whole way from the press.
        event.delta = position - event.pressPosition;
    }
    if (event.dragging) Send<DragHandler>(_world, p->dragTarget.Get(), false, [&](auto& h) { h.OnDrag(event); });
}

void InputSystem::Release(int id, Vec2 position, bool cancelled) {
    if (Touch* touch = FindTouchToChange(id)) {
        // A cancel carries no position of its own.
        if (!cancelled) {
            touch->delta += position - touch->position;
            touch->position = position;
        }
        touch->phase = cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
    }
    const auto found = std::find_if(_pointers.begin(), _pointers.end(),
                                    [id](const auto& pointer) { return pointer->event.touchId == id; });
    if (found == _pointers.end()) return;
    // Out of the list first: a handler may press again, or cancel everything.
    std::unique_ptr<Pointer> pointer = std::move(*found);
    _pointers.erase(found);
    Pointer& p = *pointer;
    PointerEvent& event = p.event;
    event.cancelled = cancelled;
    if (!cancelled) {
        event.delta = position - event.position;
        event.position = position;
        event.hit = Raycast(position);
    } else {
        event.delta = Vec2(0);
        event.hit = {};
    }

    Send<PointerUpHandler>(_world, p.pressed.Get(), true, [&](auto& h) { h.OnPointerUp(event); });
    // Tested after the up handlers, so a click target they disabled no longer matches. Both ends
    // bubble, so pressing a button's label and releasing over its icon is still a click on the
    // button.
    const bool overClickTarget =
        p.clickTarget && Bubble<PointerClickHandler>(event.hit.object.Get()) == p.clickTarget.Get();
    if (!cancelled && p.eligibleForClick && overClickTarget) {
        Send<PointerClickHandler>(_world, p.clickTarget.Get(), false, [&](auto& h) { h.OnPointerClick(event); });
    }
    // Sent to disabled components too, like the release, so that a drag which began can be
    // finished.
    if (event.dragging) Send<DragHandler>(_world, p.dragTarget.Get(), true, [&](auto& h) { h.OnDragEnd(event); });
    for (const Ref<SceneObject>& old : p.hovered) {
        Send<PointerExitHandler>(_world, old.Get(), false, [&](auto& h) { h.OnPointerExit(event); });
    }
}

void InputSystem::CancelAll() {
    _rightDown = false;
    // The ids are copied first because Release erases from _pointers. Touches and pointers are
    // both gathered, since a taken touch has no pointer, and duplicates are removed so that each
    // id is released once.
    std::vector<int> down;
    for (const Touch& touch : _touches) {
        if (touch.IsDown()) down.push_back(touch.id);
    }
    for (const auto& pointer : _pointers) down.push_back(pointer->event.touchId);
    std::sort(down.begin(), down.end());
    down.erase(std::unique(down.begin(), down.end()), down.end());
    for (int id : down) Release(id, Vec2(0), true);
}
