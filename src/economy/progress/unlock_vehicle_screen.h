// The full-screen reward for a newly unlocked vehicle: its 3D preview, its name on a panel in its colours, and a
// claim button that shows after `showButtonDelay` seconds, closes the screen and lets the win flow go on. An
// unlocking track cell opens it; without a preview template the screen shows no vehicle, and without an offer entry
// the designed name and colours stay.
#pragma once

#include <vector>

#include "presentation/screens/screen.h"
#include "vehicles/model/vehicle_type.h"

class DropShadow;
class Template;
class Text;
class UiImage;

namespace LootBoxSystem {
class VehicleUnlockPreview;
}

namespace ScreenSystem {
class AnimatedButton;
}

namespace UnlockVehicleSystem {

class UnlockVehicleScreen final : public ScreenSystem::Screen {
public:
    static void Describe(Fields<UnlockVehicleScreen>& fields);

    ScreenSystem::ScreenType Type() const override { return ScreenSystem::ScreenType::UnlockVehicle; }

    Ref<ScreenSystem::AnimatedButton> claimButton;
    float showButtonDelay = 1;  // s
    Ref<Text> vehicleNameText;
    Ref<UiImage> mainVehicleNameImage;
    Ref<DropShadow> shadowVehicleNameImage;
    Ref<SceneObject> rewardItemRoot;
    /// Templates whose root carries a `VehicleUnlockPreview` of its vehicle type.
    std::vector<Ref<Template>> previewTemplates;

    /// Fills and arms the screen; one claim runs the callback once and hides the screen, unless the callback has
    /// begun a level change, which closes it.
    void Initialize(VehicleType vehicle, Callback callback);
    /// The first preview of the type, under `rewardItemRoot`.
    void TryCreateVehicle(VehicleType vehicle);
    void InitializeClaimButton(Callback callback);

private:
    Subscription _claim;
};

}  // namespace UnlockVehicleSystem
