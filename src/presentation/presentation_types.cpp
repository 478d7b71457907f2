#include "presentation/presentation_types.h"

#include "engine/content/type_registry.h"
#include "presentation/audio/audio_list.h"
#include "presentation/audio/audio_manager_pro.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/audio/taptic_controller.h"
#include "presentation/render/location.h"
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

void RegisterAudio(TypeRegistry& types) {
    using namespace Game::Audio;
    types.AddEnum<AudioCategoryType>("AudioCategoryType", {{"Master", AudioCategoryType::Master},
                                                           {"Music", AudioCategoryType::Music},
                                                           {"UI", AudioCategoryType::UI},
                                                           {"Effects", AudioCategoryType::Effects},
                                                           {"VehicleSound", AudioCategoryType::VehicleSound},
                                                           {"VehicleEngine", AudioCategoryType::VehicleEngine}});
    types.AddAsset<AudioList>("AudioList");
    types.AddComponent<AudioManagerPro>("AudioManagerPro");

    using Preset = HapticPresetType;
    types.AddEnum<Preset>("HapticPresetType", {{"None", Preset::None},
                                               {"Selection", Preset::Selection},
                                               {"Success", Preset::Success},
                                               {"Warning", Preset::Warning},
                                               {"Failure", Preset::Failure},
                                               {"LightImpact", Preset::LightImpact},
                                               {"MediumImpact", Preset::MediumImpact},
                                               {"HeavyImpact", Preset::HeavyImpact},
                                               {"RigidImpact", Preset::RigidImpact},
                                               {"SoftImpact", Preset::SoftImpact}});
    types.AddAsset<TapticController>("TapticController");
    using Button = GameFeedbacks::ButtonType;
    types.AddEnum<Button>("FeedbackButtonType", {{"None", Button::None},
                                                 {"Default", Button::Default},
                                                 {"Positive", Button::Positive},
                                                 {"Negative", Button::Negative},
                                                 {"OpenClick", Button::OpenClick},
                                                 {"CloseClick", Button::CloseClick}});
    types.AddAsset<GameFeedbacks>("GameFeedbacks");

    using Music = BackgroundMusicController::MusicType;
    types.AddEnum<Music>(
        "MusicType",
        {{"None", Music::None}, {"Main", Music::Main}, {"Gameplay", Music::Gameplay}, {"Boss", Music::Boss}});
    types.AddComponent<BackgroundMusicController>("BackgroundMusicController");
}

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

void RegisterHud(TypeRegistry& types) {
    types.AddComponent<PlayerHealth>("PlayerHealth");
    types.AddComponent<DamageHandlerView>("DamageHandlerView");
    types.AddComponent<TimerNumber>("TimerNumber");
    types.AddComponent<LevelTimerView>("LevelTimerView");
    types.AddComponent<GameScreen>("GameScreen");
}

void RegisterWidgets(TypeRegistry& types) {
    types.AddComponent<AnimatedButton>("AnimatedButton");
    types.AddComponent<BaseCurrencyCounter>("BaseCurrencyCounter");
    types.AddComponent<UiManager>("UiManager");
}

void RegisterRender(TypeRegistry& types) {
    types.AddRecord<Game::Location::LightingSettings>("LightingSettings");
    types.AddComponent<Game::Location>("Location");
}

}  // namespace

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterAudio(types);
    RegisterScreens(types);
    RegisterTransitions(types);
    RegisterWidgets(types);
    RegisterHud(types);
    RegisterRender(types);
}
