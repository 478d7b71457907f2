/*
 * Draws real frames through the fixture's renderer to compare a StaticBatch with the same things
 * submitted one by one. The first test renders three boxes separately, then as a batch, and
 * compares pixels and draw calls. The second checks the built items by count, material and mesh
 * bounds. In both, things are added first, Build makes the items, and Destroy gets the same
 * renderer at the end.
 */
#include "engine/render/static_batch.h"

#include "engine/render/render_fixture.h"

namespace {

class StaticBatchTest : public RenderFixture {};

TEST_F(StaticBatchTest, MergesStillThingsIntoOneDrawThatLooksTheSame) {
    MeshData box;
    MeshBuilder builder(box);
    BoxShape{{0, 0, 0}, {0.6f, 0.6f, 0.6f}, 0.1f, Color::FromHex(0x3688EE)}.Build(builder);
    const MeshHandle boxMesh = renderer->CreateMesh(box);
    Material matte;
    CameraView camera = FlatCamera();
    camera.orthographic = false;
    camera.pose = {{0, 2, -6}, LookRotation(Vec3(0, -2, 6))};
    const std::vector<Mat4> places = {ComposeMatrix({-0.8f, 0, 0}, FromEuler({0, 30, 0}), Vec3(1)),
                                      ComposeMatrix({0.8f, 0, 0}, NoRotation, {-1, 1, 1}),  // mirrored
                                      ComposeMatrix({0, 0.9f, 0.5f}, FromEuler({20, 0, 10}), Vec3(1.2f))};
    DirectionalLight sun;
    sun.castsShadows = false;

    renderer->AddCamera(camera);
    renderer->AddLight(sun);
    for (const Mat4& place : places) {
        RenderItem item = Item(boxMesh, matte);
        item.world = place;
        renderer->Submit(item);
    }
    const Image separate = Draw();
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 3);

    StaticBatch batch;
    for (const Mat4& place : places) batch.Add({&box, 0, place, &matte});
    batch.Build(*renderer);
    ASSERT_EQ(batch.Items().size(), 1u);
    // Camera and light are the same as in the first frame, so a difference can only come from how
    // the boxes were submitted.
    renderer->AddCamera(camera);
    renderer->AddLight(sun);
    for (const RenderItem& item : batch.Items()) renderer->Submit(item);
    const Image merged = Draw();
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 1);
    int differing = 0;
    // Compares single stored pixel values; a difference of up to 2 passes as rounding, 3 counts as
    // differing.
    for (size_t i = 0; i < merged.pixels.size(); ++i)
        differing += std::abs(int(merged.pixels[i]) - int(separate.pixels[i])) > 2;
    EXPECT_EQ(differing, 0);
    batch.Destroy(*renderer);
}

TEST_F(StaticBatchTest, KeepsMaterialsAndDistantCellsApart) {
    MeshData box;
    MeshBuilder builder(box);
    BoxShape{{0, 0, 0}, {1, 1, 1}, 0, Colors::White}.Build(builder);
    Material red, blue;
    StaticBatch batch;
    // Red at x 1 and 2 falls into one cell, red at x 25 lies more than a cell away, and blue needs
    // its own item: three items from four things.
    batch.cellSize = 10;
    batch.Add({&box, 0, ComposeMatrix({1, 0, 1}, NoRotation, Vec3(1)), &red});
    batch.Add({&box, 0, ComposeMatrix({2, 0, 3}, NoRotation, Vec3(1)), &red});
    batch.Add({&box, 0, ComposeMatrix({2, 0, 3}, NoRotation, Vec3(1)), &blue});
    batch.Add({&box, 0, ComposeMatrix({25, 0, 3}, NoRotation, Vec3(1)), &red});
    batch.Build(*renderer);
    ASSERT_EQ(batch.Items().size(), 3u);
    EXPECT_EQ(batch.Items()[0].material, &red);
    EXPECT_EQ(batch.Items()[1].material, &blue);
    // The merged mesh holds placed vertices: a unit box at (2, 0, 3) reaches 2 + 0.5 = 2.5 and 3 +
    // 0.5 = 3.5.
    EXPECT_EQ(renderer->MeshBounds(batch.Items()[0].mesh).max, Vec3(2.5f, 0.5f, 3.5f));
    EXPECT_EQ(renderer->MeshBounds(batch.Items()[2].mesh).min, Vec3(24.5f, -0.5f, 2.5f));
    batch.Destroy(*renderer);
}

}  // namespace
