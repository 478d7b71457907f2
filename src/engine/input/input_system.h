// The world's touches and pointers. The application pushes the platform's events as they come; the input phase of
// the next frame takes them in, in order, and
// - keeps the touches (id, phase, positions) for code that reads them directly: touches that ended this frame are
//   still listed, with phase Ended or Cancelled, until the next frame;
// - lets the world's `TouchTaker` (the debug console) take a touch as it goes down: it is listed, marked as taken,
//   and no pointer runs for it;
// - runs one pointer per touch over the interface and the 3D colliders: the canvases first (any system that is a
//   `ScreenRaycaster`), then the render system's cameras that draw to the screen, highest order first, through the
//   system that is a `PointerRaycaster` (the physics layer's colliders by default, see collider_raycaster.h). Handlers
//   hear presses, releases, clicks, drags, enters and exits (see pointer_handlers.h); a release always reaches what
//   heard the press. Losing focus cancels every touch;
// - keeps the right mouse button, which is no touch, for the debug console's opener.
//
// Positions are in game-viewport pixels, origin top left, y down. Hits use the layout and cameras of the frame
// the player saw, the previous one.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/touch.h"
#include "engine/platform/platform_event.h"
#include "engine/scene/world.h"

struct PointerHit;

class InputSystem : public WorldSystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    /// Taken in at the next input phase.
    void Push(const PlatformEvent& event);

    // ---- touches
    /// Touches that are down, and those that ended this frame.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    /// In the order they went down.
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
    /// Null when no touch of that id is listed.
    const Touch* FindTouch(int id) const;
    bool HasFocus() const { return _focused; }
    bool IsRightButtonDown() const { return _rightDown; }
    /// The right mouse button went down this frame.
    bool RightButtonWentDown() const { return _rightWentDown; }

    // ---- pointers
    /// The game viewport's size, pixels: the render system's.
    Vec2Int ScreenSize() const;
    /// How far a touch moves before a drag begins and its click is off, pixels.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    /// The front-most thing at a point: the interface, else colliders through the cameras.
    PointerHit Raycast(Vec2 screenPoint);
    /// What heard the press of a touch that is down; null when nothing did, or it is gone.
    SceneObject* PressedObject(int touchId) const;
    /// Hands a touch that is down to `object` as though it had gone down there: what heard its press (and any drag
    /// of it) hears a cancelled release, `object`'s down handlers hear the press, and it will hear the release. The
    /// touch clicks nothing. False, changing nothing, for a touch that runs no pointer.
    bool HandOver(int touchId, SceneObject& object);

    void OnInput() override;

private:
    struct Pointer;

    void Take(const PlatformEvent& event);
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position, bool cancelled);
    void CancelAll();
    Pointer* FindPointer(int id);
    Touch* FindTouchToChange(int id);

    World& _world;
    std::vector<PlatformEvent> _queued;
    std::vector<Touch> _touches;
    std::vector<std::unique_ptr<Pointer>> _pointers;
    float _dragThreshold = 10;  // px
    bool _focused = true;
    bool _rightDown = false;
    bool _rightWentDown = false;
};
