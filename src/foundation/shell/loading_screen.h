// The loading bar: its fill never moves back. An animated pattern behind it follows the game's time, and a support
// button opens the publisher's support page. The boot scene has one; the main scene has its own, which stays up
// until the first level is built.
#pragma once

#include "engine/scene/component.h"

class Button;
class UiImage;

namespace LoadingSystem {

class LoadingScreen final : public Component {
public:
    static void Describe(Fields<LoadingScreen>& fields);

    /// The fill becomes the larger of what it is and `progress`.
    void SetProgress(float progress);
    float Progress() const;
    void SetProgressDirectly(float progress);
    void Hide();

    Ref<UiImage> progressImage;
    Ref<UiImage> pattern;
    Ref<Button> supportButton;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { AnimatePattern(); }
    void OnFrame() override { AnimatePattern(); }
    void OnDisable() override;

private:
    void AnimatePattern();

    Subscription _supportClicks;
};

}  // namespace LoadingSystem
