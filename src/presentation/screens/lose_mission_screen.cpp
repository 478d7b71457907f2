/*
 * Runs the page's child views and retry button through showing, retrying and hiding. Initialize
 * wires the click and starts the shows, Retry goes on to the advert and the new level only when
 * TryLeave succeeds, and OnHideStart removes the wiring before the base class carries on with the
 * hide.
 */
#include "presentation/screens/lose_mission_screen.h"

#include "engine/content/fields.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/widgets/animated_button.h"

namespace ScreenSystem {

void LoseMissionScreen::Describe(Fields<LoseMissionScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Optional("viewInfos", &LoseMissionScreen::viewInfos);
    fields.Optional("retryButton", &LoseMissionScreen::retryButton);
    fields.Optional("retryButtonDelay", &LoseMissionScreen::retryButtonDelay);
}

void LoseMissionScreen::Initialize() {
    if (AnimatedButton* button = retryButton.Get()) Listen(button->OnClick(), [this] { Retry(); });
    for (const ViewInfo& info : viewInfos) info.Show(*this);
    ShowViewWithDelay(retryButton.Get(), retryButtonDelay);
}

void LoseMissionScreen::Retry() {
    // A refused leave ends here, so that tap requests neither an advert nor a level.
    if (!TryLeave()) return;
    // The level is rebuilt at once; the advert, when one is due, comes over it.
    Managers::OvraKitManager::Instance()->TryShowInterstitial(InterstitialPlace,
                                                              OvraKitGameConfig::Current().levelFail2InterstitialDelay);
    Core::GameManager::Instance()->CreateCurrentMissionLevel();
}

void LoseMissionScreen::OnHideStart(bool immediately, Callback continuation) {
    if (AnimatedButton* button = retryButton.Get()) {
        // Listeners go before the button starts to hide, so a tap while it disappears can't reach
        // Retry. RemoveAll clears the whole list, including listeners added elsewhere.
        button->OnClick().RemoveAll();
        button->Hide(false);
    }
    for (const ViewInfo& info : viewInfos) info.Hide(immediately);
    Screen::OnHideStart(immediately, continuation);
}

}  // namespace ScreenSystem
