// A step that a machine runs inside the level's own step: the car carrier makes a parking step from its template for
// each car that drives onto or off its decks. The machine sees only this face of it, so that a vehicle never reaches
// into a level's insides; the step it belongs to is the level's, which builds the template.
#pragma once

namespace Game::Vehicle {
class VehicleInfo;
}

namespace Game::Services {

class NestedStep {
public:
    /// Binds the step to the vehicle that does its job.
    virtual void PrepareNested(Game::Vehicle::VehicleInfo& vehicle) = 0;
    virtual void StartNested() = 0;
    /// Winds the step down; a second call does nothing more.
    virtual void FinishNested(bool success) = 0;
    /// The job is done.
    virtual bool NestedFinished() const = 0;

protected:
    ~NestedStep() = default;
};

}  // namespace Game::Services
