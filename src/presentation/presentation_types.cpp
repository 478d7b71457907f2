#include "presentation/presentation_types.h"

#include "engine/content/type_registry.h"
#include "presentation/announcer/announcer.h"
#include "presentation/announcer/announcer_controller.h"
#include "presentation/announcer/letter_pop_player.h"
#include "presentation/screens/lose_mission_screen.h"
#include "presentation/screens/message_popup.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/screen_storage.h"
#include "presentation/screens/screen_type.h"
#include "presentation/screens/settings_screen.h"
#include "presentation/screens/transition.h"
#include "presentation/screens/transition_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/screens/view_info.h"
#include "presentation/screens/win_mission_screen.h"
#include "presentation/widgets/animated_button.h"
#include "presentation/widgets/base_currency_counter.h"
#include "presentation/widgets/switch_animated_button.h"

namespace {

using namespace ScreenSystem;

void RegisterScreens(TypeRegistry& types) {
    types.AddEnum<ScreenType>("ScreenType", {{"None", ScreenType::None},
                                             {"Game", ScreenType::Game},
                                             {"WinMission", ScreenType::WinMission},
                                             {"LoseMission", ScreenType::LoseMission},
                                             {"DashboardCustomization", ScreenType::DashboardCustomization},
                                             {"VehicleCustomization", ScreenType::VehicleCustomization},
                                             {"LootBox", ScreenType::LootBox},
                                             {"Message", ScreenType::Message},
                                             {"Gachapon", ScreenType::Gachapon},
                                             {"Settings", ScreenType::Settings},
                                             {"Waiting", ScreenType::Waiting},
                                             {"UnlockVehicle", ScreenType::UnlockVehicle}});
    types.AddComponent<Screen>("Screen");
    types.AddRecord<ViewInfo>("ViewInfo");
    types.AddAsset<ScreenStorage>("ScreenStorage");
    types.AddComponent<ScreenManager>("ScreenManager");
    types.AddComponent<LoseMissionScreen>("LoseMissionScreen");
    types.AddComponent<WinScreenContent>("WinScreenContent");
    types.AddComponent<WinMissionScreen>("WinMissionScreen");
    types.AddEnum<MessagePopup::MessageType>("MessageType",
                                             {{"None", MessagePopup::MessageType::None},
                                              {"Error", MessagePopup::MessageType::Error},
                                              {"NoInternet", MessagePopup::MessageType::NoInternet},
                                              {"CheckInternet", MessagePopup::MessageType::CheckInternet}});
    types.AddRecord<MessagePopup::MessageInfo>("MessageInfo");
    types.AddComponent<MessagePopup>("MessagePopup");
    types.AddComponent<SettingsScreen>("SettingsScreen");
}

void RegisterTransitions(TypeRegistry& types) {
    types.AddEnum<TransitionType>("TransitionType", {{"None", TransitionType::None}, {"Fade", TransitionType::Fade}});
    types.AddComponent<Transition>("Transition");
    types.AddComponent<TransitionManager>("TransitionManager");
}

void RegisterWidgets(TypeRegistry& types) {
    types.AddComponent<AnimatedButton>("AnimatedButton");
    types.AddComponent<BaseCurrencyCounter>("BaseCurrencyCounter");
    types.AddComponent<SwitchAnimatedButton>("SwitchAnimatedButton");
    types.AddComponent<UiManager>("UiManager");
}

void RegisterAnnouncer(TypeRegistry& types) {
    types.AddComponent<LetterPopPlayer>("LetterPopPlayer");
    types.AddComponent<Announcer>("Announcer");
    types.AddComponent<AnnouncerController>("AnnouncerController");
}

}  // namespace

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterScreens(types);
    RegisterTransitions(types);
    RegisterWidgets(types);
    RegisterAnnouncer(types);
}
