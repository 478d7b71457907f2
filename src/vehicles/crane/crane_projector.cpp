/*
 * Drives one engine projector through a material of its own: a state change writes the colour, a
 * new footprint writes the texture, and size changes are tweened on the projector itself.
 * Initialize has to come first, because colour and picture writes are skipped while there is no
 * material. Started and Finished bracket the per-frame turning. The projector is looked up afresh
 * on each use, so the methods cope with its absence.
 */
#include "vehicles/crane/crane_projector.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/shape_texture.h"
#include "engine/render/components/projector.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween.h"
#include "vehicles/crane/projector_info.h"

namespace Game::CraneSystem {

void CraneProjector::Describe(Fields<CraneProjector>& fields) {
    fields.Inherit<Component>();
    fields.Optional("projector", &CraneProjector::projector);
    fields.Optional("projectorMaterial", &CraneProjector::projectorMaterial);
    fields.Optional("correctColor", &CraneProjector::correctColor);
    fields.Optional("incorrectColor", &CraneProjector::incorrectColor);
    fields.Optional("neutralColor", &CraneProjector::neutralColor);
}

void CraneProjector::Initialize(SceneObject* target) {
    MaterialAsset* shared = projectorMaterial.Get();
    // Cloned so that the colours and pictures written here do not show on whatever else draws with
    // the shared asset. Without an asset, a new decal material takes its place.
    _material = shared ? shared->Shared()->Clone() : std::make_shared<Material>(std::string(Material::Decal));
    if (::Projector* drawn = projector.Get()) drawn->SetMaterial(_material);
    _projectorTarget = target;
    ChangeProjectorState(ProjectorState::Neutral);
}

void CraneProjector::Started() {
    _updateRotationDisposable = EveryFrame([this] { FaceDown(); });
}

void CraneProjector::Finished() {
    _updateRotationDisposable.Cancel();
    _currentState = ProjectorState::None;
}

void CraneProjector::FaceDown() {
    ::Projector* drawn = projector.Get();
    SceneObject* target = _projectorTarget.Get();
    if (!drawn || !target) return;
    // The rotation is set anew each frame, so a swinging parent cannot tilt the picture; only the
    // target's heading turns it.
    drawn->Host().SetRotation(LookRotation(-Axes::Up, target->Forward()));
}

void CraneProjector::ChangeProjectorState(ProjectorState state) {
    if (state == _currentState) return;
    // Stored before the material is checked, so CurrentState answers correctly even when there is
    // nothing to colour.
    _currentState = state;
    if (!_material) return;
    switch (state) {
        case ProjectorState::Neutral: _material->Properties().SetColor("color", neutralColor); break;
        case ProjectorState::Correct: _material->Properties().SetColor("color", correctColor); break;
        case ProjectorState::Incorrect: _material->Properties().SetColor("color", incorrectColor); break;
        case ProjectorState::None: break;
    }
}

void CraneProjector::ChangeProjectorInfo(ProjectorInfo* info) {
    // Kept even when there is no picture to show, because ChaneProjectorSize takes its full size
    // from here.
    _currentProjectorInfo = info;
    ShapeTexture* picture = info ? info->ProjectorTexture() : nullptr;
    if (!_material || !picture) return;
    _material->Properties().SetTexture("_ShadowTex", GetWorld().System<RenderSystem>().TextureFor(*picture));
}

void CraneProjector::ChaneProjectorSize(float start, float end, std::function<void()> callback, float time) {
    ::Projector* drawn = projector.Get();
    if (!drawn) {
        // With nothing to resize, the callback runs at once, before this method returns, so that a
        // waiting chain still goes on.
        if (callback) callback();
        return;
    }
    const ProjectorInfo* info = _currentProjectorInfo.Get();
    // The full size is read once, at the start, and the tween only multiplies it: size 2 and ratio
    // 1.5 at factor 0.5 give 1 and 0.75. A footprint set while the tween runs does not change its
    // course.
    const float size = info ? info->OrthographicSize() : drawn->orthographicSize;
    const float ratio = info ? info->AspectRatio() : drawn->aspectRatio;
    // Owned by this component: a restart that takes the crane away ends it silently, without its callback, which
    // would carry on a crane chain that no longer exists.
    Tween(this, start, end, time, [this, size, ratio](float factor) {
        if (::Projector* target = projector.Get()) {
            target->orthographicSize = size * factor;
            target->aspectRatio = ratio * factor;
        }
    }).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void CraneProjector::SwitchProjector(bool value) {
    if (::Projector* drawn = projector.Get(); drawn && drawn->IsEnabled() != value) drawn->SetEnabled(value);
}

void CraneProjector::ChangeProjectorPosition(const Vec3& offset) {
    ::Projector* drawn = projector.Get();
    if (!drawn) return;
    SceneObject& object = drawn->Host();
    // The offset is in the space of the projector's parent, and its y is ignored.
    object.SetLocalPosition({offset.x, object.LocalPosition().y, offset.z});
}

void CraneProjector::ChangeProjectorTarget(SceneObject* target) {
    _projectorTarget = target;
}

SceneObject* CraneProjector::Projector() const {
    ::Projector* drawn = projector.Get();
    return drawn ? &drawn->Host() : nullptr;
}

void CraneProjector::OnDestroy() {
    ::Projector* drawn = projector.Get();
    // Taken off only while the projector still draws with this copy, so a material set by someone
    // else stays.
    if (drawn && _material && drawn->GetMaterial() == _material.get()) drawn->SetMaterial(nullptr);
    _material.reset();
}

}  // namespace Game::CraneSystem
