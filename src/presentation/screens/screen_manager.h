// Opens and closes the screens by type: at most one open screen per type, a screen that is still hiding counting as
// open. Screens are made from their templates (`ScreenStorage`) as children of the manager's object, stacked by
// canvas sorting order in opening order, reported to analytics, and destroyed once hidden.
//
// A show calls back once the screen has shown (never, when it is gone first), or at once when nothing opens. Every
// hide's callback runs exactly once: after the screen has been removed, or at once when there is nothing to hide.
// Hiding a screen that is already hiding waits for that same hide; asked immediately, it completes at once.
#pragma once

#include <memory>
#include <vector>

#include "foundation/kit/scene_singleton.h"
#include "presentation/screens/screen_type.h"

namespace ScreenSystem {

class Screen;

class ScreenManager final : public SceneSingleton<ScreenManager> {
public:
    static void Describe(Fields<ScreenManager>& fields);

    /// Canvas sorting orders between screens opened one after another.
    static constexpr int SortingOrderStep = 50;

    /// The new screen, for the caller to initialise; none when the type is open already or has no template.
    Screen* Show(ScreenType type, bool immediately, Callback callback = {});
    void Hide(ScreenType type, bool immediately, Callback callback = {});
    /// Hides every open screen; the callback runs once they have all been removed, whatever opens meanwhile.
    void HideAll(bool immediately, Callback callback = {});
    /// The message popup with the error text, or the no-internet text when the device is offline.
    void TryShowError();

    /// The open screens in opening order.
    std::vector<Screen*> ActiveScreens() const;

private:
    struct OpenScreen {
        Ref<Screen> screen;
        bool isHiding = false;
        /// Who waits for its removal.
        std::vector<Callback> removed;
    };

    OpenScreen* Find(ScreenType type);
    /// Removes and destroys the screen, then calls back all who waited; only the first call acts.
    void Remove(const Ref<Screen>& screen);
    void ForgetDestroyed();

    std::vector<std::shared_ptr<OpenScreen>> _activeScreens;
};

}  // namespace ScreenSystem
