/*
 * Picks one message entry, fills in its text and icon, and closes the popup by timer or by click.
 * Initialize only sets the content; the timer and the click handler start in OnShowFinish and end
 * in OnHideStart. Both lead to Close, which asks the ScreenManager to hide the popup by its screen
 * type.
 */
#include "presentation/screens/message_popup.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/kit/extensions/string_extensions.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/screens/screen_manager.h"
#include "publisher/sdk.h"

namespace ScreenSystem {

void MessagePopup::MessageInfo::Describe(Fields<MessageInfo>& fields) {
    fields.Optional("type", &MessageInfo::type);
    fields.Optional("icon", &MessageInfo::icon);
    fields.Optional("textKey", &MessageInfo::textKey);
}

void MessagePopup::Describe(Fields<MessagePopup>& fields) {
    fields.Inherit<Screen>();
    fields.Optional("messageInfos", &MessagePopup::messageInfos);
    fields.Optional("messageText", &MessagePopup::messageText);
    fields.Optional("closeTimerDuration", &MessagePopup::closeTimerDuration);
    fields.Optional("closeButton", &MessagePopup::closeButton);
    fields.Method("Close", &MessagePopup::Close);
}

void MessagePopup::Initialize(MessageType type, bool checkInternet) {
    // Being offline overrides the requested type: Error with checkInternet set becomes NoInternet.
    // With the flag off, the connection isn't queried at all.
    if (checkInternet && !Publisher::Sdk::Current().IsInternetReachable()) type = MessageType::NoInternet;
    // If two entries share a type, the first in the list wins.
    const auto found = std::find_if(messageInfos.begin(), messageInfos.end(),
                                    [type](const MessageInfo& info) { return info.type == type; });
    if (found == messageInfos.end()) return;
    Text* label = messageText.Get();
    // An entry with an empty key keeps the label's present text but still gets its icon.
    if (label && Bralkit::Extensions::StringExtensions::IsFilled(found->textKey)) {
        label->SetText(Managers::OvraKitManager::Instance()->GetLocalization(found->textKey));
    }
    if (SceneObject* icon = found->icon.Get()) icon->SetActive(true);
}

void MessagePopup::OnShowFinish(bool immediately, Callback callback) {
    _timerDisposable = After(closeTimerDuration, [this] { Close(); });
    if (Button* button = closeButton.Get()) {
        _closeClicks = Listen(button->onClick.listeners, [this] {
            Game::Audio::GameFeedbacks::Instance().PlayButtonFeedback(
                Game::Audio::GameFeedbacks::ButtonType::CloseClick);
            Close();
        });
    }
    Screen::OnShowFinish(immediately, callback);
}

void MessagePopup::OnHideStart(bool immediately, Callback continuation) {
    Screen::OnHideStart(immediately, continuation);
    // Ends both routes to Close, so with the default 3 s a click after 1 s leaves no timer to
    // close the popup a second time.
    _timerDisposable.Cancel();
    _closeClicks.Cancel();
}

void MessagePopup::Close() {
    // Disabled before the hide is requested, so a second tap during the hide doesn't play the
    // sound and call Close again.
    if (Button* button = closeButton.Get()) button->SetInteractable(false);
    ScreenManager::Instance()->Hide(ScreenType::Message, false);
}

}  // namespace ScreenSystem
