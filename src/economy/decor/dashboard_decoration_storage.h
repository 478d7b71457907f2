// The 3D template of each decoration kind, each carrying a `DashboardDecoration` on its root.
// content/settings/dashboard_decoration_storage.
#pragma once

#include <vector>

#include "cockpit/decor/dashboard_decoration.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/asset_system/resource_asset.h"

namespace DashboardDecorSystem {

class DashboardDecorationStorage final : public AssetSingleton<DashboardDecorationStorage> {
public:
    struct TemplateInfo {
        static void Describe(Fields<TemplateInfo>& fields);
        DashboardDecorationType type = DashboardDecorationType::None;
        Bralkit::AssetSystem::ResourceAsset<DashboardDecoration> reference;
    };

    static void Describe(Fields<DashboardDecorationStorage>& fields);

    std::vector<TemplateInfo> templateInfos;

    /// The first entry's template, loaded now; none when no entry has the type or it loads nothing.
    DashboardDecoration* GetAsset(DashboardDecorationType type);
};

}  // namespace DashboardDecorSystem
