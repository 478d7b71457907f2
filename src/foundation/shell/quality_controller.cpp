/*
 * Holds a shadow record, replaces it from remote text and copies it into the renderer's default
 * settings. SetupShadow takes a snapshot, so a record read by Deserialize shows in the renderer
 * only after another SetupShadow, whereas ShadowDistanceDivider reads the current record on each
 * call. With the switch off or no record, the renderer's settings stay untouched and the divider
 * is 1.
 */
#include "foundation/shell/quality_controller.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"
#include "engine/storage/json.h"

namespace Managers {
namespace {

// The remote record. Keys a text leaves out take the record's defaults, not the designer's values.
struct RemoteQuality {
    static void Describe(Fields<RemoteQuality>& fields) {
        fields.Optional("useQualityData", &RemoteQuality::useQualityData);
        fields.Optional("qualityData", &RemoteQuality::qualityData);
    }
    bool useQualityData = false;
    QualityController::QualityData qualityData;
};

// Low, Medium, High and VeryHigh.
constexpr int ResolutionTexels[] = {512, 1024, 2048, 4096};

}  // namespace

void QualityController::QualityData::Describe(Fields<QualityData>& fields) {
    fields.Optional("shadowmaskMode", &QualityData::shadowmaskMode);
    fields.Optional("shadowResolution", &QualityData::shadowResolution);
    fields.Optional("shadowProjection", &QualityData::shadowProjection);
    fields.Optional("shadowQuality", &QualityData::shadowQuality);
    fields.Optional("shadowDistance", &QualityData::shadowDistance);
    fields.Optional("shadowDistanceDivider", &QualityData::shadowDistanceDivider);
    fields.Optional("shadowNearPlaneOffset", &QualityData::shadowNearPlaneOffset);
}

void QualityController::Describe(Fields<QualityController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("useQualityData", &QualityController::useQualityData);
    fields.Optional("qualityData", &QualityController::qualityData);
}

void QualityController::SetupShadow() const {
    if (!useQualityData || !qualityData) return;
    ShadowSettings& shadows = World::Current().System<RenderSystem>().DefaultSettings().shadows;
    shadows.resolution = ShadowResolutionTexels(qualityData->shadowResolution);
    // A zero or negative divider counts as 1, which avoids dividing by zero. A distance of 40 with
    // a divider of 2 gives 20 m.
    const float divider = qualityData->shadowDistanceDivider > 0 ? qualityData->shadowDistanceDivider : 1;
    shadows.distance = static_cast<float>(qualityData->shadowDistance) / divider;
    shadows.quality = qualityData->shadowQuality <= 0   ? ShadowQuality::Off
                      : qualityData->shadowQuality == 1 ? ShadowQuality::OneTap
                                                        : ShadowQuality::FourTaps;
}

int QualityController::ShadowResolutionTexels(int resolution) {
    // Out-of-range settings take the nearest end: -1 gives 512 and 7 gives 4096.
    return ResolutionTexels[Clamp(resolution, 0, 3)];
}

// Nearest is measured in doublings, not texels: 1500 is about 1.55 doublings above 512, which
// rounds to 2, the setting for 2048. Sizes below 1 count as 1, which keeps the logarithm finite,
// and end at 0.
int QualityController::ShadowResolutionOf(int texels) {
    // Each setting doubles the size of the one before.
    return Clamp(RoundToInt(std::log2(std::max(texels, 1) / double(ResolutionTexels[0]))), 0, 3);
}

float QualityController::ShadowDistanceDivider() const {
    if (!useQualityData || !qualityData || qualityData->shadowDistanceDivider <= 0) return 1;
    return qualityData->shadowDistanceDivider;
}

void QualityController::Deserialize(std::string_view json) {
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    const std::optional<Value> parsed = Json::Parse(json);
    if (!parsed) return;
    RemoteQuality remote;
    // The text is read into a local record first, so a failed read leaves both fields as they
    // were.
    if (!ReadRecord(*parsed, remote, DataForm::Engine)) return;
    useQualityData = remote.useQualityData;
    // The remote record holds a plain value, so after a successful read the optional is filled
    // even if the text had no "qualityData".
    qualityData = remote.qualityData;
}

// A missing record is written out with its default values, so the text has the same shape either
// way.
std::string QualityController::Serialize() const {
    return Json::Write(
        WriteRecord(RemoteQuality{useQualityData, qualityData.value_or(QualityData{})}, DataForm::Engine));
}

}  // namespace Managers
