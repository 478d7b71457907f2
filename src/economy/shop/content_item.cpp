/*
 * Opens shop items in fixed steps that subclasses extend. The base Open asks IsOpen, saves the
 * flag, runs the virtual OpenInternal and raises an event shared by the items of the current
 * world. A currency pack puts its wallet credit in front of the analytics report, while skins and
 * decorations inherit the report alone. The saved flag is the state that carries an opening from
 * one run to the next.
 */
#include "economy/shop/content_item.h"

#include <fmt/core.h>

#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/render/assets/model.h"
#include "engine/scene/world.h"
#include "foundation/kit/extensions/string_extensions.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "foundation/shell/ovra_kit_manager.h"

namespace ShopSystem {
namespace {

using Bralkit::SaveSystem::CustomPrefs;

struct ItemEvents {
    Event<ContentItemBase&> onOpened;
};

}  // namespace

void ContentItemBase::Describe(Fields<ContentItemBase>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("id", &ContentItemBase::id);
    fields.Optional("consumable", &ContentItemBase::consumable);
    fields.Optional("isDefault", &ContentItemBase::isDefault);
}

Event<ContentItemBase&>& ContentItemBase::OnOpened() {
    return World::Current().Singleton<ItemEvents>().onOpened;
}

std::string ContentItemBase::PrefsKey() const {
    // Id 7 gives "item_7_is_open", so a changed id loses the saved state and two items with one id
    // share it.
    return fmt::format(fmt::runtime(PrefsKeyFormat), id);
}

bool ContentItemBase::IsOpen() const {
    return isDefault || CustomPrefs::GetBool(PrefsKey(), false);
}

// The flag is saved before the event, so a listener that asks IsOpen about a lasting item already
// gets true. A consumable still answers false there, which lets the next purchase through.
void ContentItemBase::Open(OpenItemMethodType method) {
    if (IsOpen()) return;
    if (!consumable) CustomPrefs::SetBool(PrefsKey(), true);
    OpenInternal(method);
    OnOpened().Raise(*this);
}

Model* ShopItemBase::IconSprite() const {
    return iconSprite.Get();
}

void ShopItemBase::Describe(Fields<ShopItemBase>& fields) {
    fields.Inherit<ContentItemBase>();
    fields.Optional("iconSprite", &ShopItemBase::iconSprite);
}

void ShopItemBase::OpenInternal(OpenItemMethodType method) {
    if (auto* sdk = Managers::OvraKitManager::Instance()) sdk->TrackItem(*this, method);
}

void CurrencyShopItem::Describe(Fields<CurrencyShopItem>& fields) {
    fields.Inherit<ShopItemBase>();
    fields.Optional("currencyType", &CurrencyShopItem::currencyType);
    fields.Optional("count", &CurrencyShopItem::count);
}

std::string CurrencyShopItem::CurrencyCountString() const {
    return Bralkit::Extensions::IntExtensions::ToCultureString(count);
}

// Each opening adds the whole count: a consumable pack of 500 opened twice credits 1000.
void CurrencyShopItem::OpenInternal(OpenItemMethodType method) {
    CurrencySystem::CurrencyData::Instance().Increase(currencyType, count);
    ShopItemBase::OpenInternal(method);
}

void VehicleCustomizeShopItem::Describe(Fields<VehicleCustomizeShopItem>& fields) {
    fields.Inherit<ShopItemBase>();
    fields.Optional("vehicleType", &VehicleCustomizeShopItem::vehicleType);
    fields.Optional("vehicleVariantType", &VehicleCustomizeShopItem::vehicleVariantType);
}

void DashboardDecorationShopItem::Describe(Fields<DashboardDecorationShopItem>& fields) {
    fields.Inherit<ShopItemBase>();
    fields.Optional("decorationType", &DashboardDecorationShopItem::decorationType);
}

}  // namespace ShopSystem
