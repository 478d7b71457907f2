// A projector's picture on real pixels, laid on what stands in front of it, and the pictures it is given.
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/shape_texture.h"
#include "engine/render/components/projector.h"
#include "engine/render/scene_render_fixture.h"

namespace {

class ProjectorRenderTest : public SceneRenderTest {
protected:
    // The two assets must be written before a test calls MakeProjector, which loads both by these
    // paths. The texture has no margin and a fill of 1, so the picture is solid right up to its
    // edges and a pixel check near the border of the box isn't upset by a faded rim.
    void SetUp() override {
        SceneRenderTest::SetUp();
        WriteContent("textures/solid", R"(return ShapeTexture { shape = "Frame", width = 16, height = 16,
            margin = 0, lineWidth = 0, cornerRadius = 0, fill = 1, softness = 0.01 })");
        WriteContent("materials/footprint", R"(return Material { kind = "decal", color = "0000FF", queue = 3000,
            state = { blend = "Alpha", depthWrite = false, depthOffset = 1 } })");
    }

    /// Looks along +z like the camera, from 5 m before the origin, at a square 2 m by 2 m.
    Projector& MakeProjector() {
        SceneObject& object = GetWorld().CreateObject("Projector");
        object.SetPosition({0, 0, -5});
        Projector& projector = *object.Add<Projector>();
        // Half the height of the box, so with the projector at x 0 and y 0 the picture covers -1
        // to 1 both ways.
        projector.orthographicSize = 1;
        projector.ignoreLayers = {"Ignored"};
        // The projector gets a clone, so setting the texture here, or the colour as a later test
        // does, doesn't reach the material the asset shares with others.
        auto material = GetWorld().Assets().Load<MaterialAsset>("materials/footprint")->Shared()->Clone();
        material->Properties().SetTexture(
            "_ShadowTex", Render().TextureFor(*GetWorld().Assets().Load<ShapeTexture>("textures/solid")));
        projector.SetMaterial(material);
        return projector;
    }

    /// A red floor at the origin, and in front of it a green square on the right and an ignored one on the left.
    void PlaceScene() {
        Place("models/square", {0, 0, 0}).Host().SetLocalScale(Vec3(4));
        Place("models/green_square", {1, -1, -1});
        Place("models/green_square", {-1, -1, -1}, "Ignored");
    }
};

TEST_F(ProjectorRenderTest, ThePictureLiesOnWhatStandsInFrontButNotOnIgnoredLayersOrBeyondItsBox) {
    FlatCamera();
    PlaceScene();
    MakeProjector();
    const Image image = Frame();
    // With the box ending at 1, the probes at 0.8 lie inside it and those at 1.3 and 1.4 outside.
    // The two squares are probed at mirrored places, so the layer alone makes the difference
    // between blue and green.
    EXPECT_THAT(At(image, {0, 0.5f}), NearColor(Blue, 2)) << "on the floor";
    EXPECT_THAT(At(image, {0.8f, -0.8f}), NearColor(Blue, 2)) << "on the square in front";
    EXPECT_THAT(At(image, {-0.8f, -0.8f}), NearColor(Green, 2)) << "the ignored square keeps its colour";
    EXPECT_THAT(At(image, {0, 1.4f}), NearColor(Red, 2)) << "beyond the box";
    EXPECT_THAT(At(image, {1.3f, -0.8f}), NearColor(Green, 2)) << "the square's part outside the box";
}

TEST_F(ProjectorRenderTest, ThePictureFollowsTheProjectorTakesANewColourAtOnceAndVanishesAtSizeZero) {
    FlatCamera();
    PlaceScene();
    Projector& projector = MakeProjector();
    EXPECT_THAT(At(Frame(), {0, 0.5f}), NearColor(Blue, 2));

    // The box now covers y 0.5 to 2.5: 0.2 has dropped out of it and 1.8 has come in.
    projector.Host().SetPosition({0, 1.5f, -5});
    Image image = Frame();
    EXPECT_THAT(At(image, {0, 0.2f}), NearColor(Red, 2)) << "left behind";
    EXPECT_THAT(At(image, {0, 1.8f}), NearColor(Blue, 2)) << "where it went";

    // The colour is changed on the material the projector already holds. SetMaterial isn't called
    // again, so the next frame must pick the change up by itself.
    projector.GetMaterial()->Properties().SetColor("color", Color::FromHex(0x00FF00));
    EXPECT_THAT(At(Frame(), {0, 1.8f}), NearColor(Green, 2));

    projector.orthographicSize = 0;
    EXPECT_THAT(At(Frame(), {0, 1.8f}), NearColor(Red, 2));
    EXPECT_TRUE(projector.Footprint().indices.empty());
}

TEST_F(ProjectorRenderTest, APictureHasItsStrokeItsFaintFillAndItsMarks) {
    ShapeTexture& ring = GetWorld().Assets().Create<ShapeTexture>("ring");
    ring.width = ring.height = 64;
    ring.margin = 2;
    ring.lineWidth = 4;
    ring.fill = 0.2f;
    ring.dotRadius = 3;
    ring.tickLength = 6;
    ring.tickWidth = 4;
    Image image = ring.Draw();
    // Captures the image by reference, so after the second Draw below it reads the new picture.
    const auto alpha = [&](int x, int y) { return image.Bytes(x, y).a; };
    // With a margin of 2 and a line of 4, the stroke takes rows 2 to 5 at the top, so row 10 can
    // be opaque only through the tick. Pixel (20, 20) is about 16 from the centre, between dot and
    // stroke, and shows the bare fill: 0.2 * 255 = 51.
    EXPECT_EQ(alpha(32, 32), 255) << "the dot";
    EXPECT_EQ(alpha(32, 4), 255) << "the stroke, at the top";
    EXPECT_EQ(alpha(32, 10), 255) << "the tick below it";
    EXPECT_NEAR(alpha(20, 20), 51, 2) << "the fill";
    EXPECT_EQ(alpha(2, 2), 0) << "outside the ring";

    ring.shape = TextureShape::Frame;
    ring.cornerRadius = 0;
    ring.tickLength = 16;
    ring.tickWidth = 8;
    ring.dotRadius = 0;
    image = ring.Draw();
    // The stroke ends at x 6, but a bracket 8 wide reaches from 2 to 10. Row 10 is within its
    // length of 16 from the corner, row 32 is far past it.
    EXPECT_EQ(alpha(8, 10), 255) << "a corner's bracket is thicker than the stroke";
    EXPECT_NEAR(alpha(8, 32), 51, 2) << "the middle of a side is not";
    EXPECT_EQ(alpha(4, 32), 255) << "which is there";
    EXPECT_EQ(alpha(0, 0), 0) << "in the margin";
}

}  // namespace
