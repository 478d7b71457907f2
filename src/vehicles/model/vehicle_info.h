// A drivable vehicle of a level: the root object above its skins. It picks and activates one skin (switching the
// skins' physics on and off with them), swaps skins with an effect, carries a coupled trailer over to the new skin's
// trailer link, keeps the vehicles coupled or hitched to it and force-stops it after a crash or at the end of a step.
// Durations in seconds, stop power in m/s².
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "vehicles/model/vehicle_type.h"

class Template;

namespace Game::Vehicle {

class ChangeSkinHelper;
class CouplingVehicleController;
class VehicleVariant;

class VehicleInfo final : public Component {
public:
    static void Describe(Fields<VehicleInfo>& fields);

    /// What a force stop asked with a zero duration or power takes, times the global multipliers.
    static constexpr float StopDuration = 0.5f;
    static constexpr float StopPower = 7.0f;
    /// How long a skin change with the effect waits before the skins swap.
    static constexpr float SwapDelay = 0.05f;

    VehicleType type = VehicleType::None;
    Ref<VehicleVariant> defaultVariant;
    std::vector<Ref<VehicleVariant>> vehicleVariants;
    Ref<SceneObject> disasterFXRoot;
    Ref<Template> disasterFXTemplate;
    std::vector<Ref<ChangeSkinHelper>> changeSkinHelpers;

    VehicleType Type() const { return type; }
    VehicleVariant* DefaultVariant() const { return defaultVariant.Get(); }
    VehicleVariant* CurrentVehicleVariant() const { return _currentVehicleVariant.Get(); }

    void SetVehicleVariant(VehicleVariantType variant, bool useEffect, bool initialize);
    void TryChangeVariant(VehicleType vehicle, VehicleVariantType variant, bool useEffect);
    void SetTargetVehicleVariant(VehicleVariantType variant);
    void InitializeVehicle();
    /// A duration or power of 0 takes the default times the global multiplier.
    void ForceStop(float duration, float power);
    void AttachVehicle(VehicleInfo& vehicle);
    void DetachVehicle(VehicleInfo& vehicle);
    bool ContainsVehicle(const VehicleInfo& vehicle) const;
    const std::vector<Ref<VehicleInfo>>& AttachedVehicles() const { return _attachedVehicles; }
    /// Freezes every skin for the customisation preview: no turning, no sliding, only falling.
    void DisableVehiclePhysics();
    void SpawnFX();

protected:
    void OnCreate() override;

private:
    void ChangeSkin(VehicleVariant* previous, VehicleVariantType variant);
    void ApplySkin(VehicleVariantType variant);
    /// Looked up at every change: a coupling mode added since is found too.
    CouplingVehicleController* FindCouplingController();
    void RecoupleTrailer();

    Ref<VehicleVariant> _currentVehicleVariant;
    Ref<CouplingVehicleController> _couplingController;
    std::vector<Ref<VehicleInfo>> _attachedVehicles;
    Subscription _disableTrailerPhysics;
};

}  // namespace Game::Vehicle
