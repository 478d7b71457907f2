// Models, materials and render settings from designer data, and the render system without a GL context.
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/model_shape.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace {

class RenderAssetsTest : public WorldTest {};

TEST_F(RenderAssetsTest, AModelMeshesItsShapesOnceIntoTheSubMeshesTheyAskFor) {
    // The box names no sub-mesh and goes into 0, the blob into 1, the lathe and the sphere into 2.
    // The highest number used is 2, which makes three sub-meshes. The sphere's negative scale also
    // takes a mirrored shape through the meshing.
    WriteContent("models/post", R"(return Model {
        materials = { "materials/post" },
        shapes = {
            Box { size = {0.2, 2, 0.2}, position = {0, 1, 0}, color = "434B6B" },
            Lathe { profile = { {0.3, 0}, {0.2, 0.3}, {0, 0.35} }, segments = 8, position = {0, 2, 0}, subMesh = 2 },
            Icosphere { radius = {0.25, 0.25, 0.25}, position = {1, 2, 0}, scale = {-1, 1, 1}, subMesh = 2 },
            Blob { width = 0.4, length = 0.4, softness = 0.2, subMesh = 1 },
        },
    })");
    WriteContent("materials/post", R"(return Material { kind = "gloss" })");
    Model* model = GetWorld().Assets().Load<Model>("models/post");
    ASSERT_NE(model, nullptr);
    const MeshData& mesh = model->Mesh();
    // Comparing addresses shows that the second call hands out the same mesh data and doesn't
    // build another.
    EXPECT_EQ(&mesh, &model->Mesh()) << "meshed once";
    EXPECT_EQ(mesh.Problem(), "");
    ASSERT_EQ(model->SubMeshCount(), 3);
    EXPECT_EQ(mesh.GetSubMesh(0).indexCount, 12u * 3) << "the box alone, unbevelled";
    EXPECT_GT(mesh.GetSubMesh(1).indexCount, 0u);
    // Sub-mesh 2 joins two shapes, lathe and sphere, and so holds more indices than the single
    // blob in 1.
    EXPECT_GT(mesh.GetSubMesh(2).indexCount, mesh.GetSubMesh(1).indexCount);
    EXPECT_EQ(mesh.colors[mesh.indices[0]], Color::FromHex(0x434B6B));
    const Bounds bounds = model->GetBounds();
    // The box stands from y 0 to 2. The lathe starts at 2 and adds its profile height of 0.35,
    // which beats the sphere's top at 2.25. The sphere, centred at x 1 with a radius of 0.25, sets
    // the largest x.
    EXPECT_NEAR(bounds.min.y, 0, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 2.35f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 1.25f, 1e-3f);
    EXPECT_EQ(model->materials[0]->Shared()->Shader(), Material::Gloss);

    const uint64_t version = model->Version();
    // The blob is the last shape and the only one in sub-mesh 1. Removing it leaves a gap below
    // sub-mesh 2, and closing that gap would shift the lathe and sphere to another material slot.
    // The edit shows in the mesh after Rebuild, and the version tells users of the old mesh that
    // it changed.
    model->shapes.pop_back();
    model->Rebuild();
    EXPECT_NE(model->Version(), version);
    EXPECT_EQ(model->SubMeshCount(), 3) << "sub-mesh 1 is now empty but keeps its place";
    EXPECT_EQ(model->Mesh().GetSubMesh(1).indexCount, 0u);
}

TEST_F(RenderAssetsTest, WrongShapesAreNamedInOneMessage) {
    struct Case {
        const char* shapes;
        const char* message;
    };
    // Four kinds of mistake: an unknown type, a known type that is no shape, a shape lacking its
    // profile, and a sub-mesh number out of range. The index in shapes[1] counts from one, as Lua
    // lists do, so it means the first shape.
    for (const Case& c : {Case{"Cube { size = {1, 1, 1} }", "Cube"},
                          Case{R"(Material { kind = "matte" })", "is not a kind of ModelShape"},
                          Case{"Lathe { segments = 8 }", "profile"},
                          Case{"Box { subMesh = 9 }", "shapes[1].subMesh: sub-mesh 9 is not one of 0 to 7"}}) {
        WriteContent("models/wrong", fmt::format("return Model {{ shapes = {{ {} }} }}", c.shapes));
        // Must exist before the load, as the messages are written while the asset is read.
        LogRecorder log;
        GetWorld().Assets().Load<Model>("models/wrong");
        EXPECT_THAT(log.All(), testing::HasSubstr(c.message)) << c.shapes;
        EXPECT_THAT(log.All(), testing::HasSubstr("models/wrong")) << c.shapes;
        // Each case writes its text to the same path, so the next one starts in a fresh world,
        // where that path hasn't been loaded yet.
        Relaunch();
    }
}

TEST_F(RenderAssetsTest, AMaterialCarriesItsDataIntoTheSharedMaterial) {
    WriteContent("materials/marking", R"(return Material {
        kind = "unlit", color = "3CEB6A", floats = { pulse = 0.5 }, colors = { tint = "FFFFFF20" },
        vectors = { scroll = {1, 0, 0, 0} }, keywords = { "TEXTURED" }, queue = 3000,
        state = { blend = "Alpha", depthWrite = false, cull = "Off", depthOffset = 2,
                  stencil = { enabled = true, reference = 1, compare = "Equal", pass = "Replace" } },
    })");
    auto* asset = GetWorld().Assets().Load<MaterialAsset>("materials/marking");
    ASSERT_NE(asset, nullptr);
    const std::shared_ptr<Material> material = asset->Shared();
    EXPECT_EQ(material->Shader(), Material::Unlit);
    EXPECT_EQ(std::get<Color>(*material->Properties().Find("color")), Color::FromHex(0x3CEB6A));
    EXPECT_EQ(std::get<float>(*material->Properties().Find("pulse")), 0.5f);
    // Eight hex digits carry alpha in the last two: 0x20 is 32, and 32 / 255 is about 0.125.
    EXPECT_EQ(std::get<Color>(*material->Properties().Find("tint")), Color::FromHex(0xFFFFFF, 0x20 / 255.0f));
    EXPECT_EQ(std::get<Vec4>(*material->Properties().Find("scroll")), Vec4(1, 0, 0, 0));
    EXPECT_TRUE(material->IsKeywordEnabled("TEXTURED"));
    EXPECT_EQ(material->Queue(), 3000);
    // Starts from the default state and sets just what the data names, so the comparison also
    // fails if reading the data disturbs some other field. The two stencil masks of 0xFF aren't in
    // the data and must come out as defaults.
    RenderState state;
    state.blend = BlendMode::Alpha;
    state.depthWrite = false;
    state.cull = CullMode::Off;
    state.depthOffset = 2;
    state.stencil = {true, 1, 0xFF, 0xFF, CompareFunction::Equal, StencilOperation::Replace};
    EXPECT_EQ(material->State(), state);

    // A change to the asset reaches everyone who shares it.
    asset->queue = 3100;
    // Writing the field alone isn't relied on to reach the material. Apply carries it over into
    // the same object, so the pointer taken earlier sees the new queue.
    asset->Apply();
    EXPECT_EQ(material->Queue(), 3100);
    EXPECT_EQ(asset->Shared(), material);
}

TEST_F(RenderAssetsTest, TheWorldsRenderSettingsComeFromTheirFileOrTheLooksDefaults) {
    // No settings file has been written at this point, so these are the built-in values.
    RenderSettingsAsset& defaults = GetWorld().System<RenderSystem>().DefaultSettings();
    EXPECT_EQ(defaults.fogStart, 48);
    EXPECT_EQ(defaults.sun.direction, DirectionalLight{}.direction);

    WriteContent("settings/render_settings", R"(return RenderSettings {
        sun = { direction = {0, 1, 0}, castsShadows = false }, fog = false, fogEnd = 90,
        shadows = { quality = "Off", resolution = 1024 }, antiAliasing = "None",
    })");
    // The relaunch gives a new world that finds the file written above. References into the old
    // world, such as defaults, must not be used from here on.
    RenderSettingsAsset& read = Relaunch().System<RenderSystem>().DefaultSettings();
    EXPECT_EQ(read.Path(), RenderSettingsAsset::ContentPath);
    EXPECT_EQ(read.sun.direction, Vec3(0, 1, 0));
    EXPECT_FALSE(read.sun.castsShadows);
    EXPECT_FALSE(read.fog);
    EXPECT_EQ(read.fogEnd, 90);
    EXPECT_EQ(read.shadows.quality, ShadowQuality::Off);
    EXPECT_EQ(read.shadows.resolution, 1024);
    EXPECT_EQ(read.antiAliasing, AntiAliasing::None);
    EXPECT_EQ(&GetWorld().System<RenderSystem>().DefaultSettings(), &read) << "read once";
}

TEST_F(RenderAssetsTest, WithoutAContextTheWorldRunsTheSameAndCamerasStillMeasure) {
    WriteContent("models/box", "return Model { shapes = { Box { size = {1, 1, 1} } } }");
    WriteContent("props/scene_bit", R"(return object { name = "Bit", children = {
        object { name = "Eye", position = {0, 0, -10}, components = { Camera { fieldOfView = 60 } } },
        object { name = "Box", components = { MeshRenderer { model = "models/box", isStatic = true } } },
    } })");
    Template* bit = GetWorld().Assets().Load<Template>("props/scene_bit");
    ASSERT_NE(bit, nullptr);
    SceneObject& copy = GetWorld().Instantiate(*bit);
    Step(3);
    RenderSystem& system = GetWorld().System<RenderSystem>();
    EXPECT_FALSE(system.IsDrawing());
    // The renderer is registered although nothing is drawn, so code that looks through the list
    // behaves the same with and without a context.
    EXPECT_EQ(system.Renderers().size(), 1u);
    EXPECT_EQ(system.LastFrameStats().drawCalls, 0);
    const Camera* camera = copy.FindChild("Eye")->Find<Camera>();
    EXPECT_EQ(camera->TargetSize(), Vec2Int(540, 960));
    // The eye is 10 m before the origin and looks straight at it, so the point lands at half of
    // 540 by 960, with its distance of 10 as z.
    const Vec3 center = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(center.x, 270, 1e-3f);
    EXPECT_NEAR(center.y, 480, 1e-3f);
    EXPECT_NEAR(center.z, 10, 1e-4f);
    // Screen y counts down from the top, so y 0 is the upper edge. Half of the 60 degree field is
    // 30, and turning upwards about the right axis is negative.
    const Ray ray = camera->ScreenPointToRay({270, 0});
    EXPECT_NEAR(SignedAngle(Axes::Forward, ray.direction, Axes::Right), -30, 0.01f) << "up by half the field of view";

    GetWorld().Destroy(&copy);
    // The lists are checked after one more step, which gives the world a frame to complete the
    // removal.
    Step();
    EXPECT_TRUE(system.Renderers().empty());
    EXPECT_TRUE(system.Cameras().empty());
}

}  // namespace
