/*
 * Blends light settings, carries a light's reactive values to the renderers that follow it, and
 * plays the light from stage to stage. Control runs one way: a stage's tween calls SetSettings on
 * the light, the light's reactive values notify the handlers, and a handler writes the colour and
 * strength to its renderer's property block and the keyword to its materials. CollectAllRenderers
 * attaches the handlers and swaps in the material copies, and ResetAllRenderers puts the originals
 * back. The stage methods work on the light alone and need neither of them.
 */
#include "presentation/render/fake_light.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace Game {

void FakeLightSettings::Describe(Fields<FakeLightSettings>& fields) {
    fields.Optional("color", &FakeLightSettings::color);
    fields.Optional("intensity", &FakeLightSettings::intensity);
}

// Halfway from strength 0.2 to 0.8 gives 0.5. Because `t` is clamped, an easing curve that swings
// past 1 holds at `b` instead of overshooting its colour.
FakeLightSettings FakeLightSettings::Lerp(const FakeLightSettings& a, const FakeLightSettings& b, float t) {
    t = Clamp(t, 0.0f, 1.0f);
    // Exactly the far end at 1, whatever the rounding.
    if (t == 1) return b;
    const Color& from = a.color;
    const Color& to = b.color;
    return {{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
             from.a + (to.a - from.a) * t},
            a.intensity + (b.intensity - a.intensity) * t};
}

void FakeLight::Describe(Fields<FakeLight>& fields) {
    fields.Inherit<Component>();
    fields.Optional("shadowColor", &FakeLight::shadowColor);
    fields.Optional("intensity", &FakeLight::intensity);
    fields.Optional("isOn", &FakeLight::isOn);
    fields.Method("TurnOn", &FakeLight::TurnOn);
    fields.Method("TurnOff", &FakeLight::TurnOff);
    fields.Method("SetIntensity", &FakeLight::SetIntensity);
}

// Copies the designer's fields into the reactive values that followers observe; a later write to
// the plain fields reaches no follower. The switch goes last, so a handler that already listens
// finds the colour and strength in place when it turns on.
void FakeLight::OnCreate() {
    _shadowColor.Set(shadowColor);
    _intensity.Set(intensity);
    _isOn.Set(isOn);
}

void FakeLight::SetSettings(const FakeLightSettings& settings) {
    SetShadowColor(settings.color);
    SetIntensity(settings.intensity);
}

// ---- the handler on each renderer

void FakeLightRendererHandler::Describe(Fields<FakeLightRendererHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("fakeLight", &FakeLightRendererHandler::fakeLight);
}

void FakeLightRendererHandler::OnCreate() {
    // The renderer has to be found before Initialize, which can switch the keyword on within the
    // call.
    _cachedRenderer = Host().Find<MeshRenderer>();
    if (FakeLight* light = fakeLight.Get()) Initialize(light);
}

// The callbacks capture `this`, so the subscriptions must end with the component.
void FakeLightRendererHandler::OnDestroy() {
    _colorSubscription = {};
    _intensitySubscription = {};
    _isFakeLightOnDisposable = {};
}

void FakeLightRendererHandler::Initialize(FakeLight* light) {
    _colorSubscription = {};
    _intensitySubscription = {};
    fakeLight = light;
    _isFakeLightOnDisposable = {};
    if (!light) return;
    // Observe reports the present value as well as later changes, so a light that is already on
    // reaches TurnOnFakeLight before this call returns.
    _isFakeLightOnDisposable = Observe(light->IsOn(), [this](bool on) { on ? TurnOnFakeLight() : TurnOffFakeLight(); });
}

// The keyword belongs to the material, not to the renderer, so whatever else draws with the same
// material is switched too. That is why the controller gives its renderers copies of their own.
void FakeLightRendererHandler::SetKeyword(bool enabled) {
    MeshRenderer* renderer = _cachedRenderer.Get();
    if (!renderer) return;
    for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
        if (!material) continue;
        enabled ? material->EnableKeyword(FakeLightKeyword) : material->DisableKeyword(FakeLightKeyword);
    }
}

void FakeLightRendererHandler::TurnOnFakeLight() {
    if (_isFakeLightEnable) return;
    _isFakeLightEnable = true;
    SetKeyword(true);
    _colorSubscription = {};
    _intensitySubscription = {};
    FakeLight* light = fakeLight.Get();
    if (!light) return;
    // Colour and strength go to the renderer's own block, so they can change without touching a
    // shared material. The renderer is looked up at each report, since it may be gone while the
    // light still changes.
    _colorSubscription = Observe(light->ShadowColor(), [this](const Color& color) {
        if (MeshRenderer* renderer = _cachedRenderer.Get()) renderer->Properties().SetColor(FadeColorProperty, color);
    });
    _intensitySubscription = Observe(light->Intensity(), [this](float intensity) {
        if (MeshRenderer* renderer = _cachedRenderer.Get())
            renderer->Properties().SetFloat(FadeColorFactorProperty, intensity);
    });
}

void FakeLightRendererHandler::TurnOffFakeLight() {
    // The handler starts disabled, so the first report of a light that is off ends here and leaves
    // the materials untouched.
    if (!_isFakeLightEnable) return;
    _isFakeLightEnable = false;
    SetKeyword(false);
    // What was last written stays in the renderer's block, for the next time the light comes on.
    _colorSubscription = {};
    _intensitySubscription = {};
}

// ---- the stages

void FakeLightRenderersController::LightAnimation::Describe(Fields<LightAnimation>& fields) {
    fields.Optional("duration", &LightAnimation::duration);
    fields.Optional("curve", &LightAnimation::curve);
    fields.Optional("startSettings", &LightAnimation::startSettings);
    fields.Optional("isFinal", &LightAnimation::isFinal);
    fields.Optional("finalSettings", &LightAnimation::finalSettings);
}

// Runs a value from 0 to 1 and blends from the light's settings at the call to `target`: from
// strength 0.4 to 1, the value 0.5 gives 0.7. Both ends are captured by value, so editing the
// stage's settings later does not bend a tween under way.
TweenHandle FakeLightRenderersController::LightAnimation::PlayTowards(FakeLight& light, const FakeLightSettings& target,
                                                                      std::function<void()> onEnd) const {
    const FakeLightSettings snapshot = light.CreateSettings();
    FakeLight* lit = &light;
    TweenBuilder tween = Tween(&light, 0.0f, 1.0f, duration, [lit, snapshot, target](float value) {
        lit->SetSettings(FakeLightSettings::Lerp(snapshot, target, value));
    });
    tween.SetEase(curve);
    if (onEnd) tween.OnComplete(std::move(onEnd));
    return tween;
}

TweenHandle FakeLightRenderersController::LightAnimation::PlayToStartSettings(FakeLight& light,
                                                                              std::function<void()> onFinish) const {
    return PlayTowards(light, startSettings, std::move(onFinish));
}

TweenHandle FakeLightRenderersController::LightAnimation::PlayAnimation(
    FakeLight& light, std::function<void(FinalAction)> onFinish) const {
    if (!isFinal) {
        // The callback runs before this method returns, so a caller must be ready for it at once;
        // the handle returned is empty.
        if (onFinish) onFinish(FinalAction::None);
        return {};
    }
    return PlayTowards(light, finalSettings, [onFinish = std::move(onFinish)] {
        if (onFinish) onFinish(FinalAction::Remove);
    });
}

// ---- the controller

void FakeLightRenderersController::Describe(Fields<FakeLightRenderersController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("objectsRoot", &FakeLightRenderersController::objectsRoot);
    fields.Optional("fakeLight", &FakeLightRenderersController::fakeLight);
    fields.Optional("lightStages", &FakeLightRenderersController::lightStages);
    fields.Method("CollectAllRenderers", &FakeLightRenderersController::CollectAllRenderers);
    fields.Method("SetupLight", &FakeLightRenderersController::SetupLight);
    fields.Method("ResetAllRenderers", &FakeLightRenderersController::ResetAllRenderers);
}

void FakeLightRenderersController::CollectAllRenderers() {
    if (_isRenderersCollected) return;
    // Set before the search, so a call that finds no renderer uses up the one collection as well.
    // ResetAllRenderers does not clear it.
    _isRenderersCollected = true;
    std::vector<MeshRenderer*> renderers;
    for (const Ref<SceneObject>& root : objectsRoot)
        if (const SceneObject* object = root.Get())
            for (MeshRenderer* renderer : object->FindAllInChildren<MeshRenderer>(true)) renderers.push_back(renderer);
    if (renderers.empty()) return;
    for (MeshRenderer* renderer : renderers) {
        // Roots may overlap and list a renderer twice; its materials are recorded once. This pass
        // must finish before the next one, which replaces the materials being recorded.
        const bool known = std::any_of(_materialsSet.begin(), _materialsSet.end(),
                                       [&](const auto& entry) { return entry.first.Get() == renderer; });
        if (!known) _materialsSet.emplace_back(renderer, renderer->SharedMaterials());
        auto* handler = renderer->Host().Find<FakeLightRendererHandler>();
        if (!handler) handler = renderer->Host().Add<FakeLightRendererHandler>();
        handler->Initialize(fakeLight.Get());
    }
    // One copy per material drawn with, handed to every item that drew with it, so that sharing survives.
    std::vector<std::pair<const Material*, std::shared_ptr<Material>>> copies;
    // If two renderers draw with M and a third with M and N, two copies are made and the first
    // serves all three. The raw pointers used as keys stay valid because `_materialsSet` holds the
    // originals.
    for (MeshRenderer* renderer : renderers) {
        const std::vector<std::shared_ptr<Material>> drawn = renderer->SharedMaterials();
        for (size_t index = 0; index < drawn.size(); ++index) {
            const Material* original = drawn[index].get();
            if (!original) continue;
            auto copy =
                std::find_if(copies.begin(), copies.end(), [&](const auto& entry) { return entry.first == original; });
            if (copy == copies.end()) {
                copies.emplace_back(original, original->Clone());
                _materials.push_back(copies.back().second);
                // Adding to the vector may move its elements, so the iterator is taken anew.
                copy = copies.end() - 1;
            }
            renderer->SetSharedMaterial(static_cast<int>(index), copy->second);
        }
    }
    // The keyword goes on the copies: a light that was on when they were made switched it on the originals.
    for (MeshRenderer* renderer : renderers)
        if (auto* handler = renderer->Host().Find<FakeLightRendererHandler>(); handler && handler->IsFakeLightEnabled())
            for (const std::shared_ptr<Material>& material : renderer->SharedMaterials())
                if (material) material->EnableKeyword(FakeLightRendererHandler::FakeLightKeyword);
}

// Gives null for an index outside the list, which the callers take as nothing to do. The pointer
// leads into `lightStages` and holds until that list changes.
const FakeLightRenderersController::LightAnimation* FakeLightRenderersController::Stage(int index) const {
    if (index < 0 || index >= static_cast<int>(lightStages.size())) return nullptr;
    return &lightStages[static_cast<size_t>(index)];
}

void FakeLightRenderersController::SetupLight(int stageIndex) {
    const LightAnimation* stage = Stage(stageIndex);
    if (FakeLight* light = fakeLight.Get(); stage && light) stage->SetStartSettingsImmediately(*light);
}

// Without a valid stage or a light nothing plays and `onFinish` is dropped uncalled, so a caller
// must not wait on it then.
void FakeLightRenderersController::PlayToStart(int stageIndex, std::function<void()> onFinish) {
    const LightAnimation* stage = Stage(stageIndex);
    if (FakeLight* light = fakeLight.Get(); stage && light)
        _stageTween = stage->PlayToStartSettings(*light, std::move(onFinish));
}

void FakeLightRenderersController::PlayRemoveLightAnimation(int stageIndex, std::function<void(FinalAction)> onFinish) {
    const LightAnimation* stage = Stage(stageIndex);
    if (FakeLight* light = fakeLight.Get(); stage && light)
        _stageTween = stage->PlayAnimation(*light, std::move(onFinish));
}

// Renderers destroyed since the collection are skipped. The record is emptied, so a second call
// changes no renderer.
void FakeLightRenderersController::ResetAllRenderers() {
    for (auto& [renderer, originals] : _materialsSet)
        if (MeshRenderer* live = renderer.Get())
            for (size_t index = 0; index < originals.size(); ++index)
                live->SetSharedMaterial(static_cast<int>(index), originals[index]);
    _materialsSet.clear();
    Clear();
}

// Drops the controller's own hold on the copies; it puts no original back on a renderer.
void FakeLightRenderersController::Clear() {
    _materials.clear();
}

}  // namespace Game
