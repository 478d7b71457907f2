// CPU particles: emission, the life of a particle, playing and stopping families, and the mesh they make.
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/asset_library.h"
#include "support/world_test.h"

namespace {

// Runs particle systems in a world without drawing and checks the particles themselves and the
// mesh built from them. AddSystem creates systems that wait, so particles appear only after Play,
// which follows rate and bursts, or Emit, which adds a given number at once. Step then advances
// time in frames of a sixtieth of a second, ages and moves the particles, and brings the
// renderer's mesh up to date. Tests write to Particles() directly to get known positions, and must
// step before they look at the mesh.
class ParticlesTest : public WorldTest {
protected:
    ParticleSystem& AddSystem(SceneObject* parent = nullptr, std::string name = "Dust") {
        // The scene object owns the system; the returned reference holds until that object is
        // destroyed.
        ParticleSystem* system = GetWorld().CreateObject(std::move(name), parent).Add<ParticleSystem>();
        system->playOnStart = false;
        return *system;
    }
};

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
    const auto run = [this](uint64_t seed) {
        // Particles draw from the world's shared generator, so each run has to set it back before
        // anything is emitted.
        GetWorld().GetRandom().Seed(seed);
        ParticleSystem& dust = AddSystem();
        dust.spread = 60;
        dust.radius = 0.5f;
        dust.speed = {1, 3};
        dust.sizeScale = {0.5f, 2};
        // Five seconds outlast the half second simulated, so no particle dies and the count is
        // that of the emission alone.
        dust.lifetime = {5, 5};
        dust.Play();
        Step(30);
        std::vector<Vec3> positions;
        for (const Particle& particle : dust.Particles()) positions.push_back(particle.position);
        // The positions have been copied by now, since the particles go with their system.
        // Removing it also keeps it from drawing random numbers during the next run.
        GetWorld().Destroy(&dust.Host());
        Step();
        return positions;
    };
    const std::vector<Vec3> first = run(7);
    EXPECT_EQ(first.size(), 5u) << "10 a second for half a second";
    EXPECT_EQ(run(7), first);
    // Without this, a system that ignored the generator altogether would pass too.
    EXPECT_NE(run(8), first);
}

TEST_F(ParticlesTest, ParticlesLeaveInTheirConeFlyAndDie) {
    ParticleSystem& sparks = AddSystem();
    sparks.Host().SetPosition({0, 1, 0});
    sparks.Host().SetEulerAngles({0, 0, 90});  // up turns to point along -x
    sparks.rate = 0;
    // Each burst is a time in seconds and a count; with the rate at 0, nothing else is emitted.
    sparks.bursts = {{0, 50}, {0.5f, 20}};
    // At 0.5 s the first 50 are still in the air, so just 10 of the next 20 fit.
    sparks.maxParticles = 60;
    sparks.spread = 20;
    sparks.speed = {2, 2};
    // The first burst dies at 0.8 s, between the checks at 0.5 s and 1 s; the second lives on
    // until 1.3 s.
    sparks.lifetime = {0.8f, 0.8f};
    sparks.gravity = 1;
    sparks.looping = false;
    sparks.duration = 1;
    sparks.Play();
    ASSERT_EQ(sparks.Particles().size(), 50u) << "the burst at the start leaves at once";
    for (const Particle& particle : sparks.Particles()) {
        // The extra hundredth of a degree allows for rounding at the rim of the cone.
        EXPECT_LE(Angle(particle.velocity, {-1, 0, 0}), 20.01f);
        EXPECT_NEAR(glm::length(particle.velocity), 2, 1e-4f);
    }
    Step(30);
    EXPECT_EQ(sparks.Particles().size(), 60u) << "the later burst is cut to the limit";
    // Half a second at 9.81 m/s² adds about -4.9. A particle at the cone's rim starts with at most
    // 2 * sin(20°) = 0.68 upwards, so even that one is below -4.
    EXPECT_LT(sparks.Particles()[0].velocity.y, -4) << "gravity pulled for half a second";
    Step(30);
    EXPECT_FALSE(sparks.IsPlaying()) << "one cycle only";
    EXPECT_EQ(sparks.Particles().size(), 10u) << "the first burst died at 0.8 s; ten of the second remain";
    // Eighty frames make 1.33 s, just past the end of the second burst. A system counts as alive
    // while particles remain, even when it no longer plays.
    Step(20);
    EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(ParticlesTest, StoppingReachesChildrenAndClearingEmptiesThem) {
    ParticleSystem& smoke = AddSystem();
    ParticleSystem& embers = AddSystem(&smoke.Host(), "Embers");
    // A lifetime longer than the test means the counts change through emission and clearing alone.
    for (ParticleSystem* system : {&smoke, &embers}) system->lifetime = {10, 10};
    smoke.Play();
    Step(30);
    ASSERT_EQ(embers.Particles().size(), 5u) << "played with its parent";

    smoke.Stop(false);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_TRUE(embers.IsPlaying()) << "a stop without children leaves them";
    // Stopping takes the children along by default, and it reaches them even though the parent has
    // already stopped. No frame has passed since the first stop, so both systems still hold 5.
    smoke.Stop();
    Step(30);
    EXPECT_EQ(smoke.Particles().size(), 5u) << "stopped: no more leave, those in the air stay";
    EXPECT_EQ(embers.Particles().size(), 5u);
    // The first argument includes the children, the second also removes the particles in the air.
    smoke.Stop(true, true);
    EXPECT_TRUE(smoke.Particles().empty());
    EXPECT_TRUE(embers.Particles().empty());
    EXPECT_FALSE(embers.IsAlive());
}

TEST_F(ParticlesTest, ParticlesInTheObjectsSpaceLeaveFromItsOriginAndFallTheWorldsWayDown) {
    ParticleSystem& bubbles = AddSystem();
    bubbles.simulationSpace = ParticleSpace::Local;
    bubbles.Host().SetPosition({5, 0, 0});
    bubbles.Host().SetEulerAngles({0, 0, 90});  // its up is the world's -x, its -x the world's down
    bubbles.spread = 0;
    bubbles.speed = {2, 2};
    bubbles.gravity = 1;
    bubbles.Emit(1);
    // Positions count from the object, so the start is zero although the object stands at x = 5.
    EXPECT_EQ(bubbles.Particles()[0].position, Vec3(0));
    EXPECT_NEAR(glm::distance(bubbles.Particles()[0].velocity, Vec3(0, 2, 0)), 0, 1e-4f) << "along its own up";
    Step();
    EXPECT_LT(bubbles.Particles()[0].velocity.x, -0.1f) << "pulled towards the world's down";
    // Taking off the object's position leaves (0, -1, 0), and undoing its quarter turn makes that
    // (-1, 0, 0).
    EXPECT_NEAR(glm::distance(bubbles.ToSimulationSpace({5, -1, 0}), Vec3(-1, 0, 0)), 0, 1e-4f);
    const MeshData* mesh = bubbles.Host().Find<MeshRenderer>()->RuntimeMesh();
    ASSERT_NE(mesh, nullptr);
    // In world space the centre would lie near x = 5.
    EXPECT_LT(glm::length(mesh->ComputeBounds().Center()), 1) << "the mesh is in the object's space";
}

TEST_F(ParticlesTest, TheMeshShowsEachParticleAtItsSize) {
    WriteContent("models/chip", "return Model { shapes = { Box { size = {1, 1, 1} } } }");
    ParticleSystem& leaves = AddSystem();
    leaves.flatOnGround = true;
    // A flat particle uses x and z for its quad and leaves y out; the model further down uses all
    // three.
    leaves.startSize = {0.4f, 1, 0.2f};
    leaves.Emit(1);
    leaves.Particles()[0].position = {3, 0.05f, 4};
    leaves.Particles()[0].velocity = Vec3(0);
    Step();
    const MeshData* mesh = leaves.Host().Find<MeshRenderer>()->RuntimeMesh();
    ASSERT_NE(mesh, nullptr) << "drawn by a renderer of its own";
    Bounds bounds = mesh->ComputeBounds();
    EXPECT_NEAR(bounds.Size().x, 0.4f, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 0, 1e-4f) << "flat on the ground";
    EXPECT_NEAR(bounds.Size().z, 0.2f, 1e-4f);
    EXPECT_NEAR(bounds.Center().x, 3, 1e-4f) << "where the particle was put";
    EXPECT_NEAR(glm::distance(mesh->normals[0], Axes::Up), 0, 1e-5f);

    leaves.Clear();
    leaves.model = GetWorld().Assets().Load<Model>("models/chip");
    leaves.Emit(1);
    leaves.Particles()[0].velocity = Vec3(0);
    // The bounds follow the world's axes, so a turned box would measure larger than its size.
    leaves.Particles()[0].rotation = Vec3(0);
    Step();
    bounds = leaves.Host().Find<MeshRenderer>()->RuntimeMesh()->ComputeBounds();
    EXPECT_NEAR(bounds.Size().x, 0.4f, 1e-4f) << "a model takes all three axes";
    EXPECT_NEAR(bounds.Size().y, 1, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 0.2f, 1e-4f);

    leaves.Clear();
    Step();
    // Having no particles must still replace the mesh, or the last particle would stay visible.
    EXPECT_EQ(leaves.Host().Find<MeshRenderer>()->RuntimeMesh()->VertexCount(), 0u) << "the last one is gone too";
}

TEST_F(ParticlesTest, AStillParticleKeepsItsMeshAndAMovingOneIsBuiltAgain) {
    ParticleSystem& bay = AddSystem();
    bay.flatOnGround = true;
    bay.startSize = {2, 1, 4};
    bay.Emit(1);
    bay.Particles()[0].velocity = Vec3(0);
    // So long a life keeps the particle from dying, and its age stays close to 0 as a share of it.
    bay.Particles()[0].lifetime = 1e6f;
    Step();
    auto* renderer = bay.Host().Find<MeshRenderer>();
    ASSERT_NE(renderer->RuntimeMesh(), nullptr);
    // The address of the vertex array serves as a mark of the build. It is compared but not read
    // through, because a rebuild may have freed the old array.
    const Vec3* built = renderer->RuntimeMesh()->positions.data();
    Step();
    Step();
    EXPECT_EQ(renderer->RuntimeMesh()->positions.data(), built) << "nothing about it changed";

    // The write goes straight into the particle with no call to announce it; the next step has to
    // notice the change.
    bay.Particles()[0].position = {0, 0, 1};
    Step();
    ASSERT_NE(renderer->RuntimeMesh()->positions.data(), built) << "it moved";
    EXPECT_NEAR(renderer->RuntimeMesh()->ComputeBounds().Center().z, 1, 1e-4f);

    bay.endSize = 0.5f;
    // Size follows the share of life used up. Over a life of 1e6 s one frame would hardly change
    // it, so the life is shortened and the age started again.
    bay.Particles()[0].lifetime = 2;
    bay.Particles()[0].age = 0;
    // Taken afresh, since the move above has already replaced the array remembered before.
    built = renderer->RuntimeMesh()->positions.data();
    Step();
    EXPECT_NE(renderer->RuntimeMesh()->positions.data(), built) << "it shrinks with its age";
}

}  // namespace
