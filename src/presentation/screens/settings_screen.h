// The settings page, opened from the HUD: the version, the haptics, sound and music switches bound to the player's
// saved switches, a consent button where the publisher says consent rules apply, a support button and a close
// button that appears only once the page has shown. It closes itself.
#pragma once

#include "presentation/screens/screen.h"

class Button;
class Text;

namespace ScreenSystem {

class AnimatedButton;
class SwitchAnimatedButton;

class SettingsScreen final : public Screen {
public:
    static void Describe(Fields<SettingsScreen>& fields);

    ScreenType Type() const override { return ScreenType::Settings; }

    Ref<AnimatedButton> closeButton;
    Ref<SwitchAnimatedButton> vibrationButton;
    Ref<SwitchAnimatedButton> soundButton;
    Ref<SwitchAnimatedButton> musicButton;
    Ref<Button> gdprButton;
    Ref<Button> supportButton;
    Ref<Text> versionLabel;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShowFinish(bool immediately, Callback callback) override;
    void OnHideStart(bool immediately, Callback continuation) override;

private:
    /// The switch starts at the saved value and writes its own back, for as long as the screen lives.
    void BindSwitch(SwitchAnimatedButton* button, ReactiveProperty<bool>& saved);
    void Close();
    void StopListeningToPages();

    Subscription _closeClicks;
    Subscription _consentClicks;
    Subscription _supportClicks;
};

}  // namespace ScreenSystem
