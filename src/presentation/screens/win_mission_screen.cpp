#include "presentation/screens/win_mission_screen.h"

#include "engine/content/fields.h"

namespace ScreenSystem {

void WinScreenContent::Describe(Fields<WinScreenContent>& fields) {
    fields.Inherit<Component>();
}

void WinMissionScreen::Describe(Fields<WinMissionScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Optional("unlockVehicleWinScreen", &WinMissionScreen::unlockVehicleWinScreen);
}

void WinMissionScreen::Initialize() {
    WinScreenContent* content = unlockVehicleWinScreen.Get();
    if (!content) return;
    content->Host().SetActive(true);
    content->Initialize();
}

}  // namespace ScreenSystem
