// The start-up glue that hands the publisher's SDK its configuration before the first scene loads, and the advert
// placement names that callers pass to the SDK facade.
#pragma once

#include <string_view>

class World;

class OvraKitApp {
public:
    static constexpr std::string_view AD_INTERSTITIAL = "ad_interstitial";
    static constexpr std::string_view AD_REWARDED = "ad_rewarded";
    static constexpr std::string_view AD_INTERSTITIAL_LEVEL_COMPLETE_2 = "ad_interstitial_level_complete_2";
    static constexpr std::string_view AD_INTERSTITIAL_LEVEL_RESTART = "ad_interstitial_level_restart";
    static constexpr std::string_view AD_INTERSTITIAL_LEVEL_RESULT_RESTART = "ad_interstitial_level_result_restart";
    static constexpr std::string_view AD_INTERSTITIAL_LEVEL_FAIL_2 = "ad_interstitial_level_fail_2";
    static constexpr std::string_view AD_INTERSTITIAL_LEVEL_RESTART_CUSTOMIZATION =
        "ad_interstitial_level_restart_customization";
    static constexpr std::string_view AD_REWARDED_CLAIM_GACHAPON_REWARD = "ad_rewarded_claim_gachapon_reward";
    static constexpr std::string_view AD_REWARDED_GARAGE_BUTTON = "ad_rewarded_garage_button";
    static constexpr std::string_view AD_REWARDED_GET_GACHA_CAPSULE = "ad_rewarded_get_gacha_capsule";

    /// Starts the SDK's initialisation with the application key of the build settings.
    static void init();
    /// Makes `init` run before the world's first scene loads.
    static void HookBeforeFirstScene(World& world);
};
