#include "vehicles/vehicle_types.h"

#include "engine/content/type_registry.h"
#include "vehicles/machinery/dump_truck.h"
#include "vehicles/machinery/siren_lights.h"
#include "vehicles/machinery/trailer_handler.h"
#include "vehicles/machinery/vehicle_horn.h"
#include "vehicles/model/change_skin_helper.h"
#include "vehicles/model/collision_handlers.h"
#include "vehicles/model/damage_object.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/model/parking_bounds.h"
#include "vehicles/model/physical_object.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_markers.h"
#include "vehicles/model/vehicle_type.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/auto_create_coupling.h"
#include "vehicles/modes/base_vehicle_controller.h"
#include "vehicles/modes/coupling_vehicle_controller.h"
#include "vehicles/modes/driver.h"
#include "vehicles/modes/driver_vehicle_controller.h"
#include "vehicles/modes/parking_vehicle_controller.h"
#include "vehicles/physics/center_of_mass.h"
#include "vehicles/physics/collision_tracker.h"
#include "vehicles/physics/deactivate_vehicle_at_distance.h"
#include "vehicles/physics/downforce.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/trailer_stand.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/physics/wheel_controller.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace {

using namespace Draxel::VehiclePhysics;
using namespace Game::Vehicle;

void RegisterPhysicsKit(TypeRegistry& types) {
    types.AddEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                           {"Acceleration", ForceMode::Acceleration},
                                           {"Impulse", ForceMode::Impulse},
                                           {"VelocityChange", ForceMode::VelocityChange}});
    types.AddRecord<WheelData>("WheelData");
    types.AddRecord<BrakesData>("BrakesData");
    types.AddRecord<SteeringData>("SteeringData");
    types.AddRecord<LayerCollision>("LayerCollision");
    types.AddAsset<GlobalVehicleSettings>("GlobalVehicleSettings");

    using Preset = FrictionPreset::FrictionPresetEnum;
    types.AddEnum<Preset>("FrictionPresetEnum", {{"TarmacDry", Preset::TarmacDry},
                                                 {"TarmacWet", Preset::TarmacWet},
                                                 {"Gravel", Preset::Gravel},
                                                 {"Grass", Preset::Grass},
                                                 {"Sand", Preset::Sand},
                                                 {"Snow", Preset::Snow},
                                                 {"Ice", Preset::Ice},
                                                 {"Generic", Preset::Generic},
                                                 {"Tracks", Preset::Tracks},
                                                 {"Arcade", Preset::Arcade}});
    using Side = WheelController::Side;
    types.AddEnum<Side>("WheelSide",
                        {{"Left", Side::Left}, {"Right", Side::Right}, {"Center", Side::Center}, {"Auto", Side::Auto}});
    types.AddRecord<WheelController::Wheel>("WheelControllerWheel");
    types.AddRecord<WheelController::Spring>("Spring");
    types.AddRecord<WheelController::Damper>("Damper");
    types.AddComponent<WheelController>("WheelController");

    types.AddRecord<Engine>("Engine");
    types.AddRecord<Transmission>("Transmission");
    types.AddRecord<Wheel>("Wheel");
    types.AddRecord<Axle::Geometry>("AxleGeometry");
    types.AddRecord<Axle>("Axle");
    types.AddRecord<Brakes>("Brakes");
    types.AddRecord<Steering>("Steering");
    using InputState = Draxel::VehiclePhysics::TrailerHandler::TrailerInputState;
    types.AddEnum<InputState>("TrailerInputState", {{"None", InputState::None},
                                                    {"OnlyRotate", InputState::OnlyRotate},
                                                    {"RotateWithBreak", InputState::RotateWithBreak},
                                                    {"RotateWithHandbrake", InputState::RotateWithHandbrake},
                                                    {"AllEnable", InputState::AllEnable}});
    using Attachment = Draxel::VehiclePhysics::TrailerHandler::AttachmentMode;
    types.AddEnum<Attachment>(
        "AttachmentMode",
        {{"None", Attachment::None}, {"Forward", Attachment::Forward}, {"Backwards", Attachment::Backwards}});
    // The name "TrailerHandler" is the trailer's coupling effects' in designer data.
    types.AddRecord<Draxel::VehiclePhysics::TrailerHandler>("TrailerLink");
    using StandState = TrailerStand::State;
    types.AddEnum<StandState>(
        "TrailerStandState",
        {{"None", StandState::None}, {"Activated", StandState::Activated}, {"Deactivated", StandState::Deactivated}});
    types.AddComponent<TrailerStand>("TrailerStand");
    types.AddComponent<VehicleController>("VehicleController");
    types.AddComponent<CollisionTracker>("CollisionTracker");
    types.AddComponent<CenterOfMass>("CenterOfMass");
    types.AddRecord<Downforce::DownforcePoint>("DownforcePoint");
    types.AddComponent<Downforce>("Downforce");
    types.AddComponent<DeactivateVehicleAtDistance>("DeactivateVehicleAtDistance");
}

void RegisterDamage(TypeRegistry& types) {
    types.AddAsset<DamageSettings>("DamageSettings");
    types.AddComponent<DamageObject>("DamageObject");
    types.AddComponent<PhysicalObject>("PhysicalObject");
    types.AddComponent<CollisionHandler>("CollisionHandler");
    types.AddComponent<DestroyWithEffectHandler>("DestroyWithEffectHandler");
    types.AddRecord<SpawnHandler::ObjectInfo>("SpawnObjectInfo");
    types.AddComponent<SpawnHandler>("SpawnHandler");
    types.AddRecord<SwitchObjectHandler::ObjectInfo>("SwitchObjectInfo");
    types.AddComponent<SwitchObjectHandler>("SwitchObjectHandler");
    types.AddComponent<DelayedDestroy>("DelayedDestroy");
}

void RegisterModel(TypeRegistry& types) {
    types.AddEnum<VehicleType>("VehicleType", {{"None", VehicleType::None},
                                               {"EuroTruck", VehicleType::EuroTruck},
                                               {"EuroTruckWithTrailer", VehicleType::EuroTruckWithTrailer},
                                               {"Tractor", VehicleType::Tractor},
                                               {"TractorWithTrailer", VehicleType::TractorWithTrailer},
                                               {"TowTruck", VehicleType::TowTruck},
                                               {"FireTruck", VehicleType::FireTruck},
                                               {"Crawler", VehicleType::Crawler},
                                               {"SmallFarmCrane", VehicleType::SmallFarmCrane},
                                               {"TruckCrane", VehicleType::TruckCrane},
                                               {"LogTruck", VehicleType::LogTruck},
                                               {"LogTrailer", VehicleType::LogTrailer},
                                               {"LogTruckWithTrailer", VehicleType::LogTruckWithTrailer},
                                               {"Trolleybus", VehicleType::Trolleybus},
                                               {"Pickup", VehicleType::Pickup},
                                               {"Buggy", VehicleType::Buggy},
                                               {"Car", VehicleType::Car},
                                               {"Taxi", VehicleType::Taxi},
                                               {"PoliceCar", VehicleType::PoliceCar},
                                               {"SchoolBus", VehicleType::SchoolBus},
                                               {"DumpTruck", VehicleType::DumpTruck},
                                               {"Forklift", VehicleType::Forklift},
                                               {"LawnMower", VehicleType::LawnMower},
                                               {"BallCrane", VehicleType::BallCrane},
                                               {"Bulldozer", VehicleType::Bulldozer},
                                               {"AmericanTruck", VehicleType::AmericanTruck},
                                               {"OldTractor", VehicleType::OldTractor},
                                               {"Ladder", VehicleType::Ladder},
                                               {"BaggageCar", VehicleType::BaggageCar},
                                               {"CityBus", VehicleType::CityBus},
                                               {"Airplane", VehicleType::Airplane},
                                               {"CarCrane", VehicleType::CarCrane},
                                               {"PickupRigidHitch", VehicleType::PickupRigidHitch},
                                               {"Jeep", VehicleType::Jeep},
                                               {"BusinessAirplane", VehicleType::BusinessAirplane},
                                               {"SportCarFerrari", VehicleType::SportCarFerrari},
                                               {"SportCarLamborghini", VehicleType::SportCarLamborghini},
                                               {"SportCarPorsche", VehicleType::SportCarPorsche},
                                               {"CartTrain", VehicleType::CartTrain}});
    using Skin = VehicleVariantType;
    types.AddEnum<Skin>("VehicleVariantType", {{"Default", Skin::Default},
                                               {"PoliceFuture", Skin::PoliceFuture},
                                               {"PoliceAmericanOld", Skin::PoliceAmericanOld},
                                               {"PoliceJeep", Skin::PoliceJeep},
                                               {"FireTruckFuture", Skin::FireTruckFuture},
                                               {"FireTruckOld", Skin::FireTruckOld},
                                               {"TaxiFuture", Skin::TaxiFuture},
                                               {"TaxiLondonOld", Skin::TaxiLondonOld},
                                               {"TaxiPeugeot", Skin::TaxiPeugeot},
                                               {"EuroTruckZombie", Skin::EuroTruckZombie},
                                               {"EuroTruckFuture", Skin::EuroTruckFuture},
                                               {"EuroTruckBlueRed", Skin::EuroTruckBlueRed},
                                               {"PickupFuture", Skin::PickupFuture},
                                               {"PickupOld", Skin::PickupOld},
                                               {"CityBusFuture", Skin::CityBusFuture},
                                               {"CityBusLondon", Skin::CityBusLondon},
                                               {"TowTruckFuture", Skin::TowTruckFuture},
                                               {"TowTruckOld", Skin::TowTruckOld},
                                               {"TowTruckZombie", Skin::TowTruckZombie},
                                               {"TractorOld", Skin::TractorOld},
                                               {"TractorFuture", Skin::TractorFuture},
                                               {"JeepFuture", Skin::JeepFuture},
                                               {"JeepGelik", Skin::JeepGelik}});
    types.AddComponent<VehicleVariant>("VehicleVariant");
    types.AddComponent<ChangeSkinHelper>("ChangeSkinHelper");
    types.AddRecord<TractorChangeSkinHelper::SkinInfo>("TractorSkinInfo");
    types.AddComponent<TractorChangeSkinHelper>("TractorChangeSkinHelper");
    types.AddComponent<VehicleInfo>("VehicleInfo");
    types.AddComponent<DelayedFreeze>("DelayedFreeze");
    types.AddComponent<UnlockVehicleHandler>("UnlockVehicleHandler");
    types.AddComponent<VehiclePathFollower>("VehiclePathFollower");
}

void RegisterModes(TypeRegistry& types) {
    types.AddComponent<BaseVehicleController>("BaseVehicleController");
    types.AddComponent<BaseInputVehicleController>("BaseInputVehicleController");
    types.AddRecord<Driver::Engine>("DriverEngine");
    types.AddComponent<Driver>("Driver");
    types.AddComponent<DriverVehicleController>("DriverVehicleController");
    types.AddComponent<ParkingBounds>("ParkingBounds");
    types.AddComponent<ParkingVehicleController>("ParkingVehicleController");
    types.AddComponent<CouplingVehicleController>("CouplingVehicleController");
    types.AddComponent<AutoCreateCoupling>("AutoCreateCoupling");
    types.AddComponent<Game::Vehicle::TrailerHandler>("TrailerHandler");
}

void RegisterMachinery(TypeRegistry& types) {
    types.AddComponent<DumpTruck>("DumpTruck");
    types.AddComponent<VehicleLights>("VehicleLights");
    types.AddComponent<SirenLights>("SirenLights");
    types.AddComponent<FireTruck>("FireTruck");
    types.AddComponent<PoliceCar>("PoliceCar");
    types.AddComponent<Taxi>("Taxi");
    types.AddComponent<VehicleHorn>("VehicleHorn");
}

void RegisterSound(TypeRegistry& types) {
    using Sound = VehicleSoundSettings::SoundType;
    types.AddEnum<Sound>("SoundType", {{"None", Sound::None},
                                       {"Car", Sound::Car},
                                       {"Tractor", Sound::Tractor},
                                       {"Truck", Sound::Truck},
                                       {"Airplane", Sound::Airplane},
                                       {"SportCar", Sound::SportCar},
                                       {"Default", Sound::Default}});
    types.AddRecord<VehicleSoundSettings::AudioInfo>("AudioInfo");
    types.AddRecord<VehicleSoundSettings::SoundInfo>("SoundInfo");
    types.AddAsset<VehicleSoundSettings>("VehicleSoundSettings");
    types.AddComponent<AudioInfoContainer>("AudioInfoContainer");
}

}  // namespace

void RegisterVehicleTypes(TypeRegistry& types) {
    RegisterPhysicsKit(types);
    RegisterDamage(types);
    RegisterSound(types);
    RegisterModes(types);
    RegisterMachinery(types);
    RegisterModel(types);
}
