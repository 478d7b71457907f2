// Rectangles, canvas scaling, layout groups and size fitters, without drawing.
#include <gmock/gmock.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

// Checks the geometry the interface works out, without opening a window: the tests build canvases
// and rectangles through the fixture, set fields, and compare the resulting sizes and places with
// numbers worked out by hand. Results are read after `Step`, or straight after a `Rebuild` where
// no frame is wanted; a `Text` is also asked for its `Layout` directly. Most expectations are in
// the parent's space, whose origin is the parent's pivot and whose y points up, so `InParent`
// converts a rectangle before `ExpectRect` compares its corners.
class UiLayoutTest : public UiTest {
protected:
    /// The rectangle in its parent's space (pivot offsets applied).
    static Rect InParent(const UiRect& rect) {
        // `GetRect` is measured from the rectangle's own pivot and the local position is where
        // that pivot lies in the parent, so their sum gives the corners in the parent's space.
        const Vec2 at(rect.Host().LocalPosition());
        return {at + rect.GetRect().min, at + rect.GetRect().max};
    }
    static void ExpectRect(const Rect& actual, Rect expected, const std::string& what) {
        EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
        EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
        EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f) << what;
        EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f) << what;
    }
};

TEST_F(UiLayoutTest, CanvasesScaleFromTheReferenceResolutionByWidthHeightOrBoth) {
    struct Case {
        Vec2Int screen;
        // 0 follows the width, 1 the height, and values between blend the two ratios
        // geometrically. For 1080 x 960 the width ratio is 1 and the height ratio 960 / 1920 =
        // 0.5, so halfway gives sqrt(1 * 0.5), about 0.707, not the average 0.75.
        float matchHeight;
        float scale;
        Vec2 canvasSize;
    };
    for (const Case& c : {Case{{540, 960}, 0, 0.5f, {1080, 1920}}, Case{{720, 960}, 0, 720 / 1080.0f, {1080, 1440}},
                          Case{{720, 960}, 1, 0.5f, {1440, 1920}},
                          Case{{1080, 960}, 0.5f, std::sqrt(0.5f), {1080 / std::sqrt(0.5f), 960 / std::sqrt(0.5f)}}}) {
        GetWorld().System<RenderSystem>().SetScreen(c.screen, {0, 0, c.screen.x, c.screen.y});
        Canvas& canvas = MakeCanvas();
        canvas.matchHeight = c.matchHeight;
        Step();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        const Vec2 size = canvas.Host().Find<UiRect>()->RectSize();
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f);
        // The canvas fills the screen: its corners land on the screen's, y up.
        Vec3 corners[4];
        canvas.Host().Find<UiRect>()->WorldCorners(corners);
        EXPECT_NEAR(corners[2].x, float(c.screen.x), 0.05f);
        EXPECT_NEAR(corners[2].y, float(c.screen.y), 0.05f);
        // Each case builds its own canvas, so the last one goes before the screen changes size
        // again.
        GetWorld().Destroy(&canvas.Host());
        Step();
    }
}

TEST_F(UiLayoutTest, AnchorsPivotPositionAndSizePlaceARectangle) {
    Canvas& canvas = MakeCanvas();  // 1080 x 1920, centred on its pivot
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // Anchors are fractions of the parent, whose corners are at ±540 and ±960. Second case: the
    // top left anchor is (-540, 960), the position moves the pivot to (-520, 930), and a top left
    // pivot hangs the 200 x 100 box right and down from there. Where the anchors lie apart, size
    // is added to the span between them: in the fourth case 1080 - 40 = 1040 wide, so ±520.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{-100, -50}, {100, 50}}},
        {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {{-520, 830}, {-320, 930}}},
        {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100}, {{440, -960}, {540, -860}}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {{-520, -940}, {520, 940}}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 120}, {{-540, -950}, {540, -830}}},
    };
    std::vector<UiRect*> rects;
    for (const Case& c : cases) {
        UiRect& rect = MakeRect(canvas.Host(), "Box", {0, 0}, c.size, c.position);
        // `MakeRect` has set both anchors and the pivot to one point; all three are replaced
        // before the layout runs in `Step`.
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rects.push_back(&rect);
    }
    Step();
    for (size_t i = 0; i < cases.size(); ++i)
        ExpectRect(InParent(*rects[i]), cases[i].expected, fmt::format("case {}", i));
}

TEST_F(UiLayoutTest, ColumnsRowsAndGridsArrangeTheirChildren) {
    Canvas& canvas = MakeCanvas();
    UiRect& column = MakeRect(canvas.Host(), "Column", {0.5f, 0.5f}, {400, 1000});
    auto* layout = column.Host().Add<VerticalLayout>();
    layout->padding = {10, 20, 30, 40};  // left, right, top, bottom
    layout->spacing = 5;
    layout->childAlignment = ChildAlignment::Top;
    std::vector<UiRect*> items;
    for (float height : {100.0f, 50.0f, 80.0f}) items.push_back(&MakeRect(column.Host(), "Item", {}, {200, height}));
    items[1]->Host().Add<LayoutElement>()->ignoreLayout = true;
    // The column spans ±200 by ±500, so padding leaves x from -190 to 180, centred on -5, and a
    // top of 470. The first item takes 470 down to 370; after the gap of 5 the third starts at
    // 365, as the ignored one uses neither height nor spacing.
    Step();
    // Centred across the padded width, stacked from the padded top; the ignored one keeps its own place.
    ExpectRect(InParent(*items[0]), {{-105, 370}, {95, 470}}, "first");
    ExpectRect(InParent(*items[2]), {{-105, 285}, {95, 365}}, "third, after the ignored one");

    layout->expandChildWidth = true;
    layout->controlChildHeight = true;
    items[2]->Host().Add<LayoutElement>()->preferredHeight = 60;
    layout->Rebuild();  // no frame needed
    // The top is still 365 because the first item, which has no preferred height, keeps its 100.
    // The width is now the padded 370.
    ExpectRect(InParent(*items[2]), {{-190, 305}, {180, 365}}, "stretched across, at its preferred height");

    UiRect& row = MakeRect(canvas.Host(), "Row", {0.5f, 0.5f}, {600, 100});
    auto* rowLayout = row.Host().Add<HorizontalLayout>();
    rowLayout->spacing = 20;
    rowLayout->expandChildWidth = true;
    rowLayout->childAlignment = ChildAlignment::Left;
    std::vector<UiRect*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&MakeRect(row.Host(), "Cell", {}, {100, 100}));
    rowLayout->Rebuild();
    // 600 minus two gaps of 20, shared by three.
    const float cell = 560 / 3.0f;
    ExpectRect(InParent(*cells[0]), {{-300, -50}, {-300 + cell, 50}}, "first cell");
    ExpectRect(InParent(*cells[2]), {{300 - cell, -50}, {300, 50}}, "last cell");

    UiRect& grid = MakeRect(canvas.Host(), "Grid", {0.5f, 0.5f}, {350, 400});
    auto* gridLayout = grid.Host().Add<GridLayout>();
    gridLayout->cellSize = {100, 100};
    gridLayout->spacing = 10;
    gridLayout->rowSpacing = 20;
    std::vector<UiRect*> tiles;
    for (int i = 0; i < 5; ++i) tiles.push_back(&MakeRect(grid.Host(), "Tile", {}, {1, 1}));
    gridLayout->Rebuild();
    // Three cells and two gaps need 320 of the 350; a fourth would need 430.
    EXPECT_EQ(gridLayout->ColumnsAt(350), 3);
    ExpectRect(InParent(*tiles[0]), {{-175, 100}, {-75, 200}}, "first tile");
    // Index 4 is column 1 of row 1: x = -175 + 110 = -65, and its top is 200 - 100 - 20 = 80. The
    // tiles' own 1 x 1 size gives way to the cell size.
    ExpectRect(InParent(*tiles[4]), {{-65, -20}, {35, 80}}, "fifth tile, second row");
}

TEST_F(UiLayoutTest, AFittedListGrowsWithItsItemsAndAFittedLabelWithItsWords) {
    Canvas& canvas = MakeCanvas();
    UiRect& list = MakeRect(canvas.Host(), "List", {0.5f, 1}, {500, 10});
    list.Host().Add<VerticalLayout>()->spacing = 10;
    list.Host().Add<ContentSizeFitter>();
    for (int i = 0; i < 4; ++i) MakeRect(list.Host(), "Item", {}, {500, 100});
    Ui().Rebuild(list);
    // Four items of 100 and three gaps of 10 replace the height of 10 it was made with.
    EXPECT_NEAR(list.RectSize().y, 430, 0.01f);

    UiRect& label = MakeRect(canvas.Host(), "Label", {0.5f, 0.5f}, {10, 10});
    Text* text = label.Host().Add<Text>();
    text->text = "Park";
    text->fontSize = 60;
    auto* fitter = label.Host().Add<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::Preferred;
    Step();
    // Copied before the words change, for comparing; the underscore is there because `short` is a
    // keyword.
    const Vec2 short_ = label.RectSize();
    text->text = "Park the truck";
    Step();
    EXPECT_GT(label.RectSize().x, short_.x * 2.5f);
    EXPECT_NEAR(label.RectSize().y, short_.y, 0.01f);
    EXPECT_NEAR(label.RectSize().x, text->MeasuredBounds().Width(), 0.5f);
}

TEST_F(UiLayoutTest, TextWrapsAlignsAndShrinksToFit) {
    Canvas& canvas = MakeCanvas();
    UiRect& box = MakeRect(canvas.Host(), "Box", {0.5f, 0.5f}, {400, 300});
    Text* text = box.Host().Add<Text>();
    text->text = "Park the truck in the green zone";
    text->fontSize = 60;
    Step();
    const TextLayout& wrapped = text->Layout();
    EXPECT_GT(wrapped.lineCount, 1);
    EXPECT_LE(wrapped.bounds.Width(), 400.5f);
    EXPECT_NEAR(wrapped.bounds.Center().x, 0, 0.5f);  // centred
    EXPECT_NEAR(wrapped.bounds.Center().y, 0, 0.5f);

    text->align = TextAlign::Left;
    text->verticalAlign = TextVerticalAlign::Top;
    // The box is 400 x 300 about its pivot, so its left edge is -200 and its top 150. `Layout`
    // takes up the changed alignment without a `Step`.
    EXPECT_NEAR(text->Layout().bounds.min.x, -200, 0.5f);
    EXPECT_NEAR(text->Layout().bounds.max.y, 150, 0.5f);

    text->wrap = false;
    text->autoSize = true;
    text->minSize = 10;
    const TextLayout& shrunk = text->Layout();
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_LT(shrunk.size, 60);
    EXPECT_LE(shrunk.bounds.Width(), 400.5f);
    EXPECT_GT(shrunk.bounds.Width(), 380);  // as large as fits, not smaller

    text->minSize = 40;  // cannot fit: stops at the minimum
    EXPECT_NEAR(text->Layout().size, 40, 0.01f);
}

TEST_F(UiLayoutTest, LettersTheFontLacksComeFromTheFallbackFont) {
    Canvas& canvas = MakeCanvas();
    Text* text = MakeRect(canvas.Host(), "Label", {0.5f, 0.5f}, {800, 200}).Host().Add<Text>();
    text->text = "Go \xee\x97\x8c!";  // U+E5CC, an arrow of the icon font
    Step();
    const TextLayout& layout = text->Layout();
    ASSERT_EQ(layout.letters.size(), 4u);  // the space has no ink
    EXPECT_EQ(layout.letters[2].code, U'\ue5cc');
    EXPECT_NE(layout.letters[2].font, layout.letters[0].font);
    // The index counts decoded characters, the inkless space included: G, o, space, arrow, then
    // "!" at 4. Counted in bytes it would be 6, as the arrow takes three.
    EXPECT_EQ(layout.letters[3].index, 4);
}

TEST_F(UiLayoutTest, BrokenTextDecodesToReplacementLetters) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9z"), U"a\u00e9z");
    // C3 announces a two-byte letter but z cannot continue it, so C3 alone is replaced and z is
    // kept.
    EXPECT_EQ(DecodeUtf8("a\xC3z"), U"a\uFFFDz");                  // cut short
    EXPECT_EQ(DecodeUtf8("\xFF\xE2\x82"), U"\uFFFD\uFFFD\uFFFD");  // stray bytes, then a sequence cut off at the end
}

}  // namespace
