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
    object.SetParent(capsuleRoot ? capsuleRoot.Get() : &Host(), false);
    object.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
    ScreenSystem::AnimatedButton* button = openCapsuleButton.Get();
    if (!button) return;
    auto* ui = ScreenSystem::UiManager::InstanceIfExist();
    Camera* camera = ui ? ui->UiCamera() : nullptr;
    if (Canvas* canvas = buttonCanvas.Get(); canvas && camera) canvas->camera = camera;
    if (Canvas* canvas = buttonCanvas.Get(); canvas && canvas->camera) {
        button->Host().SetRotation(canvas->camera->Host().Rotation());
    }
    button->Show(true);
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
    PlayThen(*this, showAnimation.Get(), _end, std::move(callback));
}

void LootBoxCoin::Hide(Callback callback) {
    PlayBackThen(*this, showAnimation.Get(), _end, std::move(callback));
}

void CapsulePath::Describe(Fields<CapsulePath>& fields) {
    fields.Inherit<Component>();
    fields.Optional("points", &CapsulePath::points);
}

const BezierPath& CapsulePath::Path() {
    if (!_built) {
        std::vector<Vec3> world;
        world.reserve(points.size() + _extra.size());
        for (const Vec3& point : points) world.push_back(Host().TransformPoint(point));
        world.insert(world.end(), _extra.begin(), _extra.end());
        _path.SetPoints(std::move(world));
        _built = true;
    }
    return _path;
}

Vec3 CapsulePath::PointAt(float share) {
    const BezierPath& path = Path();
    return path.PointAt(std::clamp(share, 0.0f, 1.0f) * path.Length());
}

Quat CapsulePath::RotationAt(float share) {
    const BezierPath& path = Path();
    return path.RotationAt(std::clamp(share, 0.0f, 1.0f) * path.Length());
}

void CapsulePath::ExtendTo(const Vec3& worldPoint) {
    const BezierPath& path = Path();
    if (path.Points().empty()) return;
    const Vec3 end = path.Points()[static_cast<size_t>(path.SegmentCount() * 3)];
    _extra.push_back(Lerp(end, worldPoint, 1.0f / 3));
    _extra.push_back(Lerp(end, worldPoint, 2.0f / 3));
    _extra.push_back(worldPoint);
    _built = false;
}

}  // namespace GachaSystem
