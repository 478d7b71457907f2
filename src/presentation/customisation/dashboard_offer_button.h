// A button that offers one decoration at a point of the screen: a marker at the point and a line from it to the
// button, which draw in as the button shows and out as it hides, and one cost layout per kind of price that can buy
// the item (money, an advert), of which the button shows the one of the offer's price. Once bought it hides and a
// flag stands at the point for half a second. A component of its own: a page that offers decorations places it.
#pragma once

#include <optional>
#include <vector>

#include "cockpit/decor/dashboard_decor_types.h"
#include "economy/shop/shop_types.h"
#include "engine/tween/tween.h"
#include "presentation/widgets/animated_button.h"

class Text;
class UiImage;
class UiRect;

namespace ShopSystem {
class CostValue;
class ShopItemBase;
}  // namespace ShopSystem
namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem::DashboardOfferSystem {

class BaseButtonLayout : public Component {
public:
    static void Describe(Fields<BaseButtonLayout>& fields);
    virtual ShopSystem::CostType CostType() const = 0;
    virtual void Initialize(ShopSystem::ShopItemBase& item, ShopSystem::CostValue& cost) = 0;
    /// Buys the item at the price; the callback hears whether it is open afterwards.
    virtual void TryBuyItem(Delegate<bool> done);

protected:
    Ref<ShopSystem::ShopItemBase> _item;
    Ref<ShopSystem::CostValue> _cost;
};

/// The money price: its amount, and a waiting look while the wallet cannot pay it.
class CurrencyButtonLayout final : public BaseButtonLayout {
public:
    static void Describe(Fields<CurrencyButtonLayout>& fields);
    Ref<Text> costLabel;
    Ref<Veltweens::VeltweenAnimation> waitAnimation;  // its end state: not affordable
    ShopSystem::CostType CostType() const override { return ShopSystem::CostType::Currency; }
    void Initialize(ShopSystem::ShopItemBase& item, ShopSystem::CostValue& cost) override;

private:
    bool Affordable();
    Subscription _walletUpdate;
};

/// The advert price: a waiting look until an advert is ready, asked again every second.
class RewardButtonLayout final : public BaseButtonLayout {
public:
    static void Describe(Fields<RewardButtonLayout>& fields);
    Ref<Veltweens::VeltweenAnimation> waitAnimation;  // its end state: no advert ready
    ShopSystem::CostType CostType() const override { return ShopSystem::CostType::RewardedVideo; }
    void Initialize(ShopSystem::ShopItemBase& item, ShopSystem::CostValue& cost) override;

private:
    void Poll();
    Subscription _poll;
};

class DashboardOfferButton : public AnimatedButton {
public:
    static void Describe(Fields<DashboardOfferButton>& fields);

    std::vector<Ref<BaseButtonLayout>> buttonLayouts;
    Ref<UiRect> buttonRectTransform;
    Ref<UiRect> point;
    Ref<UiRect> line;
    Ref<UiImage> lineImage;  // filled along the line
    Ref<UiRect> flag;
    Ref<Bralkit::UiSystem::View> flagView;
    Ref<Bralkit::UiSystem::View> tutorView;

    void Initialize(ShopSystem::ShopItemBase& item, ShopSystem::CostValue& cost, Vec2 screenPoint);
    void ShowTutor();
    void HideTutor();
    /// Bought: the flag at the point, the button away.
    void SetCompleteBuyState(Vec2 screenPoint);
    void HideCompleteMarker();

    DashboardDecorSystem::DashboardDecorationType CurrentType() const { return _currentType; }
    ShopSystem::CostValue* CostValue() const { return _costValue.Get(); }
    BaseButtonLayout* CurrentLayout() const { return _currentLayout.Get(); }
    bool IsShowTutor() const { return _isShowTutor; }

protected:
    void OnDestroy() override;
    void OnShowStart(bool immediately, Callback continuation) override;
    void OnHideStart(bool immediately, Callback continuation) override;

private:
    /// The point of the screen in the button's own rectangle.
    std::optional<Vec2> ToButtonSpace(Vec2 screenPoint) const;
    void PlaceAt(UiRect& piece, Vec2 local) const;
    void FillLine(float from, float to, Callback done = {});

    DashboardDecorSystem::DashboardDecorationType _currentType = DashboardDecorSystem::DashboardDecorationType::None;
    Ref<ShopSystem::CostValue> _costValue;
    Ref<BaseButtonLayout> _currentLayout;
    bool _isShowTutor = false;
    TweenHandle _fill;
    Subscription _fillDelay;
    Subscription _markerTimer;
};

}  // namespace ScreenSystem::DashboardOfferSystem
