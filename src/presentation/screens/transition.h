// A full-screen overlay that covers a level change or a switch into a customisation screen: in this game only the
// fade. It is a view; `TransitionManager` enables, shows, hides and disables it.
#pragma once

#include "engine/content/named_enum.h"
#include "foundation/kit/ui_system/view.h"

namespace ScreenSystem {

NAMED_ENUM(TransitionType, None = 0, Fade = 1);

class Transition final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<Transition>& fields);

    TransitionType Type() const { return type; }
    /// Active, in its hidden look.
    void Enable();
    /// Hidden look, then inactive.
    void Disable();

    TransitionType type = TransitionType::None;
    bool disableOnAwake = false;

protected:
    void OnCreate() override;

private:
    bool _enabling = false;
};

}  // namespace ScreenSystem
