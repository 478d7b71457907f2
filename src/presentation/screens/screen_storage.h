// The screen templates by screen type: content/settings/screen_storage lists the templates of content/screens/, each
// under the type its screen declares.
#pragma once

#include <string>

#include "foundation/kit/storage/asset_storage.h"
#include "presentation/screens/screen.h"

namespace ScreenSystem {

class ScreenStorage final : public Core::Storage::AssetStorage<ScreenType, Screen, ScreenStorage> {
public:
    static void Describe(Fields<ScreenStorage>& fields);

    std::string AssetsPath() const override { return "screens"; }
    /// A template whose screen has no type is not a screen of the game.
    bool IsValidAsset(const Screen& screen) const override { return screen.Type() != ScreenType::None; }
    AssetInfo CreateAssetInfo(const Screen& screen) const override { return AssetInfo(screen.Type(), screen); }
};

}  // namespace ScreenSystem
