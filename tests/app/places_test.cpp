// The shipped places hold a vehicle where they look as if they would: the ground, kerbs, buildings, the site's ramp,
// track and pit, and the port's quay, found by casting rays down through their static colliders. Their dressing
// keeps off the routes the pilot wins the levels by.
#include <fmt/core.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "route.h"
#include "support/game_test.h"

namespace {

struct Spot {
    const char* what;
    float x, z;
    float low, high;  // m, where the surface may be
};

class PlacesTest : public GameTest {
protected:
    PlacesTest() { UseShippedContent(); }

    void Load(const std::string& path) {
        SceneLoad& load = GetWorld().LoadScene(path, World::LoadMode::Additive);
        for (int frame = 0; frame < 30 && !load.IsDone(); ++frame) Step();
        ASSERT_TRUE(load.IsDone() && !load.Failed()) << path;
        _scene = load.GetScene();
        Step();
    }

    /// A place is drawn as a few merged batches only while everything in it stays static.
    void ExpectAllStatic(std::string_view place) {
        SceneObject* root = _scene->FindRoot(place);
        ASSERT_NE(root, nullptr) << place;
        const std::vector<MeshRenderer*> renderers = root->FindAllInChildren<MeshRenderer>();
        EXPECT_GT(renderers.size(), 100u);
        for (const MeshRenderer* renderer : renderers)
            EXPECT_TRUE(renderer->isStatic) << renderer->Host().Name() << " in " << place << " would be drawn alone";
    }

    /// The height of the first solid thing under {x, z}, from 40 m up; NaN when nothing is there.
    float SurfaceAt(float x, float z) {
        const Physics::Hit hit = GetWorld().System<Physics>().CastRay(Ray{{x, 40, z}, {0, -1, 0}}, 80);
        return hit ? hit.point.y : std::numeric_limits<float>::quiet_NaN();
    }

    void ExpectSurfaces(std::initializer_list<Spot> spots) {
        for (const Spot& spot : spots) {
            const float y = SurfaceAt(spot.x, spot.z);
            EXPECT_TRUE(y >= spot.low && y <= spot.high)
                << fmt::format("{} at ({}, {}): {}", spot.what, spot.x, spot.z, y);
        }
    }

    /// Sweeps a ball as wide as a truck along each winning route of `levels`, its middle 1.4 m over the surface
    /// found under it (so it rides up the site's ramp), and names the first piece in its way.
    void ExpectRoutesClear(std::initializer_list<int> levels) {
        constexpr float Radius = 1.2f, Lift = 1.4f, Step = 0.5f;  // m
        std::string error;
        const std::optional<Routes> routes = Routes::Read(PLAYTEST_ROUTES, error);
        ASSERT_TRUE(routes) << error;
        Physics& physics = GetWorld().System<Physics>();
        for (int level : levels) {
            const LevelRoute* route = routes->Find(level);
            ASSERT_NE(route, nullptr) << "level " << level;
            for (const std::vector<RouteLeg>& step : *route) {
                for (const RouteLeg& leg : step) {
                    for (size_t i = 1; i < leg.path.size(); ++i) {
                        const Vec2 a = leg.path[i - 1], b = leg.path[i];
                        const int n = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / Step)));
                        for (int k = 0; k < n; ++k) {
                            const Vec2 p = LerpUnclamped(a, b, static_cast<float>(k) / n);
                            const Vec2 q = LerpUnclamped(a, b, static_cast<float>(k + 1) / n);
                            const Vec3 from{p.x, SurfaceAt(p.x, p.y) + Lift, p.y};
                            const Vec3 to{q.x, SurfaceAt(q.x, q.y) + Lift, q.y};
                            const float distance = glm::length(to - from);
                            const Physics::Hit hit =
                                physics.CastSphere(Ray{from, (to - from) / distance}, Radius, distance);
                            ASSERT_FALSE(hit) << fmt::format("level {}'s route at ({:.1f}, {:.1f}) runs into {}", level,
                                                             p.x, p.y, hit.collider->Host().Name());
                        }
                    }
                }
            }
        }
    }

    Scene* _scene = nullptr;
};

TEST_F(PlacesTest, TheTownsStreetsAreRoadKerbsAndHouses) {
    Load("scenes/town_preview");
    ExpectSurfaces({{"the main street", 2, 34, -0.01f, 0.05f},
                    {"a pavement by the main street", -5.5f, 34, 0.18f, 0.24f},
                    {"a rounded block corner, just off the kerb", -4.0f, 59.8f, -0.01f, 0.05f},
                    {"a house on the main street", -9, 40, 2.5f, 14},
                    {"the car park", 2, 76, -0.01f, 0.05f},
                    {"a parked car in the west cross street", -43, 23, 1.0f, 1.6f},
                    {"the free bay between them", -37, 23, -0.01f, 0.05f},
                    {"a pump island, under a canopy that trucks pass beneath", 54, 42, 1.7f, 1.9f}});
    ExpectAllStatic("Town");
}

TEST_F(PlacesTest, TheSitesRampClimbsToATrackAlongAPitThatOneCanFallInto) {
    Load("scenes/site_preview");
    ExpectSurfaces({{"the haul road", 0, 0, -0.01f, 0.1f},
                    {"half way up the ramp", 0, 17.5f, 1.3f, 1.7f},
                    {"the track along the pit", 0, 40, 2.9f, 3.1f},
                    {"the pit's floor", 13, 30, -4.1f, -3.9f},
                    {"the yard beside the pit", -10, 30, -0.01f, 0.05f}});
    ExpectAllStatic("BuildingSite");
}

TEST_F(PlacesTest, TheSitesDressingKeepsOffTheDumpTrucksRoute) {
    Load("scenes/site_preview");
    ExpectRoutesClear({5});
}

TEST_F(PlacesTest, ThePortsQuayEndsAtItsEdgeAndTheDocksStandAboveIt) {
    Load("scenes/port_preview");
    ExpectSurfaces({{"the main lane", 0, 10, -0.01f, 0.05f},
                    {"a container stack", -14.5f, 12, 2.5f, 8},
                    {"a dock's platform", -15, 86.5f, 1.1f, 1.3f}});
    EXPECT_TRUE(std::isnan(SurfaceAt(40, 10))) << "nothing holds a vehicle beyond the quay's edge";
    EXPECT_NEAR(SurfaceAt(-120, 10), -0.02f, 0.01f) << "the grass beyond the port";
    ExpectAllStatic("Port");
}

TEST_F(PlacesTest, ThePortsDressingKeepsOffTheRoutesOfItsLevels) {
    Load("scenes/port_preview");
    ExpectRoutesClear({6, 7, 8});
}

}  // namespace
