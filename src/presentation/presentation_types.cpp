#include "presentation/presentation_types.h"

#include "engine/content/type_registry.h"
#include "presentation/announcer/announcer.h"
#include "presentation/announcer/announcer_controller.h"
#include "presentation/announcer/letter_pop_player.h"
#include "presentation/audio/audio_list.h"
#include "presentation/audio/audio_manager_pro.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/audio/taptic_controller.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/camera_trigger.h"
#include "presentation/render/location.h"
#include "presentation/screens/damage_handler_view.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/level_timer_view.h"
#include "presentation/screens/lose_mission_screen.h"
#include "presentation/screens/message_popup.h"
#include "presentation/screens/player_health.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/screens/screen_storage.h"
#include "presentation/screens/screen_type.h"
#include "presentation/screens/settings_screen.h"
#include "presentation/screens/timer_number.h"
#include "presentation/screens/transition.h"
#include "presentation/screens/transition_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/screens/view_info.h"
#include "presentation/screens/win_mission_screen.h"
#include "presentation/widgets/animated_button.h"
#include "presentation/widgets/base_currency_counter.h"
#include "presentation/widgets/button_animator.h"
#include "presentation/widgets/content_size_fitter_max_width.h"
#include "presentation/widgets/currency_panel.h"
#include "presentation/widgets/mission_jar.h"
#include "presentation/widgets/money_currency_counter.h"
#include "presentation/widgets/progress_bar_marker.h"
#include "presentation/widgets/scenario_marker.h"
#include "presentation/widgets/switch_animated_button.h"
#include "presentation/widgets/ui_localized_text.h"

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
    // What the vehicles and the cockpit play through.
    Provided<Game::Services::SoundOutput>::Register(
        []() -> Game::Services::SoundOutput* { return AudioManagerPro::InstanceIfExist(); });
    Provided<Game::Services::MachineFeedbacks>::Register(
        []() -> Game::Services::MachineFeedbacks* { return &GameFeedbacks::Instance(); });
}

void RegisterCamera(TypeRegistry& types) {
    using namespace Game::CameraSystem;
    using Preset = CameraPresetType;
    types.AddEnum<Preset>("CameraPresetType", {{"None", Preset::None},
                                               {"FireTruck1", Preset::FireTruck1},
                                               {"EuroTruck1", Preset::EuroTruck1},
                                               {"EuroTruck2", Preset::EuroTruck2},
                                               {"GreenCrane1", Preset::GreenCrane1},
                                               {"LogTruck1", Preset::LogTruck1},
                                               {"Tractor1", Preset::Tractor1},
                                               {"GreenCrane2", Preset::GreenCrane2},
                                               {"EuroTruck3", Preset::EuroTruck3},
                                               {"Car1", Preset::Car1},
                                               {"FireTruck2", Preset::FireTruck2},
                                               {"Car2", Preset::Car2},
                                               {"CarEvacuation", Preset::CarEvacuation},
                                               {"LogTruck2", Preset::LogTruck2},
                                               {"CarEvacuation2", Preset::CarEvacuation2},
                                               {"EuroTruckTunnel", Preset::EuroTruckTunnel},
                                               {"CarLowHeight", Preset::CarLowHeight},
                                               {"CraneTopDown", Preset::CraneTopDown},
                                               {"Bus_1", Preset::Bus_1},
                                               {"CarUphill", Preset::CarUphill},
                                               {"Far_Low", Preset::Far_Low},
                                               {"CartTrain", Preset::CartTrain},
                                               {"Tractor2", Preset::Tractor2}});
    using Start = StartCameraPresetType;
    types.AddEnum<Start>("StartCameraPresetType",
                         {{"None", Start::None}, {"Main", Start::Main}, {"UnlockVehicle", Start::UnlockVehicle}});
    types.AddAsset<CameraPreset>("CameraPreset");
    types.AddAsset<CameraPresetStorage>("CameraPresetStorage");
    types.AddAsset<StartCameraPreset>("StartCameraPreset");
    using Target = CameraController::DirectionTargetType;
    types.AddEnum<Target>("DirectionTargetType", {{"None", Target::None},
                                                  {"Velocity", Target::Velocity},
                                                  {"BodyForward", Target::BodyForward},
                                                  {"WheelForward", Target::WheelForward}});
    using Flight = CameraController::TransitionType;
    types.AddEnum<Flight>("CameraTransitionType",
                          {{"None", Flight::None}, {"Start", Flight::Start}, {"Default", Flight::Default}});
    types.AddComponent<CameraController>("CameraController");
    types.AddComponent<CameraTrigger>("CameraTrigger");
    using Side = Game::ChangeCameraTrigger::TriggerDirection;
    types.AddEnum<Side>("TriggerDirection", {{"None", Side::None},
                                             {"Forward", Side::Forward},
                                             {"Backward", Side::Backward},
                                             {"Right", Side::Right},
                                             {"Left", Side::Left}});
    types.AddComponent<Game::ChangeCameraTrigger>("ChangeCameraTrigger");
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
    types.AddComponent<SwitchAnimatedButton>("SwitchAnimatedButton");
    types.AddComponent<MoneyCurrencyCounter>("MoneyCurrencyCounter");
    types.AddComponent<CurrencyPanel>("CurrencyPanel");
    types.AddComponent<UiManager>("UiManager");
    types.AddComponent<ButtonAnimator>("ButtonAnimator");
    types.AddComponent<ContentSizeFitterMaxWidth>("ContentSizeFitterMaxWidth");
    types.AddComponent<UILocalizedText>("UILocalizedText");
    types.AddRecord<MissionJar::MoneyAnimation>("MoneyAnimation");
    types.AddComponent<MissionJar>("MissionJar");
    using Marker = ProgressBarMarker::MarkerState;
    types.AddEnum<Marker>("MarkerState", {{"None", Marker::None},
                                          {"Lock", Marker::Lock},
                                          {"Complete", Marker::Complete},
                                          {"Win", Marker::Win},
                                          {"Lose", Marker::Lose}});
    types.AddRecord<ProgressBarMarker::ActiveComponent>("ActiveComponent");
    types.AddComponent<ProgressBarMarker>("ProgressBarMarker");
    using Step = ScenarioMarker::State;
    types.AddEnum<Step>(
        "ScenarioMarkerState",
        {{"None", Step::None}, {"Active", Step::Active}, {"Completed", Step::Completed}, {"Failed", Step::Failed}});
    types.AddRecord<ScenarioMarker::StateInfo>("ScenarioMarkerStateInfo");
    types.AddComponent<ScenarioMarker>("ScenarioMarker");
}

void RegisterAnnouncer(TypeRegistry& types) {
    types.AddComponent<LetterPopPlayer>("LetterPopPlayer");
    types.AddComponent<Announcer>("Announcer");
    types.AddComponent<AnnouncerController>("AnnouncerController");
}

void RegisterRender(TypeRegistry& types) {
    types.AddRecord<Game::Location::LightingSettings>("LightingSettings");
    types.AddComponent<Game::Location>("Location");
}

}  // namespace

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterAudio(types);
    RegisterCamera(types);
    RegisterScreens(types);
    RegisterTransitions(types);
    RegisterWidgets(types);
    RegisterAnnouncer(types);
    RegisterHud(types);
    RegisterRender(types);
}
