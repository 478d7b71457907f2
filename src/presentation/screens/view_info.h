// A child view that a screen shows some time after it was asked to: designer data on screen templates.
#pragma once

#include "engine/core/ref.h"

class Component;
template <class T>
class Fields;

namespace Bralkit::UiSystem {
class View;
}

namespace ScreenSystem {

struct ViewInfo {
    static void Describe(Fields<ViewInfo>& fields);

    /// Shows the view animated `showDelay` seconds from now, on a timer that dies with `owner`. Without a view it
    /// warns and does nothing.
    void Show(Component& owner) const;
    /// Hides the view when it is shown.
    void Hide(bool immediately) const;

    float showDelay = 0;  // s
    Ref<Bralkit::UiSystem::View> view;
};

}  // namespace ScreenSystem
