// The decorator of a dashboard: which place takes which decoration and on which side, replacing and adding views,
// keeping a single decoration that stays, and the try-on and equip effects with their grow-in.
#include <gmock/gmock.h>

#include "cockpit/decor/dashboard_decorator.h"
#include "economy/decor_fixture.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/log_recorder.h"

namespace {

using namespace DashboardDecorSystem;
using Game::Services::DecorationSet;

// Builds its dashboard from templates written in SetUp, so the place indices and the decoration
// names used in the tests hold only as long as those texts keep them. A test hands decorations in
// through SetEquipped, or through the manager before Make, and reads back what stands with At.
class DecoratorTest : public DecorTest {
protected:
    // The override hides the base set-up, so it has to be called here, and it comes first because
    // the rest adds to what it prepares.
    void SetUp() override {
        DecorTest::SetUp();
        // One small box serves as the model of the pig, the wheel rim and the sticker, since no
        // test looks at the shape itself.
        WriteContent("models/blob", R"(return Model { shapes = { Box { size = {0.1, 0.1, 0.1} } } })");
        // Modelled for the left: mirrored on the right.
        WriteContent("decor/Pig", R"(
            local mirror = DashboardDecorationMirrorHandler { defaultSide = "Left" }
            return object { name = "Pig", components = { DashboardDecoration { type = "Pig", mirrorHandler = mirror },
                                                         mirror, MeshRenderer { model = "models/blob" } } })");
        // The two wheel decorations differ in type alone. Both replace the view, which lets a test
        // swap one for the other and see whether the rim flashes back on.
        WriteContent("decor/SteeringWheelMetal", R"(return object { name = "Metal", components = {
            DashboardDecoration { type = "SteeringWheelMetal", viewType = "ReplaceView" } } })");
        WriteContent("decor/SteeringWheelBone", R"(return object { name = "Bone", components = {
            DashboardDecoration { type = "SteeringWheelBone", viewType = "ReplaceView" } } })");
        WriteContent("decor/StickerGear", R"(return object { name = "Gear", components = {
            DashboardDecoration { type = "StickerGear", viewType = "None" } } })");
        WriteContent("effects/sparkle", R"(return object { name = "Sparkle" })");
        // The curve is a straight line from 0 to 1 over half a second, so the scale expected at a
        // given moment is simply the time divided by 0.5.
        WriteContent("settings/dashboard_decorator_settings", R"(return DashboardDecoratorSettings { decoratorInfos = {
            { categories = { "BoardItems" }, tryOnFx = "effects/sparkle", useTryOnScale = true,
              tryOnScaleDuration = 0.5, tryOnScaleCurve = { {0, 0}, {1, 1} } } } })");
        // The order of the decorations list is the place index the tests use: 0 is the wheel, 1
        // and 2 are the left and right board, 3 is the sticker. The four roots are also the
        // dashboard's only children, which is the base figure of 4 in the effect counts. The board
        // places have no default view, so there is nothing of their own to hide.
        WriteContent("dashboards/test", R"(
            local rim = MeshRenderer { model = "models/blob" }
            local wheel = object { name = "Wheel", components = { rim } }
            local left = object { name = "BoardLeft", layer = "VehicleDashboard" }
            local right = object { name = "BoardRight", layer = "VehicleDashboard" }
            local stickerView = MeshRenderer { model = "models/blob" }
            local sticker = object { name = "Sticker", components = { stickerView } }
            return object { name = "Dashboard", components = { DashboardDecorator { decorations = {
                { category = "SteeringWheel", defaultView = rim, decorationRoot = wheel },
                { category = "BoardItems", decorationRoot = left },
                { category = "BoardItems", decorationRoot = right },
                { category = "Stickers", defaultView = stickerView, decorationRoot = sticker },
            } } }, children = { wheel, left, right, sticker } })");
    }
    // Nothing is equipped here. What the manager holds has to be equipped before this call if the
    // new dashboard is to show it.
    DashboardDecorator& Make() {
        SceneObject& root = GetWorld().Instantiate(*GetWorld().Assets().Load<Template>("dashboards/test"));
        return *root.Find<DashboardDecorator>();
    }
    // Returns the component inside the loaded template, not a placed copy, which is the form a
    // DecorationSet takes. The type doubles as the file name under decor, so it must match a
    // template there, as the result of the load is dereferenced unchecked.
    static DashboardDecoration* Decoration(const std::string& type) {
        return World::Current().Assets().Load<Template>("decor/" + type)->Find<DashboardDecoration>();
    }
    // Null means that nothing stands at the place. The index is not checked and must be 0 to 3.
    static DashboardDecoration* At(DashboardDecorator& decorator, size_t place) {
        return decorator.decorations[place].CurrentDecoration();
    }
};

TEST_F(DecoratorTest, BoardItemsStandLeftThenRightAndTheOtherSideIsMirrored) {
    Own(411);
    Own(410);
    Manager().EquipDecoration(Category::BoardItems, Type::Cacti);
    Manager().EquipDecoration(Category::BoardItems, Type::Pig);
    Manager().EquipDecoration(Category::SteeringWheel, Type::SteeringWheelMetal);
    DashboardDecorator& decorator = Make();
    // Stops the test here if either is missing, because the lines below read through both
    // pointers.
    ASSERT_TRUE(At(decorator, 1) && At(decorator, 2));
    EXPECT_EQ(At(decorator, 1)->Type(), Type::Cacti);
    EXPECT_EQ(At(decorator, 2)->Type(), Type::Pig);
    EXPECT_EQ(At(decorator, 2)->Host().LocalScale(), Vec3(-1, 1, 1)) << "modelled for the left, standing right";
    // The pig's template names no layer, so the layer seen on its mesh must have come from the
    // place it was put in.
    EXPECT_EQ(At(decorator, 2)->Host().Find<MeshRenderer>()->Host().Layer(), GetWorld().LayerIndex("VehicleDashboard"));
    EXPECT_EQ(At(decorator, 0), nullptr) << "not owned";

    // The list of a category is read in place order: the first entry goes to place 1 on the left
    // and the second to place 2 on the right. The pig has now changed sides, so its mirroring must
    // be gone.
    decorator.SetEquipped(DecorationSet{{Category::BoardItems, {Decoration("Pig"), Decoration("Cacti")}}});
    EXPECT_EQ(At(decorator, 1)->Host().LocalScale(), Vec3(1)) << "on the side it was modelled for";
    // The null keeps its position in the list. If it were skipped, the pig would move up to the
    // left place.
    decorator.SetEquipped(DecorationSet{{Category::BoardItems, {nullptr, Decoration("Pig")}}});
    EXPECT_EQ(At(decorator, 1), nullptr) << "an empty slot";
    EXPECT_EQ(At(decorator, 2)->Type(), Type::Pig);
}

TEST_F(DecoratorTest, AReplacingViewHidesThePlacesOwnLookAndASingleThatStaysIsKept) {
    DashboardDecorator& decorator = Make();
    MeshRenderer& rim = *decorator.decorations[0].defaultView;
    // The same set is applied twice below: once to fill the places, once to see what a repeat
    // leaves alone.
    const DecorationSet metal{{Category::SteeringWheel, {Decoration("SteeringWheelMetal")}},
                              {Category::BoardItems, {Decoration("Pig")}}};
    decorator.SetEquipped(metal);
    EXPECT_FALSE(rim.IsEnabled());
    // These two are kept for their addresses and compared later. They are not read through after
    // the next SetEquipped, which replaces the board item.
    const DashboardDecoration* wheel = At(decorator, 0);
    const DashboardDecoration* board = At(decorator, 1);
    decorator.SetEquipped(metal);
    EXPECT_EQ(At(decorator, 0), wheel) << "kept: one at a time and the same";
    EXPECT_NE(At(decorator, 1), board) << "rebuilt: two may stand";
    // The old view goes and the new one comes within one call. If removing the metal wheel turned
    // the rim back on after the bone wheel had hidden it, both would show.
    decorator.SetEquipped(DecorationSet{{Category::SteeringWheel, {Decoration("SteeringWheelBone")}}});
    EXPECT_FALSE(rim.IsEnabled()) << "one replacing view in place of another";
    EXPECT_EQ(At(decorator, 0)->Type(), Type::SteeringWheelBone);
    // A category absent from the set counts as empty, so its place is cleared and the default view
    // returns.
    decorator.SetEquipped(DecorationSet{});
    EXPECT_TRUE(rim.IsEnabled());
    EXPECT_EQ(At(decorator, 0), nullptr);

    // A view type that is neither is placed with an error, and the own look stays.
    LogRecorder log;
    decorator.SetEquipped(DecorationSet{{Category::Stickers, {Decoration("StickerGear")}}});
    EXPECT_TRUE(decorator.decorations[3].defaultView->IsEnabled());
    EXPECT_EQ(At(decorator, 3)->Type(), Type::StickerGear);
    EXPECT_TRUE(log.Has(Log::Level::Error, "DECORATION TYPE None IS NOT IMPLEMENTED"));
}

TEST_F(DecoratorTest, ATryOnRestartsTheGrowInAndEachEffectGoesASecondLater) {
    DashboardDecorator& decorator = Make();
    // The pig is second in the set below, so its root is that of place 2, and that root is what
    // the try-on scales.
    SceneObject& root = *decorator.decorations[2].DecorationRoot();
    decorator.SetEquipped(DecorationSet{{Category::BoardItems, {Decoration("Cacti"), Decoration("Pig")}}});
    decorator.ShowEffect(Category::BoardItems, Type::Pig, false);
    // Half of the 0.5 s grow-in, so the linear curve gives 0.25 / 0.5 = 0.5. The tolerance leaves
    // room for the length of a frame.
    StepSeconds(0.25);
    EXPECT_NEAR(root.LocalScale().x, 0.5f, 0.05f);
    // Called while the first grow-in is half done, so the restart has to drop the running one. The
    // first effect object is still alive, which makes 4 + 2 children.
    decorator.ShowEffect(Category::BoardItems, Type::Pig, false);
    EXPECT_EQ(root.LocalScale(), Vec3(0)) << "from nothing again";
    EXPECT_EQ(decorator.Host().Children().size(), 6u) << "four places and two effects";
    // The first effect is now 0.25 + 0.8 = 1.05 s old and gone, the second is 0.8 s old and still
    // there. After another 0.3 s the second has reached 1.1 s.
    StepSeconds(0.8);
    EXPECT_EQ(decorator.Host().Children().size(), 5u);
    StepSeconds(0.3);
    EXPECT_EQ(decorator.Host().Children().size(), 4u);
    // The second grow-in ended long ago, and the scale must rest on exactly 1 rather than near it.
    EXPECT_EQ(root.LocalScale(), Vec3(1));

    // The pig does stand on the board, but not in this category, so the type alone is not enough
    // to find a place.
    decorator.ShowEffect(Category::SteeringWheel, Type::Pig, false);
    decorator.ShowEffect(Category::BoardItems, Type::Radio, true);
    EXPECT_EQ(decorator.Host().Children().size(), 4u) << "another category, a type not shown: nothing";
}

}  // namespace
