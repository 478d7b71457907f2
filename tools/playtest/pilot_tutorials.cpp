// What the pilot makes of the dashboard's lessons: it reads the bubble as a new player does and does what it says.
// Holding, turning and leaning the widgets it would use anyway need nothing more; a lesson on the lever taps the
// lever, one on letting go lets go, and on the crane a lesson on the stick leans it and one on the button presses it,
// whatever the pilot meant to do next. It reads only the bubble's text and where the widgets are on screen.
#include <string>

#include "cockpit/dashboards/base_dashboard_button.h"
#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_lever.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/ui/text.h"
#include "pilot.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/tutorials/tutorial_views.h"

namespace {

/// The text of the lesson's bubble on the game screen, once it shows; empty without one.
std::string BubbleText() {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return {};
    for (ScreenSystem::Screen* screen : screens->ActiveScreens()) {
        if (!screen || screen->Type() != ScreenSystem::ScreenType::Game) continue;
        auto* bubble = screen->Host().FindInChildren<TutorialSystem::TutorialBubble>();
        if (bubble && bubble->IsShown() && bubble->label) return bubble->label->text;
    }
    return {};
}

bool Says(const std::string& text, const char* words) {
    return text.find(words) != std::string::npos;
}

}  // namespace

bool Pilot::FollowLesson(Game::Input::BaseVehicleDashboard& dashboard) {
    const std::string text = BubbleText();
    if (text.empty()) return false;
    if (auto* crane = dynamic_cast<Game::Input::CraneVehicleDashboard*>(&dashboard)) {
        if (Says(text, "stick")) {
            LeanStick(*crane, {0, 0.5f});
            return true;
        }
        if (!Says(text, "Press") || !crane->Button()) return false;
        LetGo();
        if (_tapFrames == 0) {
            if (const std::optional<Vec2> at = OnDashboard(*crane, crane->Button()->Host())) Tap(*at);
        }
        return true;
    }
    auto* drive = dynamic_cast<Game::Input::DriveVehicleDashboard*>(&dashboard);
    if (!drive) return false;
    if (Says(text, "Let go")) {
        LetGo();
        return true;
    }
    if (Says(text, "lever") && drive->DriverShifter()) {
        LetGo();
        if (_tapFrames == 0) {
            if (const std::optional<Vec2> at = OnDashboard(*drive, drive->DriverShifter()->Host())) Tap(*at);
        }
        return true;
    }
    return false;
}
