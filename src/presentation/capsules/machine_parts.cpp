/*
 * Places a capsule at its resting point with a button to choose it, and plays the coin's flight in
 * both directions. A tap on the button is passed on as an event carrying the capsule, until
 * `ResetButton` drops the listeners.
 */
#include "presentation/capsules/machine_parts.h"

#include "engine/content/fields.h"
#include "engine/render/components/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "presentation/capsules/gacha_capsule.h"
#include "presentation/capsules/timeline_steps.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/animated_button.h"

namespace GachaSystem {

void ShowCapsulePoint::Describe(Fields<ShowCapsulePoint>& fields) {
    fields.Inherit<Component>();
    fields.Optional("capsuleRoot", &ShowCapsulePoint::capsuleRoot);
    fields.Optional("buttonCanvas", &ShowCapsulePoint::buttonCanvas);
    fields.Optional("openCapsuleButton", &ShowCapsulePoint::openCapsuleButton);
}

void ShowCapsulePoint::SetCapsuleToPoint(GachaCapsule& capsule) {
    SceneObject& object = capsule.Host();
    // The capsule is placed before the button is looked at, so a point without a button still
    // shows it.
    object.SetParent(capsuleRoot ? capsuleRoot.Get() : &Host(), false);
    object.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
    ScreenSystem::AnimatedButton* button = openCapsuleButton.Get();
    if (!button) return;
    auto* ui = ScreenSystem::UiManager::InstanceIfExist();
    Camera* camera = ui ? ui->UiCamera() : nullptr;
    if (Canvas* canvas = buttonCanvas.Get(); canvas && camera) canvas->camera = camera;
    // Turning the button as the camera is turned keeps it facing the viewer. Without a UI camera,
    // one already set on the canvas serves.
    if (Canvas* canvas = buttonCanvas.Get(); canvas && canvas->camera) {
        button->Host().SetRotation(canvas->camera->Host().Rotation());
    }
    button->Show(true);
    // The capsule is held by `Ref` and looked up at the tap, so a capsule destroyed meanwhile
    // raises nothing.
    _buttonClick = Listen(button->OnClick(), [this, shown = Ref<GachaCapsule>(&capsule)] {
        if (GachaCapsule* chosen = shown.Get()) _onClick.Raise(chosen);
    });
}

void ShowCapsulePoint::ResetButton() {
    _onClick.RemoveAll();
    _buttonClick.Cancel();
    if (ScreenSystem::AnimatedButton* button = openCapsuleButton.Get()) button->Hide(true);
}

void LootBoxCoin::Describe(Fields<LootBoxCoin>& fields) {
    fields.Inherit<Component>();
    fields.Optional("showAnimation", &LootBoxCoin::showAnimation);
}

void LootBoxCoin::Show(Callback callback) {
    // Showing and hiding share `_end`, so a coin tracks one motion at a time.
    PlayThen(*this, showAnimation.Get(), _end, std::move(callback));
}

void LootBoxCoin::Hide(Callback callback) {
    PlayBackThen(*this, showAnimation.Get(), _end, std::move(callback));
}

}  // namespace GachaSystem
