// The scene side of drawing on real pixels: models from designer data drawn through cameras and mesh renderers.
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/render_texture.h"
#include "engine/render/components/light.h"
#include "engine/render/scene_render_fixture.h"
#include "engine/scene/asset_library.h"

namespace {

// Checks projection both ways on the real cone: the pixel that WorldToScreenPoint gives must be
// orange, and the ray back through that pixel must meet the same world point. The cone stands at
// (2, 0, 5), so the point followed is (2, 0.25, 5).
TEST_F(SceneRenderTest, TheShippedConeAppearsWhereTheCameraSaysAndNowhereElse) {
    UseShippedContent();
    MeshRenderer& cone = Place("models/traffic_cone", {2, 0, 5});
    SceneObject& eye = GetWorld().CreateObject("Eye");
    eye.SetPosition({0, 3, -4});
    eye.LookAt({1, 0.5f, 4});
    Camera& camera = *eye.Add<Camera>();
    const Image image = Frame();

    // In the lower orange band, below the white one.
    const Vec3 middle = cone.Host().TransformPoint({0, 0.25f, 0});
    // The x and y are pixel coordinates that index straight into the image, and z tells whether
    // the point lies ahead of the camera. A point behind it could still yield a plausible x and y,
    // so z is asserted first.
    const Vec3 seen = camera.WorldToScreenPoint(middle);
    ASSERT_GT(seen.z, 0) << "in front of the camera";
    const glm::u8vec4 pixel = image.Bytes(RoundToInt(seen.x), RoundToInt(seen.y));
    EXPECT_GT(pixel.r, 150);
    EXPECT_GT(pixel.r, pixel.g + 40) << "orange, not sky";
    EXPECT_GT(pixel.g, pixel.b);
    // The other way round: the ray through that pixel passes through the cone.
    const Ray ray = camera.ScreenPointToRay(Vec2(seen));
    // The dot product is how far along the ray its closest point to the middle lies, which holds
    // for a direction of unit length. The 5 cm allowed below takes in the rounding of the pixel.
    const Vec3 nearest = ray.PointAt(glm::dot(middle - ray.origin, ray.direction));
    EXPECT_LT(glm::distance(nearest, middle), 0.05f);
    // Mirrored across the picture there is only sky.
    const glm::u8vec4 sky = image.Bytes(image.width - RoundToInt(seen.x), RoundToInt(seen.y));
    EXPECT_GT(sky.b, sky.r) << "sky blue where nothing stands";
}

// Runs one camera through the forms its layer list can take. No list at all means every layer,
// while an empty list means none, so both squares vanish and only the black clear is left.
TEST_F(SceneRenderTest, ACameraDrawsTheLayersItNames) {
    struct Case {
        std::optional<std::vector<std::string>> layers;
        glm::u8vec4 left, right;
    };
    // The same camera serves every case, so each case also shows that the list before it has been
    // replaced.
    Camera& camera = FlatCamera();
    Place("models/square", {-1, 0, 0});
    Place("models/green_square", {1, 0, 0}, "Dashboard");
    for (const Case& c : {Case{std::nullopt, Red, Green}, Case{std::vector<std::string>{"Default"}, Red, Black},
                          Case{std::vector<std::string>{"Dashboard"}, Black, Green},
                          Case{std::vector<std::string>{"Default", "Dashboard"}, Red, Green},
                          Case{std::vector<std::string>{}, Black, Black}}) {
        // Assigning the list alone is not enough, because the camera reads it on being enabled.
        // SeeLayers switches it off and on for that.
        SeeLayers(camera, c.layers);
        const Image image = Frame();
        const std::string names = c.layers ? fmt::format("{} layers", c.layers->size()) : "every layer";
        EXPECT_THAT(At(image, {-1, 0}), NearColor(c.left, 2)) << names;
        EXPECT_THAT(At(image, {1, 0}), NearColor(c.right, 2)) << names;
    }
}

// Shows that a light limited to one layer does not displace the sun on another. The picture is
// measured with the sun alone, then again after the dashboard's light is added.
TEST_F(SceneRenderTest, TheWorldsSunLightsTheLayersThatNoLightLights) {
    // Replaces the settings from SetUp before the first frame. The ambient is only 0.1, so a
    // reading above 200 has to come from the sun. The direction points from the scene towards the
    // sun: the square's face looks along -z, as does the vector.
    WriteContent("settings/render_settings", R"(return RenderSettings {
        fog = false, antiAliasing = "None", shadows = { quality = "Off" },
        ambientSky = {0.1, 0.1, 0.1}, ambientGround = {0.1, 0.1, 0.1},
        sun = { direction = {0, 0, -1}, color = {1, 1, 1}, castsShadows = false },
    })");
    WriteContent("materials/matte", R"(return Material { kind = "matte" })");
    WriteContent("models/lit_square", R"(return Model {
        materials = { "materials/matte" },
        shapes = { Polygon { points = { {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5} }, color = "FFFFFF" } },
    })");
    // The camera is kept to Default, so the light added later belongs to a layer that this camera
    // never draws.
    SeeLayers(FlatCamera(), std::vector<std::string>{"Default"});
    Place("models/lit_square", {0, 0, 0});
    const int sunlit = At(Frame(), {0, 0}).r;
    EXPECT_GT(sunlit, 200) << "facing the sun";

    // A light of the dashboard's own, which the street's camera does not draw, takes nothing from the street.
    SceneObject& dashboard = GetWorld().CreateObject("DashboardLight");
    Light* light = dashboard.Add<Light>();
    light->layers = std::vector<std::string>{"Dashboard"};
    // Switched off and on after its layers are set, the same step that SeeLayers takes for a
    // camera.
    light->SetEnabled(false);
    light->SetEnabled(true);
    // Compared exactly, without a tolerance, since nothing that bears on the street has changed
    // between the two frames.
    EXPECT_EQ(At(Frame(), {0, 0}).r, sunlit);
}

// Two cameras share the screen, each seeing one layer. Three frames follow: both on, only the
// street, then only the dashboard, and the background colour tells which camera cleared the
// picture.
TEST_F(SceneRenderTest, CamerasDrawInOrderAndADisabledOneDrawsNothing) {
    Camera& street = FlatCamera("Street");
    SeeLayers(street, std::vector<std::string>{"Default"});
    Camera& dashboard = FlatCamera("Dashboard");
    dashboard.order = 1;
    // Clearing depth only keeps the street's colours. A colour clear here would wipe the red
    // square before the green one is drawn.
    dashboard.clear = CameraClear::DepthOnly;
    SeeLayers(dashboard, std::vector<std::string>{"Dashboard"});
    Place("models/square", {-1, 0, 0});
    Place("models/green_square", {1, 0, 0}, "Dashboard");

    Image image = Frame();
    EXPECT_THAT(At(image, {-1, 0}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {1, 0}), NearColor(Green, 2)) << "the later camera draws over the earlier one's picture";

    // With the dashboard off, its green square goes and the black of the street's own clear shows
    // in its place.
    dashboard.SetEnabled(false);
    image = Frame();
    EXPECT_THAT(At(image, {-1, 0}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {1, 0}), NearColor(Black, 2));

    street.SetEnabled(false);
    dashboard.SetEnabled(true);
    // The dashboard is now the only camera left, so it has to clear the colour itself. Blue sets
    // its background apart from the street's black, and it must also cover the spot where the red
    // square was.
    dashboard.clear = CameraClear::Color;
    dashboard.clearColor = Color::FromHex(0x0000FF);
    image = Frame();
    EXPECT_THAT(At(image, {-1, 0}), NearColor(Blue, 2)) << "the disabled street camera drew nothing";
    EXPECT_THAT(At(image, {1, 0}), NearColor(Green, 2));
}

// Materials pair with sub-meshes by index. Three materials on two sub-meshes give three items, the
// third drawing sub-mesh 1 again; one material still gives two items, so neither list cuts the
// other short.
TEST_F(SceneRenderTest, MaterialsBeyondTheSubMeshesDrawTheLastOneAgain) {
    WriteContent("materials/half_white", R"(return Material {
        kind = "unlit", colors = { tint = "FFFFFF80" }, queue = 3000, state = { depthWrite = false },
    })");
    // The model names no materials of its own, so a sub-mesh without one from the renderer ends at
    // the plain matte that is checked last.
    WriteContent("models/two_parts", R"(
        local square = { {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5} }
        return Model { shapes = {
            Polygon { points = square, center = {-1, 0, 0}, color = "FF0000" },
            Polygon { points = square, center = {1, 0, 0}, color = "00FF00", subMesh = 1 },
        } })");
    FlatCamera();
    MeshRenderer& renderer = Place("models/two_parts", Vec3(0));
    // Index 0 goes to the red part and index 1 to the green one; index 2 has no sub-mesh and falls
    // to the last. Green half way to white is (128, 255, 128), as 0x80 is about half of 255.
    for (const char* path : {"materials/flat", "materials/flat", "materials/half_white"})
        renderer.materials.emplace_back(GetWorld().Assets().Load<MaterialAsset>(path));
    const Image image = Frame();
    EXPECT_EQ(renderer.ItemCount(), 3);
    EXPECT_THAT(At(image, {-1, 0}), NearColor(Red, 2)) << "the first sub-mesh is drawn once";
    // Green tinted half white, from the same sub-mesh drawn again.
    EXPECT_THAT(At(image, {1, 0}), NearColor(glm::u8vec4(128, 255, 128, 255), 3));

    // With fewer materials than sub-meshes, the rest come from the model, else plain matte.
    renderer.materials.resize(1);
    // The list is edited in place after a frame has been drawn from it, so the renderer has to be
    // told before it works out its items again.
    renderer.MarkChanged();
    Frame();
    EXPECT_EQ(renderer.ItemCount(), 2);
    EXPECT_EQ(renderer.GetMaterial(1)->Shader(), Material::Matte);
}

// The flag spans x from 0.5 to 1.5, wholly to one side of its origin. Scaling x by -1 moves it to
// -1.5 to -0.5, so the two sample points trade colours and a flag left in place could not pass.
TEST_F(SceneRenderTest, AMirroredObjectStillShowsItsFrontFaces) {
    WriteContent("models/flag", R"(return Model { materials = { "materials/flat" }, shapes = {
        Polygon { points = { {0.5, -0.5}, {1.5, -0.5}, {1.5, 0.5}, {0.5, 0.5} }, color = "FF0000" },
    } })");
    FlatCamera();
    MeshRenderer& flag = Place("models/flag", Vec3(0));
    Image image = Frame();
    EXPECT_THAT(At(image, {1, 0}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {-1, 0}), NearColor(Black, 2));
    // One-sided and culled from behind: drawn only if the mirrored winding is turned round.
    flag.Host().SetLocalScale({-1, 1, 1});
    image = Frame();
    EXPECT_THAT(At(image, {-1, 0}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {1, 0}), NearColor(Black, 2));
}

// Covers two hard cases for lighting: a mirroring scale, which must turn the normals with the
// faces, and scales with a zero in them, whose matrices have no inverse. The shades of the first
// frame are the reference for the later ones.
TEST_F(SceneRenderTest, ALitModelMirroredOrSquashedToNothingIsLitAsItsFaceSays) {
    // The sun stands off to one side in x, so two faces turned 30 degrees either way catch
    // different amounts of it.
    WriteContent("settings/render_settings", R"(return RenderSettings {
        fog = false, antiAliasing = "None", shadows = { quality = "Off" },
        ambientSky = {0.1, 0.1, 0.1}, ambientGround = {0.1, 0.1, 0.1},
        sun = { direction = {0.6, 0, -0.8}, color = {1, 1, 1}, castsShadows = false },
    })");
    WriteContent("materials/matte", R"(return Material { kind = "matte" })");
    // A wedge of two faces: the left one turned to the sun, the right one away.
    WriteContent("models/wedge", R"(return Model { materials = { "materials/matte" }, shapes = {
        Box { position = {-0.5, 0, 0}, rotation = {0, 30, 0}, size = {0.9, 1.5, 0.1}, color = "FFFFFF" },
        Box { position = {0.5, 0, 0}, rotation = {0, -30, 0}, size = {0.9, 1.5, 0.1}, color = "FFFFFF" },
    } })");
    FlatCamera();
    MeshRenderer& wedge = Place("models/wedge", Vec3(0));
    Image image = Frame();
    const int left = At(image, {-0.5f, 0}).r, right = At(image, {0.5f, 0}).r;
    // Which face is brighter does not matter, only that they differ. With equal shades the checks
    // after mirroring would pass even if the lighting of the two faces were swapped.
    ASSERT_NE(left, right);
    wedge.Host().SetLocalScale({-1, 1, 1});
    image = Frame();
    // The wedge is its own mirror image: each face now stands where the other was, turned as the other was.
    EXPECT_NEAR(At(image, {-0.5f, 0}).r, left, 2);
    EXPECT_NEAR(At(image, {0.5f, 0}).r, right, 2);
    // A static copy joins in so that the squashed scales are tried on static and moving renderers
    // alike. It stands 2 m behind the wedge, which hides it once both are back at full size.
    MeshRenderer& still = Place("models/wedge", {0, 0, 2});
    still.isStatic = true;
    // The first scale shrinks everything to a point. The other two flatten it to a plane that this
    // camera sees edge on, so in each case not one pixel may differ from the black clear.
    for (const Vec3& scale : {Vec3(0), Vec3(0, 1, 1), Vec3(1, 0, 1)}) {
        wedge.Host().SetLocalScale(scale);
        still.Host().SetLocalScale(scale);
        image = Frame();
        int lit = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) lit += image.Bytes(x, y) != Black;
        }
        EXPECT_EQ(lit, 0) << scale.x << ", " << scale.y << ", " << scale.z;
    }
    // Back to a scale of 1 rather than the mirrored one, so the left sample is compared with the
    // left shade again.
    wedge.Host().SetLocalScale(Vec3(1));
    still.Host().SetLocalScale(Vec3(1));
    image = Frame();
    EXPECT_NEAR(At(image, {-0.5f, 0}).r, left, 2) << "grown back from nothing";
}

TEST_F(SceneRenderTest, ARendererThatMovesIsDrawnWhereItMovedTo) {
    FlatCamera();
    MeshRenderer& square = Place("models/square", {-1, 1, 0});
    Image image = Frame();
    EXPECT_THAT(At(image, {-1, 1}), NearColor(Red, 2));
    square.Host().SetPosition({1, -1, 0});
    image = Frame();
    EXPECT_THAT(At(image, {1, -1}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {-1, 1}), NearColor(Black, 2));
    // Moved through its parent.
    SceneObject& parent = GetWorld().CreateObject("Parent");
    // The square stands at (1, -1, 0) when it gets its parent. Moving the parent by (-2, 2, 0)
    // must then carry it to (-1, 1, 0), though its own position is not set again.
    square.Host().SetParent(&parent);
    parent.SetPosition({-2, 2, 0});
    image = Frame();
    EXPECT_THAT(At(image, {-1, 1}), NearColor(Red, 2));
}

// Follows the count of static batch builds through a run of changes. Each stage builds on the one
// before, so the expected totals are builds, then plus 1, plus 2 and plus 3, and the stages cannot
// be reordered.
TEST_F(SceneRenderTest, StaticRenderersBecomeAFewDrawsBuiltOnlyWhenTheyChange) {
    FlatCamera();
    constexpr int Count = 120;
    std::vector<MeshRenderer*> still;
    for (int i = 0; i < Count; ++i) {
        // Lays out 12 columns and 10 rows. Renderer 0 is at (-1.375, -1.6875) and renderer 119 at
        // (1.375, 1.6875), the two corners sampled below. At 0.2 m wide on a 0.25 m pitch,
        // neighbours do not touch.
        MeshRenderer& renderer = Place("models/square", {(i % 12) * 0.25f - 1.375f, (i / 12) * 0.375f - 1.6875f, 0});
        renderer.Host().SetLocalScale(Vec3(0.2f));
        renderer.SetStatic(true);
        still.push_back(&renderer);
    }
    // One metre nearer the camera than the grid, so it covers the static squares at the centre.
    MeshRenderer& moving = Place("models/green_square", {0, 0, -1});
    Image image = Frame();
    EXPECT_LE(Render().LastFrameStats().drawCalls, 3) << "one merged draw, the moving square, and nothing per object";
    EXPECT_THAT(At(image, {-1.375f, -1.6875f}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {1.375f, 1.6875f}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {0, 0}), NearColor(Green, 2));
    // Taken as a baseline, since the test cares about further builds and not how many the first
    // frame needed.
    const int builds = Render().StaticBatchBuilds();

    for (int frame = 0; frame < 5; ++frame) {
        moving.Host().SetPosition({frame * 0.1f, 0, -1});
        Frame();
    }
    EXPECT_EQ(Render().StaticBatchBuilds(), builds) << "moving things leave the batch alone";

    // A static one that moves anyway, and one that goes, are seen at the next frame.
    still[0]->Host().SetPosition({-1.25f, 1.8f, 0});
    // Destroyed in the same frame as the move above, and the two changes together cost one build.
    // The last pointer in the list must not be used after this.
    GetWorld().Destroy(&still[Count - 1]->Host());
    image = Frame();
    EXPECT_EQ(Render().StaticBatchBuilds(), builds + 1);
    EXPECT_THAT(At(image, {-1.25f, 1.8f}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {-1.375f, -1.6875f}), NearColor(Black, 2));
    EXPECT_THAT(At(image, {1.375f, 1.6875f}), NearColor(Black, 2));

    // Having moved, it is drawn alone and moves on for nothing; one switched off and on over and over costs one build.
    for (int frame = 0; frame < 6; ++frame) {
        still[0]->Host().SetPosition({-1.25f + frame * 0.1f, 1.9f, 0});
        // Off in frames 0, 2 and 4, on in frames 1, 3 and 5. Only its first change touches the
        // batch; after that it comes and goes without another build.
        still[1]->SetEnabled(frame % 2 == 1);
        image = Frame();
        EXPECT_THAT(At(image, {-1.125f, -1.6875f}), NearColor(frame % 2 == 1 ? Red : Black, 2)) << frame;
    }
    EXPECT_EQ(Render().StaticBatchBuilds(), builds + 2);
    // The mover ends at x = -1.25 + 0.5 = -0.75. Reading at y = 1.93 keeps clear of the grid's top
    // row, which reaches only 1.7875.
    EXPECT_THAT(At(image, {-0.75f, 1.93f}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {-1.25f, 1.93f}), NearColor(Black, 2));

    // One with a property block of its own leaves the batch and is drawn alone.
    still[5]->Properties().SetColor("tint", Color::FromHex(0x00FF00));
    image = Frame();
    EXPECT_THAT(At(image, {-0.125f, -1.6875f}), NearColor(Green, 2));
    EXPECT_THAT(At(image, {-0.375f, -1.6875f}), NearColor(Red, 2));
    EXPECT_EQ(Render().StaticBatchBuilds(), builds + 3);
}

// Sets apart two ways to recolour a renderer: its own material, which replaces the shared one for
// that renderer, and a property block, which lies on the renderer itself. The third square is left
// alone to show that neither reaches the shared material.
TEST_F(SceneRenderTest, AnOwnMaterialOrPropertyBlockChangesOneRendererOnly) {
    WriteContent("models/white_square", R"(return Model {
        materials = { "materials/flat" },
        shapes = { Polygon { points = { {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5} } } },
    })");
    FlatCamera();
    MeshRenderer& left = Place("models/white_square", {-1, 1, 0});
    MeshRenderer& middle = Place("models/white_square", {0, -1, 0});
    MeshRenderer& right = Place("models/white_square", {1, 1, 0});
    left.OwnMaterial(0).Properties().SetColor("color", Color::FromHex(0xFF0000));
    middle.Properties().SetColor("color", Color::FromHex(0x00FF00));
    const Image image = Frame();
    EXPECT_THAT(At(image, {-1, 1}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {0, -1}), NearColor(Green, 2));
    EXPECT_THAT(At(image, {1, 1}), NearColor(glm::u8vec4(255, 255, 255, 255), 2)) << "still the shared material";
    EXPECT_EQ(right.GetMaterial(0), GetWorld().Assets().Load<MaterialAsset>("materials/flat")->Shared().get());
    EXPECT_NE(left.GetMaterial(0), right.GetMaterial(0));
}

// Two cameras look at the same scene, one into a 32 by 32 texture and one to the screen. A hook on
// the first draws an extra green square, which must turn up in the texture and not on the screen.
TEST_F(SceneRenderTest, ACameraDrawsIntoItsRenderTextureAndCallsItsHooksThere) {
    WriteContent("textures/mirror", "return RenderTexture { width = 32, height = 32 }");
    FlatCamera("Screen");
    Camera& mirror = FlatCamera("Mirror");
    mirror.target = GetWorld().Assets().Load<RenderTexture>("textures/mirror");
    mirror.clearColor = Color::FromHex(0x0000FF);
    mirror.order = -1;
    Place("models/square", Vec3(0));
    // Drawn in the mirror's hook only, over what the mirror drew.
    MeshRenderer& marker = Place("models/green_square", {0, 0, -1});
    // Disabled so that no camera draws it by itself. The hook borrows only its model, for the mesh
    // and the material.
    marker.SetEnabled(false);
    int hooks = 0;
    // The lambda holds the test's locals by reference, so the frame that calls it has to run
    // within this test.
    mirror.AfterDraw.Add(&mirror, [&](Renderer& renderer) {
        ++hooks;
        RenderItem item;
        item.mesh = Render().MeshFor(*marker.model);
        item.material = Render().ModelMaterial(marker.model.Get(), 0).get();
        // Centred on (0.5, 0.5), the green square covers 0 to 1 m each way and overlaps a quarter
        // of the red one. The screen is sampled at (0.25, 0.25), inside both, where green would
        // betray a hook drawing to the wrong target.
        item.world = ComposeMatrix({0.5f, 0.5f, -1}, NoRotation, Vec3(1));
        renderer.DrawNow(item);
    });
    const Image picture = Frame();
    EXPECT_EQ(hooks, 1);
    EXPECT_THAT(At(picture, {0.25f, 0.25f}), NearColor(Red, 2)) << "the hook drew into the mirror, not the screen";
    const Image reflected = Render().GetRenderer().ReadPixels(Render().TargetFor(*mirror.target));
    ASSERT_EQ(reflected.width, 32);
    // The texture shows 4 m in 32 pixels, 8 a metre, with row 0 at the top. Red covers pixels 12
    // to 20 each way; green covers columns 16 to 24 and rows 8 to 16. So (2, 30) is background,
    // (14, 17) red alone and (20, 10) green alone.
    EXPECT_THAT(reflected.Bytes(2, 30), NearColor(Blue, 2));
    EXPECT_THAT(reflected.Bytes(14, 17), NearColor(Red, 2));
    EXPECT_THAT(reflected.Bytes(20, 10), NearColor(Green, 2));
}

}  // namespace

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class PrepareDrawingTest : public SceneRenderTest {};

TEST_F(PrepareDrawingTest, PreparingAnInactiveTreeDrawsNothingOfItUntilItIsActive) {
    FlatCamera();
    MeshRenderer& square = Place("models/square", Vec3(0));
    SceneObject& later = square.Host();
    later.SetActive(false);
    // Called while the tree is inactive, so getting it ready must not put it in the picture. The
    // black frame checks that, and the red one shows that the tree still draws once active.
    Render().PrepareDrawing(later);
    Render().PrepareDrawing(later);  // what is ready costs a look-up
    EXPECT_THAT(At(Frame(), {0, 0}), NearColor(Black, 2));
    later.SetActive(true);
    EXPECT_THAT(At(Frame(), {0, 0}), NearColor(Red, 2));
}

}  // namespace
