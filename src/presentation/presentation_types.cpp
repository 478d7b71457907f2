/*
 * Hands a type registry the components, records, assets and enums of the presentation layer, each
 * with the string it is registered under. The one function with external linkage, at the end,
 * passes the same registry through a local function per area, so a local function that it does not
 * call registers nothing. The strings are written out by hand: renaming a C++ type leaves its
 * registered name as it was. The audio step also sets up providers through which code outside this
 * layer reaches the sound and feedback objects.
 */
#include "presentation/presentation_types.h"

#include "engine/content/type_registry.h"
#include "presentation/announcer/announcer.h"
#include "presentation/announcer/announcer_controller.h"
#include "presentation/announcer/letter_pop_player.h"
#include "presentation/audio/audio_list.h"
#include "presentation/audio/audio_manager_pro.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/audio/periodic_feedback.h"
#include "presentation/audio/taptic_controller.h"
#include "presentation/audio/taptic_info.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/camera_trigger.h"
#include "presentation/capsules/gacha_capsule.h"
#include "presentation/capsules/gacha_machine.h"
#include "presentation/capsules/gachapon_screen.h"
#include "presentation/capsules/loot_box_controller.h"
#include "presentation/capsules/machine_parts.h"
#include "presentation/customisation/customization_button_kit.h"
#include "presentation/customisation/customization_cell_layouts.h"
#include "presentation/customisation/dashboard_preview.h"
#include "presentation/customisation/garage_rewarded_button.h"
#include "presentation/dressing/ferris_wheel_cabin.h"
#include "presentation/dressing/interact_foliage.h"
#include "presentation/dressing/material_randomizer.h"
#include "presentation/dressing/material_setter.h"
#include "presentation/dressing/scroll_object.h"
#include "presentation/dressing/slide_water_effect.h"
#include "presentation/dressing/wheels_rotator.h"
#include "presentation/render/camera_blur_effect.h"
#include "presentation/render/custom_screen_shot.h"
#include "presentation/render/fake_light.h"
#include "presentation/render/location.h"
#include "presentation/render/no_fog.h"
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
#include "presentation/tutorials/dashboard_tutorials.h"
#include "presentation/tutorials/stuck_tracker.h"
#include "presentation/tutorials/tutorial_manager.h"
#include "presentation/tutorials/tutorial_trigger.h"
#include "presentation/tutorials/tutorial_views.h"
#include "presentation/widgets/animated_button.h"
#include "presentation/widgets/base_currency_counter.h"
#include "presentation/widgets/button_animator.h"
#include "presentation/widgets/content_size_fitter_max_width.h"
#include "presentation/widgets/currency_panel.h"
#include "presentation/widgets/fallback_font_setter.h"
#include "presentation/widgets/mission_jar.h"
#include "presentation/widgets/money_currency_counter.h"
#include "presentation/widgets/progress_bar_marker.h"
#include "presentation/widgets/scenario_marker.h"
#include "presentation/widgets/switch_animated_button.h"
#include "presentation/widgets/ui_localized_text.h"
// The vehicle customisation screen.
#include "presentation/customisation/vehicle_customization_screen.h"
#include "presentation/customisation/vehicle_preview.h"

namespace {

// Does two jobs: it registers the audio types and installs the providers of two service
// interfaces. Skipping it would therefore cost the vehicles their sound output as well as the type
// names.
void RegisterAudio(TypeRegistry& types) {
    using namespace Game::Audio;
    types.AddEnum<AudioCategoryType>("AudioCategoryType");
    types.AddAsset<AudioList>("AudioList");
    types.AddComponent<AudioManagerPro>("AudioManagerPro");

    using Preset = HapticPresetType;
    // The alias is local to this function; RegisterCamera has a Preset of its own that stands for
    // a different enum.
    types.AddEnum<Preset>("HapticPresetType");
    types.AddAsset<TapticController>("TapticController");
    using Button = GameFeedbacks::ButtonType;
    // The registered name differs from the C++ one: GameFeedbacks::ButtonType goes by
    // FeedbackButtonType, which says whose buttons are meant once the class name is gone.
    types.AddEnum<Button>("FeedbackButtonType");
    types.AddAsset<GameFeedbacks>("GameFeedbacks");

    using Music = BackgroundMusicController::MusicType;
    types.AddEnum<Music>("MusicType");
    types.AddComponent<BackgroundMusicController>("BackgroundMusicController");
    // What the vehicles and the cockpit play through.
    Provided<Game::Services::SoundOutput>::Register(
        []() -> Game::Services::SoundOutput* { return AudioManagerPro::InstanceIfExist(); });
    // Instance() yields a reference, so this provider gives a non-null pointer, while the sound
    // provider above passes on whatever pointer InstanceIfExist returns. Both lambdas look their
    // object up when they are called and capture nothing, so no pointer is stored here that could
    // go stale. The spelled-out return types convert each object to its service interface.
    Provided<Game::Services::MachineFeedbacks>::Register(
        []() -> Game::Services::MachineFeedbacks* { return &GameFeedbacks::Instance(); });
    // Repeating feedbacks and haptic records, for designer data.
    types.AddRecord<PeriodicFeedback>("PeriodicFeedback");
    // Both haptic records are registered separately, because AddRecord is given one concrete type
    // at a time.
    types.AddRecord<TapticInfo>("TapticInfo");
    types.AddRecord<PresetTapticInfo>("PresetTapticInfo");
}

// The using directive covers Game::CameraSystem alone, which is why types that sit directly in
// Game are written with their namespace below.
void RegisterCamera(TypeRegistry& types) {
    using namespace Game::CameraSystem;
    using Preset = CameraPresetType;
    // CameraPresetType and StartCameraPresetType are separate enums, just as CameraPreset and
    // StartCameraPreset are separate assets; a change to one pair does not carry over to the
    // other.
    types.AddEnum<Preset>("CameraPresetType");
    using Start = StartCameraPresetType;
    types.AddEnum<Start>("StartCameraPresetType");
    types.AddAsset<CameraPreset>("CameraPreset");
    types.AddAsset<CameraPresetStorage>("CameraPresetStorage");
    types.AddAsset<StartCameraPreset>("StartCameraPreset");
    using Target = CameraController::DirectionTargetType;
    types.AddEnum<Target>("DirectionTargetType");
    using Flight = CameraController::TransitionType;
    // Registered with a Camera prefix because RegisterTransitions uses the plain name
    // TransitionType for the enum of the screen transitions.
    types.AddEnum<Flight>("CameraTransitionType");
    types.AddComponent<CameraController>("CameraController");
    types.AddComponent<CameraTrigger>("CameraTrigger");
    using Side = Game::ChangeCameraTrigger::TriggerDirection;
    // Side is only an alias here and has nothing to do with the WheelsRotator enum that
    // RegisterDressing registers as "Side".
    types.AddEnum<Side>("TriggerDirection");
    types.AddComponent<Game::ChangeCameraTrigger>("ChangeCameraTrigger");
}

using namespace ScreenSystem;

// Relies on the ScreenSystem directive just above, which stays in force for the rest of the file.
// The functions before it do not see those names unqualified. Not every screen is here:
// GachaponScreen is registered with the capsules, and the two customisation screens' types have
// functions of their own.
void RegisterScreens(TypeRegistry& types) {
    types.AddEnum<ScreenType>("ScreenType");
    types.AddComponent<Screen>("Screen");
    types.AddRecord<ViewInfo>("ViewInfo");
    types.AddAsset<ScreenStorage>("ScreenStorage");
    types.AddComponent<ScreenManager>("ScreenManager");
    types.AddComponent<LoseMissionScreen>("LoseMissionScreen");
    types.AddComponent<WinScreenContent>("WinScreenContent");
    types.AddComponent<WinMissionScreen>("WinMissionScreen");
    // MessageType and MessageInfo are nested in MessagePopup, but their registered names leave the
    // class out, so a search for the string does not show the owner.
    types.AddEnum<MessagePopup::MessageType>("MessageType");
    types.AddRecord<MessagePopup::MessageInfo>("MessageInfo");
    types.AddComponent<MessagePopup>("MessagePopup");
    types.AddComponent<SettingsScreen>("SettingsScreen");
}

// TransitionType here is the screens' own enum; the camera's enum of the same short name is
// CameraTransitionType in the registry.
void RegisterTransitions(TypeRegistry& types) {
    types.AddEnum<TransitionType>("TransitionType");
    types.AddComponent<Transition>("Transition");
    types.AddComponent<TransitionManager>("TransitionManager");
}

// Called after the widgets and the announcer, although it is defined before both; the order of
// definitions says nothing about the order of registration.
void RegisterHud(TypeRegistry& types) {
    types.AddComponent<PlayerHealth>("PlayerHealth");
    types.AddComponent<DamageHandlerView>("DamageHandlerView");
    types.AddComponent<TimerNumber>("TimerNumber");
    types.AddComponent<LevelTimerView>("LevelTimerView");
    types.AddComponent<GameScreen>("GameScreen");
}

// Takes in types by use rather than by folder: UiManager's header, for one, lies among the
// screens.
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
    // The nested record goes in as plain MoneyAnimation, next to the MissionJar component that
    // declares it.
    types.AddRecord<MissionJar::MoneyAnimation>("MoneyAnimation");
    types.AddComponent<MissionJar>("MissionJar");
    using Marker = ProgressBarMarker::MarkerState;
    // The plain name MarkerState belongs to the progress bar's marker, which is why the scenario
    // marker's enum below needs a longer one.
    types.AddEnum<Marker>("MarkerState");
    types.AddRecord<ProgressBarMarker::ActiveComponent>("ActiveComponent");
    types.AddComponent<ProgressBarMarker>("ProgressBarMarker");
    using Step = ScenarioMarker::State;
    // State and StateInfo are too general to stand alone, so both strings carry the ScenarioMarker
    // prefix that the C++ nesting otherwise supplies.
    types.AddEnum<Step>("ScenarioMarkerState");
    types.AddRecord<ScenarioMarker::StateInfo>("ScenarioMarkerStateInfo");
    types.AddComponent<ScenarioMarker>("ScenarioMarker");
}

// All three names come from ScreenSystem or the global namespace, so no directive or prefix is
// needed.
void RegisterAnnouncer(TypeRegistry& types) {
    types.AddComponent<LetterPopPlayer>("LetterPopPlayer");
    types.AddComponent<Announcer>("Announcer");
    types.AddComponent<AnnouncerController>("AnnouncerController");
}

// Holds the location and its lighting record; the blur, fog, screenshot and fake light types,
// whose headers are also under render, are in RegisterDressing.
void RegisterRender(TypeRegistry& types) {
    types.AddRecord<Game::Location::LightingSettings>("LightingSettings");
    types.AddComponent<Game::Location>("Location");
}

// Draws on three namespaces: GachaSystem through the directive, LootBoxSystem by prefix, and
// ScreenSystem for the two entries at the end.
void RegisterCapsules(TypeRegistry& types) {
    using namespace GachaSystem;
    types.AddComponent<BaseGachaInfoPanel>("BaseGachaInfoPanel");
    types.AddComponent<CurrencyGachaInfoPanel>("CurrencyGachaInfoPanel");
    types.AddComponent<DashboardGachaInfoPanel>("DashboardGachaInfoPanel");
    types.AddRecord<GachaCupsuleButton::ButtonVariant>("ButtonVariant");
    // The spelling Cupsule is in both the class and the string, whereas GachaCapsule below is
    // spelled differently. The compiler checks the class name but not the string, so a change to
    // one has to be matched by hand in the other.
    types.AddComponent<GachaCupsuleButton>("GachaCupsuleButton");
    types.AddComponent<GachaCapsule>("GachaCapsule");
    types.AddComponent<ShowCapsulePoint>("ShowCapsulePoint");
    types.AddComponent<LootBoxCoin>("LootBoxCoin");
    types.AddComponent<GachaMachine>("GachaMachine");
    types.AddComponent<LootBoxSystem::LootBoxController>("LootBoxController");
    types.AddComponent<ScreenSystem::GachaponScreen>("GachaponScreen");
    types.AddComponent<ScreenSystem::GachaButton>("GachaButton");
}

// Opens two nested namespaces one after the other. The second directive adds to the first, so from
// there on a name declared in both would be ambiguous without a prefix.
void RegisterCustomisation(TypeRegistry& types) {
    using namespace ScreenSystem::Customization;
    types.AddEnum<ScreenSystem::ShopCellState>("ShopCellState");
    types.AddComponent<BaseCustomizationBuyButton>("BaseCustomizationBuyButton");
    types.AddComponent<GameCurrencyCustomizationBuyButton>("GameCurrencyCustomizationBuyButton");
    types.AddComponent<RewardCustomizationBuyButton>("RewardCustomizationBuyButton");
    types.AddComponent<LevelCompletedCustomizationBuyButton>("LevelCompletedCustomizationBuyButton");
    types.AddComponent<CustomizationButtonController>("CustomizationButtonController");
    types.AddComponent<GarageRewardedButton>("GarageRewardedButton");
    // The record is nested in PriceLabel and, like the label itself, sits in ScreenSystem rather
    // than in its Customization namespace.
    types.AddRecord<ScreenSystem::PriceLabel::CurrencyIcon>("CurrencyIcon");
    types.AddComponent<ScreenSystem::PriceLabel>("PriceLabel");
    types.AddComponent<BaseCustomizationCellLayout>("BaseCustomizationCellLayout");
    types.AddComponent<GameCurrencyLayout>("GameCurrencyLayout");
    types.AddComponent<RewardLayout>("RewardLayout");
    types.AddComponent<LevelCompleteLayout>("LevelCompleteLayout");
    using namespace ScreenSystem::DashboardCustomizationScreen;
    // Two types are called DashboardPreview: this record nested in the scene class, and the
    // component registered two lines on. The Entry suffix keeps their registered names apart.
    types.AddRecord<DashboardPreviewScene::DashboardPreview>("DashboardPreviewEntry");
    types.AddComponent<DashboardPreviewScene>("DashboardPreviewScene");
    // The full path names the component at namespace level, not the record nested in
    // DashboardPreviewScene.
    types.AddComponent<ScreenSystem::DashboardCustomizationScreen::DashboardPreview>("DashboardPreview");
}

// Each tutorial class gets an entry of its own, so a new one needs its line here as well as its
// include. The stuck tracker's types are registered here too, after a second directive.
void RegisterTutorials(TypeRegistry& types) {
    using namespace TutorialSystem;
    types.AddEnum<TutorialType>("TutorialType");
    types.AddRecord<TutorialInfo>("TutorialInfo");
    types.AddAsset<TutorialManager>("TutorialManager");
    types.AddComponent<FadePanel>("FadePanel");
    types.AddComponent<TutorialBubble>("TutorialBubble");
    types.AddComponent<TutorialHand>("TutorialHand");
    types.AddComponent<TutorialTrigger>("TutorialTrigger");
    types.AddComponent<DrivingTutorial>("DrivingTutorial");
    types.AddComponent<SteeringTutorial>("SteeringTutorial");
    types.AddComponent<ShiftingTutorial>("ShiftingTutorial");
    types.AddComponent<JoystickTutorial>("JoystickTutorial");
    types.AddComponent<CraneJoystickTutorial>("CraneJoystickTutorial");
    types.AddComponent<CraneButtonTutorial>("CraneButtonTutorial");
    types.AddComponent<CraneDashboardTutorial>("CraneDashboardTutorial");
    types.AddComponent<ForkliftButtonUpTutorial>("ForkliftButtonUpTutorial");
    types.AddComponent<ForkliftButtonDownTutorial>("ForkliftButtonDownTutorial");
    types.AddComponent<ForkliftDashboardTutorial>("ForkliftDashboardTutorial");
    types.AddComponent<StopTutorial>("StopTutorial");
    using namespace Game::StuckTrackerSystem;
    // The tracker is spread over three kinds of type: a plain record, a settings asset and the
    // component.
    types.AddRecord<StuckTrackerData>("StuckTrackerData");
    types.AddAsset<StuckTrackerSettings>("StuckTrackerSettings");
    types.AddComponent<StuckTracker>("StuckTracker");
}

// Render effects, scene dressing and fake lights.
void RegisterDressing(TypeRegistry& types) {
    // The blur describes two floats and a string, so it needs no record or enum registered beside
    // it.
    types.AddComponent<Game::CameraBlurEffect>("CameraBlurEffect");
    types.AddComponent<Game::NoFog>("NoFog");
    types.AddComponent<Game::CustomScreenShot>("CustomScreenShot");
    types.AddComponent<Game::FallbackFontSetter>("FallbackFontSetter");
    types.AddComponent<Game::FerrisWheelCabin>("FerrisWheelCabin");
    types.AddComponent<Game::MaterialRandomizer>("MaterialRandomizer");
    types.AddComponent<Game::MaterialSetter>("MaterialSetter");
    // One record type serves both scroll classes: the controller has a public ScaleInfo field, and
    // ScrollObject::StartMove takes one by value.
    types.AddRecord<Game::ScrollObject::ScaleInfo>("ScaleInfo");
    types.AddComponent<Game::ScrollObject>("ScrollObject");
    types.AddComponent<Game::ScrollObjectController>("ScrollObjectController");
    // Goes with the next two entries: WheelsRotator describes a list of WheelInfo, and each
    // WheelInfo describes a Side. Dropping one would leave a described field whose type is not
    // registered here.
    types.AddEnum<Game::WheelsRotator::Side>("Side");
    types.AddRecord<Game::WheelsRotator::WheelInfo>("WheelInfo");
    types.AddComponent<Game::WheelsRotator>("WheelsRotator");
    types.AddComponent<Game::SlideWaterEffect>("SlideWaterEffect");
    types.AddComponent<Game::InteractFoliage>("InteractFoliage");
    types.AddRecord<Game::FakeLightSettings>("FakeLightSettings");
    types.AddComponent<Game::FakeLight>("FakeLight");
    types.AddComponent<Game::FakeLightRendererHandler>("FakeLightRendererHandler");
    // FinalAction and LightAnimation are nested in the FakeLightRenderersController registered
    // after them, not in FakeLight or its handler.
    types.AddEnum<Game::FakeLightRenderersController::FinalAction>("FinalAction");
    types.AddRecord<Game::FakeLightRenderersController::LightAnimation>("LightAnimation");
    types.AddComponent<Game::FakeLightRenderersController>("FakeLightRenderersController");
}

// Its namespace, VehicleCustomizationSystem, is separate from the one used by the dashboard
// customisation above, so neither function sees the other's names through its directives.
void RegisterVehicleCustomisation(TypeRegistry& types) {
    using namespace VehicleCustomizationSystem;
    types.AddComponent<SwipeHandler>("SwipeHandler");
    // Named Entry for the same reason as the dashboard's record: VehiclePreview is also the name
    // of a component, registered below.
    types.AddRecord<VehiclePreviewScene::VehiclePreview>("VehiclePreviewEntry");
    types.AddComponent<VehiclePreviewScene>("VehiclePreviewScene");
    types.AddRecord<VehiclePreviewInfo>("VehiclePreviewInfo");
    types.AddComponent<VehicleScrollbarCell>("VehicleScrollbarCell");
    types.AddComponent<VehicleScrollbar>("VehicleScrollbar");
    types.AddComponent<VehiclePreview>("VehiclePreview");
    types.AddComponent<VehicleSkinCell>("VehicleSkinCell");
    types.AddComponent<VehicleSkinScrollbar>("VehicleSkinScrollbar");
    types.AddComponent<VehicleCustomizationScreen>("VehicleCustomizationScreen");
}

}  // namespace

// The steps share nothing but the registry and hand no result to one another. A new area needs
// both a local function and a call here; adding the function alone has no effect on the registry.
void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterAudio(types);
    RegisterCamera(types);
    RegisterScreens(types);
    RegisterTransitions(types);
    RegisterWidgets(types);
    RegisterAnnouncer(types);
    RegisterHud(types);
    RegisterRender(types);
    RegisterCustomisation(types);
    RegisterCapsules(types);
    RegisterTutorials(types);
    RegisterDressing(types);
    RegisterVehicleCustomisation(types);
}
