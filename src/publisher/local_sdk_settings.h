// How the local stand-in for the publisher's SDK behaves: content/publisher/local_sdk_settings.
#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace Publisher {

class LocalSdkSettings final : public Asset {
public:
    static constexpr const char* Path = "publisher/local_sdk_settings";
    static void Describe(Fields<LocalSdkSettings>& fields);

    /// Frames that initialisation takes, progress rising evenly.
    int initializationFrames = 6;
    /// Seconds of countdown on a rewarded advert before it counts as watched.
    float rewardedSeconds = 5;
    /// Seconds before an interstitial can be closed, when the caller asks for none.
    float interstitialSeconds = 3;
    bool rewardedAvailable = true;
    /// Whether data-consent rules apply here, answered once initialised.
    bool consentRulesApply = true;
    bool internetReachable = true;
    /// Analytics beyond this many bytes start a new file; the one before is kept as analytics.1.jsonl.
    int analyticsCapBytes = 1 << 20;
    /// The language when the system's has no table.
    std::string fallbackLanguage = "en";
};

}  // namespace Publisher
