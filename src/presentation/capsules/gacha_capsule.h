// A capsule of the capsule machine and its claim button. The capsule rolls in the machine (a free body), is made
// kinematic to travel along its path, waits at its show point, takes a reward (an instance of the loot template, its
// tier's effect and colours, and an info panel when it has one), opens, and is claimed by its button: free at once, or
// after a rewarded video has paid out. While an answer to a video is awaited the capsule ignores its button and the
// machine keeps every other control still (`CapsuleAdvertGate`); the answer belongs to the capsule and dies with it.
#pragma once

#include <string_view>
#include <vector>

#include "economy/capsules/capsule_types.h"
#include "economy/capsules/gachapon_controller.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "foundation/kit/ui_system/view.h"

class Body;
class Button;
class Canvas;
class Collider;
class Template;
class Text;
class UiImage;

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {
class AnimatedButton;
}

namespace GachaSystem {

/// Shared by a machine's capsules and its screen: how many advert answers are awaited.
class CapsuleAdvertGate {
public:
    bool IsPending() const { return _pending > 0; }
    void Begin() { ++_pending; }
    void End() {
        if (_pending > 0) --_pending;
    }

private:
    int _pending = 0;
};

/// The panel that names a reward and its tier in the tier's colours.
class BaseGachaInfoPanel : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<BaseGachaInfoPanel>& fields);

    virtual void InitializeTierInfo(const Color& mainColor, const Color& glowColor, std::string_view tierName);

    Ref<UiImage> tierImage;
    Ref<UiImage> tierImageGlow;
    Ref<Text> tierNameText;
};

class CurrencyGachaInfoPanel final : public BaseGachaInfoPanel {
public:
    static void Describe(Fields<CurrencyGachaInfoPanel>& fields);

    void InitializeTierInfo(const Color& mainColor, const Color& glowColor, std::string_view tierName) override;
    void InitializePanel(std::string_view name);

    Ref<Text> itemName;
};

class DashboardGachaInfoPanel final : public BaseGachaInfoPanel {
public:
    static void Describe(Fields<DashboardGachaInfoPanel>& fields);

    void InitializeTierInfo(const Color& mainColor, const Color& glowColor, std::string_view tierName) override;
    /// The decoration's localised name.
    void InitializePanel(std::string_view name);

    Ref<UiImage> itemCategoryImageBackground;
    Ref<Text> itemName;
};

/// An instance of the panel for the item's kind, filled with its name; none without a panel for the kind.
BaseGachaInfoPanel* TryGetInfoPanel(const Template* item);

class GachaCupsuleButton final : public Component {
public:
    struct ButtonVariant {
        static void Describe(Fields<ButtonVariant>& fields);
        Ref<SceneObject> view;
        GachaCapsuleButtonType type = GachaCapsuleButtonType::None;
    };

    static void Describe(Fields<GachaCupsuleButton>& fields);

    static constexpr std::string_view RewardedPlace = "ad_rewarded_get_gacha_capsule";

    Event<>& OnClick() { return _onClick; }
    void Initialize(GachaCapsuleButtonType type);
    void HideButton(bool immediately, Callback callback);
    bool IsShow() const { return _isShow; }

    Ref<ScreenSystem::AnimatedButton> button;
    /// The touch area; off until the visible button has shown.
    Ref<Button> capsuleButton;
    Ref<Canvas> buttonCanvas;
    std::vector<ButtonVariant> buttonVariants;
    /// End state while the advert is not ready, begin state once it is.
    Ref<Veltweens::VeltweenAnimation> waitRewardAnimation;

protected:
    void OnCreate() override;

private:
    void WaitForAdvert();

    Event<> _onClick;
    bool _isShow = false;
    Subscription _waitDisposable;
};

class GachaCapsule final : public Component {
public:
    static void Describe(Fields<GachaCapsule>& fields);

    /// Falls and rolls in the machine.
    void Initialize();
    /// Kinematic and a trigger, to be moved along a path.
    void PrepareToOpen();
    void StartIdleAnimation();
    /// The reward's instance under `rewardPoint`, the panel under `infoPanelRoot`, the tier's look when its tier is
    /// known.
    void InitializeCapsule(const Template& item, BaseGachaInfoPanel* panel);
    /// The info panel placed and coloured for the reward already held; nothing for none.
    void AttachPanel(BaseGachaInfoPanel* panel);
    void OpenCapsule(bool main, Callback callback);
    void OpenCapsuleFast(Callback callback);
    void Hide(Callback callback);
    void SetButtonType(GachaCapsuleButtonType type) { CurrentButtonType = type; }
    void InitializeBuyButton();
    void ChangeButtonType(GachaCapsuleButtonType type);
    void PlayClaimAnimation();
    /// The button stops answering for good.
    void DisableButton();
    void SetAdvertGate(CapsuleAdvertGate* gate) { _gate = gate; }

    Event<>& OnClaimReward() { return _onClaimReward; }
    bool IsClaimReward() const { return _isClaimReward; }
    SceneObject* Reward() const { return _reward.Get(); }
    /// The loot template of the reward it holds, or none.
    const Template* RewardTemplate() const { return _rewardTemplate.Get(); }
    bool HasButton() const { return static_cast<bool>(buyButton); }

    GachaCapsuleButtonType CurrentButtonType = GachaCapsuleButtonType::None;

    Ref<Veltweens::VeltweenAnimation> idleAnimation;
    Ref<Veltweens::VeltweenAnimation> capsuleOpenAnimation;
    Ref<Veltweens::VeltweenAnimation> mainCapsuleOpenAnimation;
    Ref<Veltweens::VeltweenAnimation> hideAnimation;
    Ref<Veltweens::VeltweenAnimation> capsuleIdleAnimation;
    Ref<Veltweens::VeltweenAnimation> claimRewardAnimation;
    Ref<Veltweens::VeltweenAnimation> fastOpenAnimation;
    Ref<SceneObject> infoPanelRoot;
    float delayBeforeShowInfo = 0;  // s
    Ref<SceneObject> fxPoint;
    Ref<SceneObject> rewardPoint;
    Ref<Body> capsuleBody;
    Ref<Collider> capsuleCollider;
    Ref<GachaCupsuleButton> buyButton;

private:
    void Open(Veltweens::VeltweenAnimation* animation, Callback callback);
    const GachaponController::VisualTierInfo* TierLook() const;
    void OnButtonClick();
    void FinishClaim();

    Ref<BaseGachaInfoPanel> _panel;
    Ref<SceneObject> _reward;
    Ref<Template> _rewardTemplate;
    CapsuleAdvertGate* _gate = nullptr;
    Event<> _onClaimReward;
    bool _isClaimReward = false;
    bool _awaitsAnswer = false;
    bool _buttonDisabled = false;
    Subscription _buttonClick;
    Subscription _openEnd;
    Subscription _hideEnd;
    Subscription _infoTimer;
};

}  // namespace GachaSystem
