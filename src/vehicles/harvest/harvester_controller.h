// The combine harvester's work mode. When its step starts it lowers the header (its prepare timeline), switches the
// header's cutter on once it is down, starts the harvester's cargo logic, and calls back `additionalDelay` seconds
// after the header is down. While the player holds the steering wheel, the reaper turns (its timeline forward; back
// when let go). Each growth of the harvested share plays the cutting effect, which stops `cutCornTime` seconds after
// the last, and passes the share on to the cargo logic. Finishing finishes the cargo logic, passing the callback on,
// stops the effect and the cutter, and raises the header and stops the reaper; it bears coming twice, or before the
// start, when only the cargo logic is told.
#pragma once

#include "vehicles/modes/base_vehicle_controller.h"

class MaskBrush;
class ParticleSystem;

namespace Veltweens {
class VeltweenAnimation;
}

namespace Game::Harvester {
class HarvesterLogicHandler;
}

namespace Game::Vehicle {

class HarvesterController final : public BaseVehicleController {
public:
    static void Describe(Fields<HarvesterController>& fields);

    Ref<Game::Harvester::HarvesterLogicHandler> harvesterHandler;
    Ref<Veltweens::VeltweenAnimation> harvesterPrepareAnimation;  // lowers the header
    Ref<Veltweens::VeltweenAnimation> harvesterReaperAnimation;   // turns the reaper
    Ref<ParticleSystem> cutCornFX;                                // may be empty
    Ref<MaskBrush> cutter;      // the header's cutting bar; paints the field only while the header is down
    float additionalDelay = 0;  // s after the header is down
    float cutCornTime = 0.6f;   // s the effect lasts after the last growth

    VehicleControllerType ControllerType() const override { return VehicleControllerType::HarvesterController; }
    void PreInitialize(Game::Vehicle::VehicleVariant&) override {}
    void Started(Callback callback) override;
    void Finished(bool success, Callback callback) override;

    /// The drive dashboard's wheel: pressed (true) or let go (false).
    void ChangeReaperState(bool on);
    /// The harvested share, 0 to 1.
    void CollectCorn(float percent);

    bool IsCutting() const { return _cutting; }

private:
    Subscription _cutCornDisposable;
    Subscription _headerDown;
    bool _started = false;
    bool _cutting = false;
};

}  // namespace Game::Vehicle
