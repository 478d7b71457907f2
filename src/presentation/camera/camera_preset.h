// The designer's named camera placements (CameraPreset, kept in CameraPresetStorage) and the start presets that
// give a level's opening pose and flight (StartCameraPreset). Steps and triggers name a preset by its type; a preset
// keeps the rotate angle and sideways offset of whoever applies it. Metres and degrees.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/scene/asset.h"
#include "foundation/kit/asset_singleton.h"
#include "presentation/camera/camera_info.h"
#include "presentation/camera/camera_preset_type.h"

namespace Game::CameraSystem {

NAMED_ENUM(StartCameraPresetType, None = 0, Main = 1, UnlockVehicle = 2);

class CameraPreset final : public Asset {
public:
    static void Describe(Fields<CameraPreset>& fields);

    struct Offset {
        static void Describe(Fields<Offset>& fields);
        float y = 0;  // m up in the camera's axes
        float z = 0;  // m forward in the camera's axes
        Vec3 ToVector3(float x) const { return {x, y, z}; }
    };

    CameraPresetType type = CameraPresetType::None;
    float height = 20;
    float radius = 20;
    Offset offset;

    CameraPresetType Type() const { return type; }
    CameraInfo ToCameraInfo(float rotateAngle, float xOffset) const;
};

class CameraPresetStorage final : public AssetSingleton<CameraPresetStorage> {
public:
    static void Describe(Fields<CameraPresetStorage>& fields);

    std::vector<Ref<CameraPreset>> assets;

    /// The first preset of the type; none without one.
    CameraPreset* GetAsset(CameraPresetType type) const;
    /// A change of the current placement, as camera zones and scripts make it: the stored preset of `preset` built
    /// with the current rotate angle and sideways offset (the current placement when it is None or not stored), then
    /// the new angle and offset where given.
    CameraInfo Override(const CameraInfo& current, CameraPresetType preset, const float* rotateAngle,
                        const float* xOffset) const;
};

class StartCameraPreset final : public Asset {
public:
    static void Describe(Fields<StartCameraPreset>& fields);

    StartCameraPresetType type = StartCameraPresetType::None;
    CameraInfo preset;  // added to the first step's placement for the opening pose
    TransitionInfo transitionInfo;

    StartCameraPresetType Type() const { return type; }
    const CameraInfo& GetCameraInfo() const { return preset; }
    const TransitionInfo& GetTransitionInfo() const { return transitionInfo; }
};

}  // namespace Game::CameraSystem
