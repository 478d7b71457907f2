/*
 * Places and shows the parts of a lesson's picture: a fading panel fixed in front of the camera,
 * and a bubble and a hand put on the screen where a point of the world appears. Bubble and hand
 * share PlaceOnScreen, which turns a screen point into a position under the parent rectangle. The
 * bubble is placed at once but sized and pushed back inside the canvas a frame later, from the
 * position it was given.
 */
#include "presentation/tutorials/tutorial_views.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/kit/ui_system/view_animation.h"

namespace TutorialSystem {

namespace {

/// The label's parent is its text's size and this much more.
constexpr Vec2 LabelPadding{60, 20};
/// In front of the near plane, so that nothing of the cockpit comes between.
constexpr float BeyondNearPlane = 0.01f;

}  // namespace

bool PlaceOnScreen(UiRect& rectangle, Vec2 screenPoint) {
    SceneObject* parent = rectangle.Host().Parent();
    const UiRect* parentRect = parent ? parent->Find<UiRect>() : nullptr;
    if (!parentRect) return false;
    const std::optional<Vec2> local = rectangle.GetWorld().System<UiSystem>().ScreenToLocal(*parentRect, screenPoint);
    if (!local) return false;
    // The position is measured from the anchor point in the parent's rectangle.
    const Rect& box = parentRect->GetRect();
    // For a parent box from (-200, -100) with size (400, 200) and a local point (50, 20), an
    // anchor of (0.5, 0.5) gives (50, 20), while an anchor of (0, 0) gives (250, 120).
    rectangle.position = *local - (box.min + rectangle.anchorMin * box.Size());
    return true;
}

void FadePanel::Describe(Fields<FadePanel>& fields) {
    fields.Inherit<Component>();
    fields.Optional("animation", &FadePanel::animation);
}

bool FadePanel::Initialize(Camera* camera) {
    if (!camera) return false;
    SceneObject& host = Host();
    host.SetParent(&camera->Host(), false);
    host.SetLocalPose({0, 0, camera->nearPlane + BeyondNearPlane}, NoRotation);
    host.SetLocalScale(Vec3(1));
    if (auto* played = animation.Get()) played->ResetAnimation();
    host.SetActive(false);
    return true;
}

void FadePanel::Show(Callback callback) {
    Host().SetActive(true);
    if (auto* played = animation.Get()) return played->Show(false, std::move(callback));
    if (callback) callback();
}

void FadePanel::Hide(Callback callback) {
    // The host must stay active while the animation plays, so it is switched off at the end, and
    // before the caller's callback runs. Without an animation both happen within this call.
    auto done = Bind([this, callback] {
        Host().SetActive(false);
        if (callback) callback();
    });
    if (auto* played = animation.Get()) return played->Hide(false, std::move(done));
    done();
}

void TutorialBubble::Describe(Fields<TutorialBubble>& fields) {
    fields.Inherit<Bralkit::UiSystem::View>();
    fields.Optional("label", &TutorialBubble::label);
    fields.Optional("bubbleRectTransform", &TutorialBubble::bubbleRectTransform);
    fields.Optional("infoPanelOffset", &TutorialBubble::infoPanelOffset);
}

void TutorialBubble::Initialize(const std::string& text, const Vec3& worldPoint, const Camera& camera,
                                Callback callback) {
    if (Text* shown = label.Get()) shown->SetText(text);
    const Vec3 screen = camera.WorldToScreenPoint(worldPoint);
    if (auto* root = Host().Find<UiRect>()) PlaceOnScreen(*root, {screen.x, screen.y});
    // The callback waits for Fit, so the caller finds the bubble at its final size and place.
    NextFrame([this, callback] {
        Fit();
        if (callback) callback();
    }).Release();
}

// How far the bubble must move towards the middle to keep `margin` from the canvas edge, with
// anchorX counted from the centre. A half width of 200 on a canvas of 1000 with margin 20 and
// anchorX 400 gives 200 - 480 + 400 = 120; at anchorX 250 it is -30, so 0. The upper limit of half
// a width keeps the bubble's edge from moving past the point it belongs to.
float TutorialBubble::SideShift(float anchorX, float halfWidth, float canvasWidth, float margin) {
    const float overflow = halfWidth - (canvasWidth * 0.5f - margin) + std::abs(anchorX);
    return std::clamp(overflow, 0.0f, halfWidth);
}

void TutorialBubble::Fit() {
    Text* text = label.Get();
    UiRect* bubbleRect = bubbleRectTransform.Get();
    auto* root = Host().Find<UiRect>();
    if (!text || !bubbleRect || !root) return;
    if (auto* labelRect = text->Host().Find<UiRect>()) {
        // The label's width is used as the limit before the next line overwrites it.
        const Vec2 size = text->PreferredSize(std::max(1.0f, labelRect->size.x));
        labelRect->size = size;
        if (SceneObject* parent = labelRect->Host().Parent()) {
            if (auto* around = parent->Find<UiRect>()) around->size = size + LabelPadding;
        }
    }
    // The canvas is the topmost rectangle above the bubble.
    const UiRect* canvasRect = root;
    // The walk goes on to the top, so the last rectangle found wins; with none above, the bubble's
    // own root serves.
    for (SceneObject* up = Host().Parent(); up; up = up->Parent()) {
        if (const auto* rect = up->Find<UiRect>()) canvasRect = rect;
    }
    const Vec3& scale = bubbleRect->Host().LocalScale();
    // Sizes are unscaled: a width of 400 at scale 0.5 takes up 200, so half of it is 100.
    const float halfWidth = scale.x * bubbleRect->size.x * 0.5f;
    const float shift = SideShift(root->position.x, halfWidth, canvasRect->GetRect().Size().x, infoPanelOffset);
    // SideShift returns a distance without a sign; a point right of the centre moves the bubble
    // left, and the other way round.
    bubbleRect->position = {root->position.x >= 0 ? -shift : shift, scale.y * bubbleRect->size.y * 0.5f};
}

void TutorialHand::Describe(Fields<TutorialHand>& fields) {
    fields.Inherit<Bralkit::UiSystem::View>();
}

void TutorialHand::Initialize(const Vec3& worldPoint, const Camera& camera) {
    const Vec3 screen = camera.WorldToScreenPoint(worldPoint);
    if (auto* root = Host().Find<UiRect>()) PlaceOnScreen(*root, {screen.x, screen.y});
}

void TutorialHand::Initialize2(Vec2 anchoredPosition) {
    // Takes a position already measured from the anchor, so no camera or screen conversion is
    // involved.
    if (auto* root = Host().Find<UiRect>()) root->position = anchoredPosition;
}

}  // namespace TutorialSystem
