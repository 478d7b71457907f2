// Particles, path strips and model icons on real pixels.
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/path_strip.h"
#include "engine/render/model_icon.h"
#include "engine/render/scene_render_fixture.h"

namespace {

// Builds small scenes, draws them, and checks the result either as colours read back at chosen
// picture points or as vertices of a mesh built without drawing. The drawn tests place a camera,
// set a component's fields, call Frame and sample with At, which takes picture coordinates in
// world units around the centre. The strip geometry tests call BuildPathStrip directly, so width,
// winding and colours are checked to tight tolerances that pixels could not give. The icon test
// goes through the render system and reads the returned target itself. Samples are kept well
// inside or outside a shape, so edge pixels don't decide a result.
class EffectsRenderTest : public SceneRenderTest {};

TEST_F(EffectsRenderTest, ParticlesFaceTheCameraWhereverTheyWereMoved) {
    // Seen from the side, flat quads would vanish: these turn to the camera.
    Camera& camera = FlatCamera();
    camera.Host().SetPose({-10, 0, 0}, FromEuler({0, 90, 0}));
    ParticleSystem* sparks = GetWorld().CreateObject("Sparks").Add<ParticleSystem>();
    // With playing at start switched off, the two particles emitted by hand below are the ones the
    // indices 0 and 1 refer to.
    sparks->playOnStart = false;
    sparks->startSize = Vec3(0.5f);
    sparks->startColor = Color::FromHex(0xFF0000);
    sparks->material = GetWorld().Assets().Load<MaterialAsset>("materials/flat");
    Step();
    sparks->Emit(2);
    sparks->Particles()[0].position = {0, 1, -1};
    sparks->Particles()[1].position = {0, -1, 1};
    // Emission gives each particle a velocity of its own; left in place it could carry them off
    // the sampled points as time advances.
    for (Particle& particle : sparks->Particles()) particle.velocity = Vec3(0);
    const Image image = Frame();
    // Looking along +x, world -z is on the right.
    EXPECT_THAT(At(image, {1, 1}), NearColor(Red, 2));
    EXPECT_THAT(At(image, {-1, -1}), NearColor(Red, 2));
    // If left and right were swapped, the particle at y = 1, z = -1 would show up here, so black
    // also proves the direction of the picture.
    EXPECT_THAT(At(image, {-1, 1}), NearColor(Black, 2));
}

TEST_F(EffectsRenderTest, APathStripIsDrawnAlongItsPathAsThePointsChange) {
    Camera& camera = FlatCamera();
    camera.Host().SetPose({0, 10, 0}, FromEuler({90, 0, 0}));  // looking down, +z up the picture
    SceneObject& line = GetWorld().CreateObject("Trajectory");
    PathStrip* strip = line.Add<PathStrip>();
    strip->material = GetWorld().Assets().Load<MaterialAsset>("materials/flat");
    strip->width = 0.5f;
    strip->color = Color::FromHex(0x00FF00);
    // A quarter turn from the lower left to the upper right.
    strip->SetPoints({{-1, 0, -1.5f}, {-1, 0, 0.5f}, {-1, 0, 1.5f}, {1, 0, 1.5f}});
    Image image = Frame();
    EXPECT_THAT(At(image, {-1, -1}), NearColor(Green, 2));
    EXPECT_THAT(At(image, {0.5f, 1.5f}), NearColor(Green, 2));
    // The first leg runs near x = -1, about 1.5 away, and half the strip's width is only 0.25.
    EXPECT_THAT(At(image, {0.5f, -1}), NearColor(Black, 2));

    strip->SetPoints({{1, 0, -1.5f}, {1, 0, -0.5f}, {1, 0, 0.5f}, {1, 0, 1.5f}});
    image = Frame();
    // The old path went through here: black shows that new points replace the strip already drawn
    // instead of adding to it.
    EXPECT_THAT(At(image, {-1, -1}), NearColor(Black, 2));
    EXPECT_THAT(At(image, {1, -1}), NearColor(Green, 2));
}

TEST_F(EffectsRenderTest, AStripIsAsWideAsAskedAndFacesUp) {
    const BezierPath path({{0, 0, 0}, {0, 0, 2}, {2, 0, 4}, {4, 0, 4}});
    const MeshData strip = BuildPathStrip(path, StripStyle{.width = 0.6f});
    ASSERT_EQ(strip.Problem(), "");
    // A pair of vertices is wanted at least every 0.25 m. A path 5.1 m long gives 20.4, rounded up
    // to 21 pairs, so 42 vertices.
    EXPECT_GE(strip.VertexCount(), 2 * CeilToInt(path.Length() / 0.25f));
    // A plain strip stores its vertices in pairs, one on each edge of a cross-section. The pair's
    // distance is the width, and its middle must be the path's point at the value kept in uvs.y.
    for (size_t i = 0; i + 1 < strip.VertexCount(); i += 2) {
        EXPECT_NEAR(glm::distance(strip.positions[i], strip.positions[i + 1]), 0.6f, 1e-4f);
        const Vec3 middle = (strip.positions[i] + strip.positions[i + 1]) * 0.5f;
        EXPECT_NEAR(glm::distance(middle, path.PointAt(strip.uvs[i].y)), 0, 1e-4f);
    }
    for (size_t t = 0; t < strip.indices.size(); t += 3) {
        const Vec3 a = strip.positions[strip.indices[t]], b = strip.positions[strip.indices[t + 1]],
                   c = strip.positions[strip.indices[t + 2]];
        // The order of the corners decides which side faces up: a = (0,0,0), b = (0,0,1), c =
        // (1,0,0) gives a cross product of (0,1,0). The strict comparison also rejects triangles
        // without area.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << t / 3;
    }
    // A path without points gives an empty mesh, not an error.
    EXPECT_EQ(BuildPathStrip(BezierPath(), StripStyle{}).VertexCount(), 0u);
}

TEST_F(EffectsRenderTest, APaintedStripHasSideBandsAndChevronsOverItAndFadesOutAtItsEnd) {
    // Ten metres straight up +z, a metre wide: bands 0.2 m in from each edge, a chevron every 2 m, the last 2 m fading.
    const BezierPath path({{0, 0, 0}, {0, 0, 3}, {0, 0, 7}, {0, 0, 10}});
    const Color red = Color::FromHex(0xFF0000), blue = Color::FromHex(0x0000FF);
    const MeshData strip = BuildPathStrip(path, StripStyle{.width = 1,
                                                           .color = Colors::White,
                                                           .edgeWidth = 0.2f,
                                                           .edgeColor = blue,
                                                           .chevronEvery = 2,
                                                           .chevronColor = red});
    ASSERT_EQ(strip.Problem(), "");
    int chevronCorners = 0;
    for (size_t i = 0; i < strip.VertexCount(); ++i) {
        const Vec3& at = strip.positions[i];
        const Color& color = strip.colors[i];
        // Blue has to be tested first: its green is 0 as well, so the other branch would count
        // band vertices as chevron corners. White vertices of the body match neither branch.
        if (color.b > 0.5f && color.r < 0.5f) {
            EXPECT_GE(std::abs(at.x), 0.3f - 1e-4f) << "a side band lies along an edge, inside it";
            EXPECT_LE(std::abs(at.x), 0.5f + 1e-4f);
        } else if (color.g < 0.5f) {
            ++chevronCorners;
            EXPECT_LE(std::abs(at.x), 0.3f + 1e-4f) << "a chevron keeps off the side bands";
        }
    }
    // Arms start 1, 3, 5, 7 and 9 m along and reach 0.9 m further: five chevrons, four corners to each arm.
    EXPECT_EQ(chevronCorners, 5 * 2 * 4);
    // Bands and chevrons are in the same index list. The two arms of a chevron mirror each other,
    // so equal corner order in both would turn one of them face down.
    for (size_t t = 0; t < strip.indices.size(); t += 3) {
        const Vec3 a = strip.positions[strip.indices[t]], b = strip.positions[strip.indices[t + 1]],
                   c = strip.positions[strip.indices[t + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << t / 3;
    }

    StripStyle fading{.width = 1, .fadeLength = 2};
    const MeshData faded = BuildPathStrip(path, fading);
    for (size_t i = 0; i < faded.VertexCount(); ++i) {
        // The path runs straight along +z from 0, so z is the distance along it.
        const float along = faded.positions[i].z;
        // Alpha is 1 up to 8 m, 0.5 at 9 m and 0 at 10 m.
        EXPECT_NEAR(faded.colors[i].a, Clamp01((10 - along) / 2), 1e-3f) << "at " << along << " m";
    }
}

TEST_F(EffectsRenderTest, AnIconFillsItsPictureWithTheModelAndLeavesTheRestClear) {
    UseShippedContent();
    Model* cone = GetWorld().Assets().Load<Model>("models/traffic_cone");
    ASSERT_NE(cone, nullptr);
    RenderSystem& system = Render();
    const RenderTargetHandle icon = DrawModelIcon(system, *cone, {64, 64});
    const Image image = system.GetRenderer().ReadPixels(icon);
    ASSERT_EQ(image.width, 64);
    EXPECT_EQ(image.Bytes(1, 1).a, 0) << "transparent where the model is not";
    // These start outside the picture so that the first opaque pixel sets both. With no opaque
    // pixel, bottom - top is -1 - 64 = -65 and the height check fails.
    int top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.Bytes(x, y).a == 255) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // For 64 rows the limit is 38.4, so the opaque rows must span at least 39.
    EXPECT_GT(bottom - top, image.height * 0.6f) << "framed to fill most of the picture";
    // Row 0 is at the top, so adding 8 samples a little below the middle of the model.
    const glm::u8vec4 middle = image.Bytes(32, (top + bottom) / 2 + 8);
    // The byte is widened to int before 60 is added, so a bright blue cannot wrap round and pass.
    EXPECT_GT(middle.r, middle.b + 60) << "lit orange";
}

}  // namespace
