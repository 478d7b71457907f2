/*
 * Wires the settings page's widgets to the saved switches and the publisher SDK, and handles its
 * closing. Creation fills the label, binds the switches and listens to the consent and support
 * buttons; the close button is wired only when the show finishes. Leaving undoes this in steps:
 * the start of the hide drops the close clicks, and `Close` or destruction drops the other two.
 * Each widget is optional, and a missing one is skipped.
 */
#include "presentation/screens/settings_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/shell/build_settings.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/audio/audio_manager_pro.h"
#include "presentation/audio/taptic_controller.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/switch_animated_button.h"
#include "publisher/sdk.h"
#include "publisher/text_keys.h"

namespace ScreenSystem {

void SettingsScreen::Describe(Fields<SettingsScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Optional("closeButton", &SettingsScreen::closeButton);
    fields.Optional("vibrationButton", &SettingsScreen::vibrationButton);
    fields.Optional("soundButton", &SettingsScreen::soundButton);
    fields.Optional("musicButton", &SettingsScreen::musicButton);
    fields.Optional("gdprButton", &SettingsScreen::gdprButton);
    fields.Optional("supportButton", &SettingsScreen::supportButton);
    fields.Optional("versionLabel", &SettingsScreen::versionLabel);
}

void SettingsScreen::OnCreate() {
    Screen::OnCreate();
    if (Text* label = versionLabel.Get()) {
        // The text is not a format: only its "{0}" is replaced.
        label->SetText(Managers::OvraKitManager::Instance()->GetLocalization(
            TextKeys::TextVersion, {BuildSettings::Instance().applicationVersion}));
    }
    BindSwitch(vibrationButton.Get(), Game::Audio::TapticController::Instance().IsEnabled());
    Game::Audio::AudioManagerPro& audio = *Game::Audio::AudioManagerPro::Instance();
    BindSwitch(soundButton.Get(), audio.IsSoundEnabled());
    BindSwitch(musicButton.Get(), audio.IsMusicEnabled());
    Publisher::Sdk& sdk = Publisher::Sdk::Current();
    if (Button* consent = gdprButton.Get()) {
        // A missing answer counts as no. It is asked once, here, so a later answer does not show
        // the button on this page.
        consent->Host().SetActive(sdk.ConsentRulesApply().value_or(false));
        _consentClicks = Listen(consent->onClick.listeners, [] { Publisher::Sdk::Current().RevokeConsent(); });
    }
    if (Button* support = supportButton.Get()) {
        _supportClicks = Listen(support->onClick.listeners, [] { Publisher::Sdk::Current().OpenSupportPage(""); });
    }
}

void SettingsScreen::BindSwitch(SwitchAnimatedButton* button, ReactiveProperty<bool>& saved) {
    if (!button) return;
    // Set before observing, so that the button takes the saved value and not the other way round.
    button->Initialize(saved.Get());
    // `saved` is captured by reference and has to outlive the observation; the three passed here
    // come from the haptics and audio singletons.
    Observe(button->CurrentState(), [&saved](bool on) { saved.Set(on); });
}

void SettingsScreen::OnDestroy() {
    // Already done when the page left through `Close`; needed when it was hidden or destroyed by
    // others.
    StopListeningToPages();
    Screen::OnDestroy();
}

void SettingsScreen::OnShowFinish(bool immediately, Callback callback) {
    if (AnimatedButton* close = closeButton.Get()) {
        // Listening starts here so that a tap cannot close the page while it is still appearing.
        _closeClicks = Listen(close->OnClick(), [this] { Close(); });
        close->Show(false);
    }
    for (const Ref<SwitchAnimatedButton>& toggle : {vibrationButton, soundButton, musicButton}) {
        if (SwitchAnimatedButton* live = toggle.Get()) live->Show(false);
    }
    Screen::OnShowFinish(immediately, callback);
}

void SettingsScreen::OnHideStart(bool immediately, Callback continuation) {
    Screen::OnHideStart(immediately, continuation);
    _closeClicks.Cancel();
}

void SettingsScreen::Close() {
    // Disabled first, as the page stays up while its hide plays and could be tapped again.
    if (AnimatedButton* close = closeButton.Get()) close->SetIsEnabled(false);
    StopListeningToPages();
    ScreenManager::Instance()->Hide(ScreenType::Settings, false);
}

void SettingsScreen::StopListeningToPages() {
    _consentClicks.Cancel();
    _supportClicks.Cancel();
}

}  // namespace ScreenSystem
