// Values that belong to this build of the game rather than to its design: the publisher's application key, the
// entry code of the debug console and the version. content/settings/build_settings.
#pragma once

#include <string>

#include "foundation/kit/asset_singleton.h"

class BuildSettings final : public AssetSingleton<BuildSettings> {
public:
    static void Describe(Fields<BuildSettings>& fields);

    /// The key under which the publisher knows the game.
    std::string applicationKey;
    /// What opens the debug console on a device.
    std::string consoleEntryCode;
    /// The version players see, in the settings.
    std::string applicationVersion = "0.1.0";
};
