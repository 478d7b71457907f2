// A whole screen in the look, written as designer data with the interface's vocabulary (content/lib/interface.lua),
// drawn at the look's size and saved, to be set beside its picture: a level's end with a ribbon, three lit stars,
// a reward, a card with a progress bar, and the main and secondary buttons.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace {

// Builds a whole screen from Lua text, renders one frame and checks two spots of it. The fixture
// fixes the screen's size and copies the game's own Lua libraries into the test's content, where
// the screen's script can require them. The test then writes a star's material and model and the
// screen itself, loads the screen as a template and instantiates it in the world. The picture is
// saved for the eye; the assertions cover only the main button and the middle star.
class UiSampleTest : public UiTest {
protected:
    // Half of the 1080 by 1920 the Background panel is given below. The pixels read at the end are
    // counted at this size, so a change here moves them.
    UiSampleTest() { screen = {540, 960}; }

    /// A file of the game's own content/lib, into the test's content.
    void ShipLibrary(const std::string& name) {
        // A file that cannot be opened raises nothing here: the stream just yields no text, and
        // the check for empty text below is what reports it by name.
        std::ifstream file(std::string(SHIFTWORK_CONTENT_FOLDER) + "/lib/" + name + ".lua");
        std::stringstream text;
        text << file.rdbuf();
        // A fatal assertion leaves only the function it stands in, which is why this one returns
        // void. The test that called it goes on.
        ASSERT_FALSE(text.str().empty()) << name;
        WriteContent("lib/" + name, text.str());
    }
};

TEST_F(UiSampleTest, ALevelEndInTheLook) {
    ShipLibrary("palette");
    ShipLibrary("interface");
    WriteContent("materials/star", R"(return Material { kind = "gloss" })");
    // Ten points 36 degrees apart, tips at reach 1 and notches at 0.56 in turn. Point 0 is the top
    // tip at (0, 1), point 1 the notch at about (0.33, 0.45). The material must be written under
    // the very path named here.
    WriteContent("models/star", R"(
        local points = {}
        for i = 0, 9 do
            local angle, reach = i * math.pi / 5, i % 2 == 0 and 1 or 0.56
            points[#points + 1] = { math.sin(angle) * reach, math.cos(angle) * reach, i % 2 == 0 and 0.12 or 0.06 }
        end
        return Model { materials = { "materials/star" },
                       shapes = { Profile { points = points, width = 0.34, bevel = 0.05, color = "FFC72E" } } })");
    // Positions are offsets from the anchor with y upwards, so what hangs from the top edge has a
    // negative y. The counter helper places its icon from the left end: a width of 230 puts it at
    // -115 + 30 = -85 and leaves 110 for the value. The outer stars mirror each other through
    // opposite yaw and roll. The bar's fillAmount is worked out by hand from its label, 12 / 15 =
    // 0.8, so the two must be changed together.
    WriteContent("screens/level_end", R"(
        local ui = require "interface"
        local palette = require "palette"
        local glass = "262B458C"
        local function counter(at, width, icon, iconColor, value)
            return ui.panel { name = "Counter", anchor = {1, 1}, pivot = {0.5, 0.5}, at = at, size = {width, 110},
                              color = glass, radius = 55, children = {
                ui.label { text = ui.icons[icon], size = 96, plain = true, color = iconColor, box = {110, 110},
                           at = {-width / 2 + 30, -12} },
                ui.label { text = value, size = 64, plain = true, box = {width - 120, 110}, at = {40, 0} },
            } }
        end
        local function star(x, y, size, yaw, roll)
            return object { name = "Star", components = {
                UiRect { anchorMin = {0.5, 1}, anchorMax = {0.5, 1}, position = {x, y}, size = {size, size} },
                UiModel { model = "models/star", rotation = {-12, 90 + yaw, roll}, fill = 1 },
            } }
        end
        return ui.canvas { name = "LevelEnd", children = {
            ui.panel { name = "Background", color = "5FB3F8", bottom = "2F6FE0", size = {1080, 1920} },
            ui.panel { name = "Level", anchor = {0, 1}, pivot = {0.5, 0.5}, at = {165, -90}, size = {250, 110},
                       color = glass, radius = 55, children = { ui.label { text = "Level 12", size = 56, plain = true } } },
            counter({-560, -90}, 230, "settings", palette.yellow, "12"),
            counter({-200, -90}, 300, "cash", palette.grass, "1,480"),
            star(-310, -470, 260, -18, 14), star(0, -420, 330, 0, 0), star(310, -470, 260, 18, -14),
            ui.panel { name = "Ribbon", anchor = {0.5, 1}, pivot = {0.5, 0.5}, at = {0, -700}, size = {900, 170},
                       color = palette.red, bottom = "D2344A", radius = 24, border = 8, borderColor = palette.coral,
                       shadow = true, children = {
                ui.label { text = "LEVEL COMPLETE!", size = 96, outline = "8E1F2E", box = {860, 170} },
            } },
            ui.panel { name = "Reward", at = {0, -130}, pivot = {0.5, 0.5}, size = {520, 150}, color = "262B45D9",
                       radius = 75, border = 8, children = {
                ui.label { text = ui.icons.cash, size = 110, plain = true, color = palette.grass, box = {140, 150},
                           at = {-170, -12} },
                ui.label { text = "+250", size = 100, color = palette.yellow, outline = "8D5A12", box = {360, 150},
                           at = {50, 0} },
            } },
            ui.panel { name = "Card", anchor = {0.5, 0}, pivot = {0.5, 0.5}, at = {0, 600}, size = {940, 300},
                       radius = 44, shadow = true, children = {
                ui.label { text = "NEXT VEHICLE", size = 38, plain = true, color = palette.slate, align = "Left",
                           box = {560, 60}, at = {-150, 95} },
                ui.label { text = "Fire Truck", size = 70, plain = true, color = palette.ink, align = "Left",
                           box = {560, 90}, at = {-150, 30} },
                ui.panel { name = "Track", at = {-150, -70}, pivot = {0.5, 0.5}, size = {560, 56},
                           color = palette.chrome, radius = 28, children = {
                    object { name = "Bar", components = {
                        UiRect { size = {560, 56} },
                        UiImage { color = palette.yellow, useGradient = true, bottomColor = palette.orange,
                                  cornerRadius = 28, fill = "Horizontal", fillAmount = 0.8 },
                    } },
                    ui.label { text = "12 / 15", size = 40, outline = "8D5A12", box = {300, 56} },
                } },
                ui.panel { name = "Picture", anchor = {1, 0.5}, pivot = {0.5, 0.5}, at = {-150, 0}, size = {250, 250},
                           color = palette.sky, bottom = "D5EEF8", radius = 30 },
            } },
            ui.button { name = "Again", style = "secondary", icon = "refresh", anchor = {0.5, 0}, at = {-350, 190},
                        size = {200, 220}, textSize = 130 },
            ui.button { name = "Next", label = "NEXT", icon = "play", anchor = {0.5, 0}, at = {130, 190},
                        size = {700, 220}, textSize = 120 },
        } })");
    Template* screenTemplate = GetWorld().Assets().Load<Template>("screens/level_end");
    ASSERT_NE(screenTemplate, nullptr);
    SceneObject& screenObject = GetWorld().Instantiate(*screenTemplate);
    // Shows that the script's button carries a real Button component and is not just a picture of
    // one. The name is the one given in the screen's script.
    ASSERT_NE(screenObject.FindChild("Next")->Find<Button>(), nullptr);

    // Canvas units halve into pixels. The Next button stands 130 right of the middle, (540 + 130)
    // / 2 = 335, and row 900 is 120 units above the bottom edge, below the button's own 190. The
    // middle star hangs 420 below the top, row 210, so row 230 is still on its body.
    const Image image = Render(Color::FromHex(0x3688EE));
    // The draw count belongs to the last frame, so it is read after Render. It is printed for
    // information and not checked.
    std::cout << "sample screen: " << Save(image, "sample_level_end") << ", "
              << GetWorld().System<RenderSystem>().LastFrameStats().drawCalls << " draws\n";
    // The main button's body, low down where the gradient is nearly at its bottom colour.
    EXPECT_THAT(image.Bytes(335, 900), NearBytes(glm::u8vec4(0x46, 0xC4, 0x4A, 255), 16));
    // The middle star is lit gold.
    const glm::u8vec4 star = image.Bytes(270, 230);
    // The star's colour FFC72E has red 209 above blue, so a margin of 80 leaves room for the
    // lighting. The blue background has more blue than red and would fail, so a missing star is
    // noticed.
    EXPECT_GT(int(star.r), int(star.b) + 80);
}

}  // namespace
