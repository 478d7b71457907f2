/*
 * Switches a vehicle between its skins and brings along what depends on them. In
 * `SetVehicleVariant` the helpers prepare, the new skin is picked and its physics turned on; the
 * visible swap in `ChangeSkin` follows at once, or after `SwapDelay` when an effect plays. The
 * current skin is recorded before that swap, so a call such as `ForceStop` already acts on the new
 * skin during the delay. A coupled trailer is let go and joined again once the new skin is shown.
 * Effects and frozen physics are passed on to the trailer too.
 */
#include "vehicles/model/vehicle_info.h"

#include <algorithm>
#include <cfloat>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/services/equipped_skins.h"
#include "vehicles/model/change_skin_helper.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/coupling_vehicle_controller.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/vehicle_controller.h"

namespace Game::Vehicle {

namespace {

using Draxel::VehiclePhysics::GlobalVehicleSettings;

// The margin is a millionth of the value itself, or about 9.4e-38 if that is larger, so only 0 and
// values next to it pass: 0.001 is held against 1e-9 and is not zero.
bool IsZero(float value) {
    return std::abs(value) < std::max(std::abs(value) * 1e-6f, 8 * FLT_MIN);
}

void SwitchPhysics(VehicleVariant* skin, bool active) {
    if (!skin) return;
    if (auto* physics = skin->GetVehicleController()) physics->SetActive(active);
}

}  // namespace

void VehicleInfo::Describe(Fields<VehicleInfo>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &VehicleInfo::type);
    fields.Optional("defaultVariant", &VehicleInfo::defaultVariant);
    fields.Optional("vehicleVariants", &VehicleInfo::vehicleVariants);
    fields.Optional("disasterFXRoot", &VehicleInfo::disasterFXRoot);
    fields.Optional("disasterFXTemplate", &VehicleInfo::disasterFXTemplate);
    fields.Optional("changeSkinHelpers", &VehicleInfo::changeSkinHelpers);
}

void VehicleInfo::OnCreate() {
    // The player's equipped skin.
    const Services::EquippedSkins* skins = Services::EquippedSkins::Current();
    // While no skin is current yet, `SetVehicleVariant` swaps at once, so the effect asked for
    // here is not spawned.
    SetVehicleVariant(skins ? skins->GetCurrentVehicleVariantType(type) : VehicleVariantType::Default, true, true);
}

void VehicleInfo::SetVehicleVariant(VehicleVariantType variant, bool useEffect, bool initialize) {
    for (const Ref<ChangeSkinHelper>& helper : changeSkinHelpers) {
        if (ChangeSkinHelper* live = helper.Get()) live->PrepareToApplySkin(variant);
    }
    // A type without an entry falls back to the default skin, though the helpers are still given
    // the type that was asked for. If two entries share a type, the first is used.
    VehicleVariant* chosen = defaultVariant.Get();
    for (const Ref<VehicleVariant>& skin : vehicleVariants) {
        if (skin && skin->VariantType() == variant) {
            chosen = skin.Get();
            break;
        }
    }

    VehicleVariant* previous = _currentVehicleVariant.Get();
    _currentVehicleVariant = chosen;
    SwitchPhysics(chosen, true);
    // The same skin again needs no swap, but the helpers have been prepared above and still need
    // their second call.
    if (previous == chosen) {
        ApplySkin(variant);
    } else if (previous) {
        SwitchPhysics(previous, false);
        if (useEffect) {
            SpawnFX();
            // Held as a reference because the old skin may be gone when the delay ends;
            // `ChangeSkin` accepts null.
            Ref<VehicleVariant> replaced = previous;
            // Not kept: a second change before the swap must not cancel this one's.
            After(SwapDelay, [this, replaced, variant] { ChangeSkin(replaced.Get(), variant); }).Release();
        } else {
            ChangeSkin(previous, variant);
        }
    } else {
        // The default skin is hidden before the chosen one is shown; the other way round, choosing
        // the default would leave it hidden.
        if (VehicleVariant* fallback = defaultVariant.Get()) fallback->Host().SetActive(false);
        if (chosen) chosen->Host().SetActive(true);
        ApplySkin(variant);
    }
    // Runs at once, even when the swap is still waiting and the chosen skin's object has not been
    // shown by it yet.
    if (initialize && chosen) chosen->InitializeVariant();
}

void VehicleInfo::ChangeSkin(VehicleVariant* previous, VehicleVariantType variant) {
    if (previous) previous->Host().SetActive(false);
    // Shows the skin that is current now, which may not be the one this change picked. If A
    // changes to B and then to C within the delay, the first swap hides A and shows C, and the
    // second hides B and shows C again.
    if (VehicleVariant* current = _currentVehicleVariant.Get()) current->Host().SetActive(true);
    RecoupleTrailer();
    ApplySkin(variant);
}

CouplingVehicleController* VehicleInfo::FindCouplingController() {
    // Searched afresh on each call, so a controller added or replaced in the meantime is found.
    _couplingController = Host().Find<CouplingVehicleController>();
    return _couplingController.Get();
}

void VehicleInfo::RecoupleTrailer() {
    CouplingVehicleController* coupling = FindCouplingController();
    // Read before letting go, because the same trailer is named as the target again afterwards.
    VehicleInfo* trailer = coupling ? coupling->CoupledVehicle() : nullptr;
    if (!trailer) return;
    // Let go through the link that holds it, the replaced skin's, and join the new skin's once its physics is ready.
    coupling->TryDetachTrailer(false);
    coupling->SetTargetToCouplingVehicle(trailer, false);
    coupling->TryAttachTrailer(true, {});
}

void VehicleInfo::ApplySkin(VehicleVariantType variant) {
    for (const Ref<ChangeSkinHelper>& helper : changeSkinHelpers) {
        if (ChangeSkinHelper* live = helper.Get()) live->ApplySkin(variant);
    }
}

void VehicleInfo::TryChangeVariant(VehicleType vehicle, VehicleVariantType variant, bool useEffect) {
    // A change meant for another type of vehicle is ignored without an error.
    if (vehicle != type) return;
    FindCouplingController();
    SetVehicleVariant(variant, useEffect, true);
}

void VehicleInfo::SetTargetVehicleVariant(VehicleVariantType variant) {
    TryChangeVariant(type, variant, true);
}

void VehicleInfo::InitializeVehicle() {
    // Only a check: the skin is chosen in `OnCreate`, and an empty one is logged, not repaired.
    if (!_currentVehicleVariant) Log::Error("CurrentVehicleVariant in NULL");
}

void VehicleInfo::ForceStop(float duration, float power) {
    const GlobalVehicleSettings& settings = GlobalVehicleSettings::Instance();
    // A value of 0 asks for the default, scaled by the global multiplier. The two are replaced
    // separately, so a duration of 0 with a power of 8 keeps the 8.
    if (IsZero(duration)) duration = settings.StopDurationMultiplier() * StopDuration;
    if (IsZero(power)) power = settings.StopPowerMultiplier() * StopPower;
    if (VehicleVariant* current = _currentVehicleVariant.Get()) current->ForceStopVehicle(duration, power);
}

void VehicleInfo::AttachVehicle(VehicleInfo& vehicle) {
    // A vehicle is listed once however often it is attached, so a single detach removes it.
    if (!ContainsVehicle(vehicle)) _attachedVehicles.emplace_back(&vehicle);
}

void VehicleInfo::DetachVehicle(VehicleInfo& vehicle) {
    std::erase_if(_attachedVehicles, [&](const Ref<VehicleInfo>& attached) { return attached.Get() == &vehicle; });
}

bool VehicleInfo::ContainsVehicle(const VehicleInfo& vehicle) const {
    return std::any_of(_attachedVehicles.begin(), _attachedVehicles.end(),
                       [&](const Ref<VehicleInfo>& attached) { return attached.Get() == &vehicle; });
}

void VehicleInfo::DisableVehiclePhysics() {
    // Covers every skin and not just the current one, so a later skin change does not bring in a
    // body that is still free.
    std::vector<VehicleVariant*> skins{defaultVariant.Get()};
    for (const Ref<VehicleVariant>& skin : vehicleVariants) skins.push_back(skin.Get());
    for (VehicleVariant* skin : skins) {
        if (!skin) continue;
        if (Body* body = skin->VehicleRigidbody()) {
            body->SetFrozenRotation({true, true, true});
            // Movement along y stays free, so the body can still rise or sink.
            body->SetFrozenPosition({true, false, true});
        }
        if (auto* physics = skin->GetVehicleController()) physics->TryInitialize();
    }
    CouplingVehicleController* coupling = FindCouplingController();
    if (VehicleInfo* trailer = coupling ? coupling->TargetVehicleInfo() : nullptr) {
        Ref<VehicleInfo> frozen = trailer;
        // Repeats the freeze on the trailer for as long as the subscription is held; another call
        // replaces it. The reference lets a trailer that has since been destroyed be skipped.
        _disableTrailerPhysics = EveryNthFrame(5, [frozen] {
            if (VehicleInfo* vehicle = frozen.Get()) vehicle->DisableVehiclePhysics();
        });
    }
}

void VehicleInfo::SpawnFX() {
    if (Template* effect = disasterFXTemplate.Get()) {
        SceneObject* root = disasterFXRoot.Get();
        SceneObject& made = GetWorld().Instantiate(*effect, root ? root : &Host());
        made.SetLocalPose(Vec3(0), NoRotation);
    }
    CouplingVehicleController* coupling = FindCouplingController();
    if (!coupling || !coupling->TargetVehicleInfo()) return;
    // The effect runs down the chain: a trailer that has a coupled vehicle of its own passes it on
    // in the same way.
    if (VehicleInfo* trailer = coupling->CoupledVehicle()) trailer->SpawnFX();
}

}  // namespace Game::Vehicle
