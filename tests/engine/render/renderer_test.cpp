/*
 * Draws small scenes through the renderer and checks single pixels, whole pictures or frame
 * counts. A test adds cameras, lights and items, and Draw then ends the frame, which does the
 * drawing, and reads the screen back; what was added counts for that one frame, so each further
 * picture needs it added again. Items point to their material and property block instead of
 * holding them, so both must outlive the call that ends the frame. With the flat camera on the
 * full 48 by 64 screen one metre is 16 pixels, the origin is at pixel (24, 32), and pixel rows
 * count downwards while world y goes up.
 */
#include "engine/render/renderer.h"

#include <optional>

#include "engine/render/render_fixture.h"

namespace {

const glm::u8vec4 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

class RendererTest : public RenderFixture {};

// Queue numbers alone must settle the order, whatever the blend mode. Red with an opaque blend is
// also put into the transparent queue, which would go wrong if opaque and blended draws were kept
// in separate passes.
TEST_F(RendererTest, QueueOrdersOpaqueAndTranslucentDrawsAlike) {
    struct Case {
        int redQueue;
        BlendMode redBlend;
        int greenQueue;
        glm::u8vec4 seen;
    };
    // Both squares lie at the same depth and neither tests depth, so whichever draws last shows.
    for (const Case& c : {Case{RenderQueue::Opaque, BlendMode::Opaque, RenderQueue::Transparent, Green},
                          Case{RenderQueue::Transparent, BlendMode::Opaque, RenderQueue::Opaque, Red},
                          Case{RenderQueue::Transparent + 100, BlendMode::Opaque, RenderQueue::Transparent, Red},
                          Case{RenderQueue::Transparent, BlendMode::Alpha, RenderQueue::Transparent + 100, Green}}) {
        Material red = UnlitMaterial(), green = UnlitMaterial();
        red.SetQueue(c.redQueue);
        red.State().blend = c.redBlend;
        green.SetQueue(c.greenQueue);
        // With the depth test on, the second of two squares at equal depth could be rejected, and
        // the picture would no longer tell which was drawn last.
        for (Material* material : {&red, &green}) material->State().depthTest = false;
        const MeshHandle redSquare = Square(Color::FromHex(0xFF0000)), greenSquare = Square(Color::FromHex(0x00FF00));
        renderer->AddCamera(FlatCamera());
        // Green is submitted first, so the cases that expect green on top can't pass by drawing in
        // order of submission.
        renderer->Submit(Item(greenSquare, green));
        renderer->Submit(Item(redSquare, red));
        EXPECT_THAT(Center(Draw()), NearColor(c.seen, 2)) << "red queue " << c.redQueue << ", green " << c.greenQueue;
    }
}

TEST_F(RendererTest, TranslucentDrawsOfOneQueueGoBackToFront) {
    // Both items share one material and hence one queue, which leaves distance as the thing to
    // sort by.
    Material material = Material::Translucent();
    const MeshHandle nearRed = Square(Color::FromHex(0xFF0000, 0.5f)),
                     farGreen = Square(Color::FromHex(0x00FF00, 0.5f));
    renderer->AddCamera(FlatCamera());
    // The nearer square, 9 m from the camera against 11 m, is submitted first. Drawing in order of
    // submission would put green on top and give about (64, 128, 0).
    renderer->Submit(Item(nearRed, material, {0, 0, -1}));
    renderer->Submit(Item(farGreen, material, {0, 0, 1}));
    // Green first over black, then red over that: red keeps half, green a quarter.
    EXPECT_THAT(Center(Draw()), NearColor(glm::u8vec4(128, 64, 0, 255), 3));
}

TEST_F(RendererTest, StencilLimitsDrawsToTheMarkedArea) {
    Material mask = UnlitMaterial(), fill = UnlitMaterial();
    // The mask has to be drawn before the fill, as the fill compares against what the mask has
    // written.
    mask.SetQueue(RenderQueue::Opaque - 100);
    mask.State().colorWrite = false;
    // Writes the reference 1 wherever the mask's square falls. With colour writing off the mask
    // leaves no trace of its own in the picture.
    mask.State().stencil = {true, 1, 0xFF, 0xFF, CompareFunction::Always, StencilOperation::Replace};
    // Mask and fill lie at the same depth. Without the depth test, the stencil alone decides where
    // the fill appears.
    fill.State().depthTest = false;
    fill.State().stencil = {true, 1, 0xFF, 0xFF, CompareFunction::Equal};
    renderer->AddCamera(FlatCamera());
    renderer->Submit(Item(Square(Colors::White, 0.5f), mask));
    // The fill covers the whole view, the mask just the middle 16 by 16 pixels. The centre passes
    // with a stencil value of 1, while pixel (4, 4) lies outside the mask and keeps the black
    // background.
    renderer->Submit(Item(Square(Color::FromHex(0x00FF00), 2), fill));
    const Image image = Draw();
    EXPECT_THAT(Center(image), NearColor(Green, 2));
    EXPECT_THAT(image.Bytes(4, 4), NearColor(Black, 0));
}

TEST_F(RendererTest, MirroredObjectsKeepTheirFrontFaces) {
    struct Case {
        Vec3 scale;
        float yaw;
        bool visible;
    };
    // A negative scale on one axis reverses the winding of the triangles, so the renderer has to
    // swap which side counts as the front. Two negative axes cancel out. Turning by 180 degrees
    // shows the true back, which must vanish both plain and mirrored; merely switching culling off
    // would fail those two cases.
    for (const Case& c : {Case{{1, 1, 1}, 0, true}, Case{{-1, 1, 1}, 0, true}, Case{{1, -1, 1}, 0, true},
                          Case{{-1, -1, 1}, 0, true}, Case{{1, 1, 1}, 180, false}, Case{{-1, 1, 1}, 180, false}}) {
        Material material = UnlitMaterial();  // culls back faces
        RenderItem item = Item(Square(Color::FromHex(0xFF0000)), material);
        item.world = ComposeMatrix(Vec3(0), FromEuler({0, c.yaw, 0}), c.scale);
        renderer->AddCamera(FlatCamera());
        renderer->Submit(item);
        EXPECT_THAT(Center(Draw()), NearColor(c.visible ? Red : Black, 2))
            << "scale " << c.scale.x << " " << c.scale.y << ", yaw " << c.yaw;
    }
}

TEST_F(RendererTest, LaterCameraClearingOnlyDepthDrawsOverTheEarlierPicture) {
    for (CameraClear clear : {CameraClear::DepthOnly, CameraClear::Nothing}) {
        Material material = UnlitMaterial();
        CameraView first = FlatCamera(), second = FlatCamera();
        // Each camera sees one layer: the first the red square on layer 0, the second the green
        // one on layer 1.
        first.layerMask = 1u << 0;
        second.layerMask = 1u << 1;
        second.order = 1;
        second.clear = clear;
        // Submitted first, drawn second: cameras go by order.
        renderer->AddCamera(second);
        renderer->AddCamera(first);
        // Red is 8 m from the camera and green 15 m. Green can show only if the second camera has
        // wiped the depth red left behind; with nothing cleared it fails the depth test and red
        // stays.
        RenderItem nearRed = Item(Square(Color::FromHex(0xFF0000), 2), material, {0, 0, -2});
        RenderItem farGreen = Item(Square(Color::FromHex(0x00FF00), 0.5f), material, {0, 0, 5});
        farGreen.layer = 1;
        renderer->Submit(nearRed);
        renderer->Submit(farGreen);
        const Image image = Draw();
        EXPECT_THAT(Center(image), NearColor(clear == CameraClear::DepthOnly ? Green : Red, 2));
        // The green square covers just the middle 16 pixels, so at (3, 3) the second camera would
        // show its clear colour had it cleared colour too.
        EXPECT_THAT(image.Bytes(3, 3), NearColor(Red, 2)) << "the first camera's picture stays";
    }
}

TEST_F(RendererTest, CamerasDrawOnlyTheLayersInTheirMask) {
    // Every layer, every layer but 3, and layer 3 alone, tried on an item in layer 3.
    for (uint32_t mask : {~0u, ~(1u << 3), 1u << 3}) {
        Material material = UnlitMaterial();
        CameraView camera = FlatCamera();
        camera.layerMask = mask;
        renderer->AddCamera(camera);
        RenderItem item = Item(Square(Color::FromHex(0xFF0000)), material);
        item.layer = 3;
        renderer->Submit(item);
        EXPECT_THAT(Center(Draw()), NearColor(mask & (1u << 3) ? Red : Black, 2)) << std::hex << mask;
    }
}

TEST_F(RendererTest, DrawsIntoARenderTargetAndCullsWhatItCannotSee) {
    // The screen holds whatever came before until something clears it.
    renderer->AddCamera(FlatCamera());
    renderer->EndFrame();
    const RenderTargetHandle target = renderer->CreateRenderTarget({32, 16});
    Material material = UnlitMaterial();
    CameraView camera = FlatCamera();
    camera.target = target;
    renderer->AddCamera(camera);
    renderer->Submit(Item(Square(Color::FromHex(0x00FF00), 0.5f), material));
    // The target is twice as wide as high, so the camera sees 4 m by 8 m, from x -4 to 4. A square
    // at x 50 is far outside, and it must be counted as culled and not as a draw call.
    renderer->Submit(Item(Square(Color::FromHex(0xFF0000)), material, {50, 0, 0}));
    renderer->EndFrame();
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer->LastFrameStats().culled, 1);
    const Image image = renderer->ReadPixels(target);
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 16);
    EXPECT_THAT(Center(image), NearColor(Green, 2));
    EXPECT_THAT(image.Bytes(1, 1), NearColor(Black, 0));
    EXPECT_THAT(Center(renderer->ReadPixels()), ::testing::Not(NearColor(Green, 60))) << "the screen was not drawn";
}

TEST_F(RendererTest, HooksRunAroundTheCamerasDrawsAndMayDrawThemselves) {
    Material material = UnlitMaterial();
    const MeshHandle green = Square(Color::FromHex(0x00FF00), 0.5f);
    std::vector<std::string> calls;
    // The overlay is 5 m nearer than the red square, so it passes the depth test against what the
    // camera has already drawn.
    RenderItem overlay = Item(green, material, {0, 0, -5});
    CameraView camera = FlatCamera();
    camera.beforeDraw = [&](Renderer&) { calls.push_back("before"); };
    // DrawNow draws at once, with the camera whose hook is running, and doesn't wait in the queue
    // as submitted items do. The hooks run inside Draw, so the list and the overlay they capture
    // must still exist then.
    camera.afterDraw = [&](Renderer& drawing) {
        calls.push_back("after");
        drawing.DrawNow(overlay);
    };
    renderer->AddCamera(camera);
    renderer->Submit(Item(Square(Color::FromHex(0xFF0000)), material));
    const Image image = Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_THAT(Center(image), NearColor(Green, 2));
    // The red square spans x 8 to 40 and y 16 to 48, the green one x 16 to 32 and y 24 to 40, so
    // (16, 16) is on red and clear of the overlay.
    EXPECT_THAT(image.Bytes(16, 16), NearColor(Red, 2));
}

TEST_F(RendererTest, AClipRectKeepsAHooksDrawsToItsPartOfTheViewportUntilLifted) {
    Material material = UnlitMaterial();
    const MeshHandle everything = Square(Color::FromHex(0x00FF00), 10);
    const MeshHandle dot = Square(Color::FromHex(0x0000FF), 0.25f);
    CameraView camera = FlatCamera();
    // The view keeps its height of 4 m and narrows to 1.5 m. One metre stays 16 pixels, and the
    // centre of the view moves to pixel (12, 32).
    camera.viewport = {0, 0, 0.5f, 1};  // the left 24 pixels
    camera.afterDraw = [&](Renderer& drawing) {
        // Cut to the viewport, the rectangle leaves x 12 to 24 and y 0 to 32. The 20 m square
        // drawn next would otherwise fill the viewport, so red at (6, 10) and (18, 50) shows the
        // left and lower edges of the clip.
        drawing.SetClipRect(PixelRect{12, 0, 100, 32});  // reaches past the viewport on the right
        drawing.DrawNow(Item(everything, material, {0, 0, -1}));
        drawing.SetClipRect(std::nullopt);
        // The dot covers rows 36 to 44, wholly below the old clip rectangle, so it shows only if
        // the clip was lifted. It is also nearer than the green square and so isn't hidden by
        // depth.
        drawing.DrawNow(Item(dot, material, {0, -0.5f, -2}));
    };
    renderer->AddCamera(camera);
    renderer->Submit(Item(Square(Color::FromHex(0xFF0000), 10), material));
    const Image image = Draw();
    EXPECT_THAT(image.Bytes(18, 10), NearColor(Green, 2));
    EXPECT_THAT(image.Bytes(6, 10), NearColor(Red, 2));
    EXPECT_THAT(image.Bytes(18, 50), NearColor(Red, 2));
    EXPECT_THAT(image.Bytes(30, 10), ::testing::Not(NearColor(Green, 60))) << "outside the viewport";
    EXPECT_THAT(image.Bytes(12, 40), NearColor(Blue, 2)) << "the whole viewport again";
}

TEST_F(RendererTest, PropertyBlocksOverrideTheMaterialAndGlobalsFillIn) {
    Material material = UnlitMaterial();
    PropertyBlock block;
    block.SetColor("tint", Color::FromHex(0x0000FF, 1));
    const MeshHandle square = Square(Colors::White, 0.5f);
    renderer->SetGlobal("tint", Color::FromHex(0xFF0000, 1));
    renderer->AddCamera(FlatCamera());
    // The squares' centres fall on pixels 24 - 16 = 8 and 24 + 16 = 40. They share mesh and
    // material, so the property block is the one thing that tells them apart, and it must not
    // carry over from one draw to the other.
    RenderItem left = Item(square, material, {-1, 0, 0}), right = Item(square, material, {1, 0, 0});
    right.properties = &block;
    renderer->Submit(left);
    renderer->Submit(right);
    const Image image = Draw();
    EXPECT_THAT(image.Bytes(8, 32), NearColor(Red, 2)) << "the global, as neither material nor block sets it";
    EXPECT_THAT(image.Bytes(40, 32), NearColor(glm::u8vec4(0, 0, 255, 255), 2));
}

TEST_F(RendererTest, ScreenRaysHitWhatIsDrawnThere) {
    CameraView camera = FlatCamera();
    camera.orthographic = false;
    camera.pose = {{3, 8, -12}, LookRotation(Vec3(-3, -8, 12))};
    camera.fieldOfView = 50;
    const Vec3 target(1.5f, 0.5f, 0.5f);
    // Goes from world to screen and back: the ray through the projected point must pass within a
    // millimetre of the target, measured at the target's own distance.
    const Vec3 screen = camera.WorldToScreenPoint(target, Size);
    const Ray ray = camera.ScreenPointToRay(Vec2(screen), Size);
    EXPECT_NEAR(glm::distance(ray.PointAt(glm::distance(ray.origin, target)), target), 0, 1e-3f);
    EXPECT_GT(screen.z, 0);

    // A lens shift moves the view without turning it: upwards shows more above, so what was centred sinks.
    for (bool orthographic : {false, true}) {
        CameraView shifted = FlatCamera();
        shifted.orthographic = orthographic;
        shifted.lensShift = {0.1f, 0.25f};
        // The point lies straight ahead of the camera, so without a shift it would be at half of
        // each side. The shift is a share of the view: x becomes 0.5 - 0.1 = 0.4, and y, which
        // counts downwards, 0.5 + 0.25 = 0.75.
        const Vec3 centre = shifted.WorldToScreenPoint({0, 0, 5}, Size);
        EXPECT_NEAR(centre.x, Size.x * 0.4f, 1e-3f);
        EXPECT_NEAR(centre.y, Size.y * 0.75f, 1e-3f);
    }

    Material material = UnlitMaterial();
    material.State().cull = CullMode::Off;
    RenderItem marker = Item(Square(Color::FromHex(0xFF0000), 0.5f), material, target);
    renderer->AddCamera(camera);
    renderer->Submit(marker);
    // Ties the computed position to the real picture: the marker is centred on the target, so the
    // pixel the camera names for it must be red.
    EXPECT_THAT(Draw().Bytes(int(screen.x), int(screen.y)), NearColor(Red, 2));
}

// Compares the ways of drawing shadows on one scene. The order of the draws matters, because later
// checks count on the kept map that earlier frames left behind and on the frame counts of the last
// draw.
TEST_F(RendererTest, SunShadowsDarkenTheGroundAndTheKeptMapMatchesTheLiveOne) {
    MeshData ground, block;
    MeshBuilder groundBuilder(ground), blockBuilder(block);
    BoxShape{{0, -0.5f, 0}, {30, 1, 30}, 0, Color::FromHex(0xE6D5BC)}.Build(groundBuilder);
    // The block stands on the ground, whose top is at y 0, and is 2 m high. The sun is at 45
    // degrees, so the shadow is 2 m long and lies on the ground from x -1 to -3.
    BoxShape{{0, 1, 0}, {2, 2, 2}, 0.1f, Color::FromHex(0xEE3B3B)}.Build(blockBuilder);
    const MeshHandle groundMesh = renderer->CreateMesh(ground), blockMesh = renderer->CreateMesh(block);
    Material matte;
    DirectionalLight sun;
    sun.direction = {1, 1, 0};  // the shadow falls towards -x, in the camera's sight
    CameraView camera = FlatCamera();
    camera.orthographic = false;
    camera.pose = {{0, 12, -10}, LookRotation(Vec3(0, -12, 12))};
    camera.clear = CameraClear::Sky;
    camera.settings.shadows.distance = 10;
    camera.settings.shadows.resolution = 512;

    // Reads the camera as it is at each call, so changes to its pose or shadow settings between
    // calls take effect in the next picture.
    const auto draw = [&](ShadowQuality quality, ShadowCaching caching) {
        camera.settings.shadows.quality = quality;
        camera.settings.shadows.caching = caching;
        renderer->AddCamera(camera);
        renderer->AddLight(sun);
        RenderItem groundItem = Item(groundMesh, matte), blockItem = Item(blockMesh, matte);
        // Both are marked as still, so that the cached way can keep them in its map from frame to
        // frame.
        groundItem.isStatic = blockItem.isStatic = true;
        renderer->Submit(groundItem);
        renderer->Submit(blockItem);
        return Draw();
    };
    // Both points are at x -2. The first is in the middle of the shadow; the second is 3 m nearer
    // in z, past the block's side at -1, and stays in the sun.
    const Vec3 shaded = camera.WorldToScreenPoint({-2, 0, 0}, Size),
               open = camera.WorldToScreenPoint({-2, 0, -3}, Size);
    const Image none = draw(ShadowQuality::Off, ShadowCaching::Live);
    const Image live = draw(ShadowQuality::OneTap, ShadowCaching::Live);
    const Image kept = draw(ShadowQuality::OneTap, ShadowCaching::Cached);
    const Image keptAgain = draw(ShadowQuality::OneTap, ShadowCaching::Cached);
    const Image soft = draw(ShadowQuality::FourTaps, ShadowCaching::Live);
    const auto brightness = [](const Image& image, const Vec3& at) {
        const glm::u8vec4 pixel = image.Bytes(int(at.x), int(at.y));
        return pixel.r + pixel.g + pixel.b;
    };
    // Brightness is the sum of three channels, up to 765. Shadow has to cost at least 60 of it,
    // while without shadows the two places may differ by no more than 6.
    EXPECT_LT(brightness(live, shaded), brightness(live, open) - 60);
    EXPECT_LT(brightness(soft, shaded), brightness(soft, open) - 60);
    EXPECT_NEAR(brightness(none, shaded), brightness(none, open), 6);
    // The kept map has to give the very same picture as the live one, both in the frame that fills
    // it and in the frame that reuses it.
    EXPECT_EQ(live.pixels, kept.pixels);
    EXPECT_EQ(kept.pixels, keptAgain.pixels);

    // A close fit follows the camera off the texel grid; the shadow still falls where it did.
    camera.settings.shadows.projection = ShadowProjection::CloseFit;
    camera.pose.position.x += 0.01f;
    const Image close = draw(ShadowQuality::OneTap, ShadowCaching::Live);
    EXPECT_LT(brightness(close, shaded), brightness(close, open) - 60);
    // Puts the camera back exactly, as the automatic picture below is compared pixel by pixel with
    // one taken from this pose.
    camera.pose.position.x -= 0.01f;
    camera.settings.shadows.projection = ShadowProjection::StableFit;
    // The counts still belong to the live frame just drawn. Changing the camera's settings draws
    // nothing, and a live map draws its casters every time.
    EXPECT_GT(renderer->LastFrameStats().shadowDraws, 0);

    // On a software rasteriser the automatic choice is the kept map: once drawn, still casters cost nothing.
    ASSERT_TRUE(renderer->IsSoftwareDriver()) << "these tests run on Mesa's software driver";
    // Equal pixels also mean that the automatic quality settles on one tap here, since that is how
    // the kept picture was drawn. No shadow draw is counted, so the map survived the live frames
    // in between.
    const Image automatic = draw(ShadowQuality::Auto, ShadowCaching::Auto);
    EXPECT_EQ(automatic.pixels, kept.pixels);
    EXPECT_EQ(renderer->LastFrameStats().shadowDraws, 0);

    // The kept map's area moves in steps of an eighth of the distance: a camera that creeps keeps it, one that
    // goes further has it drawn again, and the shadow stays where it falls.
    camera.pose.position.x += 0.3f;
    draw(ShadowQuality::OneTap, ShadowCaching::Cached);
    EXPECT_EQ(renderer->LastFrameStats().shadowDraws, 0);
    camera.pose.position.x += 2;
    const Image moved = draw(ShadowQuality::OneTap, ShadowCaching::Cached);
    EXPECT_GT(renderer->LastFrameStats().shadowDraws, 0);
    // The camera has moved over 2 m, so the pixels of the shaded and the open place are worked out
    // afresh.
    EXPECT_LT(brightness(moved, camera.WorldToScreenPoint({-2, 0, 0}, Size)),
              brightness(moved, camera.WorldToScreenPoint({-2, 0, -3}, Size)) - 60);
}

TEST_F(RendererTest, AMovingCastersShadowOnKeptGroundMatchesTheLiveMapAsItMoves) {
    MeshData ground, block;
    MeshBuilder groundBuilder(ground), blockBuilder(block);
    BoxShape{{0, -0.5f, 0}, {30, 1, 30}, 0, Color::FromHex(0xE6D5BC)}.Build(groundBuilder);
    // This block is 1.5 m wide and 2 m high, so its shadow on the ground runs from 0.75 m to 2.75
    // m towards -x, counted from the block's centre.
    BoxShape{{0, 1, 0}, {1.5f, 2, 1.5f}, 0.1f, Color::FromHex(0xEE3B3B)}.Build(blockBuilder);
    const MeshHandle groundMesh = renderer->CreateMesh(ground), blockMesh = renderer->CreateMesh(block);
    Material matte;
    DirectionalLight sun;
    sun.direction = {1, 1, 0};
    CameraView camera = FlatCamera();
    camera.orthographic = false;
    camera.pose = {{0, 12, -10}, LookRotation(Vec3(0, -12, 12))};
    camera.clear = CameraClear::Sky;
    camera.settings.shadows.distance = 10;
    camera.settings.shadows.resolution = 512;
    camera.settings.shadows.quality = ShadowQuality::OneTap;

    // The block only moves, so the kept map of the ground stays; each frame's shadow must be where it falls now,
    // with nothing left where it fell before, also after a frame without it.
    const auto draw = [&](ShadowCaching caching, std::optional<Vec3> blockAt) {
        camera.settings.shadows.caching = caching;
        renderer->AddCamera(camera);
        renderer->AddLight(sun);
        RenderItem groundItem = Item(groundMesh, matte);
        // Just the ground is marked as still. The block isn't, so it has to be added to the shadow
        // map anew in each frame that contains it.
        groundItem.isStatic = true;
        renderer->Submit(groundItem);
        RenderItem blockItem = Item(blockMesh, matte, blockAt.value_or(Vec3(0)));
        if (blockAt) renderer->Submit(blockItem);
        return Draw();
    };
    const auto brightness = [&](const Image& image, const Vec3& at) {
        const Vec3 screen = camera.WorldToScreenPoint(at, Size);
        const glm::u8vec4 pixel = image.Bytes(int(screen.x), int(screen.y));
        return pixel.r + pixel.g + pixel.b;
    };
    // Fills the kept map with the ground before counting starts. Otherwise the first round of the
    // loop would also count the ground's own draw.
    draw(ShadowCaching::Cached, std::nullopt);
    // The block jumps far enough that a leftover shadow would show in the comparison. The empty
    // entry in the middle checks that its last shadow goes when the block does, and the entry
    // after it that the shadow comes back.
    const std::vector<std::optional<Vec3>> places{Vec3(0), Vec3(3, 0, 1), std::nullopt, Vec3(-3, 0, -1),
                                                  Vec3(-3, 0, 2)};
    for (const std::optional<Vec3>& at : places) {
        const Image kept = draw(ShadowCaching::Cached, at);
        // Has to be read before the live draw below, which replaces the counts. One draw is the
        // block; without it nothing is drawn, as the ground comes from the kept map.
        EXPECT_EQ(renderer->LastFrameStats().shadowDraws, at ? 1 : 0) << "the ground's map is kept";
        const Image live = draw(ShadowCaching::Live, at);
        EXPECT_EQ(kept.pixels, live.pixels) << "block at " << (at ? at->x : 99) << ", " << (at ? at->z : 99);
        if (at) {
            // Relative to the block, -1.6 in x is inside the shadow, and -2 in z is open ground on
            // the camera's side.
            EXPECT_LT(brightness(kept, *at + Vec3(-1.6f, 0, 0)), brightness(kept, *at + Vec3(0, 0, -2)) - 60);
        }
        draw(ShadowCaching::Cached, at);  // the kept path again, after the live one drew over the same map
    }
}

TEST_F(RendererTest, MeshesChangeAtRunTimeUnderTheSameHandle) {
    Material material = UnlitMaterial();
    const MeshHandle square = Square(Color::FromHex(0xFF0000));
    renderer->AddCamera(FlatCamera());
    renderer->Submit(Item(square, material));
    EXPECT_THAT(Center(Draw()), NearColor(Red, 2));
    MeshData green;
    MeshBuilder builder(green);
    PolygonShape{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, Vec3(0), Color::FromHex(0x00FF00)}.Build(builder);
    // The new data goes in under the old handle, so items that refer to it show the new mesh
    // without being told.
    renderer->UpdateMesh(square, green);
    renderer->AddCamera(FlatCamera());
    renderer->Submit(Item(square, material));
    EXPECT_THAT(Center(Draw()), NearColor(Green, 2));
}

TEST_F(RendererTest, ATextureUpdateCopiesOnlyTheRowsAskedFor) {
    // A square showing a two-row texture: its top row on the upper half of the screen, its bottom row below.
    MeshData data;
    // The second texture coordinate is turned over, since image rows count from the top and world
    // y from the bottom. The corner at y 1 gets 0 and so shows the first row.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        data.AddVertex(Vec3(corner * 2.0f - Vec2(1), 0), Vec3(0, 0, -1), Colors::White, {corner.x, 1 - corner.y});
    data.AddTriangle(0, 2, 1);
    data.AddTriangle(0, 3, 2);
    const MeshHandle square = renderer->CreateMesh(data);
    Image image(1, 2);
    const auto paint = [&](int row, glm::u8vec4 color) {
        // The image is one pixel wide with four bytes per pixel, so a row starts at row * 4.
        for (int channel = 0; channel < 4; ++channel) image.pixels[size_t(row) * 4 + size_t(channel)] = color[channel];
    };
    paint(0, Red);
    paint(1, Red);
    const TextureHandle texture = renderer->CreateTexture(image, false);
    Material material = UnlitMaterial();
    material.EnableKeyword("TEXTURED");
    material.Properties().SetTexture("mainTexture", texture);
    const auto draw = [&] {
        renderer->AddCamera(FlatCamera());
        renderer->Submit(Item(square, material));
        const Image shown = Draw();
        // The square spans rows 16 to 48. Rows 24 and 40 are the middles of its two halves, where
        // a texture row shows its pure colour even if neighbouring rows are blended.
        return std::pair{shown.Bytes(Size.x / 2, Size.y / 2 - 8), shown.Bytes(Size.x / 2, Size.y / 2 + 8)};
    };
    EXPECT_THAT(draw().second, NearColor(Red, 2));
    paint(0, Blue);
    paint(1, Green);
    // Both rows of the image have changed, but the call asks for one row starting at row 1. The
    // upper half must therefore stay red, though the image already holds blue there.
    renderer->UpdateTexture(texture, image, 1, 1);
    const auto [upper, lower] = draw();
    EXPECT_THAT(upper, NearColor(Red, 2));
    EXPECT_THAT(lower, NearColor(Green, 2));
    // Without a range the whole image is copied, and the blue held back before now appears.
    renderer->UpdateTexture(texture, image);
    EXPECT_THAT(draw().first, NearColor(Blue, 2));
}

// No light is added, so the wall's brightness comes from ambient light alone and its change with
// height can be measured directly.
TEST_F(RendererTest, WallsDarkenTowardsTheirFoot) {
    MeshData wall;
    MeshBuilder builder(wall);
    BoxShape{{0, 1.5f, 0}, {3, 3, 0.2f}, 0, Colors::White}.Build(builder);
    Material matte;
    CameraView camera = FlatCamera();
    camera.pose.position = {0, 1.5f, -10};
    renderer->AddCamera(camera);
    renderer->Submit(Item(renderer->CreateMesh(wall), matte));
    const Image image = Draw();
    // The camera is at 1.5 m and sees 2 m up and down, so row 0 is at 3.5 m and each metre takes
    // 16 rows. A height of 2.8 gives row 11, and 0.02 gives row 55, the lowest row of the wall.
    const auto red = [&](float height) { return image.Bytes(Size.x / 2, int(Size.y * (1.5f + 2 - height) / 4)).r; };
    EXPECT_LT(red(0.1f), red(1.0f));
    EXPECT_LT(red(1.0f), red(1.45f));
    EXPECT_EQ(red(1.8f), red(2.8f)) << "full ambient light above 1.5 m";
    // At the foot, ambient light falls to 66%: sqrt(0.66) of the colour.
    EXPECT_NEAR(red(0.02f) / float(red(2.8f)), std::sqrt(0.66f), 0.03f);
}

TEST_F(RendererTest, FogFadesFarSurfacesTowardsTheFogColour) {
    Material material;
    CameraView camera = FlatCamera();
    camera.orthographic = false;
    camera.pose.position = {0, 0, 0};
    // Must exceed the square's distance of 200 m, or the square would be cut away before the fog
    // could colour it.
    camera.farPlane = 1000;
    camera.settings.fog = true;
    camera.settings.fogColor = Color::FromHex(0x0000FF);
    // At full strength the fog can replace the surface colour entirely, so no red may remain at
    // this distance.
    camera.settings.fogMaximum = 1;
    renderer->AddCamera(camera);
    renderer->Submit(Item(Square(Color::FromHex(0xFF0000), 100), material, {0, 0, 200}));
    EXPECT_THAT(Center(Draw()), NearColor(glm::u8vec4(0, 0, 255, 255), 2));
}

// The floor is two huge triangles with corners at 1 m and 1000 m. Fog worked out at the corners
// and blended between them would be wrong over nearly the whole floor, so this picture tells the
// two ways apart.
TEST_F(RendererTest, FogFollowsEachPixelsDepthAcrossAWideFloor) {
    // A floor running from 1 m to 1000 m ahead, 10 m below the eye: its far corners are deep in the fog, its near
    // ones clear of it, and between them each pixel takes the fog of its own depth.
    MeshData floor;
    for (const Vec3& corner : {Vec3{-500, -10, 1}, Vec3{500, -10, 1}, Vec3{500, -10, 1000}, Vec3{-500, -10, 1000}})
        floor.AddVertex(corner, Axes::Up, Color::FromHex(0xFF0000));
    floor.AddTriangle(0, 2, 1);
    floor.AddTriangle(0, 3, 2);
    Material material;
    CameraView camera = FlatCamera();
    camera.orthographic = false;
    camera.pose.position = {0, 0, 0};
    camera.fieldOfView = 50;
    camera.farPlane = 2000;
    camera.settings.fog = true;
    camera.settings.fogColor = Color::FromHex(0x0000FF);
    camera.settings.fogMaximum = 1;
    camera.settings.fogStart = 48;
    camera.settings.fogEnd = 115;
    renderer->AddCamera(camera);
    renderer->Submit(Item(renderer->CreateMesh(floor), material));
    const Image image = Draw();
    // The row where the floor lies at a given depth: 10 m down over that depth, against half the field of view.
    const auto at = [&](float depth) {
        // The 25 degrees are half the field of view set above, and the two must change together. A
        // depth of 30 m gives an offset of about 0.71 and row 54; 100 m gives about 0.21 and row
        // 38, nearer the horizon in row 32.
        const float offset = (10 / depth) / std::tan(glm::radians(25.0f));
        return image.Bytes(Size.x / 2, int(Size.y / 2 * (1 + offset)));
    };
    // With fog from 48 m to 115 m, 30 m lies before its start, and 100 m is 52 of its 67 m in, so
    // blue has overtaken red there.
    EXPECT_GT(at(30).r, at(30).b) << "30 m is short of the fog";
    EXPECT_GT(at(100).b, at(100).r) << "100 m is deep in it";
}

TEST(RendererWithoutDrawing, KeepsResourcesAndRunsFramesWithoutAContext) {
    // Made without drawing, so no window is opened here. Bounds and sub-mesh counts have to come
    // from the mesh data alone.
    Renderer renderer(false);
    MeshData data;
    data.AddVertex({0, 0, 0}, Axes::Up, Colors::White);
    data.AddVertex({1, 0, 0}, Axes::Up, Colors::White);
    data.AddVertex({0, 2, 0}, Axes::Up, Colors::White);
    data.AddTriangle(0, 1, 2);
    const MeshHandle mesh = renderer.CreateMesh(data);
    EXPECT_EQ(renderer.MeshBounds(mesh).max, Vec3(1, 2, 0));
    Material material;
    renderer.AddCamera({});
    renderer.Submit({mesh, 0, &material});
    renderer.EndFrame();
    // There is no screen to read, so the answer is an empty image and not an error.
    EXPECT_TRUE(renderer.ReadPixels().IsEmpty());
    renderer.Destroy(mesh);
    // A destroyed handle may still be asked about and reports no sub-meshes.
    EXPECT_EQ(renderer.SubMeshCount(mesh), 0);
}

}  // namespace

namespace {

class PooledTargetTest : public RenderFixture {
protected:
    /// A red square over the left half of the picture, the right half black: a sharp edge down the middle.
    void SubmitHalfRed() {
        // The square is 4 m wide and centred at x -2, so it spans x -4 to 0 and its right edge
        // falls on pixel 24.
        _half = Square(Color::FromHex(0xFF0000), 2);
        renderer->Submit(Item(_half, _material, {-2, 0, 0}));
    }

    /// Red along the middle row, from the left.
    static std::vector<int> RedAcross(const Image& image) {
        std::vector<int> red;
        for (int x = 0; x < image.width; ++x) red.push_back(image.Bytes(x, image.height / 2).r);
        return red;
    }

    // Kept in the fixture because the submitted item points to it, and the drawing happens after
    // SubmitHalfRed has returned.
    Material _material = UnlitMaterial();
    MeshHandle _half;
};

TEST_F(PooledTargetTest, TheFreeTargetOfASizeIsLentAgainAndOneLeftUntakenIsFreedAfterAWhile) {
    const RenderTargetHandle first = renderer->TakeTemporaryTarget({16, 16});
    const RenderTargetHandle second = renderer->TakeTemporaryTarget({16, 16});
    EXPECT_NE(first, second) << "a taken target is lent to no one else";
    renderer->ReleaseTemporaryTarget(first);
    EXPECT_EQ(renderer->TakeTemporaryTarget({16, 16}), first);
    // This third target is never given back, which is why it is the one that remains after the
    // others are freed.
    EXPECT_NE(renderer->TakeTemporaryTarget({8, 16}), first) << "another size is another target";
    EXPECT_EQ(renderer->TemporaryTargetCount(), 3);

    renderer->ReleaseTemporaryTarget(first);
    renderer->ReleaseTemporaryTarget(second);
    // Ending a frame is what ages the free targets, even with nothing to draw. One frame short of
    // the limit all three still exist; the next one frees the two that were released.
    for (int frame = 0; frame < Renderer::TemporaryKeepFrames - 1; ++frame) renderer->EndFrame();
    EXPECT_EQ(renderer->TemporaryTargetCount(), 3) << "kept while they may be asked for again";
    renderer->EndFrame();
    EXPECT_EQ(renderer->TemporaryTargetCount(), 1) << "only the one still taken is left";
}

TEST_F(PooledTargetTest, ACameraDrawnIntoAPooledTargetReachesTheScreenCopiedOrBlurred) {
    Material blur(std::string(Material::Blur));
    // The first weight once and the other four twice add up to 1, so an even area keeps its
    // brightness, which the check far from the edge needs.
    blur.Properties().SetFloatArray("_Weights", {0.2270270f, 0.1945946f, 0.1216216f, 0.0540541f, 0.0162162f});
    blur.Properties().SetFloat("_Blur", 0.04f);  // about two pixels between taps
    // Null stands for a plain copy without a material.
    for (const Material* through : std::initializer_list<const Material*>{nullptr, &blur}) {
        CameraView camera = FlatCamera();
        const RenderTargetHandle drawn = renderer->TakeTemporaryTarget(Size);
        camera.target = drawn;
        // The hook runs while Draw ends the frame, once the camera's picture is in the target. It
        // captures locals of this round by reference, so Draw must be called before the round is
        // over.
        camera.afterRender = [&](Renderer& r) {
            if (!through) {
                r.Blit(drawn, {});
            } else {
                // The blur takes two passes, one for each direction. A target can't be read and
                // written at once, so the first pass goes into a second target and the next one
                // comes back.
                const RenderTargetHandle across = r.TakeTemporaryTarget(Size);
                r.Blit(drawn, across, through, 0);
                r.Blit(across, drawn, through, 1);
                r.Blit(drawn, {});
                r.ReleaseTemporaryTarget(across);
            }
        };
        renderer->AddCamera(camera);
        SubmitHalfRed();
        const std::vector<int> red = RedAcross(Draw());
        // Given back only after the frame, as the hook still reads from it during Draw. The next
        // round may then borrow it again.
        renderer->ReleaseTemporaryTarget(drawn);
        const int middle = Size.x / 2;
        if (!through) {
            EXPECT_EQ(red[middle - 2], 255) << "copied as drawn";
            EXPECT_EQ(red[middle + 1], 0);
        } else {
            // The edge lies between pixels 23 and 24. Four taps of about two pixels reach some 8
            // pixels to each side, so pixels 22 and 25 mix both colours, while 2 and 45 are well
            // out of reach.
            EXPECT_GT(red[middle + 1], 20) << "the red runs over the edge";
            EXPECT_LT(red[middle - 2], 250) << "and the black into the red";
            EXPECT_EQ(red[2], 255) << "far from the edge nothing changes";
            EXPECT_EQ(red[Size.x - 3], 0);
        }
    }
}

}  // namespace
