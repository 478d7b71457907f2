// The gearbox. Its ratio table runs from the reverse gears through neutral (0) to the forward gears; the automatic
// shift only ever picks reverse (-1), neutral (0) or first (1) from the vertical input and the signed forward speed.
// The vehicle controller passes the engine torque through it to the powered axles.
#pragma once

#include <vector>

template <class T>
class Fields;

namespace Draxel::VehiclePhysics {

class VehicleController;

class Transmission {
public:
    static void Describe(Fields<Transmission>& fields);

    std::vector<float> forwardGears{8, 5.5f, 4, 3, 2.2f, 1.7f, 1.3f};
    std::vector<float> reverseGears{-5};

    /// Negative: reverse, 0: neutral, positive: forward.
    int Gear() const;
    void SetGear(int gear);
    int ForwardGearCount() const;
    float GearRatio() const;
    const std::vector<float>& Gears() const { return _gears; }

    void Initialize(VehicleController& vc);
    void ReconstructGearList();
    void Update() { AutomaticShift(); }
    void AutomaticShift();
    /// `torque` is positive and already through the ratio; it goes to the powered axles evenly.
    void TorqueSplit(float torque);
    float TransmitTorque(float inputTorque) const;

private:
    int ClampGear(int gear) const;

    std::vector<float> _gears;
    int _gear = 0;
    VehicleController* _vc = nullptr;
};

}  // namespace Draxel::VehiclePhysics
