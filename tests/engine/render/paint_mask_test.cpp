// The painted field mask with its count, the stalks that stand on it, and heaps shaped by a weight.
#include "engine/render/components/paint_mask.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/heap_shape.h"
#include "engine/render/components/mask_brush.h"
#include "engine/render/components/stalk_field.h"
#include "engine/render/scene_render_fixture.h"

namespace {

class PaintMaskTest : public SceneRenderTest {
protected:
    /// A 4 by 2 m mask of 40 by 20 pixels (10 a metre) on the ground at `at`, not yet started.
    PaintMask& Mask(const Vec3& at = Vec3(0), int startValue = 0) {
        SceneObject& object = GetWorld().CreateObject("Field");
        object.SetActive(false);
        object.SetPosition(at);
        PaintMask* mask = object.Add<PaintMask>();
        mask->size = {4, 2};
        mask->resolution = {40, 20};
        mask->startValue = startValue;
        return *mask;
    }

    static int CountAbove(const PaintMask& mask) {
        int count = 0;
        for (int row = 0; row < mask.Height(); ++row)
            for (int column = 0; column < mask.Width(); ++column) count += mask.ValueAt(column, row) > mask.threshold;
        return count;
    }
};

TEST_F(PaintMaskTest, FillsTheCoveredPixelsAndCountsThemWithoutScanning) {
    PaintMask& mask = Mask({10, 0, 5});
    mask.Host().SetActive(true);
    EXPECT_EQ(mask.TotalPixels(), 800);
    EXPECT_EQ(mask.MarkedPixelsNow(), 0);

    // A 1 by 1 m square in plane metres covers 10 by 10 pixels; a concave L beside it 30 more.
    const std::vector<Vec2> square{{-2, -1}, {-1, -1}, {-1, 0}, {-2, 0}};
    mask.FillPolygon(square, 255);
    EXPECT_EQ(mask.MarkedPixelsNow(), 100);
    const std::vector<Vec2> ell{{0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}};
    mask.FillPolygon(ell, 200);
    EXPECT_EQ(mask.MarkedPixelsNow(), 175);
    EXPECT_EQ(mask.ValueAt(27, 17), 0);  // in the L's notch
    // Painting over marked pixels counts nothing twice; lowering them uncounts them.
    mask.FillPolygon(square, 255);
    EXPECT_EQ(mask.MarkedPixelsNow(), 175);
    mask.FillPolygon(square, 100);
    EXPECT_EQ(mask.MarkedPixelsNow(), 75);
    EXPECT_EQ(mask.MarkedPixelsNow(), CountAbove(mask));

    // Corners in the world land where they are over the plane, which stands at (10, 0, 5); a stroke overhanging
    // the mask's edge paints only what lies on it.
    const std::vector<Vec3> stroke{{11.5f, 2, 3}, {13, 2, 3}, {13, 2, 6}, {11.5f, 2, 6}};
    mask.FillWorldPolygon(stroke, 255);
    EXPECT_EQ(mask.ValueAt(Vec3(11.75f, 0, 5.5f)), 255);
    EXPECT_EQ(mask.ValueAt(Vec3(11.25f, 0, 5.5f)), 0);
    EXPECT_EQ(mask.MarkedPixelsNow(), CountAbove(mask));
    EXPECT_EQ(mask.MarkedPixelsNow(), 75 + 5 * 20);
}

TEST_F(PaintMaskTest, IsReadyTheFrameAfterItsStartAndSamplesItsCountAtTheInterval) {
    PaintMask& mask = Mask({}, 255);
    mask.Host().SetActive(true);
    // The field's shape, stamped at its start, is in the first count readers see.
    const std::vector<Vec2> shape{{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};
    mask.FillPolygon(shape, 0);
    int readies = 0;
    mask.OnReady.Add(&mask, [&] { ++readies; });
    Step();
    EXPECT_FALSE(mask.IsReady());
    Step();
    EXPECT_TRUE(mask.IsReady());
    EXPECT_EQ(mask.MarkedPixels(), 400);

    mask.SetSampleInterval(1);
    const std::vector<Vec2> cut{{-2, -1}, {-1, -1}, {-1, 1}, {-2, 1}};
    mask.FillPolygon(cut, 255);
    EXPECT_EQ(mask.MarkedPixelsNow(), 600);
    Step(30);
    EXPECT_EQ(mask.MarkedPixels(), 400);
    Step(31);
    EXPECT_EQ(mask.MarkedPixels(), 600);
    Step(120);
    EXPECT_EQ(readies, 1);
}

TEST_F(PaintMaskTest, ABrushPaintsAllTheGroundItSweptOverAndNothingBesideItOrWhileOff) {
    PaintMask& mask = Mask();
    mask.Host().SetActive(true);
    SceneObject& cutter = GetWorld().CreateObject("Cutter");
    cutter.SetPosition({-1.5f, 0.5f, -0.5f});
    MaskBrush* brush = cutter.Add<MaskBrush>();
    brush->width = 0.6f;
    brush->depth = 0.2f;
    Step();
    EXPECT_EQ(mask.MarkedPixelsNow(), 0);

    brush->SetOn(true);
    Step();
    // 6 pixels across, 2 deep.
    EXPECT_EQ(mask.MarkedPixelsNow(), 12);
    // Three metres in one frame: the strip between is painted whole.
    cutter.SetPosition({1.5f, 0.5f, -0.5f});
    cutter.SetRotation(FromEuler({0, 90, 0}));
    Step();
    EXPECT_EQ(mask.ValueAt(Vec3(0, 0, -0.5f)), 255);
    EXPECT_EQ(mask.ValueAt(Vec3(0, 0, -0.1f)), 0);
    EXPECT_EQ(mask.ValueAt(Vec3(0, 0, -0.9f)), 0);
    EXPECT_EQ(mask.MarkedPixelsNow(), CountAbove(mask));

    brush->SetOn(false);
    const int marked = mask.MarkedPixelsNow();
    cutter.SetPosition({0, 0.5f, 0.6f});
    Step();
    EXPECT_EQ(mask.MarkedPixelsNow(), marked);
}

TEST_F(PaintMaskTest, StalksStandOnlyWhereTheShapeLeavesRoomAndRebuildOnlyWhenItIsReshaped) {
    PaintMask& mask = Mask({}, 255);
    StalkField* stalks = mask.Host().Add<StalkField>();
    stalks->spacing = 0.5f;
    stalks->jitter = 0;
    mask.Host().SetActive(true);
    EXPECT_EQ(stalks->StalkCount(), 0);

    const std::vector<Vec2> left{{-2, -1}, {0, -1}, {0, 1}, {-2, 1}};
    mask.FillPolygon(left, 0);
    Step();
    EXPECT_EQ(stalks->StalkCount(), 4 * 4);
    const MeshData* mesh = stalks->Host().Find<MeshRenderer>()->RuntimeMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Problem(), "");
    ASSERT_EQ(mesh->extras.size(), mesh->VertexCount());
    for (size_t i = 0; i < mesh->VertexCount(); ++i) {
        ASSERT_LT(mesh->extras[i].x, 0) << "a stalk stands on the right half, which holds no crop";
        EXPECT_LE(
            glm::distance(Vec2(mesh->positions[i].x, mesh->positions[i].z), Vec2(mesh->extras[i].x, mesh->extras[i].z)),
            0.3f);
    }

    // Cutting strokes leave the mesh alone: the shader sinks what they cover.
    const std::vector<Vec3> stroke{{-2, 0, -1}, {-1, 0, -1}, {-1, 0, 1}, {-2, 0, 1}};
    mask.FillWorldPolygon(stroke, 255);
    Step();
    EXPECT_EQ(stalks->StalkCount(), 16);
}

TEST_F(PaintMaskTest, CutStalksSinkOutOfSightWhileTheRestStillStands) {
    // Seen from the side along +z, level with the crop's middle: the right half of the field is cut.
    Camera& camera = FlatCamera();
    camera.Host().SetPosition({0, 1, -10});
    WriteContent("materials/stalks", R"(return Material { kind = "stalks", state = { cull = "Off" } })");
    PaintMask& mask = Mask({0, 0, 0});
    mask.size = {3, 2};
    StalkField* stalks = mask.Host().Add<StalkField>();
    stalks->spacing = 0.12f;
    stalks->height = {2, 2};
    stalks->material = GetWorld().Assets().Load<MaterialAsset>("materials/stalks");
    mask.textureProperty = "_NoGrassTex";
    mask.Host().SetActive(true);
    Material& material = stalks->Host().Find<MeshRenderer>()->OwnMaterial(0);
    material.Properties().Set("_otherMatrix", mask.WorldToMask());

    auto covered = [&](const Image& image, float fromX, float toX) {
        int lit = 0, all = 0;
        for (float x = fromX; x < toX; x += 1 / 16.0f, ++all) lit += At(image, {x, 0.4f}) != Black;
        return float(lit) / all;
    };
    Image image = Frame();
    EXPECT_GT(covered(image, -1.3f, -0.2f), 0.6f);
    EXPECT_GT(covered(image, 0.2f, 1.3f), 0.6f);

    const std::vector<Vec3> stroke{{0, 0, -1}, {1.5f, 0, -1}, {1.5f, 0, 1}, {0, 0, 1}};
    mask.FillWorldPolygon(stroke, 255);
    image = Frame();
    // Stalks at the rim of the cut bend over it; beyond their reach nothing stands.
    EXPECT_GT(covered(image, -1.3f, -0.2f), 0.6f);
    EXPECT_EQ(covered(image, 0.5f, 1.3f), 0);

    // Everything still standing sinks at once with the height factor.
    material.Properties().SetFloat("_HeightFactor", 0);
    image = Frame();
    EXPECT_EQ(covered(image, -1.3f, -0.2f), 0);
}

TEST_F(PaintMaskTest, AHeapRisesFromNothingToAFullMoundAsItsWeightFalls) {
    const HeapStyle style{.size = {2, 3}, .height = 1.2f, .edgeHeight = 0.4f};
    EXPECT_EQ(BuildHeap(style, 0).VertexCount(), 0u);
    float lastCrest = 0;
    for (float fill : {0.25f, 0.5f, 1.0f}) {
        const MeshData heap = BuildHeap(style, fill);
        ASSERT_EQ(heap.Problem(), "");
        const Bounds bounds = heap.ComputeBounds();
        EXPECT_NEAR(bounds.max.y, 1.2f * fill, 1e-3f) << fill;
        EXPECT_GT(bounds.max.y, lastCrest);
        EXPECT_NEAR(bounds.max.x - bounds.min.x, 2, 1e-4f);
        EXPECT_NEAR(bounds.max.z - bounds.min.z, 3, 1e-4f);
        EXPECT_GE(bounds.min.y, 0);
        lastCrest = bounds.max.y;
        for (size_t t = 0; t < heap.indices.size(); t += 3) {
            const Vec3 a = heap.positions[heap.indices[t]], b = heap.positions[heap.indices[t + 1]],
                       c = heap.positions[heap.indices[t + 2]];
            ASSERT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << t / 3 << " faces down";
        }
    }

    HeapShape* heap = GetWorld().CreateObject("Heap").Add<HeapShape>();
    MeshRenderer* renderer = heap->Host().Find<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->RuntimeMesh()->VertexCount(), 0u);
    heap->SetWeight(50);
    EXPECT_NEAR(renderer->RuntimeMesh()->ComputeBounds().max.y, 0.5f, 1e-3f);
    // A tween's small steps are gathered into visible ones, and the ends are always met.
    heap->SetWeight(49.8f);
    EXPECT_NEAR(renderer->RuntimeMesh()->ComputeBounds().max.y, 0.5f, 1e-3f);
    heap->SetWeight(49.4f);
    EXPECT_NEAR(renderer->RuntimeMesh()->ComputeBounds().max.y, 0.506f, 1e-3f);
    heap->SetWeight(-20);
    EXPECT_EQ(heap->Weight(), 0);
    EXPECT_NEAR(renderer->RuntimeMesh()->ComputeBounds().max.y, 1, 1e-3f);
}

}  // namespace
