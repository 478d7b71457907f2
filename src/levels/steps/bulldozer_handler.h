// The bulldozer step: drive from the drive dashboard and push loose scrap out of the areas to clear and into the
// areas to fill. The step types and switches on each area, watches their states, and reports itself finished 0.6 s
// after a change in which every area to clear is Empty and every area to fill is Full. Outlines show which pieces
// still need pushing: with `showOutline` the pieces start outlined while there is filling to do, and entering an
// area to fill takes a piece's outline off, entering one to clear puts it on; leaving an area to fill puts it on
// again, and once every area to fill has enough, every piece is outlined for the rest. Goals that scrap cannot
// reach are told when the step is made. Finishing tears down once, also before the start or without a dashboard.
#pragma once

#include <vector>

#include "levels/scenario/base_scenario_handler.h"

namespace Game::Input {
class DriveVehicleDashboard;
}

namespace Game::Scrap {
class Scrap;
class ScrapContainer;
}  // namespace Game::Scrap

namespace Game::Vehicle {
class DriverVehicleController;
}

namespace Game::Scenario {

class BulldozerHandler final : public BaseScenarioHandler {
public:
    static void Describe(Fields<BulldozerHandler>& fields);

    /// s from the change that completes both goals to the step's finish.
    static constexpr float FinishDelay = 0.6f;

    using Containers = std::vector<Ref<Game::Scrap::ScrapContainer>>;

    Containers containersToClear;
    Containers containersToFill;
    /// The pieces whose outlines the step keeps.
    std::vector<Ref<Game::Scrap::Scrap>> scrapList;
    bool showOutline = false;

    HandlerType Type() const override { return HandlerType::Bulldozer; }
    Game::Input::DriveVehicleDashboard* Dashboard() const { return _dashboard.Get(); }

    void Initialize(Game::Vehicle::VehicleInfo* currentVehicle) override;
    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

    /// Each true for an empty list.
    bool AllToClearEmpty() const;
    bool AllToFillFull() const;
    bool AllAboveThreshold() const;

protected:
    void OnCreate() override;

private:
    void LogUnreachableGoals() const;
    void Prepare(Game::Scrap::ScrapContainer& container, bool toClear);
    void CheckConditions();
    void ScrapEntered(Game::Scrap::ScrapContainer& container, Game::Scrap::Scrap& piece);
    void ScrapLeft(Game::Scrap::ScrapContainer& container, Game::Scrap::Scrap& piece);
    void SwitchAllOutlines(bool value);

    Ref<Game::Vehicle::DriverVehicleController> _driverVehicleController;
    Ref<Game::Input::DriveVehicleDashboard> _dashboard;
    std::vector<Subscription> _watches;
    bool _finishing = false;
};

}  // namespace Game::Scenario
