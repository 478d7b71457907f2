/*
 * Enters the vehicle code's types in the caller's type registry, each under the string that
 * designer data uses for it. One function per area makes the entries, and `RegisterVehicleTypes`
 * calls them one after another, passing the same registry on; nothing is stored here. An entry is
 * of one of four kinds: enum, record, component or asset. The strings are written out separately
 * from the C++ names, so renaming a class leaves its data name as it was, while changing a string
 * breaks the link to data that still holds the old one.
 */
#include "vehicles/vehicle_types.h"

#include "engine/content/type_registry.h"
#include "vehicles/cargo/cargo_container.h"
#include "vehicles/cargo/cargo_container_change_skin_helper.h"
#include "vehicles/cargo/cargo_holder.h"
#include "vehicles/cargo/cargo_item.h"
#include "vehicles/cargo/log_conveyor.h"
#include "vehicles/cargo/sorting_cargo_container.h"
#include "vehicles/carrier/transfer_car_controller.h"
#include "vehicles/carrier/transfer_car_point.h"
#include "vehicles/crane/car_crane_controller.h"
#include "vehicles/crane/crane_projector.h"
#include "vehicles/crane/crane_state.h"
#include "vehicles/crane/crane_support.h"
#include "vehicles/crane/crane_vehicle_controller.h"
#include "vehicles/crane/ik_crane_vehicle_controller.h"
#include "vehicles/crane/jaw_controller.h"
#include "vehicles/crane/projector_info.h"
#include "vehicles/fire/fire_controller.h"
#include "vehicles/fire/fire_effect_info.h"
#include "vehicles/fire/fire_place.h"
#include "vehicles/fire/water_gun.h"
#include "vehicles/fire/water_stream.h"
#include "vehicles/forklift/forklift_cargo.h"
#include "vehicles/forklift/forklift_cargo_container.h"
#include "vehicles/forklift/forklift_trigger.h"
#include "vehicles/forklift/forklift_vehicle_controller.h"
#include "vehicles/harvest/alongside_follower.h"
#include "vehicles/harvest/harvester_controller.h"
#include "vehicles/harvest/harvester_logic.h"
#include "vehicles/machinery/dump_truck.h"
#include "vehicles/machinery/siren_lights.h"
#include "vehicles/machinery/trailer_handler.h"
#include "vehicles/machinery/vehicle_horn.h"
#include "vehicles/model/change_skin_helper.h"
#include "vehicles/model/collision_handlers.h"
#include "vehicles/model/damage_object.h"
#include "vehicles/model/damage_settings.h"
#include "vehicles/model/level_border_collider.h"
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
#include "vehicles/passengers/cart_train_controller.h"
#include "vehicles/passengers/passenger_place.h"
#include "vehicles/passengers/passenger_vehicle_controllers.h"
#include "vehicles/passengers/passengers_container.h"
#include "vehicles/physics/center_of_mass.h"
#include "vehicles/physics/collision_tracker.h"
#include "vehicles/physics/deactivate_vehicle_at_distance.h"
#include "vehicles/physics/downforce.h"
#include "vehicles/physics/global_vehicle_settings.h"
#include "vehicles/physics/trailer_stand.h"
#include "vehicles/physics/vehicle_controller.h"
#include "vehicles/physics/wheel_controller.h"
#include "vehicles/scrap/scrap.h"
#include "vehicles/scrap/scrap_container.h"
#include "vehicles/sound/vehicle_sound_settings.h"
#include "vehicles/tow/rigid_hitch.h"
#include "vehicles/tow/rigid_hitch_vehicle_controller.h"
#include "vehicles/tow/tow_item.h"
#include "vehicles/tow/tow_truck_change_skin_helper.h"
#include "vehicles/tow/tow_truck_vehicle_controller.h"

namespace {

using namespace Draxel::VehiclePhysics;
using namespace Game::Vehicle;

// Names here are found through the two namespaces opened at the top, `Draxel::VehiclePhysics` and
// `Game::Vehicle`. A name that exists in both is ambiguous when used bare, which is why
// `TrailerHandler` is spelled out in full in this file.
void RegisterPhysicsKit(TypeRegistry& types) {
    types.AddEnum<ForceMode>("ForceMode");
    types.AddRecord<WheelData>("WheelData");
    types.AddRecord<BrakesData>("BrakesData");
    types.AddRecord<SteeringData>("SteeringData");
    types.AddRecord<LayerCollision>("LayerCollision");
    // An asset, not a component: it is loaded by its own path instead of sitting on a scene
    // object. `DamageSettings` and `VehicleSoundSettings` are the other two of this kind here.
    types.AddAsset<GlobalVehicleSettings>("GlobalVehicleSettings");

    using Preset = FrictionPreset::FrictionPresetEnum;
    // The alias only shortens the template argument; the string alone decides the data name, so
    // aliases can be renamed freely.
    types.AddEnum<Preset>("FrictionPresetEnum");
    using Side = WheelController::Side;
    // Nested types lose their enclosing class in the string, so a general name such as `Side` gets
    // a prefix that says whose side it is.
    types.AddEnum<Side>("WheelSide");
    // The prefix keeps this nested record apart from the free-standing `Wheel` registered below,
    // which takes the plain name "Wheel".
    types.AddRecord<WheelController::Wheel>("WheelControllerWheel");
    // "Spring" and "Damper" carry no prefix although they are nested in `WheelController`, so
    // these two general names are taken for the whole registry.
    types.AddRecord<WheelController::Spring>("Spring");
    types.AddRecord<WheelController::Damper>("Damper");
    types.AddComponent<WheelController>("WheelController");

    // The physics kit's engine holds the plain name; the `Engine` nested in `Driver` is entered as
    // "DriverEngine" in `RegisterModes`.
    types.AddRecord<Engine>("Engine");
    types.AddRecord<Transmission>("Transmission");
    types.AddRecord<Wheel>("Wheel");
    // The geometry nested in `Axle` has its own entry and does not come along with the entry for
    // `Axle`.
    types.AddRecord<Axle::Geometry>("AxleGeometry");
    types.AddRecord<Axle>("Axle");
    types.AddRecord<Brakes>("Brakes");
    types.AddRecord<Steering>("Steering");
    using InputState = Draxel::VehiclePhysics::TrailerHandler::TrailerInputState;
    types.AddEnum<InputState>("TrailerInputState");
    using Attachment = Draxel::VehiclePhysics::TrailerHandler::AttachmentMode;
    types.AddEnum<Attachment>("AttachmentMode");
    // The name "TrailerHandler" is the trailer's coupling effects' in designer data.
    types.AddRecord<Draxel::VehiclePhysics::TrailerHandler>("TrailerLink");
    using StandState = TrailerStand::State;
    // `State` by itself would be too general for a name shared by all areas, so the string adds
    // the owner: `TrailerStand::State` becomes "TrailerStandState".
    types.AddEnum<StandState>("TrailerStandState");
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
    // Written with its namespace because `Game::Props` is not among those opened for this file.
    types.AddComponent<Game::Props::LevelBorderCollider>("LevelBorderCollider");
    types.AddComponent<PhysicalObject>("PhysicalObject");
    types.AddComponent<CollisionHandler>("CollisionHandler");
    types.AddComponent<DestroyWithEffectHandler>("DestroyWithEffectHandler");
    // Two handlers each nest a record called `ObjectInfo`. Their strings, "SpawnObjectInfo" here
    // and "SwitchObjectInfo" below, are what tells them apart in data.
    types.AddRecord<SpawnHandler::ObjectInfo>("SpawnObjectInfo");
    types.AddComponent<SpawnHandler>("SpawnHandler");
    types.AddRecord<SwitchObjectHandler::ObjectInfo>("SwitchObjectInfo");
    types.AddComponent<SwitchObjectHandler>("SwitchObjectHandler");
    types.AddComponent<DelayedDestroy>("DelayedDestroy");
}

void RegisterModel(TypeRegistry& types) {
    types.AddEnum<VehicleType>("VehicleType");
    using Skin = VehicleVariantType;
    // The data name is still "VehicleVariantType"; `Skin` exists only inside this function.
    types.AddEnum<Skin>("VehicleVariantType");
    types.AddComponent<VehicleVariant>("VehicleVariant");
    types.AddComponent<ChangeSkinHelper>("ChangeSkinHelper");
    // `TowTruckChangeSkinHelper` nests a `SkinInfo` too, so both strings name their vehicle:
    // "TractorSkinInfo" here, "TowTruckSkinInfo" in `RegisterTowTruck`.
    types.AddRecord<TractorChangeSkinHelper::SkinInfo>("TractorSkinInfo");
    types.AddComponent<TractorChangeSkinHelper>("TractorChangeSkinHelper");
    types.AddComponent<VehicleInfo>("VehicleInfo");
    types.AddComponent<DelayedFreeze>("DelayedFreeze");
    types.AddComponent<UnlockVehicleHandler>("UnlockVehicleHandler");
    types.AddComponent<VehiclePathFollower>("VehiclePathFollower");
}

void RegisterModes(TypeRegistry& types) {
    // The bases are entered alongside the modes themselves. `TowTruckVehicleController`, for one,
    // extends `BaseInputVehicleController` but still needs an entry of its own.
    types.AddComponent<BaseVehicleController>("BaseVehicleController");
    types.AddComponent<BaseInputVehicleController>("BaseInputVehicleController");
    types.AddRecord<Driver::Engine>("DriverEngine");
    types.AddComponent<Driver>("Driver");
    types.AddComponent<DriverVehicleController>("DriverVehicleController");
    types.AddComponent<ParkingBounds>("ParkingBounds");
    types.AddComponent<ParkingVehicleController>("ParkingVehicleController");
    types.AddComponent<CouplingVehicleController>("CouplingVehicleController");
    types.AddComponent<AutoCreateCoupling>("AutoCreateCoupling");
    // The game's own class keeps the plain name, while the physics kit's class of the same name
    // goes in as "TrailerLink". Swapping the two strings would make existing data build the wrong
    // one, and as a component instead of a record.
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

void RegisterCrane(TypeRegistry& types) {
    // `Game::CraneSystem` is not opened in this function, so its types are written in full or
    // brought in one by one.
    types.AddEnum<Game::CraneSystem::ProjectorState>("ProjectorState");
    types.AddEnum<Game::CraneSystem::CraneControllerState>("CraneControllerState");
    // Lives in `Game::Vehicle`, unlike the other crane types here; the tow truck's mode uses it as
    // well, to tell whether its hook stands ready.
    types.AddEnum<Game::Vehicle::PreparedCraneState>("PreparedCraneState");
    types.AddComponent<Game::CraneSystem::ProjectorInfo>("ProjectorInfo");
    types.AddComponent<Game::CraneSystem::CraneProjector>("CraneProjector");
    using Game::CraneSystem::IKCraneVehicleController;
    types.AddComponent<Game::CraneSystem::JawController>("JawController");
    // A record nested in the controller entered just below; the two need separate entries.
    types.AddRecord<IKCraneVehicleController::CraneBone>("CraneBone");
    types.AddComponent<IKCraneVehicleController>("IKCraneVehicleController");
    types.AddComponent<Game::CraneSystem::CraneVehicleController>("CraneVehicleController");
}

// The using-directive ends with the function, so opening `Game::CraneSystem` here adds no names to
// the functions around it.
void RegisterCarCrane(TypeRegistry& types) {
    using namespace Game::CraneSystem;
    types.AddRecord<CraneSupport::TransformData>("CraneSupportTransformData");
    // The string merges the repeated word: `CraneSupport::SupportData` is "CraneSupportData", not
    // "CraneSupportSupportData". Joining class and member names mechanically would therefore not
    // give the right data name.
    types.AddRecord<CraneSupport::SupportData>("CraneSupportData");
    types.AddComponent<CraneSupport>("CraneSupport");
    types.AddComponent<CraneSupportController>("CraneSupportController");
    types.AddComponent<CarCraneController>("CarCraneController");
}

void RegisterSound(TypeRegistry& types) {
    using Sound = VehicleSoundSettings::SoundType;
    // "SoundType", "AudioInfo" and "SoundInfo" go in without the prefix of `VehicleSoundSettings`,
    // so another area with such a type has to pick a longer string.
    types.AddEnum<Sound>("SoundType");
    types.AddRecord<VehicleSoundSettings::AudioInfo>("AudioInfo");
    types.AddRecord<VehicleSoundSettings::SoundInfo>("SoundInfo");
    types.AddAsset<VehicleSoundSettings>("VehicleSoundSettings");
    types.AddComponent<AudioInfoContainer>("AudioInfoContainer");
}

void RegisterCargo(TypeRegistry& types) {
    using namespace Game::CargoSystem;
    types.AddEnum<CargoType>("CargoType");
    // This is the `CargoState` of `Game::CargoSystem` itself. `ForkliftCargo` nests a different
    // enum of the same name, entered as "ForkliftCargoState".
    types.AddEnum<CargoState>("CargoState");
    types.AddEnum<DropCargoType>("DropCargoType");
    types.AddComponent<CargoItem>("CargoItem");
    types.AddComponent<CargoHolder>("CargoHolder");
    // Nested in `CargoContainer` but named without it, as "CargoPointInfo".
    types.AddRecord<CargoContainer::CargoPointInfo>("CargoPointInfo");
    types.AddComponent<CargoContainer>("CargoContainer");
    types.AddComponent<SortingCargoContainer>("SortingCargoContainer");
    types.AddComponent<LogConveyor>("LogConveyor");
    types.AddComponent<CargoContainerChangeSkinHelper>("CargoContainerChangeSkinHelper");
}

void RegisterTowTruck(TypeRegistry& types) {
    using namespace Game::Vehicle;
    types.AddEnum<TowTruckHandlerType>("TowTruckHandlerType");
    types.AddComponent<TowItem>("TowItem");
    // `TowTruckVehicleController` holds one `Carriage` by value and a vector of `JawInfo`. Each
    // describes its own fields, so each is a record with its own entry, and the prefix marks these
    // general names as the tow truck's.
    types.AddRecord<TowTruckVehicleController::Carriage>("TowTruckCarriage");
    types.AddRecord<TowTruckVehicleController::JawInfo>("TowTruckJawInfo");
    types.AddComponent<TowTruckVehicleController>("TowTruckVehicleController");
    types.AddRecord<TowTruckChangeSkinHelper::SkinInfo>("TowTruckSkinInfo");
    types.AddComponent<TowTruckChangeSkinHelper>("TowTruckChangeSkinHelper");
}

void RegisterCarCarrier(TypeRegistry& types) {
    using namespace Game::TransferCarTrailer;
    // The longer name also keeps it distinct from the "AnimationInfo" that `RegisterFire` enters.
    types.AddRecord<PointRequestAnimationInfo>("PointRequestAnimationInfo");
    types.AddComponent<TransferCarPoint>("TransferCarPoint");
    types.AddComponent<TransferCarController>("TransferCarController");
}

void RegisterForklift(TypeRegistry& types) {
    using namespace Game::CargoSystem;
    types.AddComponent<ForkliftTrigger>("ForkliftTrigger");
    // Shares `Game::CargoSystem` with `RegisterCargo`, where "CargoState" is already used; hence
    // the prefix for this nested enum.
    types.AddEnum<ForkliftCargo::CargoState>("ForkliftCargoState");
    types.AddComponent<ForkliftCargo>("ForkliftCargo");
    types.AddEnum<ForkliftCargoContainer::ContainerState>("ForkliftContainerState");
    types.AddComponent<ForkliftCargoContainer>("ForkliftCargoContainer");
    types.AddComponent<ForkliftVehicleController>("ForkliftVehicleController");
}

void RegisterTowBar(TypeRegistry& types) {
    types.AddComponent<RigidHitch>("RigidHitch");
    types.AddComponent<RigidHitchVehicleController>("RigidHitchVehicleController");
}

void RegisterFire(TypeRegistry& types) {
    using namespace Game::Fire;
    // Takes the general name "AnimationInfo" for the fire code, although the registry is shared by
    // every area.
    types.AddRecord<AnimationInfo>("AnimationInfo");
    types.AddRecord<FireEffectInfo>("FireEffectInfo");
    types.AddComponent<FirePlace>("FirePlace");
    types.AddComponent<WaterStream>("WaterStream");
    types.AddComponent<WaterGun>("WaterGun");
    types.AddComponent<FireController>("FireController");
}

void RegisterHarvest(TypeRegistry& types) {
    using namespace Game::Harvester;
    types.AddComponent<HarvesterController>("HarvesterController");
    types.AddComponent<HarvesterLogicHandler>("HarvesterLogicHandler");
    types.AddComponent<HarvesterCollectHandler>("HarvesterCollectHandler");
    types.AddComponent<HarvesterDropHandler>("HarvesterDropHandler");
    types.AddComponent<HarvesterPackHandler>("HarvesterPackHandler");
    types.AddComponent<AlongsideFollower>("AlongsideFollower");
}

void RegisterScrap(TypeRegistry& types) {
    using namespace Game::Scrap;
    // Both enums nested in `ScrapContainer` get "Scrap" in front, just as the forklift's container
    // state is "ForkliftContainerState" and not plain "ContainerState".
    types.AddEnum<ScrapContainer::ContainerType>("ScrapContainerType");
    types.AddEnum<ScrapContainer::ContainerState>("ScrapContainerState");
    types.AddComponent<Scrap>("Scrap");
    types.AddComponent<ScrapContainer>("ScrapContainer");
}

void RegisterPassengers(TypeRegistry& types) {
    using namespace CharacterSystem;
    // `CharacterSystem` is a top-level namespace, not one under `Game` like those opened by the
    // neighbouring functions.
    types.AddEnum<PassengerState>("PassengerState");
    types.AddComponent<PassengerPlace>("PassengerPlace");
    types.AddComponent<PassengersContainer>("PassengersContainer");
    types.AddComponent<PassengerVehicleController>("PassengerVehicleController");
    types.AddComponent<TaxiVehicleController>("TaxiVehicleController");
    types.AddComponent<BusController>("BusController");
}

void RegisterCartTrain(TypeRegistry& types) {
    types.AddComponent<CartTrainController>("CartTrainController");
}

}  // namespace

// The only function here that other source files can link to; the rest sit in an unnamed
// namespace. A new area therefore needs both its own function and a call in this list: without the
// call its types stay out of the registry, and data that names them finds nothing.
void RegisterVehicleTypes(TypeRegistry& types) {
    RegisterPhysicsKit(types);
    RegisterDamage(types);
    RegisterSound(types);
    RegisterModes(types);
    RegisterMachinery(types);
    RegisterCrane(types);
    RegisterCarCrane(types);
    RegisterModel(types);
    RegisterCargo(types);
    RegisterTowTruck(types);
    RegisterCarCarrier(types);
    RegisterForklift(types);
    RegisterTowBar(types);
    RegisterFire(types);
    RegisterHarvest(types);
    RegisterScrap(types);
    RegisterPassengers(types);
    RegisterCartTrain(types);
}
