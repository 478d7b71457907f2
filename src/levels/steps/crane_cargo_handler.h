// What the crane steps share: lift cargo from source zones with a crane, steered from the crane dashboard, and set
// a number of items down in target zones. The step hands its zones to the crane's work mode, opens the sources while
// the hook is empty and the targets while it carries, counts the drops into targets, and when the drop that reaches
// the count lands it finishes the work mode and reports itself finished 0.3 s after the mode has wound down. The
// steps differ in which targets light up for a load and in how they close their zones at the end.
#pragma once

#include <vector>

#include "levels/scenario/base_scenario_handler.h"

class BaseVehicleController;

namespace Game::CargoSystem {
class CargoContainer;
class CargoItem;
}  // namespace Game::CargoSystem

namespace Game::Input {
class CraneVehicleDashboard;
}

namespace Game::Scenario {

class CraneCargoHandler : public BaseScenarioHandler {
public:
    static void Describe(Fields<CraneCargoHandler>& fields);

    /// s from the work mode's finish to the step's.
    static constexpr float FinishDelay = 0.3f;

    using Containers = std::vector<Ref<Game::CargoSystem::CargoContainer>>;

    /// Drops into targets that complete the step.
    int transferCargoCount = 1;

    void StartHandler() override;
    void FinishHandler(bool success, Callback callback) override;

    int LoadedCargoCount() const { return _loadedCargoCount; }
    /// Drops that complete the step: the count, or the items there are when the designer asked for more.
    int CargoToDeliver() const { return _cargoToDeliver; }
    Game::Input::CraneVehicleDashboard* Dashboard() const { return _joystickDashboard.Get(); }
    /// The zones the step takes from and drops into.
    virtual Containers Sources() const = 0;
    virtual Containers Targets() const = 0;

protected:
    using CargoEvent = Event<Game::CargoSystem::CargoItem&, Game::CargoSystem::CargoContainer*>;

    /// Every target's area and borders on and its zone shown.
    virtual void OpenTargets(const Game::CargoSystem::CargoItem& item);
    /// Every source finished and closed, every target closed.
    virtual void CloseContainers();
    /// After every drop into any zone, counted or not.
    virtual void Dropped(Game::CargoSystem::CargoItem&, Game::CargoSystem::CargoContainer&) {}

    /// Listens to the work mode's take and drop, creates and binds the crane dashboard. A missing mode is logged
    /// and leaves the step unable to go on, as designer data without a crane would.
    void Wire(BaseInputVehicleController* workMode, CargoEvent* onTake, CargoEvent* onDrop);
    bool IsTarget(const Game::CargoSystem::CargoContainer* container) const;

private:
    void RemoveCargoFromContainer(Game::CargoSystem::CargoItem& item, Game::CargoSystem::CargoContainer* container);
    void AddCargoToContainer(Game::CargoSystem::CargoItem& item, Game::CargoSystem::CargoContainer* container);
    void CloseTargets();
    int CountCargoToDeliver() const;

    int _loadedCargoCount = 0;
    Ref<BaseInputVehicleController> _workMode;
    CargoEvent* _onTake = nullptr;
    CargoEvent* _onDrop = nullptr;
    Ref<Game::Input::CraneVehicleDashboard> _joystickDashboard;
    int _cargoToDeliver = 0;
};

}  // namespace Game::Scenario
