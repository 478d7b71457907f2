/*
 * Fills in the win screen once the number of stars is known: one look per star, then the optional
 * extra content.
 */
#include "presentation/screens/win_mission_screen.h"

#include "engine/content/fields.h"

namespace ScreenSystem {

void WinScreenContent::Describe(Fields<WinScreenContent>& fields) {
    fields.Inherit<Component>();
}

void WinMissionScreen::LevelStar::Describe(Fields<LevelStar>& fields) {
    fields.Optional("earned", &LevelStar::earned);
    fields.Optional("missed", &LevelStar::missed);
}

void WinMissionScreen::Describe(Fields<WinMissionScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Optional("unlockVehicleWinScreen", &WinMissionScreen::unlockVehicleWinScreen);
    fields.Optional("levelStars", &WinMissionScreen::levelStars);
}

void WinMissionScreen::Initialize(int stars) {
    for (size_t i = 0; i < levelStars.size(); ++i) {
        // With three entries and 2 stars, indices 0 and 1 are earned and 2 is missed; a count
        // above the list's size marks all as earned, zero or less none.
        const bool earned = static_cast<int>(i) < stars;
        if (SceneObject* look = levelStars[i].earned.Get()) look->SetActive(earned);
        if (SceneObject* look = levelStars[i].missed.Get()) look->SetActive(!earned);
    }
    WinScreenContent* content = unlockVehicleWinScreen.Get();
    if (!content) return;
    // Activated first, so that content that starts inactive has been created before it is
    // initialised.
    content->Host().SetActive(true);
    content->Initialize();
}

}  // namespace ScreenSystem
