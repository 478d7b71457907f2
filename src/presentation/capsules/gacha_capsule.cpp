/*
 * Runs a capsule from its roll in the machine to the claim of its reward, with its info panel and
 * claim button. A panel is made for a loot template, then placed and coloured by the capsule,
 * which looks up the tier from the template it holds; the reward therefore has to be set before
 * the panel is attached, and the panel before opening if it is to appear. Clicks go from the
 * button's event to the capsule, which either claims at once or waits for a rewarded video. The
 * claimed, disabled and awaiting flags, together with the shared gate, keep a reward from being
 * claimed twice.
 */
#include "presentation/capsules/gacha_capsule.h"

#include "economy/capsules/dashboard_loot_box_item.h"
#include "economy/capsules/gachapon_controller.h"
#include "economy/capsules/loot_box_item.h"
#include "economy/decor/dashboard_decor_collection.h"
#include "economy/shop/content_item.h"
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/capsules/timeline_steps.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/animated_button.h"

namespace GachaSystem {
namespace {

std::string Localized(std::string_view key) {
    // Without the manager the key itself is shown, so a text is never left blank for want of it.
    if (auto* sdk = Managers::OvraKitManager::Instance()) return sdk->GetLocalization(key);
    return std::string(key);
}

/// At the parent's origin, on its layer: the machine's camera draws its own layer only.
void Place(SceneObject& object, SceneObject* parent) {
    // The parent is set first, since the pose and scale that follow are local to it. They replace
    // whatever offset, turn or size the template's root had.
    object.SetParent(parent, false);
    object.SetLayerRecursively(parent->Layer());
    object.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
}

/// The outline takes the colour in whole 8-bit steps.
Color OutlineColor(const Color& main) {
    // Clamping comes before scaling, so a channel of 1.4 becomes 1. A channel of 0.5 scales to
    // 127.5, rounds to 128 in the default rounding mode and comes back as about 0.502.
    const auto channel = [](float value) { return std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255) / 255; };
    return Color{channel(main.r), channel(main.g), channel(main.b), channel(main.a)};
}

/// Rewards, panels and effects come from templates of their own, which cannot name the machine's camera: world
/// canvases in them without a camera take that of the capsule's own canvases.
void AdoptCanvasCamera(SceneObject& made, const SceneObject& capsule) {
    Camera* camera = nullptr;
    // The first canvas with a camera decides for the whole object. If the capsule has none, the
    // made object is left untouched.
    for (const Canvas* canvas : capsule.FindAllInChildren<Canvas>(true)) {
        if (canvas->camera) {
            camera = canvas->camera.Get();
            break;
        }
    }
    if (!camera) return;
    for (Canvas* canvas : made.FindAllInChildren<Canvas>(true)) {
        // A camera that the template did set is kept.
        if (!canvas->camera) canvas->camera = camera;
    }
}

}  // namespace

// ---- info panels

void BaseGachaInfoPanel::Describe(Fields<BaseGachaInfoPanel>& fields) {
    fields.Inherit<View>();
    fields.Optional("tierImage", &BaseGachaInfoPanel::tierImage);
    fields.Optional("tierImageGlow", &BaseGachaInfoPanel::tierImageGlow);
    fields.Optional("tierNameText", &BaseGachaInfoPanel::tierNameText);
}

// The name is a localisation key, not finished text. Each part is optional, so a panel without a
// glow still gets its image and name.
void BaseGachaInfoPanel::InitializeTierInfo(const Color& mainColor, const Color& glowColor, std::string_view tierName) {
    if (UiImage* image = tierImage.Get()) image->color = mainColor;
    if (UiImage* glow = tierImageGlow.Get()) glow->color = glowColor;
    if (Text* name = tierNameText.Get()) name->SetText(Localized(tierName));
}

void CurrencyGachaInfoPanel::Describe(Fields<CurrencyGachaInfoPanel>& fields) {
    fields.Inherit<BaseGachaInfoPanel>();
    fields.Optional("itemName", &CurrencyGachaInfoPanel::itemName);
}

void CurrencyGachaInfoPanel::InitializeTierInfo(const Color& mainColor, const Color& glowColor,
                                                std::string_view tierName) {
    // The base colours the shared parts first; only the outline is this panel's own.
    BaseGachaInfoPanel::InitializeTierInfo(mainColor, glowColor, tierName);
    if (Text* name = itemName.Get()) name->outlineColor = OutlineColor(mainColor);
}

void CurrencyGachaInfoPanel::InitializePanel(std::string_view name) {
    // The text is shown as given, with no localisation here, unlike the dashboard panel's method
    // of the same name. A caller that holds a key has to translate it first.
    if (Text* text = itemName.Get()) text->SetText(std::string(name));
}

void DashboardGachaInfoPanel::Describe(Fields<DashboardGachaInfoPanel>& fields) {
    fields.Inherit<BaseGachaInfoPanel>();
    fields.Optional("itemCategoryImageBackground", &DashboardGachaInfoPanel::itemCategoryImageBackground);
    fields.Optional("itemName", &DashboardGachaInfoPanel::itemName);
}

void DashboardGachaInfoPanel::InitializeTierInfo(const Color& mainColor, const Color& glowColor,
                                                 std::string_view tierName) {
    BaseGachaInfoPanel::InitializeTierInfo(mainColor, glowColor, tierName);
    if (UiImage* background = itemCategoryImageBackground.Get()) background->color = mainColor;
    if (Text* name = itemName.Get()) name->outlineColor = OutlineColor(mainColor);
}

void DashboardGachaInfoPanel::InitializePanel(std::string_view name) {
    if (Text* text = itemName.Get()) text->SetText(Localized(name));
}

// Gives back a panel that is filled with a name but has no parent and no tier colours yet;
// `GachaCapsule::AttachPanel` supplies both. The caller has to attach it or destroy it, or it
// stays in the world on its own.
BaseGachaInfoPanel* TryGetInfoPanel(const Template* item) {
    const LootBoxSystem::BaseLootBoxItem* loot = LootBoxSystem::LootItemOf(item);
    if (!loot) return nullptr;
    const GachaponController::GachaItemInfoData& infos = GachaponController::Instance().GachaItemInfo();
    const GachaponController::ItemPanelInfos* info = infos.PanelInfo(loot->Type());
    if (!info || !info->panelTemplate) return nullptr;
    SceneObject& made = World::Current().Instantiate(*info->panelTemplate);
    auto* panel = made.Find<BaseGachaInfoPanel>();
    if (!panel) {
        // The instance already exists by now, so it has to be removed before giving up, or it
        // would stay in the world without an owner.
        World::Current().Destroy(&made);
        return nullptr;
    }
    if (const auto* currency = dynamic_cast<const LootBoxSystem::CurrencyLootBoxItem*>(loot)) {
        const GachaponController::CurrencyItemInfo* name = infos.CurrencyInfo(currency->CurrencyType());
        auto* currencyPanel = dynamic_cast<CurrencyGachaInfoPanel*>(panel);
        // A currency without a record still gets its panel, with the text that the template came
        // with.
        if (name && currencyPanel) {
            if (Text* text = currencyPanel->itemName.Get()) text->SetText(Localized(name->name));
        }
    }
    if (const auto* decoration = dynamic_cast<const LootBoxSystem::DashboardLootBoxItem*>(loot)) {
        const ShopSystem::DashboardDecorationShopItem* shop = decoration->ShopItem();
        const std::vector<DashboardDecorSystem::DashboardDecorCategory> categories =
            shop ? DashboardDecorSystem::DashboardDecorCollection::Instance().GetCategoriesOfDecoration(
                       shop->DecorationType())
                 : std::vector<DashboardDecorSystem::DashboardDecorCategory>{};
        // A decoration that the catalogue no longer lists has nothing to picture.
        const GachaponController::DashboardItemInfo* info =
            categories.empty() ? nullptr : infos.DashboardInfo(categories.front());
        auto* dashboardPanel = dynamic_cast<DashboardGachaInfoPanel*>(panel);
        if (info && dashboardPanel) dashboardPanel->InitializePanel(info->name);
    }
    return panel;
}

// ---- the claim button

void GachaCupsuleButton::ButtonVariant::Describe(Fields<ButtonVariant>& fields) {
    fields.Optional("view", &ButtonVariant::view);
    fields.Optional("type", &ButtonVariant::type);
}

void GachaCupsuleButton::Describe(Fields<GachaCupsuleButton>& fields) {
    fields.Inherit<Component>();
    fields.Optional("button", &GachaCupsuleButton::button);
    fields.Optional("capsuleButton", &GachaCupsuleButton::capsuleButton);
    fields.Optional("buttonCanvas", &GachaCupsuleButton::buttonCanvas);
    fields.Optional("buttonVariants", &GachaCupsuleButton::buttonVariants);
    fields.Optional("waitRewardAnimation", &GachaCupsuleButton::waitRewardAnimation);
}

// The visible button and the touch area over the capsule both feed one event, so the capsule needs
// a single listener. The touch area also checks `_isShow`, and starts switched off until
// `Initialize` has shown the button.
void GachaCupsuleButton::OnCreate() {
    if (ScreenSystem::AnimatedButton* shown = button.Get()) {
        Listen(shown->OnClick(), [this] { _onClick.Raise(); }).Release();
    }
    if (Button* touch = capsuleButton.Get()) {
        Listen(touch->onClick.listeners, [this] {
            if (_isShow) _onClick.Raise();
        }).Release();
        touch->Host().SetActive(false);
    }
}

void GachaCupsuleButton::Initialize(GachaCapsuleButtonType type) {
    // Until the machine changes it, a button after a free claim looks and acts free.
    if (type == GachaCapsuleButtonType::RewardAfterFree) type = GachaCapsuleButtonType::Free;
    if (Canvas* canvas = buttonCanvas.Get()) {
        auto* ui = ScreenSystem::UiManager::InstanceIfExist();
        // The canvas keeps the camera it has when there is no UI manager or the manager has no
        // camera.
        if (Camera* camera = ui ? ui->UiCamera() : nullptr) canvas->camera = camera;
    }
    bool chosen = false;
    for (const ButtonVariant& variant : buttonVariants) {
        SceneObject* view = variant.view.Get();
        if (!view) continue;
        // At most one view is on: with two variants of the same type the first is shown and the
        // second switched off. If no variant fits, all of them go off.
        const bool on = !chosen && variant.type == type;
        chosen = chosen || on;
        view->SetActive(on);
    }
    // A wait left from an earlier type has to end here, or it could play the advert animation on a
    // button that has since become free.
    _waitDisposable.Cancel();
    if (type == GachaCapsuleButtonType::RewardVideo) {
        auto* sdk = Managers::OvraKitManager::Instance();
        Veltweens::VeltweenAnimation* wait = waitRewardAnimation.Get();
        // With an advert ready the animation jumps straight to its begin state. Otherwise it rests
        // in its end state and the polling starts, to play it backward later.
        if (sdk && sdk->IsRewardedAvailable(RewardedPlace)) {
            if (wait) wait->SetBeginState();
        } else {
            if (wait) wait->SetEndState();
            WaitForAdvert();
        }
    }
    _isShow = true;
    if (ScreenSystem::AnimatedButton* shown = button.Get()) {
        // The touch area comes on in the callback and not beside the flag, so the capsule can't be
        // tapped before its button is there to see.
        shown->Show(false, Bind([this] {
                        if (Button* touch = capsuleButton.Get()) touch->Host().SetActive(true);
                    }));
    }
}

// Checks once a second and arms itself again until an advert is ready, with no limit on the tries.
// An advert that becomes ready after 2.4 s is noticed at the third check. The first check can wait
// a second because `Initialize` has just made one.
void GachaCupsuleButton::WaitForAdvert() {
    _waitDisposable = After(1, [this] {
        auto* sdk = Managers::OvraKitManager::Instance();
        if (!sdk || !sdk->IsRewardedAvailable(RewardedPlace)) return WaitForAdvert();
        if (Veltweens::VeltweenAnimation* wait = waitRewardAnimation.Get()) wait->PlayBackward();
        _waitDisposable.Cancel();
    });
}

void GachaCupsuleButton::HideButton(bool immediately, Callback callback) {
    ScreenSystem::AnimatedButton* shown = button.Get();
    // The callback runs at once when there is nothing to hide, so a caller may chain its next step
    // on it either way. The same holds for a second call made while the first hide is still
    // playing.
    if (!_isShow || !shown) {
        _isShow = false;
        if (callback) callback();
        return;
    }
    // Cleared before the animation starts, so that touches during the hide are no longer passed on
    // and `IsShow` already answers false.
    _isShow = false;
    if (Button* touch = capsuleButton.Get()) touch->Host().SetActive(false);
    shown->Hide(immediately, Bind([this, callback] {
                    // The reset has to come before the callback, because the callback may show the
                    // same button again, as `ChangeButtonType` does.
                    if (ScreenSystem::AnimatedButton* hidden = button.Get()) hidden->ResetAnimation();
                    if (callback) callback();
                }));
}

// ---- the capsule

void GachaCapsule::Describe(Fields<GachaCapsule>& fields) {
    fields.Inherit<Component>();
    fields.Optional("idleAnimation", &GachaCapsule::idleAnimation);
    fields.Optional("capsuleOpenAnimation", &GachaCapsule::capsuleOpenAnimation);
    fields.Optional("mainCapsuleOpenAnimation", &GachaCapsule::mainCapsuleOpenAnimation);
    fields.Optional("hideAnimation", &GachaCapsule::hideAnimation);
    fields.Optional("capsuleIdleAnimation", &GachaCapsule::capsuleIdleAnimation);
    fields.Optional("claimRewardAnimation", &GachaCapsule::claimRewardAnimation);
    fields.Optional("fastOpenAnimation", &GachaCapsule::fastOpenAnimation);
    fields.Optional("infoPanelRoot", &GachaCapsule::infoPanelRoot);
    fields.Optional("delayBeforeShowInfo", &GachaCapsule::delayBeforeShowInfo);
    fields.Optional("fxPoint", &GachaCapsule::fxPoint);
    fields.Optional("rewardPoint", &GachaCapsule::rewardPoint);
    fields.Optional("capsuleBody", &GachaCapsule::capsuleBody);
    fields.Optional("capsuleCollider", &GachaCapsule::capsuleCollider);
    fields.Optional("buyButton", &GachaCapsule::buyButton);
}

void GachaCapsule::Initialize() {
    if (Body* body = capsuleBody.Get()) body->SetKinematic(false);
}

void GachaCapsule::PrepareToOpen() {
    Body* body = capsuleBody.Get();
    // Without a body the collider is left as it is too.
    if (!body) return;
    body->SetKinematic(true);
    // As a trigger the capsule no longer pushes the others aside while it is moved.
    if (Collider* collider = capsuleCollider.Get()) collider->SetTrigger(true);
}

void GachaCapsule::StartIdleAnimation() {
    if (Veltweens::VeltweenAnimation* idle = idleAnimation.Get()) idle->PlayForward();
    if (Veltweens::VeltweenAnimation* shell = capsuleIdleAnimation.Get()) shell->PlayForward();
}

void GachaCapsule::InitializeCapsule(const Template& item, BaseGachaInfoPanel* panel) {
    // Stored before anything else because `TierLook` reads it, both for the effect below and for
    // the panel's colours. The cast only lets the reference hold it; `RewardTemplate` hands it out
    // as const again.
    _rewardTemplate = const_cast<Template*>(&item);
    // A capsule without a reward point carries the reward at its own origin. The effect and the
    // panel fall back in the same way.
    SceneObject* root = rewardPoint ? rewardPoint.Get() : &Host();
    SceneObject& reward = GetWorld().Instantiate(item, root);
    Place(reward, root);
    AdoptCanvasCamera(reward, Host());
    _reward = &reward;
    // A tier that the records name without a look gets none.
    if (const GachaponController::VisualTierInfo* look = TierLook()) {
        if (const Template* fx = look->fxTemplate.Get()) {
            SceneObject* point = fxPoint ? fxPoint.Get() : &Host();
            SceneObject& effect = GetWorld().Instantiate(*fx, point);
            Place(effect, point);
            AdoptCanvasCamera(effect, Host());
            if (auto* particles = effect.Find<ParticleSystem>()) particles->Play();
        }
    }
    // Comes last, as the panel's colours need the reward template set above.
    AttachPanel(panel);
}

void GachaCapsule::AttachPanel(BaseGachaInfoPanel* panel) {
    // Null leaves a panel attached earlier in place.
    if (!panel) return;
    _panel = panel;
    Place(panel->Host(), infoPanelRoot ? infoPanelRoot.Get() : &Host());
    AdoptCanvasCamera(panel->Host(), Host());
    if (const GachaponController::VisualTierInfo* look = TierLook())
        panel->InitializeTierInfo(look->mainColor, look->glowColor, look->tierName);
}

// Looked up afresh at each call and not kept, so it follows the template now held. Null means that
// the tier is unknown or has no look, and callers have to check for it.
const GachaponController::VisualTierInfo* GachaCapsule::TierLook() const {
    const GachaponController& controller = GachaponController::Instance();
    const std::optional<LootBoxSystem::LootBoxItemTier> tier = controller.TryGetLootBoxItemTier(_rewardTemplate.Get());
    return tier ? controller.GetCurrentVisualTierInfo(*tier) : nullptr;
}

void GachaCapsule::OpenCapsule(bool main, Callback callback) {
    Open(main ? mainCapsuleOpenAnimation.Get() : capsuleOpenAnimation.Get(), std::move(callback));
}

void GachaCapsule::OpenCapsuleFast(Callback callback) {
    Open(fastOpenAnimation.Get(), std::move(callback));
}

void GachaCapsule::Open(Veltweens::VeltweenAnimation* animation, Callback callback) {
    if (_panel) {
        // The delay counts from the start of the opening, not from its end: with 0.5 the panel
        // shows half a second in, however long the animation is. The panel is fetched again when
        // the timer fires because it may be gone by then. One attached after this point isn't
        // shown by this timer.
        _infoTimer = After(delayBeforeShowInfo, [this] {
            if (BaseGachaInfoPanel* panel = _panel.Get()) panel->Show(false);
        });
    }
    // Both idle animations are paused before the opening plays. Only the shell's is started again
    // at the end; the other stays paused.
    if (Veltweens::VeltweenAnimation* idle = idleAnimation.Get()) idle->Pause();
    if (Veltweens::VeltweenAnimation* shell = capsuleIdleAnimation.Get()) shell->Pause();
    PlayThen(*this, animation, _openEnd, Bind([this, callback] {
        if (Veltweens::VeltweenAnimation* shell = capsuleIdleAnimation.Get()) shell->PlayForward();
        if (callback) callback();
    }));
}

void GachaCapsule::Hide(Callback callback) {
    // The panel and the button start to hide together with the capsule, and the callback is tied
    // to the capsule's own animation alone. The button is disabled for good, so a hidden capsule
    // can't be claimed through it.
    if (BaseGachaInfoPanel* panel = _panel.Get()) panel->Hide(false);
    DisableButton();
    PlayThen(*this, hideAnimation.Get(), _hideEnd, std::move(callback));
}

void GachaCapsule::InitializeBuyButton() {
    GachaCupsuleButton* button = buyButton.Get();
    // The type has to be set before this call, as `None` shows no button. A disabled capsule
    // doesn't get its button back.
    if (!button || CurrentButtonType == GachaCapsuleButtonType::None || _buttonDisabled) return;
    button->Initialize(CurrentButtonType);
    _buttonClick = Listen(button->OnClick(), [this] { OnButtonClick(); });
}

void GachaCapsule::OnButtonClick() {
    // One answer at a time: while a video is awaited no claim of this machine goes on.
    if (_isClaimReward || _buttonDisabled || (_gate && _gate->IsPending())) return;
    switch (CurrentButtonType) {
        case GachaCapsuleButtonType::Free:
        case GachaCapsuleButtonType::RewardAfterFree: FinishClaim(); break;
        case GachaCapsuleButtonType::RewardVideo: {
            auto* sdk = Managers::OvraKitManager::Instance();
            if (!sdk) return;
            // Set before the video is asked for, so that an answer is accepted even if it comes
            // during the call itself.
            _awaitsAnswer = true;
            if (_gate) _gate->Begin();
            sdk->ShowRewarded(GachaCupsuleButton::RewardedPlace, Delegate<bool>(this, [this](bool paid) {
                                  // Only the first answer counts. A second would lower the shared
                                  // gate again and could release it while another capsule is still
                                  // waiting.
                                  if (!std::exchange(_awaitsAnswer, false)) return;
                                  // The gate is lowered whatever the answer, before any claim or
                                  // error, so listeners to the claim already find this wait over.
                                  if (_gate) _gate->End();
                                  // A paid answer that arrives after the button was disabled
                                  // claims nothing and shows no error.
                                  if (paid && !_buttonDisabled) return FinishClaim();
                                  if (!paid) {
                                      if (auto* screens = ScreenSystem::ScreenManager::InstanceIfExist())
                                          screens->TryShowError();
                                  }
                              }));
            break;
        }
        case GachaCapsuleButtonType::None: break;
    }
}

void GachaCapsule::FinishClaim() {
    // The flag is raised first and never lowered here, so a repeated call does nothing and
    // `IsClaimReward` is already true when the listeners run.
    if (std::exchange(_isClaimReward, true)) return;
    _buttonClick.Cancel();
    if (GachaCupsuleButton* button = buyButton.Get()) button->HideButton(false, {});
    _onClaimReward.Raise();
}

void GachaCapsule::ChangeButtonType(GachaCapsuleButtonType type) {
    // Kept even when no button is showing, so that a later `InitializeBuyButton` uses it.
    CurrentButtonType = type;
    GachaCupsuleButton* button = buyButton.Get();
    if (!button || !button->IsShow() || _buttonDisabled) return;
    button->HideButton(false, Bind([this] {
                           if (GachaCupsuleButton* again = buyButton.Get()) {
                               // Reads the type again and not the one passed in, so the latest
                               // change wins. If Free is followed by RewardVideo while the button
                               // is hiding, the second call only stores its type, and the button
                               // returns once, as RewardVideo. A claim or a disable in the
                               // meantime keeps it hidden.
                               if (!_isClaimReward && !_buttonDisabled) again->Initialize(CurrentButtonType);
                           }
                       }));
}

void GachaCapsule::PlayClaimAnimation() {
    if (Veltweens::VeltweenAnimation* claim = claimRewardAnimation.Get()) claim->PlayForward();
}

void GachaCapsule::DisableButton() {
    // Nothing here clears this flag. It is set before the hide so that a button change still under
    // way finds it and doesn't show the button again.
    _buttonDisabled = true;
    _buttonClick.Cancel();
    if (GachaCupsuleButton* button = buyButton.Get()) button->HideButton(false, {});
}

}  // namespace GachaSystem
