// The remote configuration record: a few flat values (advert pacing, switches) and one JSON text per settings asset or
// section. The SDK fills it from the `game_settings` object of its remote configuration, whose keys are the field
// names; fields it did not receive keep the defaults below. It is read, never saved.
#pragma once

#include <string>

template <class T>
class Fields;

struct OvraKitGameConfig {
    static void Describe(Fields<OvraKitGameConfig>& fields);
    /// The SDK's record of this run; the defaults until the SDK has initialised.
    static const OvraKitGameConfig& Current();

    int debugEnabled = 0;
    int bannerEnabled = 1;
    int interstitialLevelIndex = 0;
    int rateUsLevelNumber = 1;
    float levelComplete2InterstitialDelay = 0;
    float levelRestartInterstitialDelay = 0;
    float levelFail2InterstitialDelay = 0;
    float levelRestartCustomizationInterstitialDelay = 0;
    std::string steeringDataJson;
    std::string generalDataJson;
    std::string timerDataJson;
    std::string gachaponDataJson;
    std::string gameScreenDataJson;
    std::string tutorialManagerJson;
    std::string qualityControllerJson;
    std::string stuckTrackerDataJson;
    std::string movementTrajectoryDataJson;
    std::string costInfosJson;
    std::string currencyManagerJson;
    std::string cycleMissionManagerJson;
    std::string dashboardDecorCollectionJson;
    std::string rewardControllerJson;
    std::string collectableControllerJson;
    std::string gahcaponControllerJson;
    std::string globalVehicleSettingsJson;
    std::string damageSettingsJson;
    std::string fpsOptimizerJson;
    std::string vehicleCustomizeControllerJson;
    std::string unlockVehicleControllerJson;
    std::string gachaponControllerVariantJson;
    int failOnCharacterCollision = -1;
};
