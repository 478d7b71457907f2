/*
 * Moves the camera's placement as colliders pass through trigger zones. The first kind reacts to
 * entering: it checks that the collider belongs to the player's vehicle, asks the camera
 * controller for its current placement, lays its own overrides over that and hands the result back
 * with a duration. The second reacts to leaving: it works out the side nearest the leaver and
 * sends the placement stored for that side, whatever the current one is. Without a camera
 * controller neither has an effect.
 */
#include "presentation/camera/camera_trigger.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "foundation/services/playing_level.h"
#include "presentation/camera/camera_controller.h"
#include "vehicles/model/vehicle_info.h"

namespace Game::CameraSystem {

void CameraTrigger::Describe(Fields<CameraTrigger>& fields) {
    fields.Inherit<Component>();
    fields.Optional("overridePreset", &CameraTrigger::overridePreset);
    fields.Optional("presetType", &CameraTrigger::presetType);
    fields.Optional("overrideRotateAngle", &CameraTrigger::overrideRotateAngle);
    fields.Optional("rotateAngle", &CameraTrigger::rotateAngle);
    fields.Optional("overrideXOffset", &CameraTrigger::overrideXOffset);
    fields.Optional("xOffset", &CameraTrigger::xOffset);
    fields.Optional("duration", &CameraTrigger::duration);
}

// Each override counts only while its flag is set. The null pointers keep "leave it alone" apart
// from a real value of 0, so an angle of 0 can still be asked for.
CameraInfo CameraTrigger::MakeCameraInfo(const CameraInfo& current) const {
    return CameraPresetStorage::Instance().Override(current, overridePreset ? presetType : CameraPresetType::None,
                                                    overrideRotateAngle ? &rotateAngle : nullptr,
                                                    overrideXOffset ? &xOffset : nullptr);
}

void CameraTrigger::OnTriggerEnter(const TriggerContact& contact) {
    const Collider* other = contact.other.Get();
    if (!other || !other->IsTrigger()) return;
    const Services::PlayingLevel* level = Services::PlayingLevel::Current();
    const auto* vehicle = other->Host().FindInParents<Vehicle::VehicleInfo>(true);
    // Only the player's own vehicle moves the camera, not one coupled to it.
    if (!level || !vehicle || level->PlayerVehicle() != vehicle) return;
    if (CameraController* camera = CameraController::InstanceIfExist())
        camera->UpdateOffset(MakeCameraInfo(camera->GetCameraInfo()), duration);
}

}  // namespace Game::CameraSystem

namespace Game {

void ChangeCameraTrigger::TriggerSideInfo::Describe(Fields<TriggerSideInfo>& fields) {
    fields.Optional("side", &TriggerSideInfo::side);
    fields.Optional("cameraInfo", &TriggerSideInfo::cameraInfo);
    fields.Optional("timeToChange", &TriggerSideInfo::timeToChange);
}

void ChangeCameraTrigger::Describe(Fields<ChangeCameraTrigger>& fields) {
    fields.Inherit<Component>();
    fields.Optional("triggerInfo", &ChangeCameraTrigger::triggerInfo);
}

ChangeCameraTrigger::TriggerDirection ChangeCameraTrigger::GetDetectSide(const Vec3& position) const {
    const SceneObject& self = Host();
    const Vec3 toward = Normalized(position - self.Position());
    const float forward = glm::dot(toward, self.Forward());
    const float right = glm::dot(toward, self.Right());
    const Vec3 scale = self.LossyScale();
    // Dividing by the scale compares shares of the zone's size, not metres. In a zone scaled 2
    // wide and 10 long, a point 1.5 to the right and 4 ahead gives 0.75 against 0.4 and so counts
    // as Right; normalising shrinks both alike and leaves the order unchanged. A tie goes to Right
    // or Left.
    if (std::abs(forward) / scale.z > std::abs(right) / scale.x)
        return forward > 0 ? TriggerDirection::Forward : TriggerDirection::Backward;
    return right > 0 ? TriggerDirection::Right : TriggerDirection::Left;
}

void ChangeCameraTrigger::OnTriggerExit(const TriggerContact& contact) {
    const Collider* other = contact.other.Get();
    if (!other) return;
    _exitSide = GetDetectSide(other->Host().Position());
    // The first entry for the side wins and later duplicates are ignored. A side with no entry
    // leaves the camera as it is.
    for (const TriggerSideInfo& entry : triggerInfo) {
        if (entry.side != _exitSide) continue;
        if (auto* camera = CameraSystem::CameraController::InstanceIfExist())
            camera->UpdateOffset(entry.cameraInfo, entry.timeToChange);
        return;
    }
}

}  // namespace Game
