// The outline pass on real pixels: a model's derived mesh (smoothed normals, a sub-mesh of every triangle), the mask
// and fill materials appended to a renderer, their depth tests as material data, and the stencil a later camera
// finds clean.
#include <algorithm>

#include "engine/render/assets/material_asset.h"
#include "engine/render/scene_render_fixture.h"

namespace {

// Checks outlines from the derived mesh data up to the finished picture. Outline puts smoothed
// normals on a renderer's model and appends two material clones: the mask marks the model's shape
// in the stencil, and the fill then paints the widened shape where no mark stands, which leaves a
// rim. The clones stay in the fixture, so a test can change their depth tests between frames or
// give them to a second renderer. Models are written as content in SetUp or in the test before
// they are loaded.
class OutlinePassTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        CopyContent("materials/outline_mask");
        CopyContent("materials/outline_fill");
        // Without a bevel the cube has hard edges at exactly 0.5 from its centre, which the sample
        // points and the vertex count rely on.
        WriteContent("models/cube", R"(return Model {
            materials = { "materials/flat" },
            shapes = { Box { size = {1, 1, 1}, bevel = 0, color = "FF0000" } },
        })");
        // The wall ends at x = 0, so in front of a unit cube at the origin it covers just the left
        // half.
        WriteContent("models/wall", R"(return Model {
            materials = { "materials/flat" },
            shapes = { Polygon { points = { {-2, -2}, {0, -2}, {0, 2}, {-2, 2} }, color = "00FF00" } },
        })");
    }

    /// The renderer's model prepared as outlines prepare it, and a mask and a fill of its own appended.
    void Outline(MeshRenderer& renderer, float pixels = 4) {
        Model& model = *renderer.model;
        // The normals are stored on the model, not on the renderer, and are computed from the
        // designed mesh.
        model.SetOutlineNormals(model.Mesh().SmoothNormals());
        mask = Copy("materials/outline_mask");
        fill = Copy("materials/outline_fill");
        // Neither cube, wall nor background contains blue, so a blue sample can come from nothing
        // but the fill.
        fill->Properties().SetColor("_OutlineColor", Color::FromHex(0x0000FF));
        // The width counts pixels of a screen 1920 tall.
        fill->Properties().SetFloat("_OutlineWidth", pixels * 1920 / Size.y);
        // The mask goes in before the fill, because the fill leaves out the pixels the mask has
        // marked.
        renderer.AddMaterial(mask);
        renderer.AddMaterial(fill);
    }

    // Cloning keeps the colours and depth tests set here away from the material that the asset
    // shares with its other users.
    std::shared_ptr<Material> Copy(std::string_view path) {
        return GetWorld().Assets().Load<MaterialAsset>(path)->Shared()->Clone();
    }

    // The copies from the latest Outline call; another call replaces them, while renderers go on
    // using the ones they were given.
    std::shared_ptr<Material> mask, fill;
};

TEST_F(OutlinePassTest, SmoothedNormalsShareTheFacesMeetingAtAPosition) {
    const MeshData& cube = GetWorld().Assets().Load<Model>("models/cube")->Mesh();
    ASSERT_EQ(cube.VertexCount(), 24u) << "three vertices at each corner, one for each face";
    const std::vector<Vec3> smoothed = cube.SmoothNormals();
    for (size_t i = 0; i < cube.VertexCount(); ++i) {
        // The three face normals at a corner add up to its diagonal: (0.5, -0.5, 0.5) has the
        // signs (1, -1, 1), and dividing by their length, the root of 3, gives a unit vector.
        const Vec3 corner = glm::sign(cube.positions[i]) / std::sqrt(3.0f);
        EXPECT_NEAR(glm::distance(smoothed[i], corner), 0, 1e-5f) << "vertex " << i;
    }

    // Two faces back to back cancel out; a vertex alone keeps its own normal.
    MeshData sheet;
    sheet.AddVertex(Vec3(0), Axes::Forward, Colors::White);
    sheet.AddVertex(Vec3(0), -Axes::Forward, Colors::White);
    sheet.AddVertex(Vec3(1), Normalized(Vec3(1, 2, 0)), Colors::White);
    const std::vector<Vec3> flat = sheet.SmoothNormals();
    // An exact zero is expected: dividing the cancelled sum by its own length would give NaN,
    // which equals nothing.
    EXPECT_EQ(flat[0], Vec3(0));
    EXPECT_EQ(flat[1], Vec3(0));
    EXPECT_EQ(flat[2], sheet.normals[2]);
}

TEST_F(OutlinePassTest, AModelDerivesAWholeSubMeshAndNormalsWithoutChangingItsDesign) {
    WriteContent("models/two_parts", R"(return Model { shapes = {
        Box { size = {1, 1, 1}, bevel = 0 }, Box { center = {2, 0, 0}, size = {1, 1, 1}, bevel = 0, subMesh = 1 },
    } })");
    Model& model = *GetWorld().Assets().Load<Model>("models/two_parts");
    // Taken as a copy, not a reference, so the comparisons below are against the mesh from before
    // anything was derived.
    const MeshData designed = model.Mesh();
    const uint64_t version = model.Version();
    model.SetWholeSubMesh(true);
    model.SetOutlineNormals(designed.SmoothNormals());
    EXPECT_GT(model.Version(), version) << "uploaded copies are stale";

    const MeshData& drawn = model.DrawnMesh();
    ASSERT_EQ(drawn.SubMeshCount(), 3);
    // The added sub-mesh comes after the two designed ones and spans the existing indices from the
    // first to the last, so no triangle is stored twice.
    EXPECT_EQ(drawn.GetSubMesh(2).firstIndex, 0u);
    EXPECT_EQ(drawn.GetSubMesh(2).indexCount, designed.indices.size());
    EXPECT_EQ(drawn.extraCount, 1);
    EXPECT_EQ(model.SubMeshCount(), 2) << "the design is unchanged";
    EXPECT_EQ(model.Mesh().extraCount, 0);
    EXPECT_EQ(model.OverlaySubMesh(), 2);

    model.SetWholeSubMesh(false);
    model.SetOutlineNormals({});
    // The addresses are compared: with nothing derived, the design itself is handed out and not an
    // equal copy.
    EXPECT_EQ(&model.DrawnMesh(), &model.Mesh()) << "nothing derived is left";
    EXPECT_EQ(model.OverlaySubMesh(), 1);

    Model& single = *GetWorld().Assets().Load<Model>("models/cube");
    single.SetWholeSubMesh(true);
    // The request is simply not taken up, so a caller may ask for any model without counting its
    // sub-meshes first.
    EXPECT_FALSE(single.HasWholeSubMesh()) << "one sub-mesh already covers everything";
}

TEST_F(OutlinePassTest, TheRimFollowsTheDepthTestsOfItsTwoMaterials) {
    // The wall hides the cube's left half; the cube's right edge stands against the empty background.
    struct Case {
        // Depth tests for the two materials, then what they must give: a rim against the
        // background, a rim on the wall, and fill over the cube's hidden half.
        CompareFunction mask, fill;
        bool rimSeen, rimHidden, hiddenFilled;
    };
    using enum CompareFunction;
    FlatCamera();
    MeshRenderer& cube = Place("models/cube", Vec3(0));
    Place("models/wall", {0, 0, -1});
    Outline(cube);
    const glm::u8vec4 rim{0, 0, 255, 255};
    // Take LessEqual with Greater. The mask fails behind the wall, so the hidden half stays
    // unmarked. The fill passes only behind something nearer, so it paints the wall at x = -0.6
    // and -0.25, but not the empty background at 0.6. With Always and LessEqual the whole cube is
    // marked and the fill fails behind the wall, which leaves just the rim at 0.6.
    for (const Case& c : {Case{Always, Always, true, true, false}, Case{Always, LessEqual, true, false, false},
                          Case{Always, Greater, false, true, false}, Case{LessEqual, Always, true, true, true},
                          Case{LessEqual, Greater, false, true, true}}) {
        // The renderer holds these same material objects, so a change of state shows in the next
        // frame without appending them again.
        mask->State().depthCompare = c.mask;
        fill->State().depthCompare = c.fill;
        const Image image = Frame();
        const std::string names = fmt::format("mask {}, fill {}", static_cast<int>(c.mask), static_cast<int>(c.fill));
        EXPECT_THAT(At(image, {0.25f, 0}), NearColor(Red, 2)) << names << ": the seen face stays";
        EXPECT_THAT(At(image, {0.6f, 0}), NearColor(c.rimSeen ? rim : Black, 2)) << names << ": beside the seen edge";
        EXPECT_THAT(At(image, {-0.6f, 0}), NearColor(c.rimHidden ? rim : Green, 2))
            << names << ": on the wall, beside the hidden edge";
        EXPECT_THAT(At(image, {-0.25f, 0}), NearColor(c.hiddenFilled ? rim : Green, 2))
            << names << ": on the wall, before the hidden face";
        EXPECT_THAT(At(image, {1.0f, 0}), NearColor(Black, 2)) << names << ": the rim is only as wide as asked";
    }

    // Taken off again, the cube is drawn as it was.
    EXPECT_TRUE(cube.RemoveMaterial(*fill));
    EXPECT_TRUE(cube.RemoveMaterial(*mask));
    // A second removal finds nothing and reports it by returning false.
    EXPECT_FALSE(cube.RemoveMaterial(*mask));
    EXPECT_THAT(At(Frame(), {0.6f, 0}), NearColor(Black, 2));
}

TEST_F(OutlinePassTest, TheRimGoesAroundEveryPartOfAModelOfSeveralSubMeshes) {
    WriteContent("models/two_cubes", R"(return Model {
        materials = { "materials/flat", "materials/flat" },
        shapes = {
            Box { center = {-0.75, 0, 0}, size = {1, 1, 1}, bevel = 0, color = "FF0000" },
            Box { center = {0.75, 0, 0}, size = {1, 1, 1}, bevel = 0, color = "FF0000", subMesh = 1 },
        },
    })");
    FlatCamera();
    MeshRenderer& cubes = Place("models/two_cubes", Vec3(0));
    // Without the whole sub-mesh, the overlay index would be 1, which is the right cube alone.
    cubes.model->SetWholeSubMesh(true);
    Outline(cubes);
    const Image image = Frame();
    // Two designed sub-meshes with a material each, plus the mask and the fill drawn once over the
    // whole.
    EXPECT_EQ(cubes.ItemCount(), 4);
    // The cubes end at x = -1.25 and 1.25, so these points lie 0.1 outside them.
    for (float x : {-1.35f, 1.35f}) EXPECT_THAT(At(image, {x, 0}), NearColor(glm::u8vec4(0, 0, 255, 255), 2)) << x;
    EXPECT_THAT(At(image, {0, 0}), NearColor(Black, 2)) << "the gap between them is outside both";
}

TEST_F(OutlinePassTest, ALaterCameraOutlinesOverWhatAnEarlierOneMarked) {
    Camera& street = FlatCamera("Street");
    SeeLayers(street, std::vector<std::string>{"Default"});
    Camera& dashboard = FlatCamera("Dashboard");
    dashboard.order = 1;
    // The street's colours stay under the dashboard's picture, while its depth is cleared and
    // cannot hide the small cube.
    dashboard.clear = CameraClear::DepthOnly;
    SeeLayers(dashboard, std::vector<std::string>{"Dashboard"});
    MeshRenderer& big = Place("models/cube", Vec3(0));
    big.Host().SetLocalScale(Vec3(2));
    Outline(big);
    MeshRenderer& small = Place("models/cube", Vec3(0), "Dashboard");
    small.Host().SetLocalScale(Vec3(0.5f));
    // Both cubes use the same mask and fill. Marks left by the big cube, which spans -1 to 1,
    // would therefore keep the small cube's rim from being painted at x = 0.35.
    small.AddMaterial(mask);
    small.AddMaterial(fill);
    // Inside the big cube's marks, just beside the small one.
    EXPECT_THAT(At(Frame(), {0.35f, 0}), NearColor(glm::u8vec4(0, 0, 255, 255), 2));
}

}  // namespace
