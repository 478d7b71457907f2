/*
 * Fills the reward screen for one vehicle and handles its single claim. `Initialize` creates the
 * preview, starts listening to the claim button, schedules its appearance, and then sets the name
 * and colours if the vehicle has an offer entry. The claim runs the caller's callback first and
 * only then decides whether the screen has to hide itself, because that callback may already have
 * begun a level change.
 */
#include "economy/progress/unlock_vehicle_screen.h"

#include "economy/progress/vehicle_offer_controller.h"
#include "economy/progress/vehicle_unlock_preview.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/animated_button.h"

namespace UnlockVehicleSystem {

void UnlockVehicleScreen::Describe(Fields<UnlockVehicleScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Required("claimButton", &UnlockVehicleScreen::claimButton);
    fields.Optional("showButtonDelay", &UnlockVehicleScreen::showButtonDelay);
    fields.Optional("vehicleNameText", &UnlockVehicleScreen::vehicleNameText);
    fields.Optional("mainVehicleNameImage", &UnlockVehicleScreen::mainVehicleNameImage);
    fields.Optional("shadowVehicleNameImage", &UnlockVehicleScreen::shadowVehicleNameImage);
    fields.Optional("rewardItemRoot", &UnlockVehicleScreen::rewardItemRoot);
    fields.Optional("previewTemplates", &UnlockVehicleScreen::previewTemplates);
}

void UnlockVehicleScreen::Initialize(VehicleType vehicle, Callback callback) {
    TryCreateVehicle(vehicle);
    InitializeClaimButton(std::move(callback));
    ShowViewWithDelay(claimButton.Get(), showButtonDelay);
    Color main, shadow;
    std::string name;
    // The colours and name are used only when the lookup succeeds.
    if (VehicleOfferController::Instance().TryGetInfo(vehicle, main, shadow, name)) {
        if (Text* text = vehicleNameText.Get()) {
            auto* sdk = Managers::OvraKitManager::Instance();
            // Without the kit manager the unlocalized name is shown as it is.
            text->SetText(sdk ? sdk->GetLocalization(name) : name);
        }
        if (UiImage* panel = mainVehicleNameImage.Get()) panel->color = main;
        if (DropShadow* drop = shadowVehicleNameImage.Get()) drop->color = shadow;
    }
    Game::Audio::GameFeedbacks::Instance().PlayShowRewardScreenFeedback();
}

void UnlockVehicleScreen::TryCreateVehicle(VehicleType vehicle) {
    for (const Ref<Template>& preview : previewTemplates) {
        const Template* made = preview.Get();
        // The vehicle type is read from the template's own root, so nothing is instantiated until
        // a match is found. Empty entries and templates without a marker are passed over.
        const auto* marker = made ? made->Root().Find<LootBoxSystem::VehicleUnlockPreview>() : nullptr;
        if (!marker || marker->Type() != vehicle) continue;
        // Without `rewardItemRoot` the preview goes under the screen's own object.
        GetWorld().Instantiate(*made, rewardItemRoot ? rewardItemRoot.Get() : &Host());
        return;
    }
}

// Without a button nothing listens, and the callback is not run.
void UnlockVehicleScreen::InitializeClaimButton(Callback callback) {
    ScreenSystem::AnimatedButton* button = claimButton.Get();
    if (!button) return;
    _claim = Listen(button->OnClick(), [this, callback] {
        // Stops listening before anything else happens, so a second click cannot run the callback
        // again.
        _claim.Cancel();
        if (ScreenSystem::AnimatedButton* claimed = claimButton.Get()) claimed->Hide(false);
        // Must come before the check below, which asks whether this very call has started a level
        // change.
        callback();
        // When the win flow has gone on to the next level, that change closes this screen under its fade; hidden
        // now, it would show the win screen beneath for a moment first.
        const auto* game = Core::GameManager::InstanceIfExist();
        if (game && game->IsSwitching()) return;
        if (auto* screens = ScreenSystem::ScreenManager::Instance()) screens->Hide(Type(), false);
    });
}

}  // namespace UnlockVehicleSystem
