// A light without a light: a `FakeLight` holds a colour, a strength and a switch as reactive values, and every
// renderer that follows it (a `FakeLightRendererHandler` on its object) tints its pixels towards that colour by that
// strength through the lit shaders' CUSTOM_FADE keyword ("_FadeColor", "_FadeColorFactor"), at the cost of a property
// block a renderer rather than a light. A `FakeLightRenderersController` gathers the renderers below its roots, gives
// them private copies of their materials (one copy per material they shared, so that they still share), and plays the
// light between designer-made stages: a lamp-lit tunnel, shop windows at dusk.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/core/color.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

class Material;
class MeshRenderer;

namespace Game {

struct FakeLightSettings {
    static void Describe(Fields<FakeLightSettings>& fields);

    Color color = Colors::Clear;
    float intensity = 0;

    /// From `a` towards `b` by `t`, clamped to 0 .. 1, channel by channel.
    static FakeLightSettings Lerp(const FakeLightSettings& a, const FakeLightSettings& b, float t);
    bool operator==(const FakeLightSettings&) const = default;
};

class FakeLight final : public Component {
public:
    static void Describe(Fields<FakeLight>& fields);

    /// What the designer starts the light with.
    Color shadowColor = Colors::Clear;
    float intensity = 0;
    bool isOn = false;

    // To subscribe to; the light is changed only through the operations below.
    ReactiveProperty<bool>& IsOn() { return _isOn; }
    ReactiveProperty<Color>& ShadowColor() { return _shadowColor; }
    ReactiveProperty<float>& Intensity() { return _intensity; }

    void TurnOn() { _isOn.Set(true); }
    void TurnOff() { _isOn.Set(false); }
    /// The colour, then the strength.
    void SetSettings(const FakeLightSettings& settings);
    FakeLightSettings CreateSettings() const { return {_shadowColor.Get(), _intensity.Get()}; }
    void SetShadowColor(const Color& color) { _shadowColor.Set(color); }
    void SetIntensity(float value) { _intensity.Set(value); }

protected:
    void OnCreate() override;

private:
    ReactiveProperty<Color> _shadowColor{Colors::Clear};
    ReactiveProperty<float> _intensity{0};
    ReactiveProperty<bool> _isOn{false};
};

class FakeLightRendererHandler final : public Component {
public:
    static void Describe(Fields<FakeLightRendererHandler>& fields);

    static constexpr const char* FakeLightKeyword = "CUSTOM_FADE";
    static constexpr const char* FadeColorFactorProperty = "_FadeColorFactor";
    static constexpr const char* FadeColorProperty = "_FadeColor";

    Ref<FakeLight> fakeLight;

    /// Follows `light` from now on: its switch at once, and while it is on its colour and strength.
    void Initialize(FakeLight* light);
    bool IsFakeLightEnabled() const { return _isFakeLightEnable; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void TurnOnFakeLight();
    void TurnOffFakeLight();
    void SetKeyword(bool enabled);

    Ref<MeshRenderer> _cachedRenderer;
    bool _isFakeLightEnable = false;
    Subscription _colorSubscription;
    Subscription _intensitySubscription;
    Subscription _isFakeLightOnDisposable;
};

class FakeLightRenderersController final : public Component {
public:
    NAMED_MEMBER_ENUM(FinalAction, None = 0, Remove = 1);

    /// One stage of the light: where it starts, how it gets there, and for a final stage where it ends.
    struct LightAnimation {
        static void Describe(Fields<LightAnimation>& fields);

        float duration = 0;  // s
        Curve curve = Curve::Linear();
        FakeLightSettings startSettings;
        bool isFinal = false;
        FakeLightSettings finalSettings;

        void SetStartSettingsImmediately(FakeLight& light) const { light.SetSettings(startSettings); }
        /// From the light's settings now to the start ones; `onFinish` at the end.
        TweenHandle PlayToStartSettings(FakeLight& light, std::function<void()> onFinish) const;
        /// A final stage goes to its final settings and reports `Remove`; any other reports `None` at once.
        TweenHandle PlayAnimation(FakeLight& light, std::function<void(FinalAction)> onFinish) const;

    private:
        TweenHandle PlayTowards(FakeLight& light, const FakeLightSettings& target, std::function<void()> onEnd) const;
    };

    static void Describe(Fields<FakeLightRenderersController>& fields);

    std::vector<Ref<SceneObject>> objectsRoot;
    Ref<FakeLight> fakeLight;
    std::vector<LightAnimation> lightStages;

    FakeLight* CurrentFakeLight() const { return fakeLight.Get(); }

    /// Once in the controller's life; later calls do nothing.
    void CollectAllRenderers();
    void SetupLight(int stageIndex);
    void PlayToStart(int stageIndex, std::function<void()> onFinish);
    void PlayRemoveLightAnimation(int stageIndex, std::function<void(FinalAction)> onFinish);
    /// Gives every renderer back the materials it had before the collection, and frees the copies.
    void ResetAllRenderers();
    void Clear();

    /// The material copies made, one per material the renderers drew with.
    size_t CopyCount() const { return _materials.size(); }

protected:
    void OnDestroy() override { Clear(); }

private:
    const LightAnimation* Stage(int index) const;

    bool _isRenderersCollected = false;
    /// Each renderer with the materials it had before the collection.
    std::vector<std::pair<Ref<MeshRenderer>, std::vector<std::shared_ptr<Material>>>> _materialsSet;
    std::vector<std::shared_ptr<Material>> _materials;
    TweenHandle _stageTween;
};

}  // namespace Game
