// The one way the game reaches the publisher's SDK: adverts, analytics and localised texts, with the game's own
// rules on top: the level number in every level event, interstitials paced by level index and a remote delay,
// screens that are not reported, and line-break markers in texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/scene_singleton.h"
#include "presentation/screens/screen_type.h"

namespace ShopSystem {
class ShopItemBase;
enum class OpenItemMethodType : int32_t;
}  // namespace ShopSystem

namespace Managers {

class OvraKitManager final : public SceneSingleton<OvraKitManager> {
public:
    static void Describe(Fields<OvraKitManager>& fields);

    bool IsRewardedAvailable(std::string_view placement) const;
    /// Callers pay out only when `closed` hears true.
    void ShowRewarded(std::string_view placement, Delegate<bool> closed);
    void TryShowInterstitial(std::string_view placement, float delay, Callback closed = {});
    void ShowBanner();
    void HideBanner();
    void TrackLevelStarted(std::string_view levelTag);
    void TrackLevelCompleted(std::string_view levelTag, int score);
    void TrackLevelFailed(std::string_view levelTag, int score);
    void TrackLevelRestart();
    void TrackVehicleCollision(std::string_view levelTag);
    void TrackApplicationLoaded();
    bool TryShowRateAppPopup();
    void TrackScreen(ScreenSystem::ScreenType type);
    /// "{ItemType}_{asset name}", the open items of its type less one, and how it was opened (Free for the kinds
    /// analytics does not tell apart).
    void TrackItem(const ShopSystem::ShopItemBase& item, ShopSystem::OpenItemMethodType method);
    void TrackSoftIncome(int amount, int total, std::string_view place);
    void TrackSoftOutcome(int amount, int total, std::string_view place);
    /// The text with up to five values put in, and every "<N>", then every "<n>", made a line break.
    std::string GetLocalization(std::string_view key, std::vector<std::optional<std::string>> values = {}) const;

private:
    static int LevelNumber();

    std::vector<ScreenSystem::ScreenType> _ignoreScreens{
        ScreenSystem::ScreenType::None, ScreenSystem::ScreenType::Settings, ScreenSystem::ScreenType::Message,
        ScreenSystem::ScreenType::Waiting};
};

}  // namespace Managers
