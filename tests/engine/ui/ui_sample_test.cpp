// A whole screen in the look, drawn at the look's size and saved, to be set beside its picture: a level's end with
// a ribbon, three lit stars, a reward, a card with a progress bar, and the main and secondary buttons.
#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/shapes/mesh_builder.h"
#include "engine/render/shapes/profile_shape.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_model.h"
#include "ui_fixture.h"

namespace {

const Color Ink = Color::FromHex(0x262B45), White = Color::FromHex(0xFBF8F1), Yellow = Color::FromHex(0xFFC72E),
            Red = Color::FromHex(0xEE3B3B);

class UiSampleTest : public UiTest {
protected:
    UiSampleTest() { screen = {540, 960}; }

    UiRect& Place(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position = Vec2(0)) {
        UiRect& rect = MakeRect(parent, name, anchor, size, position);
        rect.pivot = Vec2(0.5f);
        return rect;
    }
    UiImage& Panel(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Color color, float radius,
                   Vec2 position = Vec2(0)) {
        UiImage* image = Place(parent, name, anchor, size, position).Host().Add<UiImage>();
        image->color = color;
        image->cornerRadius = radius;
        return *image;
    }
    /// White on colour, thickened, with a dark outline and a dropped copy, as the look asks.
    Text& Label(SceneObject& parent, const std::string& text, float size, Color outline, Vec2 box = {1000, 200},
                Vec2 position = Vec2(0), Color color = Colors::White) {
        Text* label = Place(parent, "Label", {0.5f, 0.5f}, box, position).Host().Add<Text>();
        label->text = text;
        label->fontSize = size;
        label->color = color;
        label->outlineWidth = size * 0.07f;
        label->outlineColor = outline;
        auto* dropped = label->Host().Add<DropShadow>();
        dropped->color = outline;
        dropped->offset = {0, -size * 0.07f};
        dropped->softness = 0;
        return *label;
    }
    /// The look's button: a soft shadow under a darker lip, a gradient body with a white border, and a gloss.
    Button& LookButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, Color top,
                       Color bottom, Color lip) {
        UiRect& root = Place(parent, name, anchor, size, position);
        const float radius = std::min(size.x, size.y) * 0.26f;
        UiImage& under = Panel(root.Host(), "Lip", {0.5f, 0.5f}, size, lip, radius, {0, -14});
        under.borderWidth = 9;
        under.borderColor = Colors::White;
        auto* shadow = under.Host().Add<DropShadow>();
        shadow->offset = {0, -18};
        shadow->softness = 36;
        shadow->color = Ink.WithAlpha(0.35f);
        UiImage& body = Panel(root.Host(), "Body", {0.5f, 0.5f}, size - Vec2(0, 14), top, radius, {0, 7});
        body.useGradient = true;
        body.bottomColor = bottom;
        body.borderWidth = 9;
        body.borderColor = Colors::White;
        UiImage& gloss = Panel(body.Host(), "Gloss", {0.5f, 1}, {size.x - 60, size.y * 0.36f}, Colors::White,
                               radius * 0.7f, {0, -size.y * 0.2f - 10});
        gloss.color = Colors::White.WithAlpha(0.32f);
        gloss.useGradient = true;
        gloss.bottomColor = Colors::White.WithAlpha(0.04f);
        gloss.raycastTarget = false;
        Button* button = root.Host().Add<Button>();
        button->transition = ButtonTransition::Scale;
        button->targetGraphic = &body;
        return *button;
    }
    /// A pill of dark glass with white text and an icon before it.
    void Counter(SceneObject& parent, Vec2 anchor, Vec2 position, float width, const std::string& icon, Color iconColor,
                 const std::string& value) {
        UiImage& pill = Panel(parent, "Counter", anchor, {width, 110}, Ink.WithAlpha(0.55f), 55, position);
        Text& glyph = Label(pill.Host(), icon, 96, Ink, {110, 110}, {-width * 0.5f + 30, 0}, iconColor);
        glyph.outlineWidth = 0;
        Label(pill.Host(), value, 64, Ink, {width - 120, 110}, {40, 0}).outlineWidth = 0;
    }
    std::shared_ptr<MeshData> Star() {
        auto mesh = std::make_shared<MeshData>();
        MeshBuilder builder(*mesh);
        ProfileShape star;
        for (int i = 0; i < 10; ++i) {
            const float angle = float(i) * Pi / 5, reach = i % 2 == 0 ? 1.0f : 0.56f;
            star.points.push_back({std::sin(angle) * reach, std::cos(angle) * reach, i % 2 == 0 ? 0.12f : 0.06f});
        }
        star.width = 0.34f;
        star.bevel = 0.05f;
        star.color = Yellow;
        star.Build(builder);
        return mesh;
    }
};

TEST_F(UiSampleTest, ALevelEndInTheLook) {
    Canvas& canvas = MakeCanvas();
    canvas.matchHeight = 0.5f;
    UiImage& sky = Panel(canvas.Host(), "Background", {0.5f, 0.5f}, {1, 1}, Color::FromHex(0x5FB3F8), 0);
    sky.Host().Find<UiRect>()->Stretch();
    sky.useGradient = true;
    sky.bottomColor = Color::FromHex(0x2F6FE0);

    // The top bar.
    UiImage& level = Panel(canvas.Host(), "Level", {0, 1}, {250, 110}, Ink.WithAlpha(0.55f), 55, {165, -90});
    Label(level.Host(), "Level 12", 56, Ink, {250, 110}).outlineWidth = 0;
    Counter(canvas.Host(), {1, 1}, {-560, -90}, 230, "\xee\xa2\xb8", Yellow, "12");                       // a gear
    Counter(canvas.Host(), {1, 1}, {-200, -90}, 300, "\xee\x89\xa3", Color::FromHex(0x92CF5A), "1,480");  // cash

    // Three stars standing in front of a ribbon that says it all.
    const auto star = Star();
    const auto gloss = std::make_shared<Material>(std::string(Material::Gloss));
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        UiModel* model = Place(canvas.Host(), "Star", {0.5f, 1}, Vec2(middle ? 330.0f : 260.0f),
                               {float(i - 1) * 310, middle ? -420.0f : -470.0f})
                             .Host()
                             .Add<UiModel>();
        model->SetMesh(star, {gloss});
        model->rotation = {-12, 90 + float(i - 1) * 18, float(1 - i) * 14};
        model->fill = 1;
    }
    UiImage& ribbon = Panel(canvas.Host(), "Ribbon", {0.5f, 1}, {900, 170}, Red, 24, {0, -700});
    ribbon.useGradient = true;
    ribbon.bottomColor = Color::FromHex(0xD2344A);
    ribbon.borderWidth = 8;
    ribbon.borderColor = Color::FromHex(0xFA9A80);
    ribbon.Host().Add<DropShadow>()->offset = {0, -14};
    Label(ribbon.Host(), "LEVEL COMPLETE!", 96, Color::FromHex(0x8E1F2E), {860, 170});

    // The reward.
    UiImage& reward = Panel(canvas.Host(), "Reward", {0.5f, 0.5f}, {520, 150}, Ink.WithAlpha(0.85f), 75, {0, -130});
    reward.borderWidth = 8;
    reward.borderColor = Colors::White;
    Label(reward.Host(), "\xee\x89\xa3", 110, Ink, {140, 150}, {-170, 0}, Color::FromHex(0x92CF5A)).outlineWidth = 0;
    Label(reward.Host(), "+250", 100, Color::FromHex(0x8D5A12), {360, 150}, {50, 0}, Yellow);

    // The next vehicle's card.
    UiImage& card = Panel(canvas.Host(), "Card", {0.5f, 0}, {940, 300}, White, 44, {0, 600});
    auto* cardShadow = card.Host().Add<DropShadow>();
    cardShadow->offset = {0, -16};
    cardShadow->softness = 30;
    Text& caption = Label(card.Host(), "NEXT VEHICLE", 38, Ink, {560, 60}, {-150, 95}, Color::FromHex(0x434B6B));
    caption.align = TextAlign::Left;
    caption.outlineWidth = 0;
    caption.Host().FindAll<DropShadow>()[0]->SetEnabled(false);
    Text& name = Label(card.Host(), "Fire Truck", 70, Ink, {560, 90}, {-150, 30}, Ink);
    name.align = TextAlign::Left;
    name.outlineWidth = 0;
    name.Host().FindAll<DropShadow>()[0]->SetEnabled(false);
    UiImage& track = Panel(card.Host(), "Track", {0.5f, 0.5f}, {560, 56}, Color::FromHex(0xD5DEEE), 28, {-150, -70});
    UiImage& bar = Panel(track.Host(), "Bar", {0.5f, 0.5f}, {560, 56}, Yellow, 28);
    bar.useGradient = true;
    bar.bottomColor = Color::FromHex(0xFF8A24);
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.8f;
    Label(track.Host(), "12 / 15", 40, Color::FromHex(0x8D5A12), {300, 56});
    UiImage& picture = Panel(card.Host(), "Picture", {1, 0.5f}, {250, 250}, Color::FromHex(0xA8DDF7), 30, {-150, 0});
    picture.useGradient = true;
    picture.bottomColor = Color::FromHex(0xD5EEF8);

    // The main action, and a secondary one.
    Button& next = LookButton(canvas.Host(), "Next", {0.5f, 0}, {700, 220}, {130, 190}, Color::FromHex(0x86E650),
                              Color::FromHex(0x3FC04A), Color::FromHex(0x2E9468));
    Label(*next.Host().FindChild("Body"), "NEXT \xee\x80\xb7", 120, Color::FromHex(0x1F7A3A), {640, 200});
    Button& again = LookButton(canvas.Host(), "Again", {0.5f, 0}, {200, 220}, {-350, 190}, Color::FromHex(0x5FA8FF),
                               Color::FromHex(0x3688EE), Color::FromHex(0x5F7FC0));
    Label(*again.Host().FindChild("Body"), "\xee\x97\x95", 130, Color::FromHex(0x1F4FA0), {200, 200});

    const Image image = Render(Color::FromHex(0x3688EE));
    const std::string path = Save(image, "sample_level_end");
    std::cout << "sample screen: " << path << "\n";
    // The main button's body, low down where the gradient is nearly at its bottom colour.
    EXPECT_THAT(image.Bytes(335, 900), NearBytes(glm::u8vec4(0x46, 0xC4, 0x4A, 255), 16));
}

}  // namespace
