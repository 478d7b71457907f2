// A short message with an icon that closes itself after `closeTimerDuration`, or on its close button. The game shows
// it when a rewarded advert did not pay out: the error text, or the no-internet text when the device is offline.
#pragma once

#include <string>
#include <vector>

#include "engine/content/named_enum.h"
#include "presentation/screens/screen.h"

class Button;
class Text;

namespace ScreenSystem {

class MessagePopup final : public Screen {
public:
    static void Describe(Fields<MessagePopup>& fields);

    NAMED_MEMBER_ENUM(MessageType, None = 0, Error = 1, NoInternet = 2, CheckInternet = 3);

    struct MessageInfo {
        static void Describe(Fields<MessageInfo>& fields);

        MessageType type = MessageType::None;
        /// Shown for this message.
        Ref<SceneObject> icon;
        std::string textKey;
    };

    ScreenType Type() const override { return ScreenType::Message; }
    /// A type without an entry leaves the template's text and icons.
    void Initialize(MessageType type, bool checkInternet);
    void Close();

    std::vector<MessageInfo> messageInfos;
    Ref<Text> messageText;
    float closeTimerDuration = 3;  // s, from the end of the show
    Ref<Button> closeButton;

protected:
    void OnShowFinish(bool immediately, Callback callback) override;
    void OnHideStart(bool immediately, Callback continuation) override;

private:
    Subscription _timerDisposable;
    Subscription _closeClicks;
};

}  // namespace ScreenSystem
