// Help for a player who holds the wheel and gets nowhere (against a wall, or with the lever the wrong way). While
// the current drive dashboard's wheel is held, the tracker samples the vehicle's position every `trackInterval`
// seconds of game time; once the distance covered over the last `travelTime` seconds is at most `travelDistance`, it
// starts the configured tutorial, at most `callsPerLevel` times a level (negative: no limit), and then starts
// measuring afresh. A level adds one to its root and hands it each step's vehicle in the first `levelCountToShow`
// levels. The record's defaults switch it off; content/settings/stuck_tracker_settings ships one that works, and the
// remote configuration may replace it. A sampling interval of 0 or less switches it off too.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/kit/asset_singleton.h"
#include "presentation/tutorials/tutorial_type.h"

namespace Game::Input {
class BaseVehicleDashboard;
class DashboardSteering;
}  // namespace Game::Input
namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::StuckTrackerSystem {

struct StuckTrackerData {
    static void Describe(Fields<StuckTrackerData>& fields);

    /// It follows a vehicle while the 0-based level index is below this.
    int levelCountToShow = 20;
    float travelDistance = 0;  // m; a window that covered no more is stuck
    float travelTime = 0;      // s, the window
    float trackInterval = 0;   // s between samples
    /// Tutorials a level at most; negative: no limit.
    int callsPerLevel = 0;
    TutorialSystem::TutorialType tutorialType = TutorialSystem::TutorialType::None;
};

class StuckTrackerSettings final : public AssetSingleton<StuckTrackerSettings> {
public:
    static void Describe(Fields<StuckTrackerSettings>& fields);

    StuckTrackerData stuckTrackerData;
    /// The designers' copy of the record.
    std::string dataJson;

    StuckTrackerData& Data() { return stuckTrackerData; }
    const StuckTrackerData& Data() const { return stuckTrackerData; }

    /// A blank or unreadable text changes nothing.
    void DeserializeData(std::string_view json);
    void DeserializeData() { DeserializeData(dataJson); }
    void SerializeData();
};

class StuckTracker final : public Component {
public:
    static void Describe(Fields<StuckTracker>& fields);

    /// Samples in a window: the intervals summed are one fewer.
    static int WindowSize(float travelTime, float trackInterval);

    /// Follows the vehicle's current dashboard, instead of the one before.
    void SetVehicle(Game::Vehicle::VehicleInfo* vehicle);
    void Release();

    /// While set, samples are skipped.
    bool IsBlocked() const { return _isBlocked; }
    void SetIsBlocked(bool blocked) { _isBlocked = blocked; }
    int TutorialPlayedCount() const { return _tutorialPlayedCount; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool MayPlay() const;
    void OnDashboard(Game::Input::BaseVehicleDashboard* dashboard);
    void StartSampling();
    void StopSampling();
    void StopTracking();
    void Sample();
    Vec3 VehiclePosition() const;

    StuckTrackerData _data;
    Ref<Game::Vehicle::VehicleInfo> _vehicleInfo;
    std::deque<float> _distances;
    Vec3 _lastPosition{0};
    float _traveledDistance = 0;
    int _tutorialPlayedCount = 0;
    int _trackedPositionsAmount = 1;
    Subscription _trackingDisposable;
    Subscription _inputDisposable;
    Subscription _dashboardDisposable;
    bool _isBlocked = false;
};

}  // namespace Game::StuckTrackerSystem
