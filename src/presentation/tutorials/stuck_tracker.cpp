/*
 * Detects a vehicle that hardly moves while its wheel is held, through three nested subscriptions:
 * the vehicle's current dashboard, the press of that dashboard's wheel, and a timer that samples
 * the position. A change at an outer level cancels the inner ones first, so steps of one vehicle
 * or hold are not mixed with the next. Sample keeps a running sum over a sliding window of steps
 * and asks the tutorial manager for a lesson when that sum is small enough.
 */
#include "presentation/tutorials/stuck_tracker.h"

#include <cmath>

#include "cockpit/dashboards/dashboard_controller.h"
#include "cockpit/dashboards/dashboard_steering.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "engine/content/fields.h"
#include "engine/storage/json.h"
#include "presentation/tutorials/dashboard_tutorial.h"
#include "presentation/tutorials/tutorial_manager.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/physics/remote_record.h"

namespace Game::StuckTrackerSystem {

void StuckTrackerData::Describe(Fields<StuckTrackerData>& fields) {
    fields.Optional("levelCountToShow", &StuckTrackerData::levelCountToShow);
    fields.Optional("travelDistance", &StuckTrackerData::travelDistance);
    fields.Optional("travelTime", &StuckTrackerData::travelTime);
    fields.Optional("trackInterval", &StuckTrackerData::trackInterval);
    fields.Optional("callsPerLevel", &StuckTrackerData::callsPerLevel);
    fields.Optional("tutorialType", &StuckTrackerData::tutorialType);
}

void StuckTrackerSettings::Describe(Fields<StuckTrackerSettings>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("stuckTrackerData", &StuckTrackerSettings::stuckTrackerData);
    fields.Optional("dataJson", &StuckTrackerSettings::dataJson);
}

void StuckTrackerSettings::DeserializeData(std::string_view json) {
    if (std::optional<StuckTrackerData> record = Draxel::VehiclePhysics::ReadRemoteRecord<StuckTrackerData>(json))
        stuckTrackerData = *record;
}

void StuckTrackerSettings::SerializeData() {
    dataJson = Json::Write(WriteRecord(stuckTrackerData, DataForm::Engine));
}

void StuckTracker::Describe(Fields<StuckTracker>& fields) {
    fields.Inherit<Component>();
}

// Counts the steps Sample needs before its first verdict: one more than it sums, with a part
// interval rounded up. A time of 2 s at 0.5 s gives 4 + 1 = 5, so 4 steps are summed; 1 s at 0.4 s
// gives 2 + 1 + 1 = 4, so 3 steps, or 1.2 s, are.
int StuckTracker::WindowSize(float travelTime, float trackInterval) {
    if (trackInterval <= 0) return 1;
    int size = static_cast<int>(travelTime / trackInterval) + 1;
    if (std::fmod(travelTime, trackInterval) > 0) ++size;
    return size;
}

void StuckTracker::OnCreate() {
    // The record is copied together with the window size that belongs to it; settings replaced
    // later do not reach a tracker already created.
    _data = StuckTrackerSettings::Instance().Data();
    _trackedPositionsAmount = WindowSize(_data.travelTime, _data.trackInterval);
}

bool StuckTracker::MayPlay() const {
    // Without an interval there is nothing to sample: the tracker is off.
    if (_data.trackInterval <= 0) return false;
    return _data.callsPerLevel < 0 || _tutorialPlayedCount < _data.callsPerLevel;
}

void StuckTracker::SetVehicle(Game::Vehicle::VehicleInfo* vehicle) {
    Release();
    _vehicleInfo = vehicle;
    Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    auto* dashboards = skin ? skin->Host().Find<Game::Input::DashboardController>() : nullptr;
    if (!dashboards) return;
    _dashboardDisposable =
        Observe(dashboards->CurrentDashboard(),
                [this](const Ref<Game::Input::BaseVehicleDashboard>& dashboard) { OnDashboard(dashboard.Get()); });
}

void StuckTracker::Release() {
    _vehicleInfo = nullptr;
    StopTracking();
    _dashboardDisposable.Cancel();
}

void StuckTracker::OnDashboard(Game::Input::BaseVehicleDashboard* dashboard) {
    // The old wheel's subscription goes first, since a dashboard without a driver's wheel returns
    // below and must leave nothing running.
    StopTracking();
    auto* drive = dynamic_cast<Game::Input::DriveVehicleDashboard*>(dashboard);
    Game::Input::DashboardSteering* wheel = drive ? drive->DriverSteering() : nullptr;
    if (!wheel || !MayPlay()) return;
    _inputDisposable = Observe(wheel->IsPressed(), [this](bool held) { held ? StartSampling() : StopSampling(); });
}

void StuckTracker::StopTracking() {
    StopSampling();
    _inputDisposable.Cancel();
}

void StuckTracker::StopSampling() {
    _trackingDisposable.Cancel();
    _distances.clear();
    _traveledDistance = 0;
}

Vec3 StuckTracker::VehiclePosition() const {
    const Game::Vehicle::VehicleInfo* vehicle = _vehicleInfo.Get();
    const Game::Vehicle::VehicleVariant* skin = vehicle ? vehicle->CurrentVehicleVariant() : nullptr;
    // Without a skin the last position stands in, so the step measures 0 and counts as standing
    // still.
    return skin ? skin->Host().Position() : _lastPosition;
}

void StuckTracker::StartSampling() {
    if (!MayPlay()) return;
    _lastPosition = VehiclePosition();
    _traveledDistance = 0;
    _trackingDisposable = Every(_data.trackInterval, [this] { Sample(); });
}

void StuckTracker::Sample() {
    if (_isBlocked) return;
    const Vec3 position = VehiclePosition();
    const float step = glm::distance(_lastPosition, position);
    _distances.push_back(step);
    _lastPosition = position;
    _traveledDistance += step;
    if (static_cast<int>(_distances.size()) < _trackedPositionsAmount) return;
    // The sum spans one step too many here, so the oldest leaves. With a window of 5 and a
    // travelDistance of 1, steps of 0.4, 0.3, 0.2, 0.2 and 0.1 add up to 1.2; dropping 0.4 leaves
    // 0.8, which is stuck. Had it been more than 1, the four steps would stay and the next sample
    // would be judged again.
    _traveledDistance -= _distances.front();
    _distances.pop_front();
    if (_traveledDistance > _data.travelDistance) return;
    _traveledDistance = 0;
    _distances.clear();
    // A lesson already on the dashboard keeps it; the player is being shown something.
    if (TutorialSystem::DashboardTutorialBase::IsWidgetTutorialRunning(GetWorld())) return;
    // A call is counted when a tutorial was really made; a kind without a template uses up none.
    if (TutorialSystem::TutorialManager::Instance().TryStartTutorial(_data.tutorialType, Host()))
        ++_tutorialPlayedCount;
}

void StuckTracker::OnDestroy() {
    _trackingDisposable.Cancel();
    _inputDisposable.Cancel();
    _dashboardDisposable.Cancel();
}

}  // namespace Game::StuckTrackerSystem
