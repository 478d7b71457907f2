/*
 * Holds the remote record that the SDK delivers, as typed fields, and hands it out through one
 * cached copy. Callers may ask at any time: before the SDK is ready they get the defaults,
 * afterwards the values read on the first call that found it ready.
 */
#include "foundation/shell/ovra_kit_game_config.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "publisher/sdk.h"

// The names are the keys looked up in the SDK's settings, so they must match those exactly,
// spelling included. All are optional, which the entry-by-entry reading in Current depends on: a
// record with a single key is not refused for lacking the others.
void OvraKitGameConfig::Describe(Fields<OvraKitGameConfig>& fields) {
    fields.Optional("debugEnabled", &OvraKitGameConfig::debugEnabled);
    fields.Optional("bannerEnabled", &OvraKitGameConfig::bannerEnabled);
    fields.Optional("interstitialLevelIndex", &OvraKitGameConfig::interstitialLevelIndex);
    fields.Optional("rateUsLevelNumber", &OvraKitGameConfig::rateUsLevelNumber);
    fields.Optional("levelComplete2InterstitialDelay", &OvraKitGameConfig::levelComplete2InterstitialDelay);
    fields.Optional("levelRestartInterstitialDelay", &OvraKitGameConfig::levelRestartInterstitialDelay);
    fields.Optional("levelFail2InterstitialDelay", &OvraKitGameConfig::levelFail2InterstitialDelay);
    fields.Optional("levelRestartCustomizationInterstitialDelay",
                    &OvraKitGameConfig::levelRestartCustomizationInterstitialDelay);
    fields.Optional("steeringDataJson", &OvraKitGameConfig::steeringDataJson);
    fields.Optional("generalDataJson", &OvraKitGameConfig::generalDataJson);
    fields.Optional("timerDataJson", &OvraKitGameConfig::timerDataJson);
    fields.Optional("gachaponDataJson", &OvraKitGameConfig::gachaponDataJson);
    fields.Optional("gameScreenDataJson", &OvraKitGameConfig::gameScreenDataJson);
    fields.Optional("tutorialManagerJson", &OvraKitGameConfig::tutorialManagerJson);
    fields.Optional("qualityControllerJson", &OvraKitGameConfig::qualityControllerJson);
    fields.Optional("stuckTrackerDataJson", &OvraKitGameConfig::stuckTrackerDataJson);
    fields.Optional("movementTrajectoryDataJson", &OvraKitGameConfig::movementTrajectoryDataJson);
    fields.Optional("costInfosJson", &OvraKitGameConfig::costInfosJson);
    fields.Optional("currencyManagerJson", &OvraKitGameConfig::currencyManagerJson);
    fields.Optional("cycleMissionManagerJson", &OvraKitGameConfig::cycleMissionManagerJson);
    fields.Optional("dashboardDecorCollectionJson", &OvraKitGameConfig::dashboardDecorCollectionJson);
    fields.Optional("rewardControllerJson", &OvraKitGameConfig::rewardControllerJson);
    fields.Optional("collectableControllerJson", &OvraKitGameConfig::collectableControllerJson);
    fields.Optional("gahcaponControllerJson", &OvraKitGameConfig::gahcaponControllerJson);
    fields.Optional("globalVehicleSettingsJson", &OvraKitGameConfig::globalVehicleSettingsJson);
    fields.Optional("damageSettingsJson", &OvraKitGameConfig::damageSettingsJson);
    fields.Optional("fpsOptimizerJson", &OvraKitGameConfig::fpsOptimizerJson);
    fields.Optional("vehicleCustomizeControllerJson", &OvraKitGameConfig::vehicleCustomizeControllerJson);
    fields.Optional("unlockVehicleControllerJson", &OvraKitGameConfig::unlockVehicleControllerJson);
    fields.Optional("gachaponControllerVariantJson", &OvraKitGameConfig::gachaponControllerVariantJson);
    fields.Optional("failOnCharacterCollision", &OvraKitGameConfig::failOnCharacterCollision);
}

const OvraKitGameConfig& OvraKitGameConfig::Current() {
    // Kept as a singleton of the current world, so the returned reference points at shared state:
    // a caller that took it early sees its fields change once the record is filled.
    struct Cache {
        OvraKitGameConfig record;
        bool filled = false;
    };
    Cache& cache = World::Current().Singleton<Cache>();
    const Publisher::Sdk& sdk = Publisher::Sdk::Current();
    // While the SDK is not ready nothing is marked, so the next call tries again.
    if (!cache.filled && sdk.IsInitialized()) {
        // Marked before reading, so a record that fails is not parsed again on every call.
        cache.filled = true;
        // A record the SDK could not read as a whole leaves the defaults, field by field where it can.
        const Value& settings = sdk.GameSettings();
        // A value that is no record has no entries to try and is left at that.
        if (!ReadRecord(settings, cache.record, DataForm::General) && settings.IsRecord()) {
            for (const auto& [key, value] : settings.AsRecord().entries) {
                // Wraps each entry in a record of its own, so one bad value costs only its own
                // field. If bannerEnabled holds something unreadable and rateUsLevelNumber holds
                // 5, the first read fails and the second still stores 5.
                Value::Record single;
                single.entries.emplace_back(key, value);
                ReadRecord(Value(std::move(single)), cache.record, DataForm::General);
            }
        }
    }
    return cache.record;
}
