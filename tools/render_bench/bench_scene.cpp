/*
 * Builds a fixed town, a truck and a dashboard from parametric shapes, then hands them to the
 * renderer frame by frame. The helper functions return a Model, whose sub-meshes the constructor
 * pairs with materials. Parked things go through `still` and `blob` into one static batch, built
 * once after the last of them is added; the truck and the dashboard get meshes of their own.
 * Submit leaves the scene unchanged: it places the truck from `time` and keeps town and dashboard
 * apart by layer, each with its own camera and light.
 */
#include "bench_scene.h"

#include "engine/render/shapes/blob_shape.h"
#include "engine/render/shapes/box_shape.h"
#include "engine/render/shapes/icosphere_shape.h"
#include "engine/render/shapes/lathe_shape.h"
#include "engine/render/shapes/profile_shape.h"
#include "engine/render/shapes/tube_shape.h"

namespace {

// A bit index, not a mask: the masks below use `1u << 1`, which is 2.
constexpr int DashboardLayer = 1;
const Vec3 DashboardOrigin{1000, 0, 0};

Color Hex(uint32_t rgb) {
    return Color::FromHex(rgb);
}

Mat4 At(const Vec3& position, float yaw = 0, const Vec3& scale = Vec3(1)) {
    return ComposeMatrix(position, FromEuler({0, yaw, 0}), scale);
}

// Builds one mesh from shapes placed by `place`, sub-mesh by sub-mesh.
struct Model {
    // Declared ahead of `builder`, which is constructed from it. Finish adding shapes before a
    // Model is moved; after that the code reads `data` alone.
    MeshData data;
    MeshBuilder builder{data};

    template <class Shape>
    Model& Add(const Shape& shape, const Mat4& place = Mat4(1)) {
        builder.SetTransform(place);
        shape.Build(builder);
        return *this;
    }
    Model& Next() {
        builder.BeginSubMesh();
        return *this;
    }
};

// Profile pairs are radius and height along the lathe's Y axis; the 90-degree roll lays that axis
// along X. The hub starts at 0.23, just beyond the tyre's face at 0.22, so the two discs do not
// share a plane.
void Wheel(Model& model, const Vec3& at) {
    const Mat4 side = ComposeMatrix(at, FromEuler({0, 0, 90}), Vec3(1));
    model.Add(LatheShape{{{0, -0.22f}, {0.42f, -0.22f}, {0.5f, -0.15f}, {0.5f, 0.15f}, {0.42f, 0.22f}, {0, 0.22f}},
                         20,
                         true,
                         Hex(0x262B45)},
              side);
    model.Add(LatheShape{{{0, 0.23f}, {0.26f, 0.23f}, {0.2f, 0.26f}, {0, 0.26f}}, 12, true, Hex(0xD5DEEE)}, side);
}

// The two Next calls split it into sub-meshes 0 (body, cab, wheels, poles), 1 (window) and 2
// (chassis). The constructor picks materials by these numbers, so reordering here changes what is
// drawn as glass.
Model Truck() {
    Model model;
    const Color red = Hex(0xEE3B3B);
    // Profile points run along the truck's length and height, here z -5 to 1.6 and y 0.5 to 3.2;
    // the 2.5 after them is the width across x.
    model.Add(ProfileShape{{{-5, 0.5f, 0.1f}, {1.6f, 0.5f, 0.1f}, {1.6f, 3.2f, 0.15f}, {-5, 3.2f, 0.15f}},
                           2.5f,
                           0,
                           0.14f,
                           0,
                           3,
                           Hex(0xFBF8F1)});
    model.Add(ProfileShape{
        {{1.8f, 0.5f, 0.1f}, {4.2f, 0.5f, 0.2f}, {4.3f, 1.6f, 0.3f}, {3.4f, 2.8f, 0.3f}, {1.8f, 2.9f, 0.2f}},
        2.4f,
        0,
        0.14f,
        0.08f,
        3,
        red});
    for (int stripe = 0; stripe < 3; ++stripe)
        model.Add(BoxShape{{0, 3.25f, -4 + stripe * 1.6f}, {2.3f, 0.06f, 0.6f}, 0.02f, red});
    for (float z : {-3.6f, -2.4f, 3.0f})
        for (float x : {-1.15f, 1.15f}) Wheel(model, {x, 0.5f, z});
    model.Add(TubeShape{{{1.3f, 1.2f, 2.4f}, {1.3f, 3.6f, 2.4f}}, 0.09f, 8, false, Hex(0xD5DEEE)});
    model.Add(TubeShape{{{-1.3f, 1.2f, 2.4f}, {-1.3f, 3.6f, 2.4f}}, 0.09f, 8, false, Hex(0xD5DEEE)});
    model.Next();
    // 2.46 wide against the cab's 2.4, so it stands 0.03 out on each side instead of sharing the
    // cab's faces.
    model.Add(ProfileShape{{{3.1f, 1.7f, 0.08f}, {3.9f, 1.7f, 0.08f}, {3.3f, 2.6f, 0.08f}, {2.9f, 2.6f, 0.08f}},
                           2.46f,
                           0,
                           0.04f,
                           0.08f,
                           2,
                           Hex(0x2C5486)});
    model.Next();
    model.Add(BoxShape{{0, 0.45f, -0.5f}, {2.0f, 0.5f, 9.5f}, 0.08f, Hex(0x434B6B)});
    return model;
}

// Everything stays in one sub-mesh, so body, windows and wheels share a single material.
Model Car(const Color& body) {
    Model model;
    model.Add(ProfileShape{{{-1.9f, 0.35f, 0.2f}, {1.9f, 0.35f, 0.2f}, {1.9f, 1.0f, 0.3f}, {-1.9f, 1.0f, 0.3f}},
                           1.8f,
                           0,
                           0.12f,
                           0,
                           2,
                           body});
    model.Add(ProfileShape{{{-1.3f, 1.0f, 0}, {0.9f, 1.0f, 0}, {0.5f, 1.6f, 0.15f}, {-1.1f, 1.6f, 0.15f}},
                           1.6f,
                           0,
                           0.06f,
                           0.15f,
                           2,
                           Hex(0x2C5486)});
    for (float z : {-1.2f, 1.2f})
        for (float x : {-0.85f, 0.85f}) Wheel(model, {x, 0.4f, z});
    return model;
}

// `seed` must not be negative, as it indexes `walls`. Seed 7 gives a height of 6 + 1 * 3 = 9 and
// walls[2]; the combinations repeat after 15 seeds.
Model Building(int seed) {
    Model model;
    const Color walls[] = {Hex(0xFA9A80), Hex(0xFBE9C6), Hex(0xA5E2CB), Hex(0xD2644A), Hex(0x8D6FD6)};
    const float height = 6 + float(seed % 3) * 3;
    model.Add(BoxShape{{0, 0.3f, 0}, {10.6f, 0.6f, 10.6f}, 0.1f, Hex(0xE6D5BC)});
    model.Add(BoxShape{{0, height / 2, 0}, {10, height, 10}, 0.14f, walls[seed % 5]});
    model.Add(BoxShape{{0, height + 0.2f, 0}, {10.8f, 0.4f, 10.8f}, 0.12f, Hex(0x5F7FC0)});
    // One row of windows per 3 of height: a building 9 high gets rows at y 1.8, 4.8 and 7.8. They
    // sit on the -Z face alone, so the caller's yaw decides which way the front looks.
    for (int floor = 0; floor < int(height / 3); ++floor)
        for (int column = 0; column < 3; ++column) {
            const Vec3 at(-3 + column * 3, 1.8f + floor * 3, -5.05f);
            model.Add(BoxShape{at, {1.6f, 1.6f, 0.16f}, 0.04f, Hex(0xFBF8F1)});
            model.Add(BoxShape{at + Vec3(0, -0.9f, -0.1f), {1.9f, 0.14f, 0.3f}, 0.04f, Hex(0xFBF8F1)});
        }
    // Slices 1 wide, centred from -3.5 to 3.5, meet edge to edge as one awning 8 wide.
    for (int stripe = 0; stripe < 8; ++stripe)
        model.Add(ProfileShape{{{-6.2f, 3.2f, 0}, {-5.1f, 3.2f, 0}, {-5.1f, 3.4f, 0}},
                               1.0f,
                               -3.5f + stripe,
                               0,
                               0,
                               0,
                               stripe % 2 ? Hex(0xFBF8F1) : Hex(0xEE3B3B)});
    return model;
}

Model Tree(uint32_t seed) {
    Model model;
    model.Add(LatheShape{{{0, 0}, {0.18f, 0}, {0.14f, 1.6f}, {0, 1.6f}}, 6, false, Hex(0xA9714B)});
    model.Add(IcosphereShape{{0, 2.4f, 0}, {1.3f, 1.2f, 1.3f}, 1, 0.12f, seed, Hex(0x2E9468), Hex(0x92CF5A)});
    model.Add(IcosphereShape{{0.4f, 3.3f, 0.2f}, {0.8f, 0.7f, 0.8f}, 1, 0.12f, seed + 1, Hex(0x56B553), Hex(0x92CF5A)});
    return model;
}

Model Dashboard() {
    Model model;
    const Color red = Hex(0xEE3B3B);
    model.Add(
        ProfileShape{{{-1.2f, -1, 0}, {0.6f, -1, 0}, {0.6f, 0.6f, 0.3f}, {-1.2f, 0.9f, 0.3f}}, 6, 0, 0.14f, 0, 3, red},
        ComposeMatrix(Vec3(0), FromEuler({0, 0, 0}), Vec3(1)));
    std::vector<Vec3> rim;
    // Ends at 352.5 degrees (i = 47), so the starting point is not listed twice.
    for (int i = 0; i < 48; ++i) {
        const float angle = i * 2 * Pi / 48;
        rim.push_back({1.5f * std::cos(angle), 1.5f * std::sin(angle), 0});
    }
    // Shared by rim, spokes and hub, so the steering wheel tilts and moves as one piece.
    const Mat4 wheel = ComposeMatrix({0, 1.1f, -0.9f}, FromEuler({-30, 0, 0}), Vec3(1));
    model.Add(TubeShape{rim, 0.17f, 16, true, Hex(0xFBE9C6)}, wheel);
    for (int spoke = 0; spoke < 3; ++spoke) {
        // Gives -90, 30 and 150 degrees. A spoke's length of 1.4 ends inside the rim, whose inner
        // edge is at 1.5 - 0.17 = 1.33, so no gap shows.
        const float angle = (spoke * 120 - 90) * DegreesToRadians;
        model.Add(
            TubeShape{
                {{0, 0, 0}, {1.4f * std::cos(angle), 1.4f * std::sin(angle), 0}}, 0.16f, 10, false, Hex(0x434B6B)},
            wheel);
    }
    // The lathe turns about Y while the rim lies in the wheel's XY plane; the extra 90 degrees
    // bring the hub onto the wheel's Z axis.
    model.Add(LatheShape{{{0, 0}, {0.5f, 0}, {0.45f, 0.2f}, {0, 0.25f}}, 32, true, red},
              wheel * ComposeMatrix(Vec3(0), FromEuler({-90, 0, 0}), Vec3(1)));
    for (float x : {-0.7f, 0.7f})
        model.Add(LatheShape{{{0, 0}, {0.6f, 0}, {0.6f, 0.12f}, {0.5f, 0.16f}, {0, 0.16f}}, 40, true, Hex(0xFBF8F1)},
                  ComposeMatrix({x, 0.95f, 0.2f}, FromEuler({-80, 0, 0}), Vec3(1)));
    for (float x : {-2.3f, 2.3f}) model.Add(IcosphereShape{{x, 0.9f, -0.2f}, Vec3(0.45f), 3, 0, 0, Hex(0xFFC72E)});
    return model;
}

}  // namespace

BenchScene::BenchScene(Renderer& renderer) {
    _gloss.SetShader(std::string(Material::Gloss));
    _dashGloss.SetShader(std::string(Material::Gloss));
    _blob.State().depthOffset = 2;
    // Owns the models whose mesh data the batch items point to. Each sits behind a unique_ptr, so
    // the data keeps its address while the vector grows.
    std::vector<std::unique_ptr<Model>> keep;
    // Gives every sub-mesh the same material, held by address, so pass a member and not a
    // temporary. Triangles are counted here; those of blobs are not.
    const auto still = [&](Model model, const Mat4& place, const Material& material) {
        keep.push_back(std::make_unique<Model>(std::move(model)));
        for (int part = 0; part < keep.back()->data.SubMeshCount(); ++part)
            _town.Add({&keep.back()->data, part, place, &material});
        _triangles += static_cast<int>(keep.back()->data.TriangleCount());
    };
    const auto blob = [&](const BlobShape& shape, const Mat4& place) {
        Model model;
        model.Add(shape);
        keep.push_back(std::make_unique<Model>(std::move(model)));
        _town.Add({&keep.back()->data, 0, place, &_blob, 0, false});
    };

    Model ground;
    ground.Add(BoxShape{{0, -0.5f, 0}, {240, 1, 240}, 0, Hex(0x92CF5A)});
    for (int line = -2; line <= 2; ++line) {
        // Tops lie at 0.04 for one direction and 0.05 for the other, so crossing roads do not
        // share a plane.
        ground.Add(BoxShape{{line * 24.0f, 0.02f, 0}, {8, 0.04f, 240}, 0, Hex(0x6C7792)});
        ground.Add(BoxShape{{0, 0.03f, line * 24.0f}, {240, 0.04f, 8}, 0, Hex(0x6C7792)});
    }
    still(std::move(ground), Mat4(1), _matte);
    int seed = 0;
    for (int x = -2; x < 2; ++x)
        for (int z = -2; z < 2; ++z) {
            // Roads are centred on multiples of 24, so adding 12 puts a block midway between them:
            // -36, -12, 12 or 36.
            const Vec3 block(x * 24.0f + 12, 0, z * 24.0f + 12);
            for (int corner = 0; corner < 2; ++corner) {
                const Vec3 at = block + Vec3(corner ? 4.5f : -4.5f, 0, corner ? -4.5f : 4.5f);
                still(Building(seed), At(at, corner * 180.0f), _matte);
                blob({11, 11, 1.2f, 0.3f}, At(at));
                ++seed;
            }
            for (int tree = 0; tree < 3; ++tree) {
                const Vec3 at = block + Vec3(-7 + tree * 7, 0, -1 + tree);
                // `seed` has already passed both buildings of the block: the first block's trees
                // get 6, 7 and 8, the next block's 12, 13 and 14.
                still(Tree(uint32_t(seed * 3 + tree)), At(at), _matte);
                blob({1.2f, 1.2f, 0.8f, 0.3f}, At(at));
            }
        }
    const Color carColors[] = {Hex(0x3688EE), Hex(0xFFC72E), Hex(0xFA9A80), Hex(0x8D6FD6), Hex(0x22B8AE)};
    for (int car = 0; car < 10; ++car) {
        // Two lanes of the road centred on z = 24. With five colours and alternating lanes, each
        // colour appears once per lane.
        const Vec3 at(-30 + car * 7.0f, 0, car % 2 ? 26.5f : 21.5f);
        still(Car(carColors[car % 5]), At(at, 90), _gloss);
        blob({1.7f, 3.8f, 0.6f, 0.35f}, At(at, 90));
    }
    // Must follow the last Add and come before `keep` is destroyed at the end of the constructor.
    _town.Build(renderer);

    Model truck = Truck();
    const MeshHandle truckMesh = renderer.CreateMesh(truck.data);
    _meshes.push_back(truckMesh);
    // One entry per sub-mesh of Truck, in its order; another Next there needs another entry here,
    // or the loop reads past the array.
    const Material* truckMaterials[] = {&_gloss, &_glass, &_matte};
    for (int part = 0; part < truck.data.SubMeshCount(); ++part)
        _truck.push_back({truckMesh, part, truckMaterials[part]});
    _triangles += static_cast<int>(truck.data.TriangleCount());
    Model truckBlob;
    truckBlob.Add(BlobShape{2.6f, 9.5f, 0.9f, 0.4f});
    _truckBlob = renderer.CreateMesh(truckBlob.data);
    _meshes.push_back(_truckBlob);

    Model dashboard = Dashboard();
    const MeshHandle dashMesh = renderer.CreateMesh(dashboard.data);
    _meshes.push_back(dashMesh);
    _dashboard.push_back({dashMesh, 0, &_dashGloss});
    _triangles += static_cast<int>(dashboard.data.TriangleCount());
}

BenchScene::~BenchScene() = default;

void BenchScene::Submit(Renderer& renderer, float time, const RenderSettings& settings) const {
    CameraView level;
    level.settings = settings;
    level.fieldOfView = 50;
    level.nearPlane = 8;
    level.farPlane = 160;
    level.layerMask = ~(1u << DashboardLayer);
    // A unit vector pitched 40.4 degrees down. From a height of 25 it meets the ground near x 1.2,
    // z 6.6, close to where the truck starts.
    const Vec3 direction(-std::sin(10 * DegreesToRadians) * std::cos(40.4f * DegreesToRadians),
                         -std::sin(40.4f * DegreesToRadians),
                         std::cos(10 * DegreesToRadians) * std::cos(40.4f * DegreesToRadians));
    level.pose = {{6.3f, 25, -22.3f}, LookRotation(direction)};
    renderer.AddCamera(level);

    CameraView dash;
    dash.order = 1;
    // Keeps the colours the level camera has drawn and resets depth, so the dashboard lands on top
    // of the town.
    dash.clear = CameraClear::DepthOnly;
    dash.layerMask = 1u << DashboardLayer;
    dash.settings = settings;
    // Changes a copy: the level keeps the caller's settings, and the caller's shadow resolution
    // does not reach the dashboard.
    dash.settings.fog = false;
    dash.settings.wallShadeHeight = 0;
    dash.settings.shadows.resolution = 512;
    dash.settings.shadows.distance = 4;
    dash.fieldOfView = 40;
    // The camera stands 14 in front of the origin, so 8 to 20 covers local z from -6 to 6.
    dash.nearPlane = 8;
    dash.farPlane = 20;
    dash.lensShift = {0, -0.07f};
    dash.pose = {DashboardOrigin + Vec3(0, 4.6f, -14), NoRotation};
    renderer.AddCamera(dash);

    DirectionalLight sun;
    sun.layerMask = ~(1u << DashboardLayer);
    renderer.AddLight(sun);
    DirectionalLight dashLight;
    dashLight.direction = {-0.35f, 0.68f, -0.7f};
    dashLight.layerMask = 1u << DashboardLayer;
    dashLight.pinned = true;
    dashLight.center = DashboardOrigin + Vec3(0, 1.6f, 0);
    renderer.AddLight(dashLight);

    for (const RenderItem& item : _town.Items()) renderer.Submit(item);
    // Sways x between -4 and 0 while z advances by 0.5 a second.
    const Mat4 truckPlace = At({-2 + std::sin(time) * 2, 0, 8 + time * 0.5f}, -20);
    for (const Moving& part : _truck) {
        RenderItem item{part.mesh, part.subMesh, part.material, truckPlace};
        renderer.Submit(item);
    }
    RenderItem truckBlob{_truckBlob, 0, &_blob, truckPlace};
    truckBlob.castsShadows = false;
    renderer.Submit(truckBlob);
    for (const Moving& part : _dashboard) {
        RenderItem item{part.mesh, part.subMesh, part.material, At(DashboardOrigin)};
        item.layer = DashboardLayer;
        item.isStatic = true;
        renderer.Submit(item);
    }
}
