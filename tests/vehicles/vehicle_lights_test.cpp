// The lights that command buttons switch: the taxi's sign as it starts and on presses, a fire truck without a siren,
// and the commands each kind ignores or tells.
#include "engine/render/components/particle_system.h"
#include "support/log_recorder.h"
#include "vehicle_test.h"
#include "vehicles/machinery/siren_lights.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace {

using namespace Game::Vehicle;

// Each test builds its object inactive with Make, sets the fields it needs and then activates it,
// so the lights component starts with them already in place.
class VehicleLightsTest : public VehicleTest {
protected:
    /// An inactive object with two light effects, one lights list entry left empty, and the lights component.
    template <class T>
    T& Make(SceneObject*& object) {
        object = &GetWorld().CreateObject("Lights");
        object->SetActive(false);
        T& lights = *object->Add<T>();
        for (int i = 0; i < 2; ++i) {
            auto* effect = GetWorld().CreateObject("Lamp", object).Add<ParticleSystem>();
            // With self-start off, a playing lamp can only mean that the lights component switched
            // it on.
            effect->playOnStart = false;
            lights.lights.emplace_back(effect);
        }
        // Three entries go in and two must remain after activation. Lit dereferences each entry
        // unchecked, so call it only once the object has been active.
        lights.lights.emplace_back(nullptr);
        return lights;
    }
    // True only if every lamp plays; one dark lamp makes it false, and an empty list counts as
    // lit.
    static bool Lit(const VehicleLights& lights) {
        for (const Ref<ParticleSystem>& light : lights.lights) {
            if (!light->IsPlaying()) return false;
        }
        return true;
    }
};

TEST_F(VehicleLightsTest, ATaxiStartsAsItsDesignerSaysAndTellsUnknownCommands) {
    for (bool onAwake : {true, false}) {
        SCOPED_TRACE(onAwake);
        SceneObject* object = nullptr;
        Taxi& taxi = Make<Taxi>(object);
        taxi.enableLightsOnAwake = onAwake;
        object->SetActive(true);
        EXPECT_EQ(taxi.lights.size(), 2u) << "the empty entry is gone";
        EXPECT_EQ(taxi.AreLightsEnabled(), onAwake);
        EXPECT_EQ(Lit(taxi), onAwake);

        LogRecorder log;
        taxi.DriveVehicleDashboard_OnButtonClick("forklift_up");
        EXPECT_TRUE(log.Has(Log::Level::Warning, "Unknown command 'forklift_up'!"));
        EXPECT_EQ(taxi.AreLightsEnabled(), onAwake);
        // A press toggles, so a taxi that started lit must go dark and one that started dark must
        // light up.
        taxi.DriveVehicleDashboard_OnButtonClick("switch_lights");
        EXPECT_EQ(taxi.AreLightsEnabled(), !onAwake);
        EXPECT_EQ(Lit(taxi), !onAwake);
    }
}

TEST_F(VehicleLightsTest, AFireTruckWithoutASirenSwitchesItsLightsAloneAndIgnoresOtherCommandsQuietly) {
    SceneObject* object = nullptr;
    FireTruck& truck = Make<FireTruck>(object);
    object->SetActive(true);
    EXPECT_FALSE(truck.AreLightsEnabled());
    LogRecorder log;
    truck.DriveVehicleDashboard_OnButtonClick("forklift_up");
    EXPECT_FALSE(truck.AreLightsEnabled());
    truck.DriveVehicleDashboard_OnButtonClick("switch_lights");
    EXPECT_TRUE(truck.AreLightsEnabled());
    EXPECT_TRUE(Lit(truck));
    EXPECT_EQ(VehicleSoundSettings::Instance().SirenSource(), nullptr) << "no siren to play";
    truck.DriveVehicleDashboard_OnButtonClick("switch_lights");
    EXPECT_FALSE(truck.AreLightsEnabled());
    // Asks a lamp directly, because a false Lit could also mean that just one of the two went out.
    EXPECT_FALSE(truck.lights[0]->IsPlaying());
    // The recorder has listened since before the first command, so this covers the ignored one and
    // both presses. A failure prints all it recorded.
    EXPECT_EQ(log.Count(Log::Level::Warning) + log.Count(Log::Level::Error), 0) << log.All();
}

}  // namespace
