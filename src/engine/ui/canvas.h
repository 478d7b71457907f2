// The root of a piece of interface: a canvas, with a `UiRect` on the same object, and the rectangles below it.
//
// Three modes place it:
// - Overlay: over everything else on screen. The canvas fills the game viewport; its units are reference pixels,
//   scaled to the screen from `referenceResolution` by width, height, or a blend of the two (`matchHeight`).
// - Camera: the same, but on a plane `planeDistance` m in front of a camera, which draws it after its own view, so
//   that 3D things nearer the camera are in front of it.
// - World: placed by its object's pose like any 3D thing, its size set by its `UiRect` and its object's scale
//   (units to metres); drawn and hit through the camera given.
// A camera canvas without a camera is drawn as an overlay; a world canvas without one is not drawn.
//
// Sorting: canvases are drawn in order of `sortingOrder`, overlays last; a canvas nested in another belongs to it
// unless it `overrideSorting`, in which case it and all below it draw and take hits at its own order. Hits go
// front to back, the reverse of drawing.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/scene/component.h"

class Camera;

NAMED_ENUM(CanvasMode, Overlay, Camera, World);

class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    CanvasMode mode = CanvasMode::Overlay;
    /// The screen the layout is designed for, pixels (portrait).
    Vec2 referenceResolution{1080, 1920};
    /// 0 scales with the screen's width, 1 with its height, between blends the two.
    float matchHeight = 0;
    int sortingOrder = 0;
    /// For a nested canvas: draw at its own `sortingOrder` instead of inside its parent canvas.
    bool overrideSorting = false;
    /// Camera and World modes: the camera that draws it, and through which it is hit.
    Ref<Camera> camera;
    float planeDistance = 10;  // m, Camera mode

    /// Screen pixels per canvas unit (Overlay and Camera modes), set by the last layout.
    float ScaleFactor() const { return _scaleFactor; }
    /// True unless it sits below another canvas.
    bool IsRoot() const;
    /// The outermost canvas it sits in (itself for a root).
    Canvas& RootCanvas();
    /// Draws on its own: a root, or a nested canvas that overrides sorting.
    bool IsSortingRoot() const { return IsRoot() || overrideSorting; }
    /// The camera it is drawn through; null in Overlay mode, or when the camera is missing.
    const Camera* GetCamera() const;

    /// The scale factor for a screen of this size.
    float ScaleFor(Vec2Int screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    float _scaleFactor = 1;
};
