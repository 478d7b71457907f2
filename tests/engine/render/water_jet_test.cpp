// The water jet: a tube from the nozzle to where the water lands, arcing more the further it reaches, its spray kept
// at its end, and the last water running out to the end once it is stopped.
#include <gtest/gtest.h>

#include "engine/render/components/particle_system.h"
#include "engine/render/components/water_jet.h"
#include "support/world_test.h"

namespace {

Bounds JetBounds(float length, float tail = 0) {
    JetShape shape;
    shape.length = length;
    shape.tail = tail;
    return BuildWaterJet(shape).ComputeBounds();
}

TEST(WaterJetMesh, ReachesFromItsTailToItsEndOnTheAxisAndArcsMoreTheFurtherItReaches) {
    for (const float length : {2.f, 8.f, 19.f}) {
        const Bounds bounds = JetBounds(length);
        const JetShape shape;
        EXPECT_NEAR(bounds.min.z, 0, 1e-4f) << length;
        EXPECT_NEAR(bounds.max.z, length, 1e-4f) << length;
        // The top of the arc, at the middle, and at most its widest ripple above it.
        const float rise = -JetDrop(length / 2, length, shape.sag);
        EXPECT_GT(bounds.max.y, rise) << length;
        EXPECT_LT(bounds.max.y, rise + shape.endRadius * (1 + shape.ripple)) << length;
    }
    EXPECT_EQ(JetDrop(0, 10, 0.4f), 0);
    EXPECT_EQ(JetDrop(10, 10, 0.4f), 0) << "the water lands on the axis, where the stream hits";
    EXPECT_NEAR(JetDrop(5, 10, 0.4f), -0.1f, 1e-6f);
    EXPECT_NEAR(JetDrop(10, 20, 0.4f), -0.4f, 1e-6f) << "the arc grows with the square of the reach";
    EXPECT_NEAR(JetBounds(10, 6).min.z, 6, 1e-4f) << "a stopped jet starts where its last water is";
    EXPECT_EQ(BuildWaterJet(JetShape{.length = 5, .tail = 5}).VertexCount(), 0u);
    EXPECT_EQ(BuildWaterJet(JetShape{.length = 0}).VertexCount(), 0u);
}

class WaterJetTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneObject& nozzle = GetWorld().CreateObject("Nozzle");
        spray = GetWorld().CreateObject("Spray", &nozzle).Add<ParticleSystem>();
        spray->playOnStart = false;
        jet = nozzle.Add<WaterJet>();
        jet->spray = spray;
        Step();
    }

    WaterJet* jet = nullptr;
    ParticleSystem* spray = nullptr;
};

TEST_F(WaterJetTest, KeepsItsSprayAtTheEndAndRunsOutWhenStopped) {
    jet->SetLength(12);
    EXPECT_FALSE(jet->IsShown());
    jet->Play();
    EXPECT_TRUE(spray->IsPlaying());
    EXPECT_TRUE(jet->IsShown());
    const Vec3 end = spray->Host().LocalPosition();
    EXPECT_NEAR(end.z, 12, 1e-5f);
    EXPECT_NEAR(end.y, 0, 1e-5f);
    jet->SetLength(4);
    EXPECT_NEAR(spray->Host().LocalPosition().z, 4, 1e-5f) << "the spray follows where the water lands";

    jet->Stop();
    EXPECT_FALSE(spray->IsPlaying());
    Step(6);  // 0.1 s at 18 m/s: the last water is 1.8 m out of the nozzle
    EXPECT_TRUE(jet->IsShown());
    EXPECT_NEAR(jet->Shape().tail, 1.8f, 0.05f);
    Step(10);
    EXPECT_FALSE(jet->IsShown()) << jet->Shape().tail << " of " << jet->Length()
                                 << "4 m of water has left after less than a quarter of a second";
    jet->Play();
    EXPECT_TRUE(jet->IsShown());
    EXPECT_EQ(jet->Shape().tail, 0);
}

}  // namespace
