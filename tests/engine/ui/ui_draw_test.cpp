// The interface on real pixels: shapes, text, masks and the order of canvases.
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

class UiDrawTest : public UiTest {};

TEST_F(UiDrawTest, Smoke) {
    Canvas& canvas = MakeCanvas();
    UiImage& panel = MakeImage(canvas.Host(), "Panel", {0.5f, 0.5f}, {800, 400}, Color::FromHex(0x86E650));
    panel.cornerRadius = 60;
    panel.useGradient = true;
    panel.bottomColor = Color::FromHex(0x3FC04A);
    panel.borderWidth = 12;
    Text* text = MakeRect(panel.Host(), "Label", {0.5f, 0.5f}, {700, 300}).Host().Add<Text>();
    text->text = "NEXT";
    text->fontSize = 140;
    text->outlineWidth = 8;
    const Image image = Render();
    Save(image, "smoke");
}

}  // namespace
