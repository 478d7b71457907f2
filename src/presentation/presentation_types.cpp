#include "presentation/presentation_types.h"

#include "engine/content/type_registry.h"
#include "presentation/screens/damage_handler_view.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/level_timer_view.h"
#include "presentation/screens/player_health.h"
#include "presentation/screens/screen_type.h"
#include "presentation/screens/timer_number.h"

void RegisterPresentationTypes(TypeRegistry& types) {
    using ScreenSystem::ScreenType;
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
    using namespace ScreenSystem;
    types.AddComponent<PlayerHealth>("PlayerHealth");
    types.AddComponent<DamageHandlerView>("DamageHandlerView");
    types.AddComponent<TimerNumber>("TimerNumber");
    types.AddComponent<LevelTimerView>("LevelTimerView");
    types.AddComponent<GameScreen>("GameScreen");
}
