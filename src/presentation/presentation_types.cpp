#include "presentation/presentation_types.h"

#include "engine/content/type_registry.h"
#include "presentation/screens/damage_handler_view.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/level_timer_view.h"
#include "presentation/screens/player_health.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/screen_storage.h"
#include "presentation/screens/screen_type.h"
#include "presentation/screens/timer_number.h"
#include "presentation/screens/transition.h"
#include "presentation/screens/transition_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/screens/view_info.h"
#include "presentation/widgets/animated_button.h"
#include "presentation/widgets/base_currency_counter.h"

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
}

void RegisterTransitions(TypeRegistry& types) {
    types.AddEnum<TransitionType>("TransitionType", {{"None", TransitionType::None}, {"Fade", TransitionType::Fade}});
    types.AddComponent<Transition>("Transition");
    types.AddComponent<TransitionManager>("TransitionManager");
}

void RegisterWidgets(TypeRegistry& types) {
    types.AddComponent<AnimatedButton>("AnimatedButton");
    types.AddComponent<BaseCurrencyCounter>("BaseCurrencyCounter");
    types.AddComponent<UiManager>("UiManager");
}

void RegisterHud(TypeRegistry& types) {
    types.AddComponent<PlayerHealth>("PlayerHealth");
    types.AddComponent<DamageHandlerView>("DamageHandlerView");
    types.AddComponent<TimerNumber>("TimerNumber");
    types.AddComponent<LevelTimerView>("LevelTimerView");
    types.AddComponent<GameScreen>("GameScreen");
}

}  // namespace

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterScreens(types);
    RegisterTransitions(types);
    RegisterWidgets(types);
    RegisterHud(types);
}
