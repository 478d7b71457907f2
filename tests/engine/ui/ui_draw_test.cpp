// The interface on real pixels: shapes, text, masks, the order of canvases, and models and particles between layers.
#include <gmock/gmock.h>

#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/shapes/icosphere_shape.h"
#include "engine/render/shapes/mesh_builder.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/world_text.h"
#include "ui_fixture.h"

namespace {

const Color Blue = Color::FromHex(0x3688EE);
const glm::u8vec4 BlueBytes{0x36, 0x88, 0xEE, 255}, WhiteBytes{255, 255, 255, 255}, RedBytes{0xEE, 0x3B, 0x3B, 255},
    GreenBytes{0x56, 0xB5, 0x53, 255};
const Color Red = Color::FromHex(0xEE3B3B), Green = Color::FromHex(0x56B553);

bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
    return true;
}

class UiDrawTest : public UiTest {
protected:
    /// Pixels of a row from x0 to x1 that are neither of two colours: the edge's blend.
    static int Blended(const Image& image, int y, int x0, int x1, glm::u8vec4 a, glm::u8vec4 b) {
        int count = 0;
        for (int x = x0; x <= x1; ++x) count += !Near(image.Bytes(x, y), a, 12) && !Near(image.Bytes(x, y), b, 12);
        return count;
    }

    /// A white card, then one particle 400 across in a holder 400 wide left of the centre (clipping when `clip`),
    /// then a small green card at the centre. The particle lives in its object's space, written 200 to the right of
    /// it: at the centre of the screen.
    ParticleSystem& ParticleBetweenCards(bool clip) {
        Canvas& canvas = MakeCanvas();
        MakeImage(canvas.Host(), "Back", {0.5f, 0.5f}, {1000, 1000}, Colors::White);
        UiRect& holder = MakeRect(canvas.Host(), "Holder", {0.5f, 0.5f}, {400, 1000}, {-200, 0});
        if (clip) holder.Host().Add<RectMask>();
        ParticleSystem& system = *MakeRect(holder.Host(), "Burst", {0.5f, 0.5f}, {10, 10}).Host().Add<ParticleSystem>();
        MakeImage(canvas.Host(), "Front", {0.5f, 0.5f}, {100, 100}, Green);
        system.playOnStart = false;
        system.simulationSpace = ParticleSpace::Local;
        system.startSize = Vec3(400);
        system.lifetime = {100, 100};
        system.Emit(1);
        Particle& particle = system.Particles().at(0);
        particle.position = {200, 0, 0};
        particle.velocity = particle.rotation = particle.spin = Vec3(0);
        return system;
    }

    static void AddBall(MeshData& mesh, float radius, Color color) {
        MeshBuilder builder(mesh);
        IcosphereShape sphere;
        sphere.radius = Vec3(radius);
        sphere.color = color;
        sphere.subdivisions = 3;
        sphere.Build(builder);
    }

    /// A model filling an 800 by 800 rectangle in the middle.
    UiModel& MakeModel(SceneObject& parent, const std::string& name, std::shared_ptr<MeshData> mesh) {
        UiModel* model = MakeRect(parent, name, {0.5f, 0.5f}, {800, 800}).Host().Add<UiModel>();
        model->SetMesh(std::move(mesh));
        model->fill = 1;
        return *model;
    }
};

TEST_F(UiDrawTest, RoundedCornersAreRoundAndTheirEdgesSmooth) {
    Canvas& canvas = MakeCanvas();
    UiImage& panel = MakeImage(canvas.Host(), "Panel", {0.5f, 0.5f}, {800, 800}, Colors::White);
    panel.cornerRadius = 200;
    const Image image = Render(Blue);
    Save(image, "rounded_corners");
    // The panel spans 140..940 x 560..1360 in reference pixels.
    EXPECT_THAT(At(image, {540, 960}), NearBytes(WhiteBytes, 2));
    EXPECT_THAT(At(image, {150, 570}), NearBytes(BlueBytes, 2));   // cut off by the corner
    EXPECT_THAT(At(image, {150, 960}), NearBytes(WhiteBytes, 2));  // the straight side is full
    EXPECT_THAT(At(image, {220, 640}), NearBytes(WhiteBytes, 2));  // inside the arc
    // Straight edges are crisp: at most one blended pixel; the arc is antialiased: some blended pixels.
    const int row = image.height / 2;
    EXPECT_LE(Blended(image, row, 0, image.width / 2, BlueBytes, WhiteBytes), 1);
    int arc = 0;
    for (int y = image.height / 2 - 100; y < image.height / 2 - 60; ++y)
        arc += Blended(image, y, 0, image.width / 2, BlueBytes, WhiteBytes);
    EXPECT_GT(arc, 10);
}

TEST_F(UiDrawTest, CanvasesDrawInSortingOrderAndANestedOneAtItsOwn) {
    Canvas& top = MakeCanvas("Top");
    top.sortingOrder = 2;
    MakeImage(top.Host(), "Green", {0.5f, 0.5f}, {600, 600}, Green);
    Canvas& bottom = MakeCanvas("Bottom");  // made later, drawn first
    bottom.sortingOrder = 1;
    UiImage& red = MakeImage(bottom.Host(), "Red", {0.5f, 0.5f}, {1000, 1000}, Red);
    SceneObject& badge = MakeImage(red.Host(), "Badge", {0.5f, 0.5f}, {200, 200}, Colors::White).Host();
    Image image = Render(Blue);
    EXPECT_THAT(At(image, {540, 960}), NearBytes(GreenBytes, 2));
    EXPECT_THAT(At(image, {540 - 400, 960}), NearBytes(RedBytes, 2));
    Canvas* own = badge.Add<Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 3;
    image = Render(Blue);
    Save(image, "sorting");
    EXPECT_THAT(At(image, {540, 960}), NearBytes(WhiteBytes, 2));
    EXPECT_THAT(At(image, {540 - 200, 960}), NearBytes(GreenBytes, 2));
}

TEST_F(UiDrawTest, MasksClipEverythingBelowThemAndNest) {
    Canvas& canvas = MakeCanvas();
    UiImage& outer = MakeImage(canvas.Host(), "Outer", {0.5f, 0.5f}, {600, 600}, Colors::White);
    outer.Host().Add<RectMask>();
    UiImage& wide = MakeImage(outer.Host(), "Wide", {0.5f, 0.5f}, {1000, 200}, Red);
    UiRect& inner = MakeRect(outer.Host(), "Inner", {0.5f, 0}, {200, 1000}, {0, -500});
    inner.Host().Add<RectMask>()->cornerRadius = 100;
    MakeImage(inner.Host(), "Tall", {0.5f, 0.5f}, {300, 2000}, Green);
    const Image image = Render(Blue);
    Save(image, "masks");
    // The wide bar only shows inside the outer mask.
    EXPECT_THAT(At(image, {540 - 250, 960}), NearBytes(RedBytes, 2));
    EXPECT_THAT(At(image, {540 - 350, 960}), NearBytes(BlueBytes, 2));
    // The tall one shows where both masks overlap: inside the outer, and within the inner's 200 wide column.
    EXPECT_THAT(At(image, {540, 960 + 250}), NearBytes(GreenBytes, 2));
    EXPECT_THAT(At(image, {540, 960 - 250}), NearBytes(WhiteBytes, 2));  // the inner column stops below this
    EXPECT_THAT(At(image, {540, 960 + 350}), NearBytes(BlueBytes, 2));
    EXPECT_THAT(At(image, {540 + 130, 960 + 250}), NearBytes(WhiteBytes, 2));
    (void)wide;
}

TEST_F(UiDrawTest, MasksClipOverASceneDrawnThroughAntialiasing) {
    // The scene goes through FXAA into a buffer of its own; the overlay then draws on the screen's, whose stencil
    // nobody cleared.
    WriteContent("settings/render_settings",
                 R"(return RenderSettings { fog = false, antiAliasing = "Fxaa", shadows = { quality = "Off" } })");
    Canvas& canvas = MakeCanvas();
    UiImage& frame = MakeImage(canvas.Host(), "Frame", {0.5f, 0.5f}, {400, 400}, Colors::White);
    frame.Host().Add<RectMask>();
    MakeImage(frame.Host(), "Wide", {0.5f, 0.5f}, {1000, 200}, Red);
    for (int i = 0; i < 2; ++i) {
        const Image image = Render(Blue);
        EXPECT_THAT(At(image, {540 - 150, 960}), NearBytes(RedBytes, 2));
        EXPECT_THAT(At(image, {540 - 300, 960}), NearBytes(BlueBytes, 2));
        EXPECT_THAT(At(image, {540, 960 + 150}), NearBytes(WhiteBytes, 2));
    }
}

TEST_F(UiDrawTest, TextIsDrawnSharpAtAnySize) {
    Canvas& canvas = MakeCanvas();
    Text* text = MakeRect(canvas.Host(), "Label", {0.5f, 0.5f}, {1080, 1920}).Host().Add<Text>();
    text->text = "I";
    text->thicken = 0;
    for (const float size : {160.0f, 600.0f, 1800.0f}) {
        text->fontSize = size;
        const Image image = Render(Blue);
        Save(image, fmt::format("text_{}", int(size)));
        // Across the stem, through the middle: background, a sharp edge, the stem, a sharp edge, background.
        const int row = image.height / 2;
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x) {
            if (!Near(image.Bytes(x, row), BlueBytes, 12)) {
                if (first < 0) first = x;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << "no text at size " << size;
        const float stem = float(last - first + 1);
        EXPECT_LE(Blended(image, row, 0, image.width - 1, BlueBytes, WhiteBytes), 4) << size;
        // The stem grows with the size, a little under a tenth of it (a quarter pixel per unit).
        EXPECT_NEAR(stem / (size * 0.25f), 0.12f, 0.04f) << size;
        const Rect bounds = text->MeasuredBounds();
        EXPECT_GT(bounds.Height(), size * 0.9f);
    }
}

TEST_F(UiDrawTest, LettersFirstUsedAfterTheAtlasWasUploadedAreDrawn) {
    Canvas& canvas = MakeCanvas();
    Text* text = MakeRect(canvas.Host(), "Label", {0.5f, 0.5f}, {1080, 1920}).Host().Add<Text>();
    text->fontSize = 600;
    const auto inked = [](const Image& image) {
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) count += !Near(image.Bytes(x, y), BlueBytes, 12);
        return count;
    };
    text->text = "I";
    const int stem = inked(Render(Blue));
    ASSERT_GT(stem, 0);
    // The letter is new to the atlas, which was already on the renderer.
    text->text = "W";
    EXPECT_GT(inked(Render(Blue)), stem * 2);
}

TEST_F(UiDrawTest, AnOutlineSurroundsTheLettersAndADroppedCopyFallsBelow) {
    Canvas& canvas = MakeCanvas();
    Text* text = MakeRect(canvas.Host(), "Label", {0.5f, 0.5f}, {1080, 800}).Host().Add<Text>();
    text->text = "I";
    text->fontSize = 800;
    const Image plain = Render(Blue);
    text->outlineWidth = 20;
    auto* shadow = text->Host().Add<DropShadow>();
    shadow->offset = {0, -60};
    shadow->softness = 0;
    shadow->color = Color::FromHex(0x262B45);
    const Image outlined = Render(Blue);
    Save(outlined, "text_outline");
    const int row = outlined.height / 2;
    const auto firstNotBlue = [&](const Image& image, int y) {
        for (int x = 0; x < image.width; ++x)
            if (!Near(image.Bytes(x, y), BlueBytes, 12)) return x;
        return -1;
    };
    const int plainEdge = firstNotBlue(plain, row), outlinedEdge = firstNotBlue(outlined, row);
    // 20 units are 5 pixels, all in the outline's ink colour.
    EXPECT_NEAR(plainEdge - outlinedEdge, 5, 1);
    EXPECT_THAT(outlined.Bytes(outlinedEdge + 2, row), NearBytes(glm::u8vec4(0x26, 0x2B, 0x45, 255), 8));
    EXPECT_THAT(outlined.Bytes(plainEdge + 4, row), NearBytes(WhiteBytes, 8));
    // Below the letter's foot the dropped copy shows.
    int lowestPlain = 0, lowestOutlined = 0;
    for (int y = 0; y < plain.height; ++y) {
        if (!Near(plain.Bytes(plain.width / 2, y), BlueBytes, 12)) lowestPlain = y;
        if (!Near(outlined.Bytes(outlined.width / 2, y), BlueBytes, 12)) lowestOutlined = y;
    }
    EXPECT_NEAR(lowestOutlined - lowestPlain, 15 + 5, 2);
}

TEST_F(UiDrawTest, AnimatedLettersMoveOnScreen) {
    Canvas& canvas = MakeCanvas();
    Text* text = MakeRect(canvas.Host(), "Label", {0.5f, 0.5f}, {1080, 400}).Host().Add<Text>();
    text->text = "II";
    text->fontSize = 400;
    const auto topOf = [](const Image& image, int x) {
        for (int y = 0; y < image.height; ++y)
            if (!Near(image.Bytes(x, y), BlueBytes, 12)) return y;
        return -1;
    };
    const Image still = Render(Blue);
    const TextLayout& layout = text->Layout();
    ASSERT_EQ(layout.letters.size(), 2u);
    const int secondX = int((layout.letters[1].Center().x + 540) * 0.25f);
    const int firstX = int((layout.letters[0].Center().x + 540) * 0.25f);
    text->SetLetterAnimator({text, [](std::span<TextLetter> letters) { letters[1].Move({0, 200, 0}); }});
    const Image moved = Render(Blue);
    Save(moved, "text_animated");
    EXPECT_EQ(topOf(moved, firstX), topOf(still, firstX));
    EXPECT_NEAR(topOf(still, secondX) - topOf(moved, secondX), 50, 1);
    EXPECT_EQ(text->Layout().letters[1].Center(), layout.letters[1].Center());
}

TEST_F(UiDrawTest, ShapesAndLettersShareDrawsYetKeepTheirOrderWhereTheyOverlap) {
    Canvas& canvas = MakeCanvas();
    // Cards of 300 units, apart, with a letter at each centre (the anchor is the pivot too).
    std::vector<Text*> labels;
    const auto card = [&](int index) {
        const Vec2 anchor{0.25f + 0.5f * float(index % 2), 0.15f + 0.35f * float(index / 2)};
        UiImage& back = MakeImage(canvas.Host(), fmt::format("Card{}", index), anchor, {300, 300}, Red);
        labels.push_back(MakeRect(back.Host(), "Label", {0.5f, 0.5f}, {300, 300}).Host().Add<Text>());
        labels.back()->text = "H";
        labels.back()->fontSize = 240;
    };
    const auto centre = [](Vec2 anchor) {
        const Vec2 fromBottom = anchor * Vec2(1080, 1920) + (Vec2(0.5f) - anchor) * 300.0f;
        return Vec2(fromBottom.x, 1920 - fromBottom.y);
    };
    const auto draws = [&] {
        Render(Blue);
        return GetRenderer().LastFrameStats().drawCalls;
    };
    card(0);
    const int one = draws();
    for (int index = 1; index < 6; ++index) card(index);
    EXPECT_EQ(draws(), one);
    // A shape over the first card's letter comes after it in the same run; the other cards' letters stay.
    MakeImage(labels[0]->Host(), "Patch", {0.5f, 0.5f}, {100, 100}, Green);
    const Image image = Render(Blue);
    Save(image, "batched_cards");
    EXPECT_EQ(GetRenderer().LastFrameStats().drawCalls, one);
    EXPECT_TRUE(Near(At(image, centre({0.25f, 0.15f})), GreenBytes, 6)) << "the patch is not over the letter";
    EXPECT_TRUE(Near(At(image, centre({0.75f, 0.15f})), WhiteBytes, 6)) << "no letter on the second card";
}

TEST_F(UiDrawTest, ImagesShowGradientsFillsBordersAndGroupAlpha) {
    Canvas& canvas = MakeCanvas();
    UiImage& gradient = MakeImage(canvas.Host(), "Gradient", {0.25f, 0.75f}, {400, 400}, Colors::White);
    gradient.useGradient = true;
    gradient.bottomColor = Colors::Black;
    UiImage& bar = MakeImage(canvas.Host(), "Bar", {0.75f, 0.75f}, {400, 400}, Red);
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    UiImage& timer = MakeImage(canvas.Host(), "Timer", {0.25f, 0.25f}, {400, 400}, Red);
    timer.fill = FillMethod::Radial;
    timer.fillAmount = 0.25f;
    UiImage& faded = MakeImage(canvas.Host(), "Faded", {0.75f, 0.25f}, {400, 400}, Colors::White);
    faded.borderWidth = 40;
    faded.borderColor = Red;
    faded.Host().Add<CanvasGroup>()->alpha = 0.5f;
    for (UiImage* image : {&gradient, &bar, &timer, &faded}) image->Host().Find<UiRect>()->pivot = Vec2(0.5f);
    const Image image = Render(Blue);
    Save(image, "images");
    EXPECT_THAT(At(image, {270, 480 - 190}), NearBytes(glm::u8vec4(250, 250, 250, 255), 8));
    EXPECT_THAT(At(image, {270, 480 + 190}), NearBytes(glm::u8vec4(5, 5, 5, 255), 8));
    EXPECT_THAT(At(image, {270, 480}), NearBytes(glm::u8vec4(128, 128, 128, 255), 8));
    EXPECT_THAT(At(image, {810 - 100, 480}), NearBytes(RedBytes, 2));
    EXPECT_THAT(At(image, {810 + 100, 480}), NearBytes(BlueBytes, 2));
    // A quarter turn clockwise from the top: the top right quarter only.
    EXPECT_THAT(At(image, {270 + 100, 1440 - 100}), NearBytes(RedBytes, 2));
    EXPECT_THAT(At(image, {270 - 100, 1440 - 100}), NearBytes(BlueBytes, 2));
    EXPECT_THAT(At(image, {270 + 100, 1440 + 100}), NearBytes(BlueBytes, 2));
    // Half of white over blue, and half of the red border.
    EXPECT_THAT(At(image, {810, 1440}), NearBytes(glm::u8vec4(0x9A, 0xC3, 0xF6, 255), 3));
    EXPECT_THAT(At(image, {810 - 185, 1440}), NearBytes(glm::u8vec4(0x92, 0x61, 0x94, 255), 3));
}

TEST_F(UiDrawTest, ALitModelSitsBetweenTheLayersDrawnBeforeAndAfterIt) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.Host(), "Back", {0.5f, 0.5f}, {1000, 1000}, Colors::White);
    auto mesh = std::make_shared<MeshData>();
    AddBall(*mesh, 1, Red);
    UiModel& model = MakeModel(canvas.Host(), "Ball", mesh);
    MakeImage(canvas.Host(), "Front", {0.5f, 0.5f}, {200, 200}, Green);
    const Image image = Render(Blue);
    Save(image, "model_between_layers");
    EXPECT_THAT(At(image, {540, 960}), NearBytes(GreenBytes, 2));        // the front layer covers it
    EXPECT_THAT(At(image, {540, 960 - 470}), NearBytes(WhiteBytes, 2));  // the back layer beyond its edge
    // Lit: red, lighter where it faces the light (up and right) than where it faces away.
    const glm::u8vec4 lit = At(image, {540 + 200, 960 - 200}), shaded = At(image, {540 - 250, 960 + 250});
    EXPECT_GT(lit.r, lit.g + 60);
    EXPECT_GT(int(lit.r) + lit.g + lit.b, int(shaded.r) + shaded.g + shaded.b + 30);

    // Mirrored, a ball is the same ball and lit the same way; at zero scale it is gone without a trace.
    model.Host().SetLocalScale({-1, 1, 1});
    Image mirrored = Render(Blue);
    EXPECT_THAT(At(mirrored, {540 + 200, 960 - 200}), NearBytes(lit, 3));
    EXPECT_THAT(At(mirrored, {540 - 250, 960 + 250}), NearBytes(shaded, 3));
    model.Host().SetLocalScale(Vec3(0));
    EXPECT_THAT(At(Render(Blue), {540 + 200, 960 - 200}), NearBytes(WhiteBytes, 2));
    model.Host().SetLocalScale(Vec3(1));

    // Alpha does not fade a model, but a group faded out to nothing hides it with the rest.
    model.Host().Add<CanvasGroup>()->alpha = 0;
    const Image hidden = Render(Blue);
    EXPECT_THAT(At(hidden, {540 + 200, 960 - 200}), NearBytes(WhiteBytes, 2));
}

TEST_F(UiDrawTest, AModelUnderAGreyMaterialIsDrawnInGreyAndItsOwnColoursComeBack) {
    Canvas& canvas = MakeCanvas();
    auto mesh = std::make_shared<MeshData>();
    AddBall(*mesh, 1, Red);
    UiModel& model = MakeModel(canvas.Host(), "Ball", mesh);
    const glm::u8vec4 own = At(Render(Blue), {540 + 200, 960 - 200});
    auto grey = std::make_shared<Material>();
    grey->Properties().SetFloat("_GrayscaleFactor", 1);
    model.SetMaterial(grey);
    const glm::u8vec4 greyed = At(Render(Blue), {540 + 200, 960 - 200});
    EXPECT_GT(own.r, own.g + 60);
    // Grey, but for the warm light's own tint.
    EXPECT_NEAR(greyed.r, greyed.g, 12);
    EXPECT_NEAR(greyed.g, greyed.b, 16);
    grey->Properties().SetFloat("_GrayscaleFactor", 0);
    EXPECT_THAT(At(Render(Blue), {540 + 200, 960 - 200}), NearBytes(own, 3)) << "a factor of 0 keeps the colours";
    model.SetMaterial(nullptr);
    EXPECT_THAT(At(Render(Blue), {540 + 200, 960 - 200}), NearBytes(own, 3));
}

TEST_F(UiDrawTest, ParticleQuadsSitBetweenTheLayersInTheObjectsSpaceAndFadeWithTheirGroup) {
    WriteContent("materials/spark", R"(return Material { kind = "unlit", keywords = { "TEXTURED" },
                                                         state = { blend = "Alpha", depthWrite = false } })");
    ParticleSystem& sparks = ParticleBetweenCards(false);
    sparks.material = GetWorld().Assets().Load<MaterialAsset>("materials/spark");
    // Yellow on the left half of each quad, red on the right.
    Image stripes(2, 1);
    for (int i = 0; i < 4; ++i) stripes.pixels[size_t(i)] = glm::u8vec4(0xFF, 0xC7, 0x2E, 255)[i];
    for (int i = 0; i < 4; ++i) stripes.pixels[size_t(4 + i)] = RedBytes[i];
    sparks.material->Shared()->Properties().SetTexture("mainTexture", GetRenderer().CreateTexture(stripes, false));

    const Image image = Render(Blue);
    Save(image, "particle_quads");
    EXPECT_THAT(At(image, {540, 960}), NearBytes(GreenBytes, 2)) << "the card after it covers it";
    EXPECT_THAT(At(image, {540 - 120, 960}), NearBytes(glm::u8vec4(0xFF, 0xC7, 0x2E, 255), 2));
    EXPECT_THAT(At(image, {540 + 120, 960}), NearBytes(RedBytes, 2)) << "in front of the card before it";
    EXPECT_THAT(At(image, {540 + 120, 960 - 250}), NearBytes(WhiteBytes, 2)) << "400 canvas units high";
    const MeshData* own = sparks.Host().Find<MeshRenderer>()->RuntimeMesh();
    EXPECT_TRUE(!own || own->VertexCount() == 0) << "the interface draws it, not its own renderer";

    CanvasGroup& group = *sparks.Host().Add<CanvasGroup>();
    group.alpha = 0.5f;
    const Image faded = Render(Blue);
    EXPECT_THAT(At(faded, {540 + 120, 960}), NearBytes(glm::u8vec4(0xF6, 0x9D, 0x9D, 255), 3)) << "half over white";
    group.alpha = 0;
    const Image hidden = Render(Blue);
    EXPECT_THAT(At(hidden, {540 + 120, 960}), NearBytes(WhiteBytes, 2));
}

TEST_F(UiDrawTest, ParticleModelsAreLitBetweenTheLayersAndClippedByMasks) {
    WriteContent("models/ball",
                 R"(return Model { shapes = { Icosphere { radius = {0.5, 0.5, 0.5}, color = "EE3B3B" } } })");
    ParticleSystem& balls = ParticleBetweenCards(true);
    balls.model = GetWorld().Assets().Load<Model>("models/ball");
    const Image image = Render(Blue);
    Save(image, "particle_models");
    EXPECT_THAT(At(image, {540, 960}), NearBytes(GreenBytes, 2)) << "the card after it covers it";
    // Lit: red, lighter up and to the right, towards the light, than further down.
    const glm::u8vec4 lit = At(image, {540 - 60, 960 - 120}), shaded = At(image, {540 - 120, 960 + 150});
    EXPECT_GT(lit.r, lit.g + 60) << "in front of the card before it";
    EXPECT_GT(int(lit.r) + lit.g + lit.b, int(shaded.r) + shaded.g + shaded.b + 30);
    EXPECT_THAT(At(image, {540 + 120, 960 - 120}), NearBytes(WhiteBytes, 2)) << "the holder's mask ends at the centre";

    // A model drawn before them still stays behind when they have drifted far along the view, away from the eye.
    WriteContent("models/slab", R"(return Model { shapes = { Box { size = {1, 1, 0.01}, color = "3688EE" } } })");
    UiModel& slab = *balls.Host().Parent()->Parent()->FindChild("Back")->Add<UiModel>();
    slab.model = GetWorld().Assets().Load<Model>("models/slab");
    slab.fill = 1;
    balls.Particles()[0].position.z = 4000;
    const Image drifted = Render(Colors::White);
    const glm::u8vec4 ball = At(drifted, {540 - 60, 960 - 120});
    EXPECT_GT(ball.r, ball.b + 60);
    EXPECT_THAT(At(drifted, {540 - 450, 960}), NearBytes(BlueBytes, 40)) << "the slab, lit, beside them";
}

TEST_F(UiDrawTest, TheMaterialsOfOneModelShareItsSlice) {
    // A red ball with a blue one inside it, each its own part: the inner one stays hidden.
    Canvas& canvas = MakeCanvas();
    auto mesh = std::make_shared<MeshData>();
    AddBall(*mesh, 1, Red);
    mesh->BeginSubMesh();
    AddBall(*mesh, 0.5f, Blue);
    MakeModel(canvas.Host(), "Balls", mesh);
    const Image image = Render(Colors::White);
    const glm::u8vec4 middle = At(image, {540, 960});
    EXPECT_GT(middle.r, middle.b + 60);
}

TEST_F(UiDrawTest, TextInTheWorldIsDrawnByTheScenesCamera) {
    SceneObject& sign = GetWorld().CreateObject("Sign");
    WorldText* text = sign.Add<WorldText>();
    text->text = "GO";
    text->fontSize = 1;
    text->outlineWidth = 0.05f;
    GetRenderer();
    Camera* camera = GetWorld().CreateObject("Camera").Add<Camera>();
    camera->Host().SetPosition({0, 0, -5});
    camera->clear = CameraClear::Color;
    camera->clearColor = Blue;
    Step();
    const Image image = GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    Save(image, "world_text");
    int ink = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ink += Near(image.Bytes(x, y), WhiteBytes, 10);
    // Two letters a metre tall, 5 m away: a good few hundred pixels.
    EXPECT_GT(ink, 300);
    EXPECT_TRUE(Near(image.Bytes(2, 2), BlueBytes, 2));
}

TEST_F(UiDrawTest, ACameraCanvasStandsInTheSceneBetweenNearerAndFartherThings) {
    WriteContent("materials/flat", R"(return Material { kind = "unlit" })");
    WriteContent("models/red_square", R"(return Model {
        materials = { "materials/flat" },
        shapes = { Polygon { points = { {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5} }, color = "EE3B3B" } },
    })");
    GetRenderer();
    Camera* camera = GetWorld().CreateObject("Camera").Add<Camera>();
    camera->Host().SetPosition({0, 0, -10});
    camera->clear = CameraClear::Color;
    camera->clearColor = Blue;
    Canvas& canvas = MakeCanvas();
    canvas.mode = CanvasMode::Camera;
    canvas.camera = camera;
    canvas.planeDistance = 5;
    MakeImage(canvas.Host(), "Panel", {0.5f, 0.5f}, {600, 600}, Colors::White);
    // One square nearer than the canvas' plane, one beyond it, both where the panel is.
    for (const float z : {-7.0f, 2.0f}) {
        SceneObject& square = GetWorld().CreateObject("Square");
        square.SetPosition({z < 0 ? -0.3f : 0.3f, 0, z});
        square.SetLocalScale(Vec3(z < 0 ? 0.3f : 4.0f));
        square.Add<MeshRenderer>()->model = GetWorld().Assets().Load<Model>("models/red_square");
    }
    Step();
    const Image image = GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    Save(image, "camera_canvas");
    // The near square covers the panel; the far one is hidden behind it where they overlap.
    const Vec3 nearPoint = camera->WorldToScreenPoint({-0.3f, 0, -7}),
               farPoint = camera->WorldToScreenPoint({0.3f, 0, 2});
    EXPECT_THAT(image.Bytes(int(nearPoint.x), int(nearPoint.y)), NearBytes(RedBytes, 3));
    EXPECT_THAT(image.Bytes(int(farPoint.x), int(farPoint.y)), NearBytes(WhiteBytes, 3));
    // The far square is there: it shows beyond the panel's side.
    const Vec3 farEdge = camera->WorldToScreenPoint({0.3f + 1.8f, 0, 2});
    EXPECT_THAT(image.Bytes(int(farEdge.x), int(farEdge.y)), NearBytes(RedBytes, 3));
    EXPECT_THAT(image.Bytes(2, 2), NearBytes(BlueBytes, 2));
}

TEST_F(UiDrawTest, DesignerDataPutsAModelAndAMaterialOnACanvas) {
    WriteContent("models/crate", R"(return Model { shapes = { Box { size = {1, 1, 1}, color = "A9714B" } } })");
    WriteContent("materials/flat_red", R"(return Material { kind = "unlit", color = "EE3B3B" })");
    WriteContent("screens/shop", R"(return object {
        components = { UiRect {}, Canvas {} },
        children = {
            object { name = "Tile", components = {
                UiRect { anchorMin = {0.5, 0.75}, anchorMax = {0.5, 0.75}, size = {400, 400} },
                UiImage { cornerRadius = 200, material = "materials/flat_red" },
            } },
            object { name = "Crate", components = {
                UiRect { anchorMin = {0.5, 0.25}, anchorMax = {0.5, 0.25}, size = {400, 400} },
                UiModel { model = "models/crate", rotation = {20, 30, 0}, fill = 0.6 },
            } },
        },
    })");
    GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("screens/shop"));
    const Image image = Render(Blue);
    Save(image, "designer_data");
    // The material's own shader knows nothing of rounded corners: its quad is square, and red.
    EXPECT_THAT(At(image, {540 - 190, 480 - 190}), NearBytes(RedBytes, 3));
    // The crate is there, wood brown in some shade, not the background.
    const glm::u8vec4 crate = At(image, {540, 1440});
    EXPECT_GT(int(crate.r), int(crate.b) + 20);
}

}  // namespace
