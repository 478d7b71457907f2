/*
 * Passes the game's adverts, analytics events and text lookups on to the publisher's SDK. The
 * manager holds no SDK state: a helper fetches the current instance for each call, and the level
 * index and remote limits are read when a request is made, so a changed value counts from the next
 * request. Events pass straight through, while interstitials, the banner and the rating popup
 * first pass a check against the remote record.
 */
#include "foundation/shell/ovra_kit_manager.h"

#include "economy/shop/shop_manager.h"
#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "publisher/sdk.h"

namespace Managers {
namespace {

Publisher::Sdk& Sdk() {
    return Publisher::Sdk::Current();
}

// Copies the text piece by piece from left to right, so inserted text is not searched again. For
// "a<N>b" it appends "a" and the replacement, goes on from index 4, finds no more markers and
// appends the tail "b". The marker must not be empty, or the search position would never advance.
std::string ReplaceAll(std::string_view text, std::string_view marker, std::string_view with) {
    std::string replaced;
    for (size_t from = 0;;) {
        const size_t at = text.find(marker, from);
        replaced.append(text.substr(from, at - from));
        if (at == std::string_view::npos) return replaced;
        replaced.append(with);
        from = at + marker.size();
    }
}

}  // namespace

void OvraKitManager::Describe(Fields<OvraKitManager>& fields) {
    fields.Inherit<Component>();
}

// The saved index counts from 0 and reports count from 1, so index 0 is sent as level 1.
int OvraKitManager::LevelNumber() {
    return SaturatingAdd(Statistics::Instance().LevelIndex().Get(), 1);
}

bool OvraKitManager::IsRewardedAvailable(std::string_view placement) const {
    return Sdk().IsRewardedAvailable(placement);
}

void OvraKitManager::ShowRewarded(std::string_view placement, Delegate<bool> closed) {
    // The offer is reported before the advert is requested, so it counts whatever the outcome that
    // `closed` hears.
    Sdk().TrackAdvertOffer(Publisher::AdvertKind::Rewarded, placement, "");
    Sdk().ShowRewarded(placement, std::move(closed));
}

void OvraKitManager::TryShowInterstitial(std::string_view placement, float delay, Callback closed) {
    // With a limit of 3, indexes 0 to 2 get no advert. `closed` then runs inside this call without
    // the delay, so the caller's flow still goes on.
    if (Statistics::Instance().LevelIndex().Get() < OvraKitGameConfig::Current().interstitialLevelIndex) {
        closed();
        return;
    }
    // The name is copied into a string because the caller's view may be gone when the delay ends.
    // The offer is reported only then, not when the request is made.
    After(delay, [placement = std::string(placement), closed] {
        Sdk().TrackAdvertOffer(Publisher::AdvertKind::Interstitial, placement, "");
        Sdk().ShowInterstitial(placement, closed, 0);
    });
}

void OvraKitManager::ShowBanner() {
    if (OvraKitGameConfig::Current().bannerEnabled != 0) Sdk().ShowBanner();
}

// The remote switch is not checked here, so a banner already on screen can be taken down whatever
// the switch says.
void OvraKitManager::HideBanner() {
    Sdk().HideBanner();
}

void OvraKitManager::TrackLevelStarted(std::string_view levelTag) {
    Sdk().TrackLevelStarted(levelTag, LevelNumber());
}

void OvraKitManager::TrackLevelCompleted(std::string_view levelTag, int score) {
    Sdk().TrackLevelCompleted(levelTag, LevelNumber(), score);
}

void OvraKitManager::TrackLevelFailed(std::string_view levelTag, int score) {
    Sdk().TrackLevelFailed(levelTag, LevelNumber(), score);
}

void OvraKitManager::TrackLevelRestart() {
    Sdk().TrackCustom("level_restart", LevelNumber());
}

void OvraKitManager::TrackVehicleCollision(std::string_view levelTag) {
    Sdk().TrackCustom("vehicle_collision", std::string(levelTag));
}

void OvraKitManager::TrackApplicationLoaded() {
    Sdk().TrackApplicationLoaded();
}

bool OvraKitManager::TryShowRateAppPopup() {
    if (Statistics::Instance().LevelIndex().Get() < OvraKitGameConfig::Current().rateUsLevelNumber) return false;
    return Sdk().ShowRateAppPopup();
}

void OvraKitManager::TrackScreen(ScreenSystem::ScreenType type) {
    if (std::find(_ignoreScreens.begin(), _ignoreScreens.end(), type) != _ignoreScreens.end()) return;
    const std::string* name = TypeOf<ScreenSystem::ScreenType>().EnumName(static_cast<int64_t>(type));
    // A value without a name in the enum is not reported.
    if (name) Sdk().TrackScreen(*name);
}

void OvraKitManager::TrackItem(const ShopSystem::ShopItemBase& item, ShopSystem::OpenItemMethodType method) {
    using ShopSystem::OpenItemMethodType;
    const std::string* type = TypeOf<ShopSystem::ItemType>().EnumName(static_cast<int64_t>(item.ItemType()));
    const int owned = ShopSystem::ShopManager::Instance().GetShopItemCount(item.ItemType(), true) - 1;
    Publisher::ItemSource source = Publisher::ItemSource::Free;
    // The cast relies on these three methods having the same numbers in both enums, so renumbering
    // either one changes what analytics receives. Other methods stay Free.
    if (method == OpenItemMethodType::Ads || method == OpenItemMethodType::SoftCurrency ||
        method == OpenItemMethodType::HardCurrency) {
        source = static_cast<Publisher::ItemSource>(method);
    }
    Sdk().TrackItem(fmt::format("{}_{}", type ? *type : "", item.Name()), owned, source);
}

void OvraKitManager::TrackSoftIncome(int amount, int total, std::string_view place) {
    Sdk().TrackSoftIncome(amount, total, place);
}

void OvraKitManager::TrackSoftOutcome(int amount, int total, std::string_view place) {
    Sdk().TrackSoftOutcome(amount, total, place);
}

std::string OvraKitManager::GetLocalization(std::string_view key,
                                            std::vector<std::optional<std::string>> values) const {
    // This only shortens the list: seven values become five, while two stay two.
    values.resize(std::min<size_t>(values.size(), 5));
    // Markers are replaced after the values are in, so one inside a value also becomes a line
    // break.
    return ReplaceAll(ReplaceAll(Sdk().Localize(key, values), "<N>", "\n"), "<n>", "\n");
}

}  // namespace Managers
