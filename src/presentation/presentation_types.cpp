#include "presentation/presentation_types.h"

#include "engine/content/type_registry.h"
#include "presentation/render/location.h"
#include "presentation/screens/screen_type.h"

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
    types.AddRecord<Game::Location::LightingSettings>("LightingSettings");
    types.AddComponent<Game::Location>("Location");
}
