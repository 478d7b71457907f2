// Touches and pointers: phases, what hears presses and releases, clicks, drags, enters and exits, cancels, and hits
// on 3D colliders through cameras behind the interface.
#include <gmock/gmock.h>

#include "engine/input/input_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_raycaster.h"
#include "engine/input/touch_taker.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Type = PlatformEvent::Type;

/// Writes every pointer event it hears into a shared log, as "name:Event".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    // Not owned. Make points it at the fixture's log after Add has returned, and Write follows it
    // unchecked, so a recorder added in another way must have it set before its first event.
    std::vector<std::string>* log = nullptr;
    // Start lands in the log as well, so a test that wants pointer events alone runs one Step and
    // clears the log first.
    void OnStart() override { Write("Start"); }
    void OnPointerDown(PointerEvent&) override { Write("Down"); }
    // A cancelled release arrives through the same call as a normal one, told apart only by the
    // event's flag, so the log spells the difference out.
    void OnPointerUp(PointerEvent& event) override { Write(event.cancelled ? "Up(cancelled)" : "Up"); }
    void OnPointerClick(PointerEvent&) override { Write("Click"); }
    void OnPointerEnter(PointerEvent&) override { Write("Enter"); }
    void OnPointerExit(PointerEvent&) override { Write("Exit"); }

protected:
    void Write(const std::string& what) { log->push_back(Host().Name() + ":" + what); }
};

/// Only presses and releases, so that enters and exits do not crowd the log.
class Presser : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEvent&) override { log->push_back(Host().Name() + ":Down"); }
    void OnPointerUp(PointerEvent& event) override {
        log->push_back(Host().Name() + (event.cancelled ? ":Up(cancelled)" : ":Up"));
    }
    void OnPointerClick(PointerEvent&) override { log->push_back(Host().Name() + ":Click"); }
};

// Logs the stages of a drag. It handles no plain presses, so a touch on a child can press that
// child while this one waits to drag.
class Dragger : public Component, public DragHandler {
public:
    std::vector<std::string>* log = nullptr;
    // Sum of the deltas heard, which a test compares with the finger's whole travel, so movement
    // made before the drag began has to be counted too.
    Vec2 dragged{0};
    void OnDragPressed(PointerEvent&) override { log->push_back(Host().Name() + ":DragPressed"); }
    void OnDragBegin(PointerEvent&) override { log->push_back(Host().Name() + ":DragBegin"); }
    void OnDrag(PointerEvent& event) override {
        dragged += event.delta;
        log->push_back(Host().Name() + ":Drag");
    }
    void OnDragEnd(PointerEvent& event) override {
        log->push_back(Host().Name() + (event.cancelled ? ":DragEnd(cancelled)" : ":DragEnd"));
    }
};

/// Screen rectangles standing in for canvases; the first that contains the point is hit.
class FakeScreen : public WorldSystem, public ScreenRaycaster {
public:
    // The world is not needed here, but the constructor takes it because World::System builds the
    // system.
    explicit FakeScreen(World&) {}
    struct Area {
        Vec2 min, max;
        SceneObject* object;
    };
    // Front to back: an earlier area hides a later one where they overlap. The objects are not
    // owned.
    std::vector<Area> areas;
    std::optional<PointerHit> Raycast(Vec2 point) override {
        for (const Area& area : areas) {
            // The far edges are left out, so neighbours can share a border: with [0, 100) and
            // [100, 200), x = 100 belongs to the second alone.
            if (point.x >= area.min.x && point.y >= area.min.y && point.x < area.max.x && point.y < area.max.y) {
                // Only the object is filled in; the other fields keep their defaults.
                PointerHit hit;
                hit.object = area.object;
                return hit;
            }
        }
        return std::nullopt;
    }
};

/// Spheres standing in for the physics layer's colliders.
class FakeColliders : public WorldSystem, public PointerRaycaster {
public:
    explicit FakeColliders(World&) {}
    struct Sphere {
        Vec3 center;
        float radius;
        SceneObject* object;
    };
    // Order matters only for ties, since Raycast looks for the nearest sphere.
    std::vector<Sphere> spheres;
    std::optional<PointerHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) override {
        std::optional<PointerHit> nearest;
        for (const Sphere& sphere : spheres) {
            // Bit n of the mask stands for layer n: a sphere on layer 3 is tested only if the mask
            // contains 8.
            if (!(layerMask & (1u << sphere.object->Layer()))) continue;
            const Vec3 toCenter = sphere.center - ray.origin;
            // How far along the ray the centre lies. This holds only for a direction of unit
            // length.
            const float along = glm::dot(toCenter, ray.direction);
            const float miss = glm::length(toCenter - ray.direction * along);
            // Steps back from the closest approach by half the chord: a centre 10 ahead with
            // radius 1 and miss 0 is hit at 9. The max keeps the square root from a negative
            // number when the ray passes outside; the next line drops that sphere.
            const float distance = along - std::sqrt(std::max(sphere.radius * sphere.radius - miss * miss, 0.0f));
            // A negative distance means that the sphere lies behind the origin or that the ray
            // starts inside it; neither counts as a hit.
            if (miss > sphere.radius || distance < 0 || distance > maxDistance) continue;
            // On equal distances the sphere listed first stays.
            if (nearest && nearest->distance <= distance) continue;
            nearest = PointerHit{sphere.object, ray.PointAt(distance), distance, {}};
        }
        return nearest;
    }
};

/// Takes the touches that go down left of x = 100, as a panel over the game would.
class FakePanel : public WorldSystem, public TouchTaker {
public:
    explicit FakePanel(World&) {}
    // Only x counts, at any height: a touch at x = 10 is taken, one at x = 150 is not.
    bool TakesTouch(Vec2 point) override { return point.x < 100; }
};

// Gives the tests one world, one shared log and short ways to put objects on the fake screen and
// play events frame by frame.
class InputTest : public WorldTest {
protected:
    InputSystem& Input() { return GetWorld().System<InputSystem>(); }
    // The same instance comes back within a test, so areas added through one call are there for
    // the next.
    FakeScreen& Screen() { return GetWorld().System<FakeScreen>(); }

    // T needs a public log pointer of the right type. All components made here write into the one
    // vector, so the log shows the order of events across objects.
    template <class T = Recorder>
    T& Make(const std::string& name, SceneObject* parent = nullptr) {
        T* component = GetWorld().CreateObject(name, parent).Add<T>();
        component->log = &log;
        return *component;
    }
    /// An object on the fake screen over [x0, x1) x [y0, y1).
    SceneObject& OnScreen(SceneObject& object, Vec2 min, Vec2 max) {
        // The area keeps a plain pointer, so the object must stay alive as long as the area is
        // listed.
        Screen().areas.push_back({min, max, &object});
        return object;
    }
    // Inside the fixture this name hides the global Touch type, which is why a test below has to
    // write ::Touch.
    void Touch(Type type, Vec2 position, int id = MouseTouchId) { Input().Push({type, id, position}); }
    /// One frame with these events.
    void Frame(std::initializer_list<PlatformEvent> events) {
        // The events are queued in the order given and one Step handles them together. An empty
        // list lets a frame pass without input.
        for (const PlatformEvent& event : events) Input().Push(event);
        Step();
    }

    std::vector<std::string> log;
};

TEST_F(InputTest, TouchesKeepIdsAndPhasesAndEndedOnesStayListedForOneFrame) {
    Frame({{Type::TouchDown, MouseTouchId, {10, 10}}, {Type::TouchDown, 1, {100, 200}}});
    ASSERT_EQ(Input().TouchCount(), 2);
    EXPECT_EQ(Input().GetTouch(0).id, MouseTouchId);
    EXPECT_EQ(Input().GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(Input().GetTouch(1).began);

    Frame({{Type::TouchMove, 1, {110, 190}}});
    // The mouse touch had no event in this frame but is still down, so it turns from Began to
    // Stationary.
    EXPECT_EQ(Input().FindTouch(MouseTouchId)->phase, TouchPhase::Stationary);
    EXPECT_EQ(Input().FindTouch(1)->phase, TouchPhase::Moved);
    // From (100, 200) to (110, 190); the start position stays where the finger went down.
    EXPECT_EQ(Input().FindTouch(1)->delta, Vec2(10, -10));
    EXPECT_EQ(Input().FindTouch(1)->startPosition, Vec2(100, 200));

    Frame({{Type::TouchUp, 1, {120, 180}}, {Type::TouchDown, 2, {5, 5}}, {Type::TouchUp, 2, {6, 5}}});
    EXPECT_EQ(Input().FindTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input().FindTouch(1)->position, Vec2(120, 180));
    // Down and up within one frame: both are seen.
    const ::Touch* quick = Input().FindTouch(2);
    ASSERT_NE(quick, nullptr);
    // The phase can hold only the last thing that happened, so the separate flag is what still
    // tells of the press.
    EXPECT_TRUE(quick->began);
    EXPECT_EQ(quick->phase, TouchPhase::Ended);

    Frame({});
    // Touches 1 and 2 have ended and are gone; the mouse touch, down since the first frame, is the
    // one left.
    EXPECT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().FindTouch(1), nullptr);
}

TEST_F(InputTest, PressAndReleaseOverOneObjectClicksAndEventsBubbleToTheFirstHandler) {
    Presser& button = Make<Presser>("Button");
    SceneObject& label = GetWorld().CreateObject("Label", &button.Host());  // no handlers of its own
    OnScreen(label, {0, 0}, {100, 50});
    Frame({{Type::TouchDown, MouseTouchId, {10, 10}}});
    // The label was hit, but the pressed object is the parent whose handler took the press.
    EXPECT_EQ(Input().PressedObject(MouseTouchId), &button.Host());
    // The finger has moved a little, by (10, 2), yet it is still over the same object, so the
    // release clicks.
    Frame({{Type::TouchUp, MouseTouchId, {20, 12}}});
    EXPECT_THAT(log, ElementsAre("Button:Down", "Button:Up", "Button:Click"));
}

TEST_F(InputTest, ATakenTouchIsListedButNothingBeneathHearsIt) {
    // The call is made only to bring the panel into the world. The other tests do not ask for it,
    // so touches on the left reach their objects there.
    GetWorld().System<FakePanel>();
    // Wide enough to lie under both touches, so only the panel can keep the first one from it.
    OnScreen(Make<Presser>("Button").Host(), {0, 0}, {200, 50});
    Frame({{Type::TouchDown, 1, {10, 10}}, {Type::TouchDown, 2, {150, 10}}});
    ASSERT_EQ(Input().TouchCount(), 2);
    EXPECT_TRUE(Input().FindTouch(1)->taken);
    EXPECT_FALSE(Input().FindTouch(2)->taken);
    // Moving onto what is not taken changes nothing: a touch is taken where it went down.
    Frame({{Type::TouchMove, 1, {150, 10}}, {Type::TouchUp, 1, {150, 10}}, {Type::TouchUp, 2, {150, 10}}});
    EXPECT_EQ(Input().FindTouch(1)->phase, TouchPhase::Ended);
    // One set of entries, from touch 2; touch 1 adds none even though it was released over the
    // button.
    EXPECT_THAT(log, ElementsAre("Button:Down", "Button:Up", "Button:Click"));
}

TEST_F(InputTest, TheRightButtonWentDownForOneFrameAndFocusLossLetsItGo) {
    Frame({{Type::RightButtonDown, 0, {10, 10}}});
    EXPECT_TRUE(Input().RightButtonWentDown());
    EXPECT_TRUE(Input().IsRightButtonDown());
    EXPECT_EQ(Input().TouchCount(), 0) << "no touch";
    Frame({});
    EXPECT_FALSE(Input().RightButtonWentDown());
    EXPECT_TRUE(Input().IsRightButtonDown());
    Frame({{Type::FocusLost}});
    EXPECT_FALSE(Input().IsRightButtonDown());
    // The press is remembered for the frame while the held state follows the last event, so the
    // two answers differ.
    Frame({{Type::FocusGained}, {Type::RightButtonDown, 0, {10, 10}}, {Type::RightButtonUp, 0, {10, 10}}});
    EXPECT_TRUE(Input().RightButtonWentDown()) << "down and up within one frame";
    EXPECT_FALSE(Input().IsRightButtonDown());
}

TEST_F(InputTest, TheReleaseReachesThePressedObjectWhereverTheFingerIsAndOnlyThere) {
    struct Case {
        const char* name;
        // Played together in one frame after the finger has been pressed on A and moved over B.
        std::vector<PlatformEvent> end;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"released elsewhere", {{Type::TouchUp, 1, {150, 10}}}, {"A:Down", "A:Up"}},
        {"released outside everything", {{Type::TouchUp, 1, {500, 500}}}, {"A:Down", "A:Up"}},
        {"cancelled", {{Type::TouchCancel, 1, {}}}, {"A:Down", "A:Up(cancelled)"}},
        {"focus lost", {{Type::FocusLost}}, {"A:Down", "A:Up(cancelled)"}},
        {"back over it, then cancelled",
         {{Type::TouchMove, 1, {10, 10}}, {Type::TouchCancel, 1, {}}},
         {"A:Down", "A:Up(cancelled)"}},
    };
    for (const Case& c : cases) {
        // The cases share one world, and objects from earlier ones live on. Without clearing the
        // areas, the old A would lie in front of the new one.
        Screen().areas.clear();
        log.clear();
        OnScreen(Make<Presser>("A").Host(), {0, 0}, {100, 50});
        OnScreen(Make<Presser>("B").Host(), {100, 0}, {200, 50});
        Frame({{Type::TouchDown, 1, {10, 10}}, {Type::TouchMove, 1, {150, 10}}});
        // A quiet frame with the finger resting on B, so that anything B wrongly heard would show
        // up in the log.
        Frame({});
        for (const PlatformEvent& event : c.end) Input().Push(event);
        Step();
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(Input().PressedObject(1), nullptr) << c.name;
        // Undoes the focus loss of one case. It is only queued here and takes effect in the next
        // case's first frame.
        Input().Push({Type::FocusGained});
    }
}

TEST_F(InputTest, AReleaseReachesAPressedObjectThatWasDeactivatedMeanwhile) {
    Presser& button = Make<Presser>("Button");
    OnScreen(button.Host(), {0, 0}, {100, 50});
    Frame({{Type::TouchDown, 1, {10, 10}}});
    // The fake screen does not look at whether an object is active and still reports the button.
    // The missing click is thus the input system's doing, not a missed hit.
    button.Host().SetActive(false);
    Frame({{Type::TouchUp, 1, {10, 10}}});
    EXPECT_THAT(log, ElementsAre("Button:Down", "Button:Up"));
}

TEST_F(InputTest, EntersAndExitsFollowTheHitsChainOfParents) {
    // The panel has no area of its own and hears enters and exits only as the parent of Left and
    // Right.
    Recorder& panel = Make("Panel");
    OnScreen(Make("Left", &panel.Host()).Host(), {0, 0}, {50, 50});
    OnScreen(Make("Right", &panel.Host()).Host(), {50, 0}, {100, 50});
    Step();
    log.clear();
    Frame({{Type::TouchDown, 3, {10, 10}}});
    // Enters run from the outermost parent inwards, and come before the press.
    EXPECT_THAT(log, ElementsAre("Panel:Enter", "Left:Enter", "Left:Down"));
    log.clear();
    Frame({{Type::TouchMove, 3, {60, 10}}});
    // The panel is a parent of both hits, so it is neither left nor entered again.
    EXPECT_THAT(log, ElementsAre("Left:Exit", "Right:Enter"));
    log.clear();
    Frame({{Type::TouchUp, 3, {60, 10}}});
    // Left heard the press, so it hears the release and nothing clicks: the finger ended on Right.
    EXPECT_THAT(log, ElementsAre("Left:Up", "Right:Exit", "Panel:Exit"));
}

TEST_F(InputTest, ADragBeyondTheThresholdTakesTheTouchFromTheButtonAndCancelsItsClick) {
    // One distance below the threshold and one above it, each covered in two equal moves: 2 and 2,
    // or 15 and 15.
    for (const float distance : {4.0f, 30.0f}) {
        log.clear();
        Screen().areas.clear();
        Dragger& list = Make<Dragger>("List");
        // As the list's child, the item takes the press while the list hears DragPressed for the
        // same touch.
        Presser& item = Make<Presser>("Item", &list.Host());
        OnScreen(item.Host(), {0, 0}, {100, 100});
        Frame({{Type::TouchDown, 1, {50, 50}}});
        Frame({{Type::TouchMove, 1, {50, 50 + distance / 2}}});
        Frame({{Type::TouchMove, 1, {50, 50 + distance}}});
        Frame({{Type::TouchUp, 1, {50, 50 + distance}}});
        if (distance < Input().DragThreshold()) {
            EXPECT_THAT(log, ElementsAre("Item:Down", "List:DragPressed", "Item:Up", "Item:Click"));
        } else {
            // The item is released as the drag begins, not again at the end, and does not click.
            EXPECT_THAT(log, ElementsAre("Item:Down", "List:DragPressed", "Item:Up", "List:DragBegin", "List:Drag",
                                         "List:Drag", "List:DragEnd"));
            // Two deltas of 15 make 30: none of the way to the threshold is lost.
            EXPECT_EQ(list.dragged, Vec2(0, distance));
        }
    }
}

TEST_F(InputTest, ACancelledDragEnds) {
    Dragger& list = Make<Dragger>("List");
    OnScreen(list.Host(), {0, 0}, {100, 100});
    // Press and a move of 40 in a single frame are enough to begin the drag.
    Frame({{Type::TouchDown, 1, {50, 50}}, {Type::TouchMove, 1, {50, 90}}});
    Frame({{Type::FocusLost}});
    EXPECT_THAT(log, ElementsAre("List:DragPressed", "List:DragBegin", "List:Drag", "List:DragEnd(cancelled)"));
    EXPECT_FALSE(Input().HasFocus());
    // Like an ended touch, a cancelled one is still listed in the frame in which it happens.
    EXPECT_EQ(Input().FindTouch(1)->phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, ATouchHandedOverLeavesWhatHeldItAndIsHeardToItsEndByTheNewObject) {
    OnScreen(Make<Presser>("Button").Host(), {0, 0}, {100, 50});
    Dragger& list = Make<Dragger>("List");
    OnScreen(list.Host(), {0, 100}, {100, 200});
    // It has no area on the screen, so a touch can reach it only by being handed over.
    Presser& wheel = Make<Presser>("Wheel");
    // Leaves touch 1 holding the button and touch 2 in the middle of dragging the list, the two
    // states a handover has to undo.
    Frame({{Type::TouchDown, 1, {10, 10}}, {Type::TouchDown, 2, {50, 150}}, {Type::TouchMove, 2, {50, 190}}});
    log.clear();
    ASSERT_TRUE(Input().HandOver(1, wheel.Host()));
    ASSERT_TRUE(Input().HandOver(2, wheel.Host()));
    EXPECT_EQ(Input().PressedObject(1), &wheel.Host());
    EXPECT_TRUE(Input().HandOver(1, wheel.Host())) << "handing it to its holder changes nothing";
    // Neither finger is over the wheel when it lifts, so the wheel hears the releases but no
    // clicks.
    Frame({{Type::TouchMove, 2, {50, 120}}, {Type::TouchUp, 1, {10, 10}}, {Type::TouchUp, 2, {50, 120}}});
    EXPECT_THAT(log, ElementsAre("Button:Up(cancelled)", "Wheel:Down", "List:DragEnd(cancelled)", "Wheel:Down",
                                 "Wheel:Up", "Wheel:Up"))
        << "the button does not click, and the list drags no more";
    // An ended touch is still listed in this frame, yet it can no longer be handed over.
    EXPECT_FALSE(Input().HandOver(1, wheel.Host())) << "the touch has ended";
}

TEST_F(InputTest, TouchesArePointersOfTheirOwn) {
    OnScreen(Make<Presser>("A").Host(), {0, 0}, {100, 50});
    OnScreen(Make<Presser>("B").Host(), {100, 0}, {200, 50});
    Frame({{Type::TouchDown, 1, {10, 10}}, {Type::TouchDown, 2, {150, 10}}});
    // Lifted in the opposite order to the presses, so a release matched to the wrong touch would
    // show in the log.
    Frame({{Type::TouchUp, 2, {150, 10}}});
    Frame({{Type::TouchUp, 1, {10, 10}}});
    EXPECT_THAT(log, ElementsAre("A:Down", "B:Down", "B:Up", "B:Click", "A:Up", "A:Click"));
}

TEST_F(InputTest, AHandlerMadeDuringInputIsStartedBeforeItHearsAnything) {
    class Opener : public Recorder {
    public:
        FakeScreen* screen = nullptr;
        void OnPointerDown(PointerEvent& event) override {
            // Logged first, so that Opener:Down stands before anything the popup writes.
            Recorder::OnPointerDown(event);
            Recorder* popup = GetWorld().CreateObject("Popup").Add<Recorder>();
            // Make is not used here, so the log has to be set by hand before the popup's OnStart
            // writes to it.
            popup->log = log;
            // Put in front of the other areas and large enough to cover the opener, so the next
            // hit test finds the popup.
            screen->areas.insert(screen->areas.begin(), {Vec2(0), Vec2(500), &popup->Host()});
        }
    };
    Opener& opener = Make<Opener>("Opener");
    opener.screen = &Screen();
    OnScreen(opener.Host(), {0, 0}, {100, 100});
    Step();
    log.clear();
    // The move comes in the same frame as the press that makes the popup, which leaves no frame in
    // between for it to start in.
    Frame({{Type::TouchDown, 1, {50, 50}}, {Type::TouchMove, 1, {60, 50}}});
    // The popup is entered but hears no Down, because the press already belongs to the opener.
    EXPECT_THAT(log, ElementsAre("Opener:Enter", "Opener:Down", "Opener:Exit", "Popup:Start", "Popup:Enter"));
}

class PointerCameraTest : public InputTest {
protected:
    // The camera is left unrotated and looks along +z, so one at z = -10 faces objects around z =
    // 0.
    Camera& MakeCamera(int order, Vec3 position) {
        Camera* camera = GetWorld().CreateObject("Camera").Add<Camera>();
        camera->order = order;
        camera->Host().SetPosition(position);
        return *camera;
    }
    // A camera that fills the screen sends the ray for this point straight ahead.
    Vec2 Middle() { return Vec2(Input().ScreenSize()) * 0.5f; }
};

TEST_F(PointerCameraTest, CollidersAreHitThroughTheFrontCameraBehindTheInterfaceAndBubbleUp) {
    auto& colliders = GetWorld().System<FakeColliders>();
    Presser& crate = Make<Presser>("Crate");
    // Has no handler, so a hit on it must climb to the crate.
    SceneObject& crateCollider = GetWorld().CreateObject("Collider", &crate.Host());
    Presser& barrel = Make<Presser>("Barrel");
    barrel.Host().SetLayer(GetWorld().LayerIndex("Props"));
    // The spheres are 100 apart, each straight ahead of its own camera, so the object that is hit
    // tells which camera was used.
    colliders.spheres = {{{0, 0, 0}, 1, &crateCollider}, {{100, 0, 0}, 1, &barrel.Host()}};
    // Made first but with the higher order: tried first.
    Camera& front = MakeCamera(1, {100, 0, -10});
    MakeCamera(0, {0, 0, -10});

    struct Case {
        const char* name;
        uint32_t frontMask;
        bool interface;
        const char* expected;
    };
    for (const Case& c : {Case{"the front camera sees the barrel", 0xFFFFFFFF, false, "Barrel"},
                          Case{"the front camera leaves its layer out", ~(1u << barrel.Host().Layer()), false, "Crate"},
                          Case{"the interface is in front", 0xFFFFFFFF, true, "Button"}}) {
        log.clear();
        Screen().areas.clear();
        // Covers the whole screen, so the middle hits the button before any camera is asked.
        if (c.interface) OnScreen(Make<Presser>("Button").Host(), {0, 0}, Vec2(Input().ScreenSize()));
        front.SetLayerMask(c.frontMask);
        const PointerHit hit = Input().Raycast(Middle());
        ASSERT_TRUE(hit) << c.name;
        Frame({{Type::TouchDown, 1, Middle()}, {Type::TouchUp, 1, Middle()}});
        EXPECT_THAT(log, ElementsAre(std::string(c.expected) + ":Down", std::string(c.expected) + ":Up",
                                     std::string(c.expected) + ":Click"))
            << c.name;
        if (!c.interface) {
            // The sphere's surface is 9 from the camera (10 less the radius of 1); the ray starts
            // 0.3 in front of the camera, which leaves 8.7.
            EXPECT_NEAR(hit.distance, 8.7f, 1e-3f) << c.name;
        }
    }
}

TEST_F(PointerCameraTest, CamerasOnlyTakePointsInsideTheirViewport) {
    auto& colliders = GetWorld().System<FakeColliders>();
    Presser& crate = Make<Presser>("Crate");
    colliders.spheres = {{{0, 0, 0}, 5, &crate.Host()}};
    // The left half of the screen only.
    MakeCamera(0, {0, 0, -10}).viewport = {0, 0, 0.5f, 1};
    // A quarter of the way across the screen, the middle of that half.
    EXPECT_TRUE(Input().Raycast({Middle().x * 0.5f, Middle().y}));
    // Three quarters of the way across, where no camera draws, so nothing is hit however large the
    // sphere is.
    EXPECT_FALSE(Input().Raycast({Middle().x * 1.5f, Middle().y}));
}

TEST_F(PointerCameraTest, WithPhysicsThePointerHitsCollidersButNotTriggers) {
    Presser& crate = Make<Presser>("Crate");
    SceneObject& body = GetWorld().CreateObject("Body", &crate.Host());
    // Real colliders this time. The box reaches from z = -1 to 1 and sits on a child without
    // handlers, so its hits climb to the crate.
    body.Add<BoxCollider>()->SetSize({2, 2, 2});
    SceneObject& zone = GetWorld().CreateObject("Zone");
    // Between the camera and the crate, right on the ray: if triggers counted, the zone would be
    // hit first and the crate would hear nothing.
    zone.SetPosition({0, 0, -3});
    zone.Add<SphereCollider>()->SetTrigger(true);
    Make<Presser>("ZoneHandler", &zone);
    MakeCamera(0, {0, 0, -10});
    Frame({{Type::TouchDown, 1, Middle()}, {Type::TouchUp, 1, Middle()}});
    EXPECT_THAT(log, ElementsAre("Crate:Down", "Crate:Up", "Crate:Click"));
}

}  // namespace
