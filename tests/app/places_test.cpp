// The shipped places hold a vehicle where they look as if they would: the ground, kerbs, buildings, the site's ramp,
// track and pit, the port's quay and the log yard's apron, found by casting rays down through their static colliders.
// Their dressing keeps off the routes the pilot wins the levels by, and off the room a crane works in.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "presentation/dressing/wheels_rotator.h"
#include "route.h"
#include "support/game_test.h"
#include "vehicles/model/level_border_collider.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/driver_vehicle_controller.h"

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

    /// A place is drawn as a few merged batches only while everything in it stays static, but for the wheels that a
    /// decorative vehicle spins.
    void ExpectAllStatic(std::string_view place) {
        SceneObject* root = _scene->FindRoot(place);
        ASSERT_NE(root, nullptr) << place;
        const std::vector<MeshRenderer*> renderers = root->FindAllInChildren<MeshRenderer>();
        EXPECT_GT(renderers.size(), 100u);
        for (const MeshRenderer* renderer : renderers) {
            const SceneObject* parent = renderer->Host().Parent();
            if (parent && parent->Find<Game::WheelsRotator>()) continue;
            EXPECT_TRUE(renderer->isStatic) << renderer->Host().Name() << " in " << place << " would be drawn alone";
        }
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

    /// The shipped car standing on the road `at` {x, z}, heading `yaw` degrees (0 along +z), settled and started.
    SceneObject& CarAt(Vec2 at, float yaw) {
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("vehicles/car"));
        root.SetPose({at.x, 0.05f, at.y}, AngleAxis(yaw, Axes::Up));
        StepSeconds(1);
        Game::Vehicle::VehicleVariant* skin = root.Find<Game::Vehicle::VehicleInfo>()->CurrentVehicleVariant();
        skin->TryGetController(_driver);
        _driver->Started({});
        return skin->Host();
    }

    /// Full throttle until `arrived` holds for the car's body or `seconds` have passed, then let go for a second.
    template <typename Arrived>
    void DriveUntil(SceneObject& car, double seconds, Arrived arrived) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !arrived(car.Position()); ++frame) {
            _driver->VehicleInput({0, 1});
            Step();
        }
        for (int frame = 0; frame < 60; ++frame) {
            _driver->VehicleInput({0, 0});
            Step();
        }
    }

    Scene* _scene = nullptr;
    Game::Vehicle::DriverVehicleController* _driver = nullptr;
};

// The car park's back kerb, before the market, has nothing on it for a few metres: a car driven at it straight or
// at a slant climbs onto the pavement, all four wheels up, instead of glancing off along the kerb.
TEST_F(PlacesTest, ACarDrivenAtAKerbClimbsIt) {
    Load("scenes/town_preview");
    const float kerb = SurfaceAt(8.5f, 89) - SurfaceAt(8.5f, 86);
    ASSERT_NEAR(kerb, 0.2f, 0.02f);
    struct Approach {
        Vec2 from;
        float yaw;  // degrees from straight at the kerb
    };
    for (const Approach& approach : {Approach{{8.5f, 80}, 0}, Approach{{6, 80}, -30}, Approach{{4, 82}, -20}}) {
        SCOPED_TRACE(testing::Message() << approach.yaw << " degrees from straight");
        SceneObject& car = CarAt(approach.from, approach.yaw);
        const float start = car.Position().y;
        // The kerb runs along z = 88; the car's rear wheels, 1.3 m behind its middle, are over it past z = 90.
        DriveUntil(car, 6, [](const Vec3& at) { return at.z > 90.5f; });
        EXPECT_GT(car.Position().z, 90.5f) << "it stayed on the road";
        EXPECT_NEAR(car.Position().y - start, kerb, 0.05f) << "m, how far its body rose";
        GetWorld().Destroy(car.Parent());
        Step();
    }
}

// A house's front steps stand as high as a car's underside: a car driven up the pavement at them stops with its nose
// at the steps, where a wall would stop it, instead of running on over them to the wall.
TEST_F(PlacesTest, HouseStepsStopACar) {
    Load("scenes/town_preview");
    constexpr float StepsFront = 6.4f;  // x, of the steps' front, on the east side of the main street
    ExpectSurfaces({{"a house's front steps", 6.8f, -45.4f, 0.6f, 0.75f},
                    {"the pavement before them", 6.0f, -45.4f, 0.18f, 0.24f}});
    SceneObject& car = CarAt({1, -45.35f}, 90);
    DriveUntil(car, 5, [](const Vec3&) { return false; });
    const float nose = car.Position().x + 1.9f;
    EXPECT_LT(nose, StepsFront + 0.1f) << "its nose ran on into the steps";
    EXPECT_GT(nose, StepsFront - 0.4f) << "it stopped short of them";
    EXPECT_LT(car.Position().y, 0.25f) << "its front wheels on the pavement, not up the steps";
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

// A log truck stands on the yard's apron at the origin, facing +z: nothing stands within 12 m of it, where its crane
// swings and its loads are set down, while the yard's shed and log stacks stand where its header says.
TEST_F(PlacesTest, TheLogYardLeavesACraneRoomAllRoundTheTruck) {
    Load("scenes/log_yard_preview");
    ExpectSurfaces({{"the apron", 0, 0, -0.01f, 0.05f},
                    {"the sawmill shed", 0, 33, 5, 9},
                    {"a log stack west of the apron", -17.8f, -3, 0.8f, 2.5f},
                    {"the road in at the gate", 0, -45, -0.05f, 0.1f}});
    ExpectAllStatic("LogYard");
    constexpr float HalfWidth = 1.25f, Front = 3.3f, Back = -5.8f, Room = 12, Step = 0.5f;  // m, the truck's outline
    for (float x = -HalfWidth - Room; x <= HalfWidth + Room; x += Step) {
        for (float z = Back - Room; z <= Front + Room; z += Step) {
            const float dx = std::max(std::abs(x) - HalfWidth, 0.0f);
            const float dz = std::max({z - Front, Back - z, 0.0f});
            if (std::hypot(dx, dz) > Room) continue;
            const float y = SurfaceAt(x, z);
            ASSERT_TRUE(y > -0.05f && y < 0.05f) << fmt::format("something {} m high stands at ({}, {})", y, x, z);
        }
    }
}

// The bulldozer pushes its scrap up the demolition site's lane and into the scrap bay at its end: the lane is bare
// yard and its dressing keeps off both levels' routes, and the bay's walls stand round a floor of plain yard.
TEST_F(PlacesTest, TheDemolitionSitesLaneRunsClearIntoTheScrapBay) {
    Load("scenes/demolition_preview");
    ExpectSurfaces({{"the lane", 0, 4, -0.01f, 0.05f},
                    {"the scrap bay's floor", 0, 27, -0.01f, 0.05f},
                    {"the bay's side wall", -4, 27, 1.5f, 1.7f},
                    {"the bay's back wall", 0, 30.4f, 1.5f, 1.7f},
                    {"the warehouse's ruin", -26, 18, 1.1f, 6}});
    ExpectAllStatic("DemolitionSite");
    ExpectRoutesClear({25, 26});
}

// Every place stands inside unseen walls just past its ground's edge, marked so that meeting them is no crash: a ray
// cast outward from just inside each edge meets one within a few metres.
TEST_F(PlacesTest, EveryPlaceIsWalledInJustPastTheEdgeOfItsGround) {
    struct Place {
        const char* scene;
        float x0, z0, x1, z1;  // the ground's edges
    } places[] = {
        {"scenes/town_preview", -68, -58, 108, 118},     {"scenes/site_preview", -40, -45, 50, 110},
        {"scenes/port_preview", -70, -60, 34, 115},      {"scenes/log_yard_preview", -44, -42, 44, 48},
        {"scenes/demolition_preview", -32, -34, 32, 60},
    };
    Physics& physics = GetWorld().System<Physics>();
    for (const Place& place : places) {
        SCOPED_TRACE(place.scene);
        Load(place.scene);
        const float cx = (place.x0 + place.x1) / 2, cz = (place.z0 + place.z1) / 2;
        const struct {
            Vec3 from, towards;
        } rays[] = {{{place.x0 + 0.5f, 2, cz}, {-1, 0, 0}},
                    {{place.x1 - 0.5f, 2, cz}, {1, 0, 0}},
                    {{cx, 2, place.z0 + 0.5f}, {0, 0, -1}},
                    {{cx, 2, place.z1 - 0.5f}, {0, 0, 1}}};
        for (const auto& ray : rays) {
            const Physics::Hit hit = physics.CastRay(Ray{ray.from, ray.towards}, 3);
            ASSERT_TRUE(hit) << "no wall beyond " << ray.from.x << ", " << ray.from.z;
            EXPECT_NE(hit.collider->Host().Find<Game::Props::LevelBorderCollider>(), nullptr)
                << hit.collider->Host().Name();
        }
        GetWorld().UnloadScene(*_scene);
        Step();
    }
}

}  // namespace
