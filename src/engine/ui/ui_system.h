// The interface's system: it keeps the enabled canvases, lays them out each frame after the frame's hooks, answers
// the pointers' hit tests (the canvases are the input system's `ScreenRaycaster`), and hands the renderer a camera
// pass per camera that draws canvases, overlays last.
//
// Drawing goes through one seam, `SubmitTo`, which the render system calls once a frame before its renderer draws
// (through `RenderSystem::BeforeEndFrame`): the interface adds its cameras, whose hooks draw the canvases in order,
// and the 3D texts as ordinary items. Tools with a renderer of their own may call it themselves. The interface's
// cameras see the layer named "UI" only, and add a sun for it that lights models in overlays; scene things keep off
// that layer.
//
// Sorting: each canvas that is a root, or nested and overriding sorting, is a group; groups draw by camera (the
// overlay last), then by sorting order, then in the order canvases were enabled, and inside a group in hierarchy
// order. Hits go the other way round and stop at the first raycast target; canvas groups that do not block
// raycasts, and masks, leave out what they hide. Particle systems on a canvas' objects are drawn in that order too,
// after the graphics of their object (ui_particles.h), and their own renderers show nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/pointer_raycaster.h"
#include "engine/scene/world.h"

class Canvas;
class FontLibrary;
class Renderer;
class UiRect;
class WorldText;
struct UiMeshSlot;

class UiSystem : public WorldSystem, public ScreenRaycaster {
public:
    /// Camera orders of the overlay pass; scene cameras stay below.
    static constexpr int OverlayOrder = 1 << 20;

    explicit UiSystem(World& world);
    ~UiSystem() override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(WorldText& text);
    void Remove(WorldText& text);

    /// Lays out every canvas now; the layout phase does so each frame.
    void LayOut();
    /// Lays out one rectangle's subtree now, in its parent's last rectangle.
    void Rebuild(UiRect& rect);

    /// Adds this frame's interface cameras and 3D texts to the renderer; call before its EndFrame.
    void SubmitTo(Renderer& renderer);

    /// The front-most raycast target under a game-viewport point.
    std::optional<PointerHit> Raycast(Vec2 screenPoint) override;
    /// Every raycast target under a game-viewport point, front-most first; the first is what a pointer would hit.
    std::vector<PointerHit> RaycastAll(Vec2 screenPoint);
    /// The point in a rectangle's own space under a game-viewport point, through its canvas; none when the canvas
    /// is not shown or the point's ray misses its plane.
    std::optional<Vec2> ScreenToLocal(const UiRect& rect, Vec2 screenPoint) const;
    /// The screen point of a point in the rectangle's plane: the inverse of ScreenToLocal.
    std::optional<Vec2> LocalToScreen(const UiRect& rect, Vec2 localPoint) const;

    FontLibrary& Fonts();
    /// Frees a component's mesh on the renderer (a text's, when it goes).
    void Release(UiMeshSlot& slot);

    void OnLayout() override;

private:
    /// Hands each hit to `visit`, front-most first, until it answers false.
    void VisitHits(Vec2 screenPoint, const std::function<bool(const PointerHit&)>& visit) const;

    struct State;
    std::unique_ptr<State> _state;
};
