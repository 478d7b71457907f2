#include "foundation/shell/debug_ui.h"

#include "engine/console/console.h"
#include "engine/content/fields.h"
#include "engine/input/input_system.h"
#include "foundation/shell/build_settings.h"
#include "foundation/shell/debug_options.h"

namespace Core {
namespace {

struct DebugUiState {
    Ref<DebugUi> debugUi;
    /// The panel is open.
    bool isActive = false;
    /// The gesture has been let go since the last toggle.
    bool canSwitch = true;
};

DebugUiState& State() {
    return World::Current().Singleton<DebugUiState>();
}

}  // namespace

void DebugUi::Describe(Fields<DebugUi>& fields) {
    fields.Inherit<Component>();
}

void DebugUi::Create() {
    DebugUiState& state = State();
    if (state.debugUi) return;
    World& world = World::Current();
    // Made now, so that its log tab holds what happens from here on.
    world.System<Console>();
    state.debugUi = world.CreateObject("DebugUi").Add<DebugUi>();
}

bool DebugUi::IsDebugInput() {
    const InputSystem* input = World::Current().FindSystem<InputSystem>();
    if (!input) return false;
    int down = 0;
    for (int i = 0; i < input->TouchCount(); ++i) down += input->GetTouch(i).IsDown();
    return down == GestureTouches || input->RightButtonWentDown();
}

void DebugUi::OnFrame() {
    DebugUiState& state = State();
    if (!IsDebugInput()) {
        state.canSwitch = true;
        return;
    }
    if (!state.canSwitch) return;
    state.canSwitch = false;
    state.isActive = !state.isActive;
    Console& console = GetWorld().System<Console>();
    if (state.isActive)
        console.Open(DebugOptions::Current(), BuildSettings::Instance().consoleEntryCode);
    else
        console.Close();
}

void DebugUi::OnDestroy() {
    // Nothing would be left to close the panel with.
    DebugUiState& state = State();
    if (Console* console = GetWorld().FindSystem<Console>(); console && state.isActive) console->Close();
    state.isActive = false;
}

}  // namespace Core
