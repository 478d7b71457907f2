// The components over the physics space: owners, transforms both ways, nested bodies, events and designer data.
#include <gmock/gmock.h>

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

namespace {

/// Writes every physics event its object hears, as "object:Event:other object".
class Ear : public Component, public PhysicsListener {
public:
    // Adds no fields of its own: what follows is set and read by tests, not by content.
    static void Describe(Fields<Ear>& fields) { fields.Inherit<Component>(); }
    // In order of arrival and never cleared, so an expectation lists everything heard since the
    // ear was added.
    std::vector<std::string> heard;
    // Optional. It runs after the event is noted, so the entry stands even if the handler destroys
    // the object.
    std::function<void(const Collision&)> onCollision;

    void OnTriggerEnter(const TriggerContact& contact) override { Note("Enter", contact.other.Get()); }
    void OnTriggerExit(const TriggerContact& contact) override { Note("Exit", contact.other.Get()); }
    void OnCollisionBegin(const Collision& collision) override {
        Note("Begin", collision.other.Get());
        if (onCollision) onCollision(collision);
    }
    void OnJointBreak(Joint&) override { heard.push_back("Break"); }

private:
    // The other collider can be null when it was destroyed before the event went out, as on the
    // exit that follows a Destroy. That is noted as "gone".
    void Note(const char* event, const Collider* other) {
        heard.push_back(std::string(event) + ":" + (other ? other->Host().Name() : "gone"));
    }
};

// A world with the physics components, plus short helpers for placing objects in it.
class PhysicsComponents : public WorldTest {
protected:
    // The base registers the engine's own types, so it has to be called as well.
    void RegisterTypes(TypeRegistry& types) override {
        WorldTest::RegisterTypes(types);
        types.AddComponent<Ear>("Ear");
    }

    // The position is in world space even under a parent: a child at {0, 4, 0} of a parent at {0,
    // 4, 0} sits exactly on it.
    SceneObject& Object(const char* name, const Vec3& at, SceneObject* parent = nullptr) {
        SceneObject& object = GetWorld().CreateObject(name, parent);
        object.SetPosition(at);
        return object;
    }
    // Its top face is at y = 0, and without a Body it is static.
    SceneObject& Ground() {
        SceneObject& ground = Object("ground", {0, -0.5f, 0});
        ground.Add<BoxCollider>()->SetSize({40, 1, 40});
        return ground;
    }
    /// A 1 m box with a body.
    SceneObject& Crate(const char* name, const Vec3& at, SceneObject* parent = nullptr) {
        SceneObject& crate = Object(name, at, parent);
        crate.Add<Body>();
        crate.Add<BoxCollider>();
        return crate;
    }
    // The space beneath the components, for checking that their state really arrived there.
    PhysicsSpace& Space() { return GetWorld().System<Physics>().Space(); }
};

TEST_F(PhysicsComponents, ABodyFallsAndItsObjectFollows) {
    Ground();
    SceneObject& crate = Crate("crate", {0, 5, 0});
    StepSeconds(5);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(crate.Find<Body>()->IsSleeping());
    // Writing the pose teleports it.
    crate.SetPosition({3, 4, 0});
    // Two steps show that the write also woke the body: still asleep, it would hang at y = 4.
    Step(2);
    EXPECT_NEAR(crate.Position().x, 3, 1e-5f);
    EXPECT_LT(crate.Position().y, 4);
    EXPECT_FALSE(crate.Find<Body>()->IsSleeping());
}

TEST_F(PhysicsComponents, BodiesAndCollidersFollowTheirObjectWhileEnabledAndCatchUpWhenBack) {
    Physics& physics = GetWorld().System<Physics>();
    SceneObject& crate = Object("crate", {0, 1, 0});
    Body* body = crate.Add<Body>();
    body->SetKinematic(true);
    // An ear is a component too, but does not follow the transform, so it must not appear among
    // the watchers.
    crate.Add<Ear>();
    BoxCollider* box = crate.Add<BoxCollider>();
    EXPECT_THAT(crate.Watchers(), testing::ElementsAre(body, box));
    // Looks straight down at x. No step or sync comes before it, so the cast itself has to take in
    // moved objects.
    const auto hitAt = [&](float x) { return static_cast<bool>(physics.CastRay({{x, 10, 0}, -Axes::Up}, 20)); };
    const auto bodyAt = [&] {
        // Reading the space directly does not bring in pending transform changes, so they are
        // pushed first.
        physics.SyncTransforms();
        return Space().GetPose(body->Id()).position;
    };

    crate.SetPosition({2, 1, 0});
    EXPECT_TRUE(hitAt(2));
    EXPECT_EQ(bodyAt(), Vec3(2, 1, 0));

    box->SetEnabled(false);
    EXPECT_THAT(crate.Watchers(), testing::ElementsAre(body));
    // Moved while the box does not watch: switching it on again must fetch the new pose, or it
    // would still be hit at 2.
    crate.SetPosition({4, 1, 0});
    box->SetEnabled(true);
    EXPECT_TRUE(hitAt(4));
    EXPECT_FALSE(hitAt(2));

    GetWorld().Destroy(box);
    // Destruction takes effect in the step, and the watcher has to go with the component.
    Step();
    EXPECT_THAT(crate.Watchers(), testing::ElementsAre(body));
    crate.SetPosition({6, 1, 0});
    EXPECT_FALSE(hitAt(6));
    EXPECT_EQ(bodyAt(), Vec3(6, 1, 0));

    body->SetEnabled(false);
    EXPECT_THAT(crate.Watchers(), testing::IsEmpty());
    // The same for the body: it hears nothing of this move and has to catch up when enabled.
    crate.SetPosition({8, 1, 0});
    body->SetEnabled(true);
    EXPECT_EQ(bodyAt(), Vec3(8, 1, 0));
}

TEST_F(PhysicsComponents, ACollidersOwnerIsTheNearestBodyAboveIt) {
    SceneObject& truck = Crate("truck", {0, 5, 0});
    SceneObject& box = Object("load", {0, 7, 0}, &truck);
    // The load has no body of its own, so the search goes up to the truck.
    BoxCollider* load = box.Add<BoxCollider>();
    EXPECT_EQ(load->AttachedBody(), truck.Find<Body>());

    // A body of its own takes it over, and losing that hands it back.
    Body* own = box.Add<Body>();
    EXPECT_EQ(load->AttachedBody(), own);
    GetWorld().Destroy(own);
    // The destroyed body is gone after the step, and the collider looks for an owner again.
    Step();
    EXPECT_EQ(load->AttachedBody(), truck.Find<Body>());

    // Moved out from under every body, it is static where it is.
    box.SetParent(nullptr);
    EXPECT_EQ(load->AttachedBody(), nullptr);
    EXPECT_FALSE(Space().Owner(load->Id()));
    Vec3 at = box.Position();
    // The truck falls on during this time, so a load still tied to it would sink.
    StepSeconds(0.5f);
    EXPECT_EQ(box.Position(), at);
    EXPECT_NEAR(Space().WorldPose(load->Id()).position.y, at.y, 1e-5f);

    // Under a body again, it is carried.
    SceneObject& trailer = Crate("trailer", {5, 10, 0});
    box.SetParent(&trailer);
    EXPECT_EQ(load->AttachedBody(), trailer.Find<Body>());
    StepSeconds(0.5f);
    // Half a second of free fall is over 1.2 m, so the load is clearly going down with the
    // trailer.
    EXPECT_LT(box.Position().y, at.y - 0.5f);
}

TEST_F(PhysicsComponents, AChildColliderMovesInItsBodyWithoutShiftingTheCentreOfMass) {
    Ground();
    SceneObject& lift = Crate("lift", {0, 0.5f, 0});
    Body* body = lift.Find<Body>();
    body->SetKinematic(true);
    SceneObject& fork = Object("fork", {0, 0, 1.5f}, &lift);
    fork.Add<BoxCollider>()->SetSize({1, 0.1f, 2});
    // Read with the fork in place. The comparison after the lift is exact, since moving a child
    // must not trigger a new computation.
    Vec3 center = Space().CenterOfMass(body->Id());
    for (int i = 0; i < 30; ++i) {
        fork.SetLocalPosition({0, i * 0.02f, 1.5f});
        Step();
    }
    EXPECT_EQ(Space().CenterOfMass(body->Id()), center);
    // The last pass has i = 29: 0.58 above the lift, which stands at 0.5.
    EXPECT_NEAR(Space().WorldPose(fork.Find<BoxCollider>()->Id()).position.y, 0.5f + 29 * 0.02f, 1e-4f);
}

TEST_F(PhysicsComponents, AMovingBodyCarriesAKinematicChildButNotADynamicOne) {
    SceneObject& crane = Object("crane", {0, 5, 0});
    Body* arm = crane.Add<Body>();
    arm->SetKinematic(true);
    SceneObject& hook = Crate("hook", {0, 4, 0}, &crane);
    // Two children of one moving body: this one is kinematic and follows its parent, the other is
    // dynamic and belongs to the simulation.
    hook.Find<Body>()->SetKinematic(true);
    SceneObject& loose = Crate("loose", {3, 4, 0}, &crane);
    loose.Find<Body>()->SetUsesGravity(false);
    for (int i = 1; i <= 50; ++i) {
        arm->MoveTo({{i * 0.02f, 5, 0}});  // 1 m/s
        // One fixed step for each MoveTo, so 2 cm a step makes 1 m/s.
        GetWorld().Step(FrameTime::FixedDeltaTime);
    }
    EXPECT_NEAR(hook.Position().x, 1, 1e-4f);
    EXPECT_NEAR(hook.Find<Body>()->Velocity().x, 1, 1e-3f);  // it moved as a kinematic body does, and pushes
    EXPECT_NEAR(Space().GetPose(hook.Find<Body>()->Id()).position.x, 1, 1e-4f);
    // The crane has moved 1 m, and the dynamic child stays where physics left it, although it is a
    // child in the hierarchy.
    EXPECT_NEAR(loose.Position().x, 3, 1e-4f);

    // Code that puts the crane somewhere takes everything along, pushing nothing.
    crane.SetPosition({20, 5, 0});
    GetWorld().Step(FrameTime::FixedDeltaTime);
    EXPECT_NEAR(Space().GetPose(hook.Find<Body>()->Id()).position.x, 20, 1e-4f);
    EXPECT_NEAR(loose.Position().x, 22, 1e-4f);
    // The hook was placed, not moved, so it has no speed that could push anything.
    EXPECT_EQ(hook.Find<Body>()->Velocity(), Vec3(0));
}

TEST_F(PhysicsComponents, MoveToPushesAndAPoseWriteDoesNot) {
    for (bool move : {true, false}) {
        SceneObject& pusher = Crate("pusher", {-1.5f, 5, 0});
        Body* body = pusher.Find<Body>();
        body->SetKinematic(true);
        SceneObject& ball = Object("ball", {0, 5, 0});
        ball.Add<Body>()->SetUsesGravity(false);
        ball.Add<SphereCollider>()->SetRadius(0.4f);
        // 25 steps of 4 cm bring the pusher's front from -1 to 0. The ball begins at -0.4, so
        // contact comes around step 15.
        for (int i = 1; i <= 25; ++i) {
            Pose at{{-1.5f + i * 0.04f, 5, 0}};
            move ? body->MoveTo(at) : pusher.SetPosition(at.position);
            GetWorld().Step(FrameTime::FixedDeltaTime);
        }
        if (move) {
            // The pusher runs at 2 m/s, and a ball truly pushed gets close to that.
            EXPECT_GT(ball.Find<Body>()->Velocity().x, 1.5f);
        } else {
            // A teleport into the ball may still shove it out of the overlap, but passes on no
            // speed of its own.
            EXPECT_LT(ball.Find<Body>()->Velocity().x, 1.5f);
        }
        GetWorld().Destroy(&pusher);
        GetWorld().Destroy(&ball);
        // Lets the destruction happen before the next round builds its objects in the same place.
        Step();
    }
}

TEST_F(PhysicsComponents, TriggerEventsReachBothCollidersAndTheirBodies) {
    SceneObject& zone = Object("zone", {0, 0, 0});
    zone.Add<BoxCollider>()->SetSize(Vec3(4));
    zone.Find<BoxCollider>()->SetTrigger(true);
    Ear* zoneEar = zone.Add<Ear>();
    SceneObject& car = Object("car", {0, 4, 0});
    Body* carBody = car.Add<Body>();
    carBody->SetUsesGravity(false);
    // The zone reaches up to y = 2 and the bumper's underside starts at 3.5, so at 2 m/s it enters
    // after 0.75 s and is still inside at 1.2 s.
    carBody->SetVelocity({0, -2, 0});
    Ear* carEar = car.Add<Ear>();
    SceneObject& bumper = Object("bumper", {0, 4, 0}, &car);
    // The bumper has a collider but no body, and the car a body but no collider: both have to hear
    // of the same contact.
    bumper.Add<BoxCollider>();
    Ear* bumperEar = bumper.Add<Ear>();

    StepSeconds(1.2f);
    EXPECT_THAT(zoneEar->heard, testing::ElementsAre("Enter:bumper"));
    EXPECT_THAT(carEar->heard, testing::ElementsAre("Enter:zone"));
    EXPECT_THAT(bumperEar->heard, testing::ElementsAre("Enter:zone"));

    // A new owner for the bumper, still inside: no exit.
    SceneObject& tow = Object("tow", {0, 1, 0});
    tow.Add<Body>()->SetKinematic(true);
    // The tow stands inside the zone and takes the bumper over. The pair is one of colliders, so a
    // change of body neither ends nor restarts it.
    bumper.SetParent(&tow);
    StepSeconds(0.2f);
    EXPECT_EQ(zoneEar->heard.size(), 1u);

    // Switched off, it leaves, and enters again when switched on; destroyed, it leaves for good.
    bumper.SetActive(false);
    StepSeconds(0.1f);
    bumper.SetActive(true);
    StepSeconds(0.1f);
    // The last exit can no longer name the bumper, so the zone hears "gone".
    GetWorld().Destroy(&bumper);
    StepSeconds(0.1f);
    EXPECT_THAT(zoneEar->heard, testing::ElementsAre("Enter:bumper", "Exit:bumper", "Enter:bumper", "Exit:gone"));
    EXPECT_THAT(carEar->heard, testing::ElementsAre("Enter:zone"));  // the bumper had left the car for the tow
}

// A sensor on one object hears a collider on another; two kinematic bodies that ask for it meet like any pair.
TEST_F(PhysicsComponents, AColliderTellsListenersElsewhereAndKinematicBodiesThatAskTouchEachOther) {
    SceneObject& tram = Object("tram", {0, 0.5f, 0});
    Body* tramBody = tram.Add<Body>();
    tramBody->SetKinematic(true);
    tramBody->SetKinematicContacts(true);
    BoxCollider* tramSide = tram.Add<BoxCollider>();
    SceneObject& car = Object("car", {3, 0.5f, 0});
    Body* carBody = car.Add<Body>();
    carBody->SetKinematic(true);
    car.Add<BoxCollider>();
    SceneObject& gate = Object("gate", {3, 0.5f, -3});
    gate.Add<BoxCollider>()->SetTrigger(true);
    SceneObject& sensor = Object("sensor", {0, 10, 0});
    std::vector<std::string> heard;
    // The sensor has no collider and is nowhere near: it listens on the tram's collider directly,
    // without being on its object.
    Subscription begins = tramSide->Events().collisionBegin.Add(
        &sensor, [&](const Collision& collision) { heard.push_back("Begin:" + collision.other->Host().Name()); });
    Subscription enters = tramSide->Events().triggerEnter.Add(
        &sensor, [&](const TriggerContact& contact) { heard.push_back("Enter:" + contact.other->Host().Name()); });

    // The car does not ask: the tram drives into it unnoticed.
    for (int i = 1; i <= 60; ++i) {
        // 60 steps of 5 cm end exactly in the car's place, so the two overlap completely and still
        // nothing is told.
        tramBody->MoveTo({{0.05f * i, 0.5f, 0}});
        Step();
    }
    EXPECT_TRUE(heard.empty());
    // Contact is asked for while they already overlap, and the begin must come without their
    // parting first.
    carBody->SetKinematicContacts(true);
    Step(3);
    EXPECT_THAT(heard, testing::ElementsAre("Begin:car"));
    for (int i = 1; i <= 60; ++i) {
        // Now along -z to the gate, a static trigger, which the tram meets without a second begin
        // for the car.
        tramBody->MoveTo({{3, 0.5f, -0.05f * i}});
        Step();
    }
    EXPECT_THAT(heard, testing::ElementsAre("Begin:car", "Enter:gate"));
    EXPECT_EQ(carBody->Velocity(), Vec3(0));  // touched, never pushed
    EXPECT_EQ(car.Position(), Vec3(3, 0.5f, 0));
}

TEST_F(PhysicsComponents, CollisionsReachTheBodyOrAStaticCollidersObjectAndHandlersMayDestroy) {
    SceneObject& ground = Ground();
    Ear* groundEar = ground.Add<Ear>();
    SceneObject& crate = Object("crate", {0, 3, 0});
    crate.Add<Body>();
    Ear* crateEar = crate.Add<Ear>();
    // The collider sits on a child and the body on the crate, so the crate's ear hears the event
    // while the ground is told the child's name.
    SceneObject& side = Object("side", {0, 2.5f, 0}, &crate);
    side.Add<BoxCollider>();
    Vec3 normal(0);
    crateEar->onCollision = [&](const Collision& collision) {
        normal = collision.contacts[0].normal;
        // The child's centre falls 2 m before it lands, which gives about 6.3 m/s. The relative
        // velocity is the receiver's against the ground, so it is negative on the way down.
        EXPECT_LT(collision.relativeVelocity.y, -4);
        GetWorld().Destroy(&crate);  // while the event still goes out to the ground
    };
    StepSeconds(1.5f);
    // The name can still be read, so the collider outlives the event in which its crate was
    // destroyed.
    EXPECT_THAT(groundEar->heard, testing::ElementsAre("Begin:side"));
    EXPECT_EQ(normal, Axes::Up);
    EXPECT_EQ(ground.Find<BoxCollider>()->AttachedBody(), nullptr);
}

TEST_F(PhysicsComponents, CastsSeeObjectsMadeThisFrame) {
    Ground();
    Physics& physics = GetWorld().System<Physics>();
    SceneObject& post = Object("post", {2, 1, 0});
    post.Add<BoxCollider>()->SetSize({1, 2, 1});
    // Nothing has been stepped since the post was made. Its top is at 2, hence a distance of 8.
    Physics::Hit hit = physics.CastRay({{2, 10, 0}, -Axes::Up}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->Host(), &post);
    EXPECT_NEAR(hit.distance, 8, 1e-5f);
    post.SetPosition({-2, 1, 0});
    // With the post moved away, the ray reaches the ground at 10.
    EXPECT_NEAR(physics.CastRay({{2, 10, 0}, -Axes::Up}, 20).distance, 10, 1e-5f);
    post.SetLocalScale({1, 2, 1});
    // Scaling y by 2 makes the post 4 m high around y = 1, so its top is at 3 and the distance 7.
    EXPECT_NEAR(physics.CastRay({{-2, 10, 0}, -Axes::Up}, 20).distance, 7, 1e-5f);
}

TEST_F(PhysicsComponents, ALayerChangeReachesTheCollidersAtOnceAndTheRecursiveOneAlsoInactiveChildren) {
    Physics& physics = GetWorld().System<Physics>();
    const int lying = GetWorld().LayerIndex("Lying");
    const int carried = GetWorld().LayerIndex("Carried");
    // The three objects stand at x = 0, 3 and -3, so each can be probed alone. The cast sees one
    // layer and gives null when nothing on it is hit.
    const auto hitOn = [&](int layer, float x) {
        Physics::Hit hit = physics.CastRay({{x, 10, 0}, -Axes::Up}, 20, {.layers = 1u << layer});
        return hit ? &hit.collider->Host() : nullptr;
    };
    SceneObject& load = Crate("load", {0, 1, 0});
    load.SetLayer(lying);
    SceneObject& strap = Object("strap", {3, 1, 0}, &load);
    strap.Add<BoxCollider>();
    strap.SetLayer(lying);
    SceneObject& tag = Object("tag", {-3, 1, 0}, &load);
    // A layer set on the collider takes precedence, so later changes to the object's layer must
    // pass it by.
    tag.Add<BoxCollider>()->SetLayer(lying);  // set on the collider itself
    // Switched off before the recursive change, which still has to reach it so that it comes back
    // on the new layer.
    strap.SetActive(false);
    Step();

    load.SetLayerRecursively(carried);
    EXPECT_EQ(hitOn(lying, 0), nullptr);
    EXPECT_EQ(hitOn(carried, 0), &load);
    EXPECT_EQ(strap.Layer(), carried);
    strap.SetActive(true);
    EXPECT_EQ(hitOn(carried, 3), &strap);
    // The object was included in the recursive change, but its collider keeps the layer it was
    // given.
    EXPECT_EQ(hitOn(lying, -3), &tag);
    // The plain form moves the object alone.
    load.SetLayer(lying);
    EXPECT_EQ(hitOn(lying, 0), &load);
    EXPECT_EQ(hitOn(carried, 3), &strap);
}

TEST_F(PhysicsComponents, AJointHoldsAndBreaksAndTellsItsObject) {
    SceneObject& lamp = Crate("lamp", {0, 5, 0});
    lamp.Find<Body>()->SetMass(50);
    // A joint with no connected body holds its object to the world, here where it was placed.
    Joint* chain = lamp.Add<Joint>();
    Ear* ear = lamp.Add<Ear>();
    StepSeconds(1);
    EXPECT_NEAR(lamp.Position().y, 5, 0.01f);
    EXPECT_TRUE(chain->IsIntact());
    chain->SetBreakForce(100);  // it weighs 490 N
    StepSeconds(1);
    EXPECT_FALSE(chain->IsIntact());
    EXPECT_THAT(ear->heard, testing::ElementsAre("Break"));
    // One second of free fall is nearly 5 m, so the lamp was really let go.
    EXPECT_LT(lamp.Position().y, 2);
}

TEST_F(PhysicsComponents, AJointToAnotherBodyHoldsThemAsPlaced) {
    // The same Body value is the joint's connectedBody and a component of the trailer, which is
    // how the data names a body on another object. The trailer stands turned by 20 degrees, and
    // the joint must keep that angle instead of straightening it.
    WriteContent("props/rig", R"(
        local trailerBody = Body { useGravity = false }
        return object {
            name = "Rig", position = {0, 5, 0},
            children = {
                object { name = "Truck", components = {
                    Body { useGravity = false }, BoxCollider {},
                    Joint { anchor = {0, 0, -1.1}, connectedBody = trailerBody },
                } },
                object { name = "Trailer", position = {0, 0, -2.2}, rotation = {0, 20, 0},
                         components = { trailerBody, BoxCollider {} } },
            },
        })");
    Template* rig = GetWorld().Assets().Load<Template>("props/rig");
    ASSERT_NE(rig, nullptr);
    SceneObject& copy = GetWorld().Instantiate(*rig);
    SceneObject& truck = *copy.FindChild("Truck");
    SceneObject& trailer = *copy.FindChild("Trailer");
    // The trailer's pose as seen from the truck. While the joint holds, it stays the same however
    // the two move together.
    auto relative = [&] {
        return Pose{glm::inverse(truck.Rotation()) * (trailer.Position() - truck.Position()),
                    glm::inverse(truck.Rotation()) * trailer.Rotation()};
    };
    Pose placed = relative();
    Body* pulled = truck.Find<Body>();
    pulled->SetVelocity({2, 0, 3});
    // Driving and turning at once makes the joint carry both the offset and the angle.
    pulled->SetAngularVelocity({0, 1, 0});
    StepSeconds(1);
    Pose now = relative();
    // Makes sure the rig did travel: an unmoved pair would pass the next two checks for nothing.
    EXPECT_GT(glm::length(truck.Position() - Vec3(0, 5, 0)), 1);
    EXPECT_NEAR(glm::distance(now.position, placed.position), 0, 0.01f);
    EXPECT_NEAR(Angle(now.rotation, placed.rotation), 0, 0.5f);
    // The reference leads to the body in this copy of the rig.
    EXPECT_EQ(truck.Find<Joint>()->ConnectedBody(), trailer.Find<Body>());

    // Unhitched at run time, the trailer goes its own way.
    truck.Find<Joint>()->SetConnectedBody(nullptr);
    // Clearing the connected body alone would leave a joint to the world, which would pin the
    // truck, so it is switched off as well.
    truck.Find<Joint>()->SetEnabled(false);
    pulled->SetVelocity({0, 0, 5});
    StepSeconds(0.5f);
    EXPECT_GT(glm::distance(relative().position, placed.position), 1);
}

TEST_F(PhysicsComponents, AJointMadeFromCodeTakesItsAnchorKindAndCollisionFlag) {
    // A crate hangs from a beam held to the world, by a ball joint 1.5 m over the crate's middle.
    SceneObject& beam = Crate("beam", {0, 5, 0});
    SceneObject& crate = Crate("crate", {0.5f, 3.5f, 0});
    Joint* post = beam.Add<Joint>();
    JointSettings fixed;
    // No other body means the world, so this fixes the beam in the air and gives the crate
    // something to hang from.
    post->Join(nullptr, Vec3(0), fixed);
    Joint* rope = crate.Add<Joint>();
    JointSettings ball{JointSettings::Kind::Point};
    // The joint's point lies on the beam's side, close to where the crate swings, and the flag
    // lets the two touch.
    ball.collideConnected = true;
    // The anchor is in the crate's own space: 1.5 m over its middle is (0.5, 5, 0) in the world.
    rope->Join(beam.Find<Body>(), {0, 1.5f, 0}, ball);
    EXPECT_EQ(rope->Kind(), JointSettings::Kind::Point);
    EXPECT_EQ(rope->Anchor(), Vec3(0, 1.5f, 0));
    EXPECT_TRUE(rope->CollidesConnected());
    StepSeconds(2);
    // The joint's point on the crate stays where it started, inside the beam.
    EXPECT_NEAR(glm::distance(crate.TransformPoint({0, 1.5f, 0}), Vec3(0.5f, 5, 0)), 0, 0.02f);
    EXPECT_NEAR(beam.Position().y, 5, 0.01f);
    EXPECT_LT(crate.Position().y, 3.6f);

    // Joined again after being switched off, it holds from where the crate then stands.
    rope->SetEnabled(false);
    StepSeconds(0.5f);
    EXPECT_LT(crate.Position().y, 2.5f);
    // Join also puts the joint back to work, with no call to SetEnabled. The anchor is now the
    // crate's middle, so it may turn but its position is held.
    rope->Join(nullptr, Vec3(0), ball);
    const Vec3 held = crate.Position();
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(crate.Position(), held), 0, 0.02f);
}

TEST_F(PhysicsComponents, DesignerDataNamesBodiesCollidersAndJoints) {
    // The post has a collider and no body, so it should become part of the gate's body. Fields
    // that are not named keep their defaults.
    WriteContent("props/gate", R"(
        local post = object { name = "Post", components = { BoxCollider { size = {0.2, 2, 0.2}, friction = 0.9 } } }
        local arm = Body { mass = 30, freezePosition = { y = true }, centerOfMass = {1, 0, 0} }
        return object {
            name = "Gate", position = {0, 1, 0},
            components = {
                arm, CapsuleCollider { radius = 0.1, height = 3, trigger = true },
                Joint { kind = "Axes", angularY = { mode = "Limited", min = -90, max = 0 }, breakForce = 5000 },
            },
            children = { post },
        })");
    Template* gate = GetWorld().Assets().Load<Template>("props/gate");
    ASSERT_NE(gate, nullptr);
    SceneObject& copy = GetWorld().Instantiate(*gate);
    Body* body = copy.Find<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mass(), 30);
    EXPECT_TRUE(body->FrozenPosition().y);
    EXPECT_EQ(body->CenterOfMass(), Vec3(1, 0, 0));
    // The value has to arrive in the space as well, not just in the component.
    EXPECT_EQ(Space().Mass(body->Id()), 30);
    EXPECT_TRUE(copy.Find<CapsuleCollider>()->IsTrigger());
    EXPECT_EQ(copy.FindChild("Post")->Find<BoxCollider>()->AttachedBody(), body);
    Joint* hinge = copy.Find<Joint>();
    // Index 1 is the y axis, the one the data calls angularY.
    EXPECT_EQ(hinge->Angular(1).mode, JointAxis::Mode::Limited);
    EXPECT_EQ(hinge->Angular(1).min, -90);
    EXPECT_TRUE(hinge->IsIntact());
}

}  // namespace
