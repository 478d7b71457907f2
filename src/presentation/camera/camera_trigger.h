// Level zones that change the camera's placement. CameraTrigger answers the current vehicle's own trigger collider
// (the rig's camera sensor) as it enters: a stored preset, and or a new rotate angle and sideways offset, tweened in
// over `duration` seconds. ChangeCameraTrigger answers anything that leaves it, by the side it leaves through.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "presentation/camera/camera_preset.h"

namespace Game::CameraSystem {

class CameraTrigger final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<CameraTrigger>& fields);

    bool overridePreset = false;
    CameraPresetType presetType = CameraPresetType::None;
    bool overrideRotateAngle = false;
    float rotateAngle = 0;  // degrees
    bool overrideXOffset = false;
    float xOffset = 0;   // m
    float duration = 1;  // s

    /// The current placement with this trigger's changes.
    CameraInfo MakeCameraInfo(const CameraInfo& current) const;

protected:
    void OnTriggerEnter(const TriggerContact& contact) override;
};

}  // namespace Game::CameraSystem

namespace Game {

class ChangeCameraTrigger final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<ChangeCameraTrigger>& fields);

    NAMED_MEMBER_ENUM(TriggerDirection, None = 0, Forward = 1, Backward = 2, Right = 3, Left = 4);

    struct TriggerSideInfo {
        static void Describe(Fields<TriggerSideInfo>& fields);
        TriggerDirection side = TriggerDirection::None;
        CameraInfo cameraInfo;
        float timeToChange = 1;  // s
    };

    std::vector<TriggerSideInfo> triggerInfo;

    /// The side of the trigger a point lies toward, by the trigger's axes measured in its scale.
    TriggerDirection GetDetectSide(const Vec3& position) const;

protected:
    void OnTriggerExit(const TriggerContact& contact) override;

private:
    TriggerDirection _exitSide = TriggerDirection::None;
};

}  // namespace Game
