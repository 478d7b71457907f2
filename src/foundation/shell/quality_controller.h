// Shadow settings that the app manager applies once at start, for weak phones, and the divider that every level's
// own shadow distance is divided by. content/settings/quality_controller; the remote configuration may replace it.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/asset_singleton.h"

namespace Managers {

class QualityController final : public AssetSingleton<QualityController> {
public:
    /// The engine's quality settings, as integers; ours has no shadow-mask mode, projection or near-plane offset,
    /// so those are kept and ignored.
    struct QualityData {
        static void Describe(Fields<QualityData>& fields);

        int shadowmaskMode = 0;    // Shadowmask 0, DistanceShadowmask 1
        int shadowResolution = 0;  // Low 0, Medium 1, High 2, VeryHigh 3
        int shadowProjection = 0;  // CloseFit 0, StableFit 1
        int shadowQuality = 1;     // Disable 0, HardOnly 1, All 2
        int shadowDistance = 0;    // m
        float shadowDistanceDivider = 2;
        float shadowNearPlaneOffset = 0;
    };

    static void Describe(Fields<QualityController>& fields);
    /// The engine's shadow map size of a resolution setting (Low 0 to VeryHigh 3), texels per side...
    static int ShadowResolutionTexels(int resolution);
    /// ...and the setting nearest to a size.
    static int ShadowResolutionOf(int texels);

    void SetupShadow() const;
    float ShadowDistanceDivider() const;
    /// The remote record: a blank or unreadable text changes nothing.
    void Deserialize(std::string_view json);
    /// The remote text of the asset's record, for designers.
    std::string Serialize() const;

    bool useQualityData = false;
    std::optional<QualityData> qualityData = QualityData{};
};

}  // namespace Managers
