/*
 * Drives a button that offers one shop item at one price and points at a place on the screen.
 * Initialize picks the layout whose cost type matches the price, hands it the item and the cost,
 * then aims the line and its marker at the given screen point. The layout keeps both for
 * TryBuyItem and shows through waitAnimation whether the price can be met now: the begin state
 * means ready, the end state means waiting. Showing and hiding run the line's tween alongside the
 * base button's own transition, and SetCompleteBuyState hides the button and puts up a flag that
 * takes itself down.
 */
#include "presentation/customisation/dashboard_offer_button.h"

#include <cmath>

#include "economy/shop/content_item.h"
#include "economy/shop/cost_value.h"
#include "economy/shop/shop_manager.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/kit/ui_system/view.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/shell/ovra_kit_manager.h"

namespace ScreenSystem::DashboardOfferSystem {
namespace {

using ShopSystem::ShopManager;

/// How long the line takes to draw in or out, and how long after the show starts it begins, s.
constexpr float LineTime = 0.1f;
constexpr float LineDelay = 0.1f;
/// How long the flag stays at a bought offer's point, s.
constexpr float MarkerTime = 0.5f;

// False for a null cost, for a cost that is not an advert, and while no OvraKitManager exists, so
// a caller can simply ask again later.
bool AdvertReady(const ShopSystem::CostValue* cost) {
    const auto* advert = dynamic_cast<const ShopSystem::RewardCostValue*>(cost);
    const auto* sdk = Managers::OvraKitManager::InstanceIfExist();
    return advert && sdk && sdk->IsRewardedAvailable(advert->RewardID());
}

}  // namespace

void BaseButtonLayout::Describe(Fields<BaseButtonLayout>& fields) {
    fields.Inherit<Component>();
}

// Answers false at once when Initialize refused the cost or was not called. Otherwise the answer
// comes from the shop's callback and is read from the item's own IsOpen, not from the callback's
// argument.
void BaseButtonLayout::TryBuyItem(Delegate<bool> done) {
    ShopSystem::ShopItemBase* item = _item.Get();
    if (!item || !_cost) return done(false);
    // The callback keeps its own reference, so giving this layout another item while the purchase
    // is pending does not change which item is asked.
    Ref<ShopSystem::ShopItemBase> bought = item;
    ShopManager::Instance().Buy(*item, _cost.Get(), ShopSystem::PurchaseCallback(this, [bought, done](const auto&) {
        done(bought && bought->IsOpen());
    }));
}

void CurrencyButtonLayout::Describe(Fields<CurrencyButtonLayout>& fields) {
    fields.Inherit<BaseButtonLayout>();
    fields.Optional("costLabel", &CurrencyButtonLayout::costLabel);
    fields.Optional("waitAnimation", &CurrencyButtonLayout::waitAnimation);
}

bool CurrencyButtonLayout::Affordable() {
    ShopSystem::ShopItemBase* item = _item.Get();
    return item && ShopManager::Instance().CanPurchase(_cost.Get(), *item);
}

void CurrencyButtonLayout::Initialize(ShopSystem::ShopItemBase& item, ShopSystem::CostValue& cost) {
    const auto* price = dynamic_cast<const ShopSystem::CurrencyCostValue*>(&cost);
    // With both references empty, TryBuyItem answers false and Affordable is false.
    if (!price) {
        _item = nullptr;
        _cost = nullptr;
        return;
    }
    _item = &item;
    _cost = &cost;
    _walletUpdate = Listen(CurrencySystem::CurrencyData::Instance().OnUpdate(), [this] {
        if (Veltweens::VeltweenAnimation* waiting = waitAnimation.Get()) {
            Affordable() ? waiting->PlayBackward() : waiting->PlayForward();
        }
    });
    if (Text* label = costLabel.Get()) label->SetText(std::to_string(price->currencyValue));
    // The first state is set without playing; only later wallet updates animate between the two.
    if (Veltweens::VeltweenAnimation* waiting = waitAnimation.Get()) {
        Affordable() ? waiting->SetBeginState() : waiting->SetEndState();
    }
}

void RewardButtonLayout::Describe(Fields<RewardButtonLayout>& fields) {
    fields.Inherit<BaseButtonLayout>();
    fields.Optional("waitAnimation", &RewardButtonLayout::waitAnimation);
}

void RewardButtonLayout::Initialize(ShopSystem::ShopItemBase& item, ShopSystem::CostValue& cost) {
    const bool advert = dynamic_cast<const ShopSystem::RewardCostValue*>(&cost) != nullptr;
    _item = advert ? &item : nullptr;
    _cost = advert ? &cost : nullptr;
    Veltweens::VeltweenAnimation* waiting = waitAnimation.Get();
    // Waiting is the starting assumption, and it stays for a cost that is not an advert.
    if (waiting) waiting->SetEndState();
    if (!_cost) return;
    if (AdvertReady(_cost.Get())) {
        if (waiting) waiting->SetBeginState();
    } else {
        Poll();
    }
}

// A one-shot timer of one second that sets itself again until the advert is ready, then plays the
// animation back and stops asking.
void RewardButtonLayout::Poll() {
    _poll = After(1, [this] {
        if (!AdvertReady(_cost.Get())) return Poll();
        if (Veltweens::VeltweenAnimation* waiting = waitAnimation.Get()) waiting->PlayBackward();
    });
}

void DashboardOfferButton::Describe(Fields<DashboardOfferButton>& fields) {
    fields.Inherit<AnimatedButton>();
    fields.Optional("buttonLayouts", &DashboardOfferButton::buttonLayouts);
    fields.Optional("buttonRectTransform", &DashboardOfferButton::buttonRectTransform);
    fields.Optional("point", &DashboardOfferButton::point);
    fields.Optional("line", &DashboardOfferButton::line);
    fields.Optional("lineImage", &DashboardOfferButton::lineImage);
    fields.Optional("flag", &DashboardOfferButton::flag);
    fields.Optional("flagView", &DashboardOfferButton::flagView);
    fields.Optional("tutorView", &DashboardOfferButton::tutorView);
}

// Needs buttonRectTransform; callers get here only with a point from ToButtonSpace, which is empty
// without it.
void DashboardOfferButton::PlaceAt(UiRect& piece, Vec2 local) const {
    // A rectangle's position is measured from its anchor in the button's rectangle.
    const Rect& box = buttonRectTransform->GetRect();
    // With box.min (-100, -50), size (200, 100) and anchorMin (0, 0), the local point (30, 40)
    // gives position (130, 90); with anchorMin (0.5, 0.5) it gives (30, 40).
    piece.position = local - (box.min + piece.anchorMin * box.Size());
}

std::optional<Vec2> DashboardOfferButton::ToButtonSpace(Vec2 screenPoint) const {
    const UiRect* rect = buttonRectTransform.Get();
    if (!rect) return std::nullopt;
    return GetWorld().System<UiSystem>().ScreenToLocal(*rect, screenPoint);
}

void DashboardOfferButton::Initialize(ShopSystem::ShopItemBase& item, ShopSystem::CostValue& cost, Vec2 screenPoint) {
    const auto* decoration = dynamic_cast<const ShopSystem::DashboardDecorationShopItem*>(&item);
    _currentType = decoration ? decoration->DecorationType() : DashboardDecorSystem::DashboardDecorationType::None;
    _costValue = &cost;
    _currentLayout = nullptr;
    // The first layout of the matching cost type wins; with no match _currentLayout stays empty.
    for (const Ref<BaseButtonLayout>& layout : buttonLayouts) {
        if (layout && layout->CostType() == cost.CostType()) {
            _currentLayout = layout;
            break;
        }
    }
    if (BaseButtonLayout* layout = _currentLayout.Get()) {
        layout->Initialize(item, cost);
        layout->Host().SetActive(true);
    }
    const std::optional<Vec2> local = ToButtonSpace(screenPoint);
    // Without a local point the price is still set up, but marker and line keep their former
    // placement.
    if (!local) return;
    if (UiRect* marker = point.Get()) PlaceAt(*marker, *local);
    if (UiRect* stroke = line.Get()) {
        const Vec2 toPoint = *local - Vec2(stroke->Host().LocalPosition());
        stroke->size.y = glm::length(toPoint);
        // The line extends along its y axis, so the angle is taken from y, with x first in atan2,
        // and negated. For toPoint (30, 40) the length is 50 and the rotation about -36.9 degrees.
        stroke->Host().SetRotation(FromEuler({0, 0, -glm::degrees(std::atan2(toPoint.x, toPoint.y))}));
    }
}

// One value drives both the marker's scale and the line's fill, so they grow and shrink together.
// Either piece may be missing, and done may be empty.
void DashboardOfferButton::FillLine(float from, float to, Callback done) {
    Ref<UiRect> marker = point;
    Ref<UiImage> stroke = lineImage;
    const auto set = [marker, stroke](float value) {
        if (UiRect* shown = marker.Get()) shown->Host().SetLocalScale(Vec3(value));
        if (UiImage* image = stroke.Get()) image->fillAmount = value;
    };
    _fill = Tween(this, from, to, LineTime, set).SetEase(Ease::Linear).SetTarget(this).OnComplete([done] {
        if (done) done();
    });
}

void DashboardOfferButton::OnShowStart(bool immediately, Callback continuation) {
    _fillDelay = After(LineDelay, [this] { FillLine(0, 1); });
    AnimatedButton::OnShowStart(immediately, continuation);
}

void DashboardOfferButton::OnHideStart(bool immediately, Callback continuation) {
    // Without this, a hide within the first 0.1 s would be followed by the line drawing itself in
    // again.
    _fillDelay.Cancel();
    // The base hide starts only once the line has run back, and it alone receives the
    // continuation.
    FillLine(1, 0, Bind([this, immediately, continuation] { AnimatedButton::OnHideStart(immediately, continuation); }));
}

void DashboardOfferButton::SetCompleteBuyState(Vec2 screenPoint) {
    if (UiRect* marker = flag.Get(); marker) {
        if (const std::optional<Vec2> local = ToButtonSpace(screenPoint)) PlaceAt(*marker, *local);
    }
    _currentType = DashboardDecorSystem::DashboardDecorationType::None;
    Hide(false);
    if (Bralkit::UiSystem::View* shown = flagView.Get()) {
        // MarkerTime is counted from Show's callback, not from the call to Show.
        shown->Show(false, Bind([this] { _markerTimer = After(MarkerTime, [this] { HideCompleteMarker(); }); }));
    }
}

// Can also be called before the timer fires: the timer is cancelled, and a flag that is not shown
// is left alone.
void DashboardOfferButton::HideCompleteMarker() {
    _markerTimer.Cancel();
    if (Bralkit::UiSystem::View* shown = flagView.Get(); shown && shown->IsShown()) shown->Hide(false);
}

void DashboardOfferButton::ShowTutor() {
    _isShowTutor = true;
    if (Bralkit::UiSystem::View* tutor = tutorView.Get()) tutor->Show(false);
}

void DashboardOfferButton::HideTutor() {
    if (Bralkit::UiSystem::View* tutor = tutorView.Get()) tutor->Hide(false);
}

void DashboardOfferButton::OnDestroy() {
    // The tween's completion may call back into this button, so it is stopped before the base
    // tears down.
    _fill.Kill();
    AnimatedButton::OnDestroy();
}

}  // namespace ScreenSystem::DashboardOfferSystem
