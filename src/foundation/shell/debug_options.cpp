/*
 * Binds console rows to live game state through small lambdas that look their target up when a row
 * is read or written, so no camera, level or manager is kept between calls. Changes travel the
 * other way through three subscriptions: the statistics reset, the saved level index and level
 * creation, the last two raising property changes by row name. Those names have to match the ones
 * `DescribeRows` registers. Cheats that build or finish a level change the saved state first where
 * they need to, then hand over to the game manager.
 */
#include "foundation/shell/debug_options.h"

#include "cockpit/dashboards/base_vehicle_dashboard.h"
#include "cockpit/dashboards/dashboard_controller.h"
#include "economy/capsules/gachapon_controller.h"
#include "economy/wallet/currency_data.h"
#include "economy/wallet/currency_manager.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/services/playing_level.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/quality_controller.h"
#include "levels/flow/level_flow.h"
#include "levels/lifecycle/level_data.h"
#include "levels/lifecycle/level_data_storage.h"
#include "levels/lifecycle/level_manager.h"
#include "levels/lifecycle/mission_manager.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/base_currency_counter.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using Core::GameManager;
using Core::LevelSystem::LevelManager;
using CurrencySystem::CurrencyType;
using Game::CameraSystem::CameraController;
using Game::Services::PlayingLevel;

// Returned by reference, so the shadow rows read and write the render system's own default
// settings rather than a copy.
ShadowSettings& EngineShadows() {
    return World::Current().System<RenderSystem>().DefaultSettings().shadows;
}

PlayingLevel* LevelOnScreen() {
    return PlayingLevel::Current();
}

/// A float row over one number of the camera's live data; 0 and no effect without a camera.
template <class Access>
void CameraFloat(ConsoleRows& rows, std::string name, ConsoleMarkers markers, Access access) {
    // `access` returns a reference into the camera, so one callable serves both directions: the
    // getter reads through it and the setter assigns through it. Both lambdas hold it by value,
    // because they run long after this function has returned, and both look the camera up again,
    // because it may have come or gone since.
    rows.Float(
        std::move(name), std::move(markers),
        [access] {
            CameraController* camera = CameraController::InstanceIfExist();
            return camera ? access(*camera) : 0.0f;
        },
        [access](float value) {
            if (CameraController* camera = CameraController::InstanceIfExist()) access(*camera) = value;
        });
}

// The counterpart of `CameraFloat` for flags that sit behind a getter and a setter. There is no
// reference to hand out, so reading and writing take separate callables. Without a camera the row
// reads false and a write is dropped.
template <class Read, class Write>
void CameraBool(ConsoleRows& rows, std::string name, ConsoleMarkers markers, Read read, Write write) {
    rows.Bool(
        std::move(name), std::move(markers),
        [read] {
            CameraController* camera = CameraController::InstanceIfExist();
            return camera && read(*camera);
        },
        [write](bool value) {
            if (CameraController* camera = CameraController::InstanceIfExist()) write(*camera, value);
        });
}

}  // namespace

// The reset listener only covers later resets, so `OnStatisticsReset` is also called directly to
// subscribe to the statistics that exist now. `ListenToLevelCreation` may find no level manager
// yet and then leaves its subscription empty.
DebugOptions::DebugOptions() {
    _resetListening = Statistics::OnReset().Add(nullptr, [this] { OnStatisticsReset(); });
    ListenToLevelCreation();
    OnStatisticsReset();
}

// The three callbacks capture `this` and were registered with a null owner, so they have to be
// cancelled here; one left running would call into a destroyed object.
DebugOptions::~DebugOptions() {
    _resetListening.Cancel();
    _levelIndexDisposable.Cancel();
    _levelCreatedListening.Cancel();
}

// Runs once from the constructor and again after each reset. The level index belongs to a
// `Statistics` instance, so a subscription to the former one would miss changes made in its
// replacement.
void DebugOptions::OnStatisticsReset() {
    _levelIndexDisposable = Statistics::Instance().LevelIndex().Subscribe(nullptr, [this](int) {
        // Raised only while somebody listens. A panel that opens later misses nothing, since its
        // row reads the index through its own getter.
        if (PropertyChanged.ListenerCount() > 0) RaisePropertyChanged("LevelIndex");
    });
}

// Can be called as often as needed: an active subscription returns at once, so repeated openings
// of the panel do not stack listeners and raise the same change several times.
void DebugOptions::ListenToLevelCreation() {
    if (_levelCreatedListening.IsActive()) return;
    LevelManager* levels = LevelManager::InstanceIfExist();
    if (!levels) return;
    _levelCreatedListening = levels->OnCreateLevel().Add(nullptr, [this] {
        if (PropertyChanged.ListenerCount() == 0) return;
        // A new level changes both the id and the name shown, so both rows are told.
        RaisePropertyChanged("LevelID");
        RaisePropertyChanged("LevelName");
    });
}

// The order of the calls is the order in which rows are handed to the console. Rows given a getter
// without a setter, such as `LevelIndex` and `LevelName`, offer no way to write; `LevelID` has
// both, and writing it builds a level.
void DebugOptions::DescribeRows(ConsoleRows& rows) {
    ListenToLevelCreation();
    rows.Int("LevelIndex", {.category = "Game"}, [this] { return LevelIndex(); });
    rows.Text("LevelName", {.category = "Game"}, [this] { return LevelName(); });
    rows.Int(
        "LevelID", {.category = "Game"}, [this] { return LevelID(); }, [this](int id) { SetLevelID(id); });
    DescribeCameraRows(rows);
    // The position in this list is the number passed to `SetShadowResolution`, so Low is 0 and
    // VeryHigh is 3. Reordering the names would silently select other sizes.
    rows.Choice(
        "ShadowResolution", {.category = "Performance"}, {"Low", "Medium", "High", "VeryHigh"},
        [this] { return ShadowResolution(); }, [this](int resolution) { SetShadowResolution(resolution); });
    // The names in the order of their values.
    rows.Choice(
        "ShadowProjection", {.category = "Performance"}, {"CloseFit", "StableFit"},
        [] { return static_cast<int>(EngineShadows().projection); },
        [](int projection) { EngineShadows().projection = static_cast<ShadowProjection>(projection); });
    rows.Int(
        "ShadowDistance", {.category = "Performance", .minimum = 0}, [this] { return ShadowDistance(); },
        [this](int metres) { SetShadowDistance(metres); });
    rows.Action("AddMoney", {}, [this] { AddMoney(); });
    rows.Action("AddCoins", {}, [this] { AddCoins(); });
    rows.Action("ResetPrefs", {}, [this] { ResetPrefs(); });
    rows.Action("PrevLevel", {}, [this] { PrevLevel(); });
    rows.Action("CurrentLevel", {}, [this] { CurrentLevel(); });
    rows.Action("NextLevel", {}, [this] { NextLevel(); });
    rows.Action("SwitchDashboard", {}, [this] { SwitchDashboard(); });
    DescribeCapsuleRows(rows);
    DescribeDesignerRows(rows);
}

void DebugOptions::DescribeDesignerRows(ConsoleRows& rows) {
    using Core::MissionSystem::MissionManager;
    // Shared by the three level-flow rows below, which therefore land in one category.
    const ConsoleMarkers flow{.category = "Level flow"};
    // Fetches the progress at the moment an action is pressed. Without a mission manager it gives
    // an empty vector, so the reports run over no stages instead of failing. The actions copy this
    // lambda, since they outlive the local variable.
    const auto stages = [] {
        const MissionManager* missions = MissionManager::InstanceIfExist();
        return missions ? missions->MissionsProgressInfos() : std::vector<MissionManager::MissionsProgressInfo>{};
    };
    rows.Action("ShowDebugVehicleUnlock", flow, [stages] {
        // The list is a temporary made for one report; it is filled from the running missions and
        // dropped afterwards, so the report leaves no list behind.
        Core::LevelSystem::LevelList list;
        list.CopyFromManager(stages());
        list.ShowDebugVehicleUnlock({});
    });
    rows.Action("ShowTotalInfo", flow, [stages] {
        Core::LevelSystem::MissionList list;
        list.missionsProgressInfos = stages();
        list.ShowTotalInfo();
    });
    rows.Action("FindDuplicatesInCycle", flow, [] {
        if (const MissionManager* missions = MissionManager::InstanceIfExist()) missions->FindDuplicatesInCycle();
    });
    rows.Action("FindUnusedLevels", flow, [] { Core::LevelSystem::LevelDataStorage::Instance().FindUnusedLevels(); });
    rows.Action("TestCurrency", {.category = "Capsules"}, [] {
        if (GameManager* game = GameManager::InstanceIfExist()) game->TestCurrency(CurrencyType::Gears, 1);
    });
}

void DebugOptions::DescribeCapsuleRows(ConsoleRows& rows) {
    using GachaSystem::GachaOpenType;
    // The names in the order of their values, so that a choice's index is the open type.
    rows.Choice(
        "GachaOpenType", {.category = "Capsules", .displayName = "Open mode"},
        {"None", "Default", "AllOpen", "AllClose", "OpenAfterBuy", "OpenAfterBuyWithShow"},
        [] { return static_cast<int>(GachaSystem::GachaponController::Instance().openType); },
        [](int mode) { GachaSystem::GachaponController::Instance().openType = static_cast<GachaOpenType>(mode); });
}

void DebugOptions::DescribeCameraRows(ConsoleRows& rows) {
    const std::string camera = "Camera";
    // Returns a reference on purpose. With a copy, the setters below would change a temporary and
    // the camera would not move.
    auto info = [](CameraController& c) -> Game::CameraInfo& { return c.GetCameraInfo(); };
    CameraFloat(rows, "CameraOffsetByX", {.category = camera, .displayName = "Offset (X)", .increment = 0.1f},
                [info](CameraController& c) -> float& { return info(c).additionalOffset.x; });
    CameraFloat(rows, "CameraOffsetByY", {.category = camera, .displayName = "Offset (Y)", .increment = 0.1f},
                [info](CameraController& c) -> float& { return info(c).additionalOffset.y; });
    CameraFloat(rows, "CameraOffsetByZ", {.category = camera, .displayName = "Offset (Z)", .increment = 0.1f},
                [info](CameraController& c) -> float& { return info(c).additionalOffset.z; });
    CameraFloat(rows, "CameraRotateAngle", {.category = camera, .displayName = "Angle", .increment = 0.5f},
                [info](CameraController& c) -> float& { return info(c).rotateAngle; });
    CameraFloat(rows, "CameraHeight", {.category = camera, .displayName = "Height", .increment = 0.2f},
                [info](CameraController& c) -> float& { return info(c).height; });
    CameraFloat(rows, "CameraRadius", {.category = camera, .displayName = "Radius", .increment = 0.2f},
                [info](CameraController& c) -> float& { return info(c).radius; });
    CameraBool(
        rows, "CameraDebugMode", {.category = camera, .displayName = "Debug"},
        [](CameraController& c) { return c.DebugMode(); }, [](CameraController& c, bool on) { c.SetDebugMode(on); });

    const std::string direction = "Camera Direction Offset";
    using Offset = CameraController::DirectionOffset;
    // Name, label and member pointer of one row. The pointer to member lets a single loop body
    // serve six different floats of `Offset`.
    struct DirectionRow {
        const char* name;
        const char* shown;
        float Offset::*field;
    };
    for (const DirectionRow& row : {
             DirectionRow{"CameraDirectionForwardOffset", "Forward Offset", &Offset::forwardOffset},
             DirectionRow{"CameraDirectionBackwardOffset", "Backward Offset", &Offset::backwardOffset},
             DirectionRow{"CameraDirectionSideOffset", "Side Offset", &Offset::sideOffset},
             DirectionRow{"CameraDirectionIncreasePower", "Increase Power", &Offset::increasePower},
             DirectionRow{"CameraDirectionDecreasePower", "Decrease Power", &Offset::decreasePower},
             DirectionRow{"CameraDirectionSmoothPower", "Smooth Power", &Offset::smoothPower},
         }) {
        // The member pointer is copied into the lambda because `row` ends with the loop.
        // `CurrentDirectionOffset` is called on each access, so the row edits whichever offset is
        // current then, not the one that was current when the rows were described.
        CameraFloat(rows, row.name, {.category = direction, .displayName = row.shown, .increment = 0.2f},
                    [field = row.field](CameraController& c) -> float& { return c.CurrentDirectionOffset().*field; });
    }
    CameraBool(
        rows, "CameraDirectionOffset", {.category = direction, .displayName = "Direction Offset"},
        [](CameraController& c) { return c.UseDirectionOffset(); },
        [](CameraController& c, bool on) { c.SetUseDirectionOffset(on); });
}

int DebugOptions::LevelIndex() const {
    return Statistics::Instance().LevelIndex().Get();
}

std::string DebugOptions::LevelName() const {
    const PlayingLevel* level = LevelOnScreen();
    return level ? level->DataName() : "unknown";
}

int DebugOptions::LevelID() const {
    const PlayingLevel* level = LevelOnScreen();
    return level ? level->Id() : -1;
}

// Asking for the level already on screen does nothing, and so does -1 while no level is up, since
// `LevelID` returns -1 then. Otherwise the storage is searched in order, empty entries are skipped
// and the first match is built. An unknown id falls through without effect.
void DebugOptions::SetLevelID(int id) {
    if (id == LevelID()) return;
    for (const Ref<Core::LevelSystem::LevelData>& data : Core::LevelSystem::LevelDataStorage::Instance().LevelDatas()) {
        if (!data || data->Id() != id) continue;
        if (GameManager* game = GameManager::InstanceIfExist()) game->CreateTargetLevel(*data);
        return;
    }
}

// Translates the map size in texels into the choice index; `SetShadowResolution` goes the other
// way. A size that matches none of the four settings is still shown as one of them, and is not
// altered by being read.
int DebugOptions::ShadowResolution() const {
    return Managers::QualityController::ShadowResolutionOf(EngineShadows().resolution);
}

void DebugOptions::SetShadowResolution(int resolution) {
    EngineShadows().resolution = Managers::QualityController::ShadowResolutionTexels(resolution);
}

int DebugOptions::ShadowDistance() const {
    return RoundToInt(EngineShadows().distance);
}

void DebugOptions::SetShadowDistance(int metres) {
    EngineShadows().distance = static_cast<float>(metres);
}

// The wallet is credited before the interface is looked for, so the money arrives even when there
// is no counter to animate. `counter` is used only after `TryGetCurrencyCounter` has reported
// success.
void DebugOptions::AddMoney() {
    CurrencySystem::CurrencyData::Instance().Increase(CurrencyType::Default, AddMoneyAmount);
    ScreenSystem::UiManager* ui = ScreenSystem::UiManager::InstanceIfExist();
    ScreenSystem::BaseCurrencyCounter* counter = nullptr;
    if (ui && ui->TryGetCurrencyCounter(CurrencyType::Default, counter)) counter->UpdateValue(0, MoneyCounterSeconds);
}

void DebugOptions::AddCoins() {
    CurrencySystem::CurrencyData::Instance().Increase(CurrencyType::Gears, AddCoinsAmount);
}

// The order matters: start amounts granted before the reset would be deleted with the other
// preferences, and the level is rebuilt last so that it is chosen from the fresh progress.
void DebugOptions::ResetPrefs() {
    Statistics::Reset();
    CurrencySystem::CurrencyManager::Instance().ApplyStartCurrency();
    CurrentLevel();
}

// The index is stored before the game manager is asked, because the level it builds is worked out
// from the saved progress. Index 5 becomes 4; index 0 gives max(-1, 0) = 0, so the first level is
// built again.
void DebugOptions::PrevLevel() {
    auto& levelIndex = Statistics::Instance().LevelIndex();
    levelIndex.Set(std::max(levelIndex.Get() - 1, 0));
    if (GameManager* game = GameManager::InstanceIfExist()) game->PrevMissionLevel();
}

void DebugOptions::CurrentLevel() {
    if (GameManager* game = GameManager::InstanceIfExist()) game->CreateCurrentMissionLevel();
}

void DebugOptions::NextLevel() {
    if (GameManager* game = GameManager::InstanceIfExist()) game->CompleteMissionLevel();
}

// Walks from the level to its vehicle, the vehicle's current variant and the dashboard controller
// on that variant. A gap at any step leaves a null that the later steps pass on, so one test at
// the end covers them all.
void DebugOptions::SwitchDashboard() {
    const PlayingLevel* level = LevelOnScreen();
    const Game::Vehicle::VehicleInfo* vehicle = level ? level->PlayerVehicle() : nullptr;
    const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
    Game::Input::BaseVehicleDashboard* dashboard = dashboards ? dashboards->CurrentDashboard().Get().Get() : nullptr;
    if (!dashboard) return;
    // Flips the object's own active flag, so a second press undoes the first.
    dashboard->Host().SetActive(!dashboard->Host().IsActiveSelf());
}
