/*
 * Builds a Bullet world of ground, scenery and ray-cast cars, then advances it one fixed step per
 * call. The constructor makes the raycaster, adds the statics and cars, and lets them settle. Step
 * drives the first car in the list, so that one has to be added before the parked ones.
 */
#include "bullet_reference.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace {

constexpr float CarMass = 1500;
constexpr float WheelRadius = 0.35f;
constexpr float SuspensionRest = 0.35f;

struct Car {
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btRaycastVehicle> vehicle;
};

}  // namespace

struct BulletReference::State {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(400, 1, 400)};
    btBoxShape sceneryShape{btVector3(1, 2, 1)};
    btBoxShape chassisShape{btVector3(0.9f, 0.55f, 2.1f)};
    btCompoundShape carShape;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    btVehicleRaycaster* raycaster = nullptr;
    btRaycastVehicle::btVehicleTuning tuning;
    std::vector<Car> cars;

    // Cars and statics are declared after the world, so they are freed before it; taking them out
    // here keeps the world's own destructor from reaching freed objects.
    ~State() {
        for (Car& car : cars) {
            world.removeVehicle(car.vehicle.get());
            world.removeRigidBody(car.body.get());
        }
        for (auto& object : statics) world.removeCollisionObject(object.get());
        delete raycaster;
    }

    void AddStatic(btCollisionShape& shape, const btVector3& at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        // Objects start out active; marked asleep, and with forced updates off in the constructor,
        // a static's bounding box is not recomputed every step.
        object->setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(object.get());
        statics.push_back(std::move(object));
    }

    void AddCar(const btVector3& at) {
        Car car;
        btVector3 inertia;
        chassisShape.calculateLocalInertia(CarMass, inertia);
        car.motion = std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at));
        btRigidBody::btRigidBodyConstructionInfo info(CarMass, car.motion.get(), &carShape, inertia);
        car.body = std::make_unique<btRigidBody>(info);
        car.body->setSleepingThresholds(0.08f, 0.05f);
        world.addRigidBody(car.body.get());
        car.vehicle = std::make_unique<btRaycastVehicle>(tuning, car.body.get(), raycaster);
        car.vehicle->setCoordinateSystem(0, 1, 2);
        // Wheels 0 and 1 are the front pair, 2 and 3 the rear, with even indices at x = 0.8; Step
        // relies on this order to steer and drive.
        for (int i = 0; i < 4; ++i) {
            const bool front = i < 2;
            const btVector3 connection((i % 2 ? -0.8f : 0.8f), 0.04f, front ? 1.3f : -1.3f);
            btWheelInfo& wheel = car.vehicle->addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                                       SuspensionRest, WheelRadius, tuning, front);
            wheel.m_suspensionStiffness = 26;
            wheel.m_wheelsDampingRelaxation = 2.3f;
            wheel.m_wheelsDampingCompression = 4.4f;
            wheel.m_frictionSlip = 1.9f;
            wheel.m_rollInfluence = 0.1f;
        }
        world.addVehicle(car.vehicle.get());
        cars.push_back(std::move(car));
    }
};

BulletReference::BulletReference(int staticBoxes, int parkedCars) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.world.setForceUpdateAllAabbs(false);
    state.raycaster = new btDefaultVehicleRaycaster(&state.world);
    // Raising the box by 0.5 leaves the centre of mass, at the body's origin, near the chassis
    // floor: the underside is at 0.5 - 0.55 = -0.05.
    state.carShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)), &state.chassisShape);
    state.AddStatic(state.groundShape, btVector3(0, -1, 0));
    // Scenery in a loose grid, clear of the road along x = 0.
    for (int i = 0; i < staticBoxes; ++i) {
        const float x = static_cast<float>(i % 40) * 6 - 120;
        const float z = static_cast<float>(i / 40) * 6 - 75;
        // A column within 8 of the road moves 16 along: i = 20 gives x = 0, placed at 16, and i =
        // 19 gives -6, placed at 10.
        state.AddStatic(state.sceneryShape, btVector3(std::abs(x) < 8 ? x + 16 : x, 2, z));
    }
    state.AddCar(btVector3(0, 0.8f, -60));
    for (int i = 0; i < parkedCars; ++i) state.AddCar(btVector3(5, 0.8f, static_cast<float>(i) * 6 - 60));
    // Let everything settle, so that parked cars are asleep as they would be in a level.
    for (int i = 0; i < 300; ++i) state.world.stepSimulation(0.02f, 0);
}

BulletReference::~BulletReference() = default;

void BulletReference::Step() {
    Car& driver = _state->cars.front();
    // The car can fall asleep while settling, and a sleeping body would not be moved.
    driver.body->activate();
    for (int i = 2; i < 4; ++i) driver.vehicle->applyEngineForce(2500, i);
    driver.vehicle->setSteeringValue(0.05f, 0);
    driver.vehicle->setSteeringValue(0.05f, 1);
    // With no substeps allowed, Bullet advances by exactly the time passed in, so one call is one
    // step.
    _state->world.stepSimulation(0.02f, 0);
}
