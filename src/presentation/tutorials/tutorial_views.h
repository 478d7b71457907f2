// What a tutorial shows. The fade panel is a dark veil that hangs just in front of the dashboard camera, so that it
// covers the whole view, cockpit and street; the widget being taught draws after it and stays bright. The speech
// bubble and the pointing hand stand on the game screen over the point of the widget they belong to, as the
// dashboard camera sees it; the bubble sits above its point and keeps a margin from the screen's sides. All three play
// in real time, so they show and hide also while the game is slowed to a stop.
#pragma once

#include "engine/reactive/callback.h"
#include "engine/scene/component.h"
#include "foundation/kit/ui_system/view.h"

class Camera;
class Text;
class UiRect;

namespace Bralkit::UiSystem {
class ViewAnimation;
}
namespace Game::Input {
class BaseVehicleDashboard;
}

namespace TutorialSystem {

class FadePanel final : public Component {
public:
    static void Describe(Fields<FadePanel>& fields);

    Ref<Bralkit::UiSystem::ViewAnimation> animation;

    /// Hangs it in front of the camera, hidden; false without a camera.
    bool Initialize(Camera* camera);
    void Show(Callback callback = {});
    /// Plays the veil out, then switches it off and calls back.
    void Hide(Callback callback = {});
};

class TutorialBubble final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<TutorialBubble>& fields);

    Ref<Text> label;
    /// The bubble's own rectangle, which the label sizes and which moves back from the screen's sides.
    Ref<UiRect> bubbleRectTransform;
    /// Reference pixels kept from the side of the screen.
    float infoPanelOffset = 10;

    /// Puts the text on, stands the bubble over the world point as the camera sees it, and next frame, once the text
    /// is measured, fits the bubble round it and calls back.
    void Initialize(const std::string& text, const Vec3& worldPoint, const Camera& camera, Callback callback);
    /// How far the bubble moves from its anchor at `anchorX` to keep inside a canvas `canvasWidth` wide.
    static float SideShift(float anchorX, float halfWidth, float canvasWidth, float margin);

private:
    void Fit();
};

class TutorialHand final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<TutorialHand>& fields);

    void Initialize(const Vec3& worldPoint, const Camera& camera);
    /// At a fixed place on the screen.
    void Initialize2(Vec2 anchoredPosition);
};

/// Stands the rectangle's pivot on the screen point, through its parent's rectangle; false when it cannot.
bool PlaceOnScreen(UiRect& rectangle, Vec2 screenPoint);

}  // namespace TutorialSystem
