// The dashboard's lessons, one class per kind. Nine teach one widget each (its renderers lifted over the veil, the
// bubble and hand at it, the other widgets off) and end as soon as the player has used it; the wheel is held for
// driving, turned for steering, let go for stopping, the lever tapped for shifting, a stick moved, a button pressed.
// Two are containers: they hold nothing themselves and start the widget lessons one after another along the job
// (the crane's stick, then its button once the hook stands right; the forklift's up button once a pallet can be
// taken, its down button at the slot). The Stop lesson slows the game almost to a standstill and lets it run again
// once the player has lifted the finger off the wheel and the bubble has been up for a moment.
#pragma once

#include "cockpit/dashboards/crane_vehicle_dashboard.h"
#include "cockpit/dashboards/drive_vehicle_dashboard.h"
#include "cockpit/dashboards/joystick_dashboard.h"
#include "engine/tween/tween.h"
#include "presentation/tutorials/dashboard_tutorial.h"

class ICraneController;

namespace Game::Input {
class BaseDashboardButton;
class DashboardSteering;
}  // namespace Game::Input
namespace Game::Vehicle {
class ForkliftVehicleController;
}

namespace TutorialSystem {

/// The drive dashboard's widgets, for its lessons.
class DriveTutorial : public DashboardTutorial<Game::Input::DriveVehicleDashboard> {
protected:
    /// Registers every widget but the one taught, so that the base switches them off.
    void RegisterAllBut(const Game::Input::BaseDashboardItem* taught);
    /// Lifts the finger off a held wheel, as if it had gone up, before the wheel is switched off.
    void ReleaseWheel();
    /// Highlights the widget and puts the bubble and hand at it.
    void PointAt(Game::Input::BaseDashboardItem& widget);
};

class DrivingTutorial final : public DriveTutorial {
public:
    static void Describe(Fields<DrivingTutorial>& fields);

protected:
    bool CanStart(Game::Vehicle::VehicleInfo&, Game::Input::BaseVehicleDashboard& dashboard) override;
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override { _press.Cancel(); }

private:
    Subscription _press;
};

class SteeringTutorial final : public DriveTutorial {
public:
    static void Describe(Fields<SteeringTutorial>& fields);
    /// A turn further than this share of full lock ends it.
    static constexpr float TurnThreshold = 0.1f;

protected:
    bool CanStart(Game::Vehicle::VehicleInfo&, Game::Input::BaseVehicleDashboard& dashboard) override;
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override { _check.Cancel(); }

private:
    Subscription _check;
};

class ShiftingTutorial final : public DriveTutorial {
public:
    static void Describe(Fields<ShiftingTutorial>& fields);

protected:
    bool CanStart(Game::Vehicle::VehicleInfo&, Game::Input::BaseVehicleDashboard& dashboard) override;
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override { _switch.Cancel(); }

private:
    Subscription _switch;
};

class StopTutorial final : public DriveTutorial {
public:
    static void Describe(Fields<StopTutorial>& fields);
    /// s of real time the lesson stays up at least.
    static constexpr float MinShowTime = 0.85f;
    static constexpr float SlowDownSeconds = 0.3f;  // of scaled time, so it slows down as it goes
    static constexpr float SpeedUpSeconds = 0.1f;   // of real time

protected:
    bool CanStart(Game::Vehicle::VehicleInfo&, Game::Input::BaseVehicleDashboard& dashboard) override;
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override;
    void OnDestroy() override;

private:
    void TweenTimeScale(float to, float seconds, bool unscaled);
    void TryFinish();

    Subscription _release;
    Subscription _minTime;
    TweenHandle _timeTween;
    bool _released = false;
    bool _shownLongEnough = false;
};

class JoystickTutorial final : public DashboardTutorial<Game::Input::JoystickDashboard> {
public:
    static void Describe(Fields<JoystickTutorial>& fields);

protected:
    bool CanStart(Game::Vehicle::VehicleInfo&, Game::Input::BaseVehicleDashboard& dashboard) override;
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override { _check.Cancel(); }

private:
    Subscription _check;
};

class CraneJoystickTutorial final : public DashboardTutorial<Game::Input::CraneVehicleDashboard> {
public:
    static void Describe(Fields<CraneJoystickTutorial>& fields);

protected:
    bool CanStart(Game::Vehicle::VehicleInfo&, Game::Input::BaseVehicleDashboard& dashboard) override;
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override { _check.Cancel(); }

private:
    Subscription _check;
};

class CraneButtonTutorial final : public DashboardTutorial<Game::Input::CraneVehicleDashboard> {
public:
    static void Describe(Fields<CraneButtonTutorial>& fields);

    /// The text while the hook carries a load over where it may go down, and while it is empty over a load.
    std::string downKey;
    std::string upKey;

    /// The key for the crane's prepared state; empty for the tutorial's own.
    std::string BubbleKey() const;

protected:
    bool CanStart(Game::Vehicle::VehicleInfo&, Game::Input::BaseVehicleDashboard& dashboard) override;
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override { _down.Cancel(); }

private:
    Subscription _down;
};

class CraneDashboardTutorial final : public DashboardTutorial<Game::Input::CraneVehicleDashboard> {
public:
    static void Describe(Fields<CraneDashboardTutorial>& fields);

protected:
    bool CanStart(Game::Vehicle::VehicleInfo& vehicle, Game::Input::BaseVehicleDashboard&) override;
    bool TeachesWidget() const override { return false; }
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override { _correct.Cancel(); }

private:
    ICraneController* Crane() const;
    Subscription _correct;
};

/// The forklift's up and down buttons.
class ForkliftButtonTutorial : public DriveTutorial {
protected:
    virtual const char* Command() const = 0;
    Game::Input::BaseDashboardButton* Button() const;
    bool CanStart(Game::Vehicle::VehicleInfo& vehicle, Game::Input::BaseVehicleDashboard& dashboard) override;
    /// Points at the button, switches the rest off and waits for the press.
    void StartOnButton();
    virtual void Pressed() { FinishTutorial(); }
    void FinishTutorialInternal() override { _down.Cancel(); }

    Subscription _down;
};

class ForkliftButtonUpTutorial final : public ForkliftButtonTutorial {
public:
    static void Describe(Fields<ForkliftButtonUpTutorial>& fields);

protected:
    const char* Command() const override { return "forklift_up"; }
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override;
};

class ForkliftButtonDownTutorial final : public ForkliftButtonTutorial {
public:
    static void Describe(Fields<ForkliftButtonDownTutorial>& fields);

protected:
    const char* Command() const override { return "forklift_down"; }
    void StartTutorialInternal() override { StartOnButton(); }
};

class ForkliftDashboardTutorial final : public DashboardTutorial<Game::Input::DriveVehicleDashboard> {
public:
    static void Describe(Fields<ForkliftDashboardTutorial>& fields);

protected:
    bool CanStart(Game::Vehicle::VehicleInfo& vehicle, Game::Input::BaseVehicleDashboard&) override;
    bool TeachesWidget() const override { return false; }
    void StartTutorialInternal() override;
    void FinishTutorialInternal() override;

private:
    Game::Vehicle::ForkliftVehicleController* Forklift() const;
    void SetFrozen(bool frozen);

    Subscription _watch;
    bool _frozen = false;
};

}  // namespace TutorialSystem
