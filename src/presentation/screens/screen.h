// A full-screen page of the game: the HUD, the win and lose screens, settings, the message popup and the rest. A
// screen is made from its template when `ScreenManager` shows it and destroyed once it has hidden.
//
// To the kit's view protocol it adds one rule: its hide completes only after every child view that it hid on the way
// out with `HideView` has finished hiding, whichever of them or its own animation ends last.
#pragma once

#include <vector>

#include "foundation/kit/ui_system/view.h"
#include "presentation/screens/screen_type.h"

namespace ScreenSystem {

class Screen : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<Screen>& fields);

    virtual ScreenType Type() const = 0;

    /// For the ways out of a screen (retry, next, restart): the first call says yes and disarms every button of the
    /// screen, so that a second tap, on that button or another, does nothing; later calls say no.
    bool TryLeave();

protected:
    /// Shows `view` animated, `delay` seconds from now, while this screen lives. None when there is no view.
    Bralkit::UiSystem::View* ShowViewWithDelay(Bralkit::UiSystem::View* view, float delay, Callback callback = {});
    /// Hides a child view and makes this screen's hide wait for it; an unset or inactive view is not waited for.
    void HideView(Bralkit::UiSystem::View* view, bool immediately);

    void OnHideFinish(bool immediately, Callback callback) override;

private:
    void ChildHidden(const Ref<Bralkit::UiSystem::View>& view);

    bool _isLeaving = false;
    std::vector<Ref<Bralkit::UiSystem::View>> _activeViews;
    /// Completions of this screen's hide, parked until the last child view has hidden. A list: a hide asked for
    /// while another is under way parks a second one.
    std::vector<Callback> _hideFinishCallbacks;
};

}  // namespace ScreenSystem
