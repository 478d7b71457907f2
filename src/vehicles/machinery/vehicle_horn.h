// A vehicle's horn, sounded from the "horn" command button on its skin's drive dashboard: the horn's loop fades in
// as the button goes down and out as it comes up. It also stops when the dashboard is finished or replaced, since a
// button that stops answering while held raises no release. The loop plays through the vehicle sound settings'
// horn, one for all vehicles.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Game::Vehicle {

class AudioInfoContainer;
class VehicleSoundSettings;
class VehicleVariant;

class VehicleHorn final : public Component {
public:
    static void Describe(Fields<VehicleHorn>& fields);

    static constexpr const char* HornCommand = "horn";

    Ref<VehicleVariant> vehicleVariant;
    /// The horn's loop; may be empty, and then the button is silent.
    Ref<AudioInfoContainer> hornContainer;

    bool IsSounding() const { return _isSounding; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartHorn();
    void StopHorn();

    bool _isSounding = false;
    Ref<VehicleSoundSettings> _soundSettings;
    Subscription _dashboard;
    Subscription _dashboardChange;
};

}  // namespace Game::Vehicle
