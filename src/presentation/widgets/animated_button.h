// The button of every screen: a view around an engine button that can be clicked only while it is fully shown, from
// the end of its show animation to the start of its hide. A click plays the button's feedback, then raises `OnClick`.
#pragma once

#include "engine/reactive/event.h"
#include "foundation/kit/ui_system/view.h"
#include "presentation/audio/game_feedbacks.h"

class Button;

namespace ScreenSystem {

class AnimatedButton : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<AnimatedButton>& fields);

    Event<>& OnClick() { return _onClick; }
    /// Switches the inner button.
    void SetIsEnabled(bool enabled);

    Ref<Button> button;
    /// The object goes active as the show starts and inactive once the hide has finished.
    bool setObjectActive = false;
    Game::Audio::GameFeedbacks::ButtonType feedbackType = Game::Audio::GameFeedbacks::ButtonType::OpenClick;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShowStart(bool immediately, Callback continuation) override;
    void OnShowFinish(bool immediately, Callback callback) override;
    void OnHideStart(bool immediately, Callback continuation) override;
    void OnHideFinish(bool immediately, Callback callback) override;

private:
    Event<> _onClick;
};

}  // namespace ScreenSystem
