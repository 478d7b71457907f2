// Pointers over canvases: what is hit in front of what (and everything under a point), what passes pointers through
// or clips them, buttons, and scroll views that take a touch from the button under the finger.
#include <gmock/gmock.h>

#include "engine/content/type_registry.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using Type = PlatformEvent::Type;

// Sends touches through the input system to canvases and checks what they reach and what they set
// off. Tests give points in reference pixels from the top left, which `Screen` turns into viewport
// pixels; `HitName` asks for the front target without pressing, while `Tap` and the drag helpers
// of the derived fixtures push events and step frames so that they are handled. Buttons from
// `MakeButton` write their names into the shared `clicks`, and the paged fixture also logs page
// events in `heard`, so tests compare whole lists in order. The derived fixtures build on this
// one's `SetUp` and add a ready-made scroll view.
class UiPointerTest : public UiTest {
protected:
    /// A game-viewport point from reference pixels, top left origin.
    static Vec2 Screen(Vec2 reference) { return reference * (float(ScreenSize.x) / 1080.0f); }
    // Raycasts at once, so a test that has changed the scene needs a `Step` first for the layout
    // and sorting to follow. The point is scaled by 270 / 1080: (540, 960), the middle, becomes
    // (135, 240).
    std::string HitName(Vec2 reference) {
        const PointerHit hit = GetWorld().System<InputSystem>().Raycast(Screen(reference));
        return hit ? hit.object->Name() : "nothing";
    }
    // Press and release are queued together and handled in a single frame, so a click has been
    // recorded by the time this returns.
    void Tap(Vec2 reference, int id = 1) {
        Input().Push({Type::TouchDown, id, Screen(reference)});
        Input().Push({Type::TouchUp, id, Screen(reference)});
        Step();
    }
    InputSystem& Input() { return GetWorld().System<InputSystem>(); }
    Button& MakeButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size) {
        UiImage& image = MakeImage(parent, name, anchor, size, Colors::White);
        Button* button = image.Host().Add<Button>();
        // The name is captured by copy: callers pass temporaries, such as a formatted string, that
        // are gone long before the click.
        button->onClick.listeners.Add(button, [this, name] { clicks.push_back(name); });
        return *button;
    }
    // Names of the clicked buttons, oldest first. It is not cleared between taps, so later checks
    // in a test include the earlier clicks.
    std::vector<std::string> clicks;
};

TEST_F(UiPointerTest, NestedSortingDecidesWhatIsInFrontForHitsAsForDrawing) {
    Canvas& low = MakeCanvas("Low");
    Canvas& high = MakeCanvas("High");
    high.sortingOrder = 5;
    low.sortingOrder = 1;
    MakeImage(high.Host(), "HighPanel", {0.5f, 0.5f}, {600, 600}, Colors::White);
    UiImage& lowPanel = MakeImage(low.Host(), "LowPanel", {0.5f, 0.5f}, {600, 600}, Colors::White);
    // A later sibling lies over an earlier one inside a canvas.
    MakeImage(lowPanel.Host(), "LowBadge", {0.5f, 0.5f}, {100, 100}, Colors::White);
    Step();
    // Both panels cover the middle; order 5 beats order 1, although the badge is the last thing
    // made.
    EXPECT_EQ(HitName({540, 960}), "HighPanel");

    // A canvas nested inside the low one draws at its own order when it overrides sorting.
    SceneObject& popupObject = MakeRect(low.Host(), "Popup", {0.5f, 0.5f}, {200, 200}).Host();
    Canvas* popup = popupObject.Add<Canvas>();
    MakeImage(popupObject, "PopupPanel", {0.5f, 0.5f}, {200, 200}, Colors::White);
    Step();
    // Without `overrideSorting` the popup is sorted as part of the low canvas, so it stays behind
    // order 5.
    EXPECT_EQ(HitName({540, 960}), "HighPanel");
    popup->overrideSorting = true;
    // 9 is compared with the other canvases' orders and not just within the parent, so the popup
    // passes the high canvas at 5.
    popup->sortingOrder = 9;
    Step();
    EXPECT_EQ(HitName({540, 960}), "PopupPanel");

    // With the high canvas gone and the override off, sibling order inside the low canvas decides
    // alone.
    high.Host().SetActive(false);
    popup->overrideSorting = false;
    Step();
    EXPECT_EQ(HitName({540, 960}), "PopupPanel");  // the last child of the low canvas
    // x = 290 lies in the low panel (240 to 840) but left of the popup (440 to 640) and the badge
    // (490 to 590).
    EXPECT_EQ(HitName({540 - 250, 960}), "LowPanel");
    EXPECT_EQ(HitName({20, 20}), "nothing");

    // Every target under the point, in the order a pointer would meet them.
    std::vector<std::string> all;
    for (const PointerHit& hit : Ui().RaycastAll(Screen({540, 960}))) all.push_back(hit.object->Name());
    // Front to back: the popup is a later sibling than the panel, and the badge, a child of the
    // panel, lies over its parent.
    EXPECT_THAT(all, testing::ElementsAre("PopupPanel", "LowBadge", "LowPanel"));
    EXPECT_TRUE(Ui().RaycastAll(Screen({20, 20})).empty());
}

TEST_F(UiPointerTest, GroupsThatDoNotBlockAndMasksLetPointersThrough) {
    Canvas& canvas = MakeCanvas();
    // Covers x 40 to 1040 and y 460 to 1460 from the top left. It catches whatever passes through
    // the frame, while the rounded image and the decoration lie outside it, so a miss there finds
    // nothing.
    UiImage& back = MakeImage(canvas.Host(), "Back", {0.5f, 0.5f}, {1000, 1000}, Colors::White);
    UiImage& frame = MakeImage(canvas.Host(), "Frame", {0.5f, 0.5f}, {400, 400}, Colors::White);
    frame.Host().Add<RectMask>();
    // Larger than its mask: only the part inside takes pointers.
    MakeImage(frame.Host(), "Content", {0.5f, 0.5f}, {800, 200}, Colors::White);
    UiImage& rounded = MakeImage(canvas.Host(), "Rounded", {0.5f, 0}, {300, 300}, Colors::White, {0, 100});
    // Half the side of 300, which makes the image a circle.
    rounded.cornerRadius = 150;
    UiImage& decoration = MakeImage(canvas.Host(), "Decoration", {0.5f, 1}, {300, 300}, Colors::White);
    decoration.raycastTarget = false;
    Step();

    struct Case {
        Vec2 at;
        const char* expected;
    };
    // The content reaches from x 140 to 940 but its mask from 340 to 740, so x = 690 hits it and x
    // = 840 falls through to the back. The circle's centre is (540, 1670); the point (400, 1530)
    // is 140 away on both axes, about 198 in all, which is outside the radius of 150 though inside
    // the square.
    for (const Case& c : {Case{{540, 960}, "Content"}, Case{{540 + 150, 960}, "Content"},
                          Case{{540 + 300, 960}, "Back"},  // clipped away
                          Case{{540, 960 - 150}, "Frame"}, Case{{540, 1920 - 250}, "Rounded"},
                          Case{{540 - 140, 1920 - 390}, "nothing"},  // a rounded corner
                          Case{{540, 150}, "nothing"}}) {
        EXPECT_EQ(HitName(c.at), c.expected) << c.at.x << ", " << c.at.y;
    }
    CanvasGroup& group = *frame.Host().Add<CanvasGroup>();
    // The group sits on the frame and covers its children too: the content and the frame both let
    // the pointer through to the back.
    group.blocksRaycasts = false;
    Step();
    EXPECT_EQ(HitName({540, 960}), "Back");
    // Faded out to nothing, a group is not there for a finger; faint, it still is.
    group.blocksRaycasts = true;
    group.alpha = 0;
    Step();
    EXPECT_EQ(HitName({540, 960}), "Back");
    group.alpha = 0.05f;
    Step();
    EXPECT_EQ(HitName({540, 960}), "Content");
    (void)back;
}

TEST_F(UiPointerTest, CameraAndWorldCanvasesAreHitThroughTheirCamera) {
    // Given to both canvases below, since their places on the screen depend on the camera that
    // looks at them.
    Camera* camera = GetWorld().CreateObject("Camera").Add<Camera>();
    camera->Host().SetPosition({0, 0, -10});
    Canvas& hud = MakeCanvas("Hud");
    hud.mode = CanvasMode::Camera;
    hud.camera = camera;
    hud.planeDistance = 5;
    UiImage& corner = MakeImage(hud.Host(), "Corner", {0, 1}, {200, 200}, Colors::White);

    Canvas& sign = MakeCanvas("Sign");
    sign.mode = CanvasMode::World;
    sign.camera = camera;
    // In world mode the rectangle keeps the size set here and the object's scale turns its units
    // into metres: 200 * 0.01 = 2.
    sign.Host().Find<UiRect>()->size = {200, 100};
    sign.Host().Find<UiRect>()->pivot = {0, 0};
    sign.Host().SetLocalScale(Vec3(0.01f));   // 2 m by 1 m
    sign.Host().SetPosition({-1, -0.5f, 0});  // its bottom left: the board's centre is at the origin
    UiImage& board = MakeImage(sign.Host(), "Board", {0.5f, 0.5f}, {200, 100}, Colors::White);
    Step();

    EXPECT_EQ(HitName({50, 50}), "Corner");
    const PointerHit hit = Input().Raycast(Screen({540, 960}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->Name(), "Board");
    // The camera stands at z = -10 and the board at z = 0.
    EXPECT_NEAR(hit.distance, 10 - camera->nearPlane, 0.01f);  // rays start on the near plane
    EXPECT_NEAR(hit.worldPoint.z, 0, 1e-3f);
    // Beyond the board's metre to either side of the centre.
    EXPECT_EQ(HitName({540, 960 - 200}), "nothing");

    // Points of a rectangle map to the screen and back, whatever canvas it is on.
    auto& ui = GetWorld().System<UiSystem>();
    // Anchored at a quarter from the left and the top, it covers x 245 to 345 and y 455 to 555.
    // That keeps it clear of the corner image and the board, so each centre below has its own
    // image in front.
    UiImage& overlayPanel = MakeImage(MakeCanvas("Overlay").Host(), "Panel", {0.25f, 0.75f}, {100, 100}, Colors::White);
    Step();
    for (const UiImage* image : {&corner, &board, &overlayPanel}) {
        SCOPED_TRACE(image->Host().Name());
        const UiRect* rect = image->Host().Find<UiRect>();
        const std::optional<Vec2> screen = ui.LocalToScreen(*rect, rect->GetRect().Center());
        ASSERT_TRUE(screen);
        // The mapped point must also be where a pointer finds the same object, which ties
        // `LocalToScreen` to the raycast as well as to its inverse.
        EXPECT_EQ(Input().Raycast(*screen).object, &rect->Host());
        // Both conversions return an optional, so each is asserted before it is used.
        const std::optional<Vec2> back = ui.ScreenToLocal(*rect, *screen);
        ASSERT_TRUE(back);
        EXPECT_NEAR(glm::distance(*back, rect->GetRect().Center()), 0, 0.05f);
    }
}

TEST_F(UiPointerTest, AButtonClicksWhenReleasedOverItselfAndShowsItsStates) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton(canvas.Host(), "Next", {0.5f, 0.5f}, {400, 200});
    auto* graphic = button.Host().Find<UiImage>();
    Step();
    Input().Push({Type::TouchDown, 1, Screen({540, 960})});
    // Half a second lets the colour change run out, so that the tint can be compared exactly.
    StepSeconds(0.5);
    EXPECT_EQ(button.CurrentState(), Button::State::Pressed);
    EXPECT_EQ(graphic->Tint(), button.pressedColor);
    // Off it, the press shows no more; back on, it does again, and releasing clicks.
    Input().Push({Type::TouchMove, 1, Screen({100, 100})});
    StepSeconds(0.5);
    EXPECT_EQ(button.CurrentState(), Button::State::Normal);
    EXPECT_EQ(graphic->Tint(), button.normalColor);
    // The button spans x 340 to 740, so 600 is back over it. Move and release arrive in one frame,
    // and the release still counts as a click.
    Input().Push({Type::TouchMove, 1, Screen({600, 960})});
    Input().Push({Type::TouchUp, 1, Screen({600, 960})});
    StepSeconds(0.5);
    EXPECT_THAT(clicks, testing::ElementsAre("Next"));

    // Released elsewhere, or cancelled: no click.
    Input().Push({Type::TouchDown, 1, Screen({540, 960})});
    Input().Push({Type::TouchUp, 1, Screen({100, 100})});
    // A second finger, still down when the focus goes. Losing focus has to end its press without a
    // click and bring the button back to normal.
    Input().Push({Type::TouchDown, 2, Screen({540, 960})});
    Step();
    Input().Push({Type::FocusLost});
    StepSeconds(0.5);
    // Still the one click from the first part.
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(button.CurrentState(), Button::State::Normal);
}

TEST_F(UiPointerTest, AButtonInAGroupThatIsNotInteractableIsDisabled) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton(canvas.Host(), "Next", {0.5f, 0.5f}, {400, 200});
    // The group is on the canvas, not on the button, so the state has to come down from an
    // ancestor.
    auto* group = canvas.Host().Add<CanvasGroup>();
    group->interactable = false;
    StepSeconds(0.5);
    EXPECT_EQ(button.CurrentState(), Button::State::Disabled);
    EXPECT_EQ(button.Host().Find<UiImage>()->Tint(), button.disabledColor);
    Tap({540, 960});
    EXPECT_TRUE(clicks.empty());
    // Turning the group on again revives the button; the earlier tap was dropped and not kept for
    // later, hence one click.
    group->interactable = true;
    StepSeconds(0.5);
    Tap({540, 960});
    EXPECT_THAT(clicks, testing::ElementsAre("Next"));
}

TEST_F(UiPointerTest, AScaleTransitionShrinksThePressedButtonAndRestoresIt) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton(canvas.Host(), "Next", {0.5f, 0.5f}, {400, 200});
    // Replaces the colour change with a change of the object's local scale.
    button.transition = ButtonTransition::Scale;
    Step();
    Input().Push({Type::TouchDown, 1, Screen({540, 960})});
    StepSeconds(0.5);
    EXPECT_NEAR(button.Host().LocalScale().x, button.pressedScale, 1e-4f);
    Input().Push({Type::TouchUp, 1, Screen({540, 960})});
    StepSeconds(0.5);
    EXPECT_NEAR(button.Host().LocalScale().x, 1, 1e-4f);
}

class UiScrollTest : public UiPointerTest {
protected:
    /// A 600-unit-high view over ten 200-unit rows of buttons.
    void SetUp() override {
        // Runs first because it gives the render system the screen size that the canvas built
        // below is scaled to.
        UiPointerTest::SetUp();
        Canvas& canvas = MakeCanvas();
        UiImage& view = MakeImage(canvas.Host(), "View", {0.5f, 0.5f}, {800, 600}, Colors::White);
        view.Host().Add<RectMask>();
        // Hung from the view's top, so `position.y` is 0 at the start of the list and grows as the
        // rows move up, to 2000 - 600 = 1400 at the end.
        content = &MakeRect(view.Host(), "Content", {0.5f, 1}, {800, 2000});
        // The rows keep the 800 width they are made with.
        content->Host().Add<VerticalLayout>()->controlChildWidth = false;
        for (int i = 0; i < 10; ++i) MakeButton(content->Host(), fmt::format("Row {}", i), {}, {800, 200});
        scroll = view.Host().Add<ScrollView>();
        scroll->content = content;
        Step();
    }
    /// Drags from the view's middle by `distance` reference pixels (up when positive) over `frames` frames.
    void Drag(float distance, int frames, bool release = true) {
        // y points down in these points, so a positive distance is subtracted to move the finger
        // up. The press and each move get a frame of their own, which gives the view a movement
        // per frame to measure its speed from: 300 over 3 frames is 100 a frame.
        const Vec2 from{540, 960};
        Input().Push({Type::TouchDown, 1, Screen(from)});
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input().Push({Type::TouchMove, 1, Screen(from - Vec2(0, distance * float(i) / float(frames)))});
            Step();
        }
        // With `release` false the finger stays down, and the caller has to push the `TouchUp` for
        // id 1.
        if (release) Input().Push({Type::TouchUp, 1, Screen(from - Vec2(0, distance))});
        Step();
    }
    UiRect* content = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(UiScrollTest, ATapClicksTheRowButADragScrollsAndTakesTheClick) {
    Tap({540, 960});  // the middle of the view: row 1 (rows 0 to 2 show)
    EXPECT_THAT(clicks, testing::ElementsAre("Row 1"));
    // The finger goes down on row 1, yet the list of clicks must stay as it was: once the view has
    // taken the touch, the button loses its click.
    Drag(300, 6);
    EXPECT_THAT(clicks, testing::ElementsAre("Row 1"));
    EXPECT_GT(content->position.y, 250);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(UiScrollTest, LetGoWhileMovingItGlidesOnAndSlowsDown) {
    Drag(300, 3);
    // Read after the frame that handled the release, so what is added from here on is glide.
    const float released = content->position.y;
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 500);
    StepSeconds(0.25);
    EXPECT_GT(content->position.y, released + 20);
    EXPECT_LT(scroll->Velocity().y, speed * 0.7f);
    StepSeconds(5);
    // Exactly zero: the view comes to a stop instead of slowing down for ever.
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
}

TEST_F(UiScrollTest, PulledBeyondAnEndItStretchesLessAndSpringsBack) {
    Drag(-400, 8, false);  // down, past the top
    EXPECT_LT(content->position.y, 0);
    EXPECT_GT(content->position.y, -400 * 0.6f);  // rubber: it moved less than the finger
    // y = 1360 is below the view, which ends at 1260; the release still reaches the view that took
    // the touch.
    Input().Push({Type::TouchUp, 1, Screen({540, 960 + 400})});
    StepSeconds(1);
    EXPECT_NEAR(content->position.y, 0, 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-3f);
    // 0 is the start and 1 the end. The content is moved at once, without a frame.
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->position.y, 2000 - 600, 0.01f);
}

class UiPagedScrollTest : public UiPointerTest {
protected:
    /// An 800-unit-wide view over three pages, each a button that names its page.
    void SetUp() override {
        UiPointerTest::SetUp();
        Canvas& canvas = MakeCanvas();
        UiImage& view = MakeImage(canvas.Host(), "View", {0.5f, 0.5f}, {800, 600}, Colors::White);
        view.Host().Add<RectMask>();
        // Hung from the view's left edge, so page n is showing when `position.x` is -800 * n.
        content = &MakeRect(view.Host(), "Content", {0, 0.5f}, {800, 600});
        pages = view.Host().Add<PagedScrollView>();
        pages->content = content;
        // The listeners have no owner, unlike the button's. Both write to one list, so the order
        // between the two events is checked too.
        pages->OnPageChanging.Add(nullptr, [this](int page) { heard.push_back(fmt::format("changing {}", page)); });
        pages->OnPageChanged.Add(nullptr, [this](int page) { heard.push_back(fmt::format("changed {}", page)); });
        Step();
        for (int i = 0; i < 3; ++i) {
            // Made on the canvas at 10 x 10; `AddPage` brings the button into the content and
            // gives it the page's place and size, which is why a tap in the middle can hit it.
            pages->AddPage(*MakeButton(canvas.Host(), fmt::format("Page {}", i), {}, {10, 10}).Host().Find<UiRect>());
        }
        Step();
    }
    /// Drags from the view's middle by `distance` reference pixels to the left over `frames` frames, then lets go.
    void Swipe(float distance, int frames) {
        // Leftward movement is subtracted from x. As with a drag, the number of frames sets the
        // speed: 500 over 20 is 25 a frame, while 150 over 2 is 75.
        const Vec2 from{540, 960};
        Input().Push({Type::TouchDown, 1, Screen(from)});
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input().Push({Type::TouchMove, 1, Screen(from - Vec2(distance * float(i) / float(frames), 0))});
            Step();
        }
        Input().Push({Type::TouchUp, 1, Screen(from - Vec2(distance, 0))});
        Step();
    }
    UiRect* content = nullptr;
    PagedScrollView* pages = nullptr;
    std::vector<std::string> heard;
};

TEST_F(UiPagedScrollTest, ASwipeSettlesOnAWholePageAndTellsTheChangeOnce) {
    Tap({540, 960});
    EXPECT_THAT(clicks, testing::ElementsAre("Page 0"));
    Swipe(500, 20);  // slowly, past half a page
    // Told at the release, before the glide ends; "changed" follows once the page has settled.
    EXPECT_THAT(heard, testing::ElementsAre("changing 1"));
    StepSeconds(1);
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_NEAR(content->position.x, -800, 0.01f);
    EXPECT_THAT(heard, testing::ElementsAre("changing 1", "changed 1"));
    Tap({540, 960});
    EXPECT_THAT(clicks, testing::ElementsAre("Page 0", "Page 1")) << "a dragged touch clicks nothing";

    heard.clear();
    // 200 is under half of the 800 page, and 10 a frame is too slow for a flick, so neither event
    // is sent.
    Swipe(200, 20);  // slowly, less than half: back where it was
    StepSeconds(1);
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_TRUE(heard.empty());
    Swipe(150, 2);  // a flick turns the page however short
    StepSeconds(1);
    EXPECT_EQ(pages->CurrentPage(), 2);
    Swipe(900, 6);  // nothing beyond the last page
    StepSeconds(1);
    EXPECT_EQ(pages->CurrentPage(), 2);
    // Two pages of 800: the extra pull has sprung back.
    EXPECT_NEAR(content->position.x, -1600, 0.01f);
}

TEST_F(UiPagedScrollTest, PagesAddedBeforeTheViewHasItsSizeTakeItsWidthOnceItHasOne) {
    Canvas& canvas = MakeCanvas();
    UiImage& view = MakeImage(canvas.Host(), "Late view", {0.5f, 0.5f}, {600, 400}, Colors::White);
    UiRect& rows = MakeRect(view.Host(), "Rows", {0, 0.5f}, {600, 400});
    auto& late = *view.Host().Add<PagedScrollView>();
    late.content = &rows;
    // Kept by reference, because the second page is the one whose place depends on the view's
    // width; the first lies at 0 in any case.
    UiRect& second = MakeRect(canvas.Host(), "Second", {}, {10, 10});
    late.AddPage(MakeRect(canvas.Host(), "First", {}, {10, 10}));
    late.AddPage(second);  // the interface has not laid the view out yet
    StepSeconds(0.1);
    // Page 1 starts one view width along, and its width of 10 has become the view's 600.
    EXPECT_NEAR(second.position.x, 600, 0.01f);
    EXPECT_NEAR(second.RectSize().x, 600, 0.01f);
}

TEST_F(UiPagedScrollTest, GoingToAPageGlidesOrJumpsAndStaysInRange) {
    pages->GoToPage(2);
    EXPECT_TRUE(pages->IsMoving());
    StepSeconds(1);
    EXPECT_FALSE(pages->IsMoving());
    // Gliding from page 0 to 2 passes page 1, which is announced as changing but not as changed,
    // since the view does not stop there.
    EXPECT_THAT(heard, testing::ElementsAre("changing 1", "changing 2", "changed 2"));
    heard.clear();
    // -4 is clamped to page 0, and `true` jumps: the content is in place without a frame, and page
    // 1 is not announced on the way.
    pages->GoToPage(-4, true);
    EXPECT_NEAR(content->position.x, 0, 0.01f);
    EXPECT_THAT(heard, testing::ElementsAre("changing 0", "changed 0"));
    // Going to the page already shown adds no event, so the count stays at 2.
    pages->GoToPage(0, true);
    EXPECT_EQ(heard.size(), 2u) << "already there";
}

// Adds nothing of its own; it gives the data test a separate suite name with the same touch
// helpers.
class UiDataTest : public UiPointerTest {};

TEST_F(UiDataTest, AScreenInDesignerDataWiresItsButtonToALabel) {
    // `label` is a local so that one `Text` can be named twice: as the target of the button's call
    // and as a component of the Label object further down.
    WriteContent("screens/menu", R"(
        local label = Text { text = "Ready", fontSize = 60 }
        return object {
            name = "Menu",
            components = { UiRect {}, Canvas { matchHeight = 0.5 }, CanvasGroup { alpha = 0.9 } },
            children = {
                object { name = "Play", components = {
                    UiRect { anchorMin = {0.5, 0.5}, anchorMax = {0.5, 0.5}, size = {400, 200} },
                    UiImage { color = "86E650", cornerRadius = 40, useGradient = true, bottomColor = "3FC04A" },
                    Button { transition = "Scale", onClick = { call(label, "SetText", "Go!") } },
                } },
                object { name = "Label", components = { UiRect { anchorMin = {0, 1}, anchorMax = {1, 1}, size = {0, 100} }, label } },
            },
        })");
    Template* menu = GetWorld().Assets().Load<Template>("screens/menu");
    ASSERT_NE(menu, nullptr);
    // The button's call has to point at the `Text` of this instance, which is the one read at the
    // end.
    SceneObject& screen = GetWorld().Instantiate(*menu);
    Step();
    // The Play button is 400 x 200 about the screen's middle, so this tap lands on it.
    Tap({540, 960});
    EXPECT_EQ(screen.FindChild("Label")->Find<Text>()->text, "Go!");
}

}  // namespace

namespace {

// Built on the plain fixture, without the touch helpers, so the test scales its point itself.
class UiNestedCanvasTest : public UiTest {};

TEST_F(UiNestedCanvasTest, ASwitchedOffNestedCanvasHidesWhatIsOnIt) {
    Canvas& screen = MakeCanvas("Screen");
    MakeImage(screen.Host(), "Back", {0.5f, 0.5f}, {800, 800}, Colors::White);
    SceneObject& card = MakeRect(screen.Host(), "Card", {0.5f, 0.5f}, {300, 300}).Host();
    Canvas* cardCanvas = card.Add<Canvas>();
    MakeImage(card, "CardFace", {0.5f, 0.5f}, {300, 300}, Colors::White);
    Step();
    // The raycast takes viewport pixels: the reference middle times 0.25 is (135, 240).
    const Vec2 middle = Vec2(540, 960) * (float(ScreenSize.x) / 1080.0f);
    EXPECT_EQ(GetWorld().System<InputSystem>().Raycast(middle).object->Name(), "CardFace");
    // Switches off the canvas component only; the card object and its image stay active, and still
    // the pointer must go through to the panel behind.
    cardCanvas->SetEnabled(false);
    Step();
    EXPECT_EQ(GetWorld().System<InputSystem>().Raycast(middle).object->Name(), "Back");
}

}  // namespace
