/*
 * Turns stored camera presets into placements for the camera controller. A preset supplies height,
 * radius and the camera-axis y and z, while angle and sideways offset come from the caller, so one
 * preset serves views from different sides. The storage finds presets by type, and Override builds
 * a complete placement without changing the current one.
 */
#include "presentation/camera/camera_preset.h"

#include "engine/content/fields.h"

namespace Game {

void CameraInfo::Describe(Fields<CameraInfo>& fields) {
    fields.Optional("additionalOffset", &CameraInfo::additionalOffset);
    fields.Optional("rotateAngle", &CameraInfo::rotateAngle);
    fields.Optional("height", &CameraInfo::height);
    fields.Optional("radius", &CameraInfo::radius);
}

namespace CameraSystem {

void TransitionInfo::Describe(Fields<TransitionInfo>& fields) {
    fields.Optional("duration", &TransitionInfo::duration);
    fields.Optional("finishCallbackIn", &TransitionInfo::finishCallbackIn);
    fields.Optional("curve", &TransitionInfo::curve);
    fields.Optional("rotationInnerCurve", &TransitionInfo::rotationInnerCurve);
}

void CameraPreset::Offset::Describe(Fields<Offset>& fields) {
    fields.Optional("y", &Offset::y);
    fields.Optional("z", &Offset::z);
}

void CameraPreset::Describe(Fields<CameraPreset>& fields) {
    fields.Inherit<Asset>();
    // Required because GetAsset finds a preset by nothing else.
    fields.Required("type", &CameraPreset::type);
    fields.Optional("height", &CameraPreset::height);
    fields.Optional("radius", &CameraPreset::radius);
    fields.Optional("offset", &CameraPreset::offset);
}

CameraInfo CameraPreset::ToCameraInfo(float rotateAngle, float xOffset) const {
    CameraInfo info;
    info.additionalOffset = offset.ToVector3(xOffset);
    info.rotateAngle = rotateAngle;
    info.height = height;
    info.radius = radius;
    return info;
}

void CameraPresetStorage::Describe(Fields<CameraPresetStorage>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("assets", &CameraPresetStorage::assets);
}

// A linear search in list order: of two presets with the same type the later is never returned,
// and empty references are skipped.
CameraPreset* CameraPresetStorage::GetAsset(CameraPresetType type) const {
    for (const Ref<CameraPreset>& preset : assets) {
        if (preset && preset->type == type) return preset.Get();
    }
    return nullptr;
}

CameraInfo CameraPresetStorage::Override(const CameraInfo& current, CameraPresetType preset, const float* rotateAngle,
                                         const float* xOffset) const {
    // None means keeping the current placement, so it is not looked up even if a stored preset
    // carries that type.
    const CameraPreset* stored = preset != CameraPresetType::None ? GetAsset(preset) : nullptr;
    CameraInfo info =
        stored ? stored->ToCameraInfo(current.rotateAngle, current.additionalOffset.x) : current.GetCopy();
    // Null keeps the value, so 0 can be given as a real angle or offset. From a current angle of
    // -30 and x of 2, a preset 12 m high with a given angle of 45 yields angle 45, x 2, height 12.
    if (rotateAngle) info.rotateAngle = *rotateAngle;
    if (xOffset) info.additionalOffset.x = *xOffset;
    return info;
}

void StartCameraPreset::Describe(Fields<StartCameraPreset>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("type", &StartCameraPreset::type);
    fields.Optional("preset", &StartCameraPreset::preset);
    fields.Optional("transitionInfo", &StartCameraPreset::transitionInfo);
}

}  // namespace CameraSystem

}  // namespace Game
