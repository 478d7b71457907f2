// Scene dressing: ferris-wheel cabins, spinning show wheels, drifting objects, running water, bending foliage and
// the material pickers.
#include <set>

#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "presentation/dressing/ferris_wheel_cabin.h"
#include "presentation/dressing/interact_foliage.h"
#include "presentation/dressing/material_randomizer.h"
#include "presentation/dressing/material_setter.h"
#include "presentation/dressing/scroll_object.h"
#include "presentation/dressing/slide_water_effect.h"
#include "presentation/dressing/wheels_rotator.h"
#include "support/game_test.h"

using namespace Game;

namespace {

// Fixture for small components set up by hand on bare objects, with templates and materials
// written as content when a test needs them.
class DressingTest : public GameTest {
protected:
    SceneObject& Make(const char* name, SceneObject* parent = nullptr) { return GetWorld().CreateObject(name, parent); }
    // Writes a material file and loads it back under the same path, so each colour needs a path of
    // its own. The hex goes in without a leading hash.
    Ref<MaterialAsset> Paint(const char* path, const char* hex) {
        WriteContent(path, std::string("return Material { color = \"") + hex + "\" }");
        return GetWorld().Assets().Load<MaterialAsset>(path);
    }
};

TEST_F(DressingTest, AWheelTurnsItsDistanceOverItsCircumferenceTheLeftOnesBackwards) {
    struct Case {
        WheelsRotator::Side side;
        float overridden;
        float degreesPerSecond;
    };
    WheelsRotator& rotator = *Make("Car").Add<WheelsRotator>();
    rotator.speed = 1;
    rotator.baseRadius = 0.5f;
    // The turn in radians is distance over radius: 1 / 0.5 = 2 rad, or 114.59 degrees, and 1 /
    // 0.25 = 4 rad, or 229.18. An override counts when it is above zero, so both -1 and 0 fall
    // back to baseRadius. Left turns the sign round, while None turns the same way as Right.
    for (const Case& c :
         {Case{WheelsRotator::Side::Right, -1, 114.59f}, Case{WheelsRotator::Side::Left, -1, -114.59f},
          Case{WheelsRotator::Side::None, 0.25f, 229.18f}, Case{WheelsRotator::Side::Right, 0, 114.59f}})
        EXPECT_NEAR(rotator.TurnOf({{}, c.side, c.overridden}, 1), c.degreesPerSecond, 0.01f)
            << "side " << static_cast<int>(c.side) << ", radius " << c.overridden;

    SceneObject& wheel = Make("Wheel", &rotator.Host());
    rotator.wheels = {{&wheel, WheelsRotator::Side::Left, -1}};
    Step(30);  // half a second
    // The angle of a quaternion carries no direction here, so the size is checked first and the
    // way it turned is read from the axis below.
    const float turned = glm::degrees(glm::angle(wheel.LocalRotation()));
    EXPECT_NEAR(turned, 114.59f / 2, 0.5f);
    EXPECT_LT(glm::axis(wheel.LocalRotation()).x, -0.99f) << "a left wheel turns backwards about its own x";
}

TEST_F(DressingTest, ObjectsAreLaidAlongTheLineAtTheirSpacingAndWrapFromItsEndToItsStart) {
    WriteContent("dressing/cloud", "return object { name = 'Cloud', components = { ScrollObject {} } }");
    SceneObject& root = Make("Clouds");
    SceneObject& first = Make("First", &root);
    SceneObject& second = Make("Second", &root);
    SceneObject& holder = Make("Holder", &root);
    // The line runs 10 units along x at a height of 5. The spacings and wrap positions below are
    // all measured on it.
    first.SetLocalPosition({0, 5, 0});
    second.SetLocalPosition({10, 5, 0});
    // Added inactive so that the fields are in place before it is made, as designer data is.
    root.SetActive(false);
    auto* controller = root.Add<ScrollObjectController>();
    controller->firstPoint = &first;
    controller->secondPoint = &second;
    controller->holder = &holder;
    controller->objectTemplate = GetWorld().Assets().Load<Template>("dressing/cloud");
    controller->distanceBetweenSpawn = 3;
    controller->scrollSpeed = 1;
    // Scale runs evenly from 0 at the start of the line to 2 at its end.
    controller->scaleInfo = {Vec3(0), Vec3(2), Curve::Linear()};
    root.SetActive(true);

    // A spacing of 3 on a line of 10 puts objects at 0, 3, 6 and 9.
    ASSERT_EQ(controller->SpawnedObjects().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(controller->SpawnedObjects()[i]->Host().LocalPosition().x, 3.0f * float(i), 1e-4f);

    ScrollObject& last = *controller->SpawnedObjects()[3].Get();
    last.Host().SetLocalPosition({9.9f, 5, 0});
    // At speed 1 this carries it from 9.9 to 10.1. The 0.1 beyond the end is kept and counted from
    // the start, so the spacing survives the wrap. Its scale there is 2 * 0.1 / 10 = 0.02.
    last.Move(0.2f);
    EXPECT_NEAR(last.Host().LocalPosition().x, 0.1f, 1e-4f) << "on past the end, back from the start";
    EXPECT_NEAR(last.Host().LocalScale().x, 0.02f, 1e-4f) << "scaled by the curve at a hundredth of the line";

    controller->distanceBetweenSpawn = 5;
    controller->Regenerate();
    Step();
    // Two and not three: with a spacing of 5 the end point at 10 gets no object, as it would meet
    // the one at the start after wrapping.
    EXPECT_EQ(controller->SpawnedObjects().size(), 2u) << "the old objects go";
    // The holder is searched as well as the list, since old objects left under it would make six.
    EXPECT_EQ(holder.FindAllInChildren<ScrollObject>().size(), 2u);
}

TEST_F(DressingTest, ACabinHangsUprightWhateverWayItsWheelHasTurnedAndSwingsWithin) {
    SceneObject& wheel = Make("Wheel");
    SceneObject& cabin = Make("Cabin", &wheel);
    cabin.SetLocalPosition({0, 6, 0});
    auto* swing = cabin.Add<FerrisWheelCabin>();
    swing->maxAngle = 10;
    float widest = 0;
    // The wheel is turned in jumps, past a quarter and past half a turn, so a cabin that merely
    // followed its parent would end up far from upright.
    for (float turn : {0.0f, 60.0f, 135.0f, 250.0f}) {
        wheel.SetLocalRotation(AngleAxis(turn, Axes::Right));
        Step(7);
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives
        // NaN. The clamp keeps it in range.
        const float fromUpright = glm::degrees(std::acos(Clamp(glm::dot(cabin.Up(), Axes::Up), -1.0f, 1.0f)));
        EXPECT_LE(fromUpright, 10.01f) << "the wheel turned " << turn << " degrees";
        widest = std::max(widest, fromUpright);
    }
    // A cabin held stiffly upright would pass the limit above, so the widest angle seen must also
    // show real movement.
    EXPECT_GT(widest, 1.0f) << "it swings";
}

TEST_F(DressingTest, WaterSlidesItsSurfaceByItsSpeedThroughTheRenderersBlockAlone) {
    SceneObject& slide = Make("Slide");
    MeshRenderer* surface = slide.Add<MeshRenderer>();
    surface->materials = {Paint("materials/water", "3688EE")};
    auto* water = slide.Add<SlideWaterEffect>();
    water->waterMaterial = surface;
    water->speed = 0.5f;
    StepSeconds(2);
    // The offset runs backwards: -(0.5 * 2 s) = -1. The tolerance leaves room for a step more or
    // less.
    EXPECT_NEAR(water->CurrentOffset(), -1.0f, 0.02f);
    const MaterialValue* written = surface->Properties().Find(SlideWaterEffect::SurfaceNoiseProperty);
    ASSERT_TRUE(written);
    // One vector carries two things: x and y are the noise settings and w is the sliding offset.
    // Writing the offset must keep the other two.
    const Vec4 noise = std::get<Vec4>(*written);
    EXPECT_EQ(Vec2(noise), Vec2(0.4f, 0.1f));
    EXPECT_EQ(noise.w, water->CurrentOffset());
    // Other renderers may use the same material, and a value written there would make them slide
    // too.
    EXPECT_FALSE(surface->materials[0]->Shared()->Properties().Find(SlideWaterEffect::SurfaceNoiseProperty))
        << "the shared material is left alone";
}

TEST_F(DressingTest, FoliageMaterialsHearWhereThePlayerIsEveryFrame) {
    const Ref<MaterialAsset> leaves = Paint("materials/leaves", "56B553");
    SceneObject& player = Make("Player");
    auto* foliage = Make("Bushes").Add<InteractFoliage>();
    // The empty second entry has to be passed over without stopping the update of the first.
    foliage->materials = {leaves, {}};
    foliage->thePlayer = &player;
    // Two places, so that a position written once at the start would fail on the second.
    for (const Vec3& at : {Vec3(3, 0, 4), Vec3(-2, 1, 8)}) {
        player.SetPosition(at);
        Step();
        EXPECT_EQ(foliage->thePosition, at);
        // Here the shared material itself is written, unlike the water, so everything drawn with
        // these leaves gets the player's position at once.
        const MaterialValue* written = leaves->Shared()->Properties().Find(InteractFoliage::PositionProperty);
        ASSERT_TRUE(written);
        EXPECT_EQ(std::get<Vec4>(*written), Vec4(at, 0));
    }
}

TEST_F(DressingTest, APickerGivesOneOfItsMaterialsAndASetterCopiesTheMainOnesOntoItsTargets) {
    const std::vector<Ref<MaterialAsset>> paints = {Paint("materials/red", "EE3B3B"), Paint("materials/blue", "3688EE"),
                                                    Paint("materials/teal", "22B8AE")};
    std::set<const MaterialAsset*> picked;
    // With an even choice among three, the chance that thirty houses miss one of them is about 3 *
    // (2/3)^30, or roughly 1 in 60,000.
    for (int i = 0; i < 30; ++i) {
        SceneObject& house = Make("House");
        // Kept inactive while the renderer and the list of paints are added, so both are there
        // when the picker starts.
        house.SetActive(false);
        house.Add<MeshRenderer>();
        house.Add<MaterialRandomizer>()->materials = paints;
        house.SetActive(true);
        const auto& given = house.Find<MeshRenderer>()->materials;
        ASSERT_EQ(given.size(), 1u);
        // Assets are told apart by address, so the set grows only when a different paint comes up.
        picked.insert(given[0].Get());
    }
    EXPECT_EQ(picked.size(), 3u) << "every one of them comes up";

    SceneObject& truck = Make("Truck");
    truck.SetActive(false);
    MeshRenderer* body = truck.Add<MeshRenderer>();
    // Two different materials in a known order, so that the copies are checked for order and
    // number as well as content.
    body->materials = {paints[2], paints[0]};
    MeshRenderer* door = Make("Door", &truck).Add<MeshRenderer>();
    MeshRenderer* bonnet = Make("Bonnet", &truck).Add<MeshRenderer>();
    auto* setter = truck.Add<MaterialSetter>();
    // The truck's own renderer becomes the main one and those of its children the targets. The
    // main one is not among its own targets, which makes two out of three renderers.
    setter->CollectRenderers();
    EXPECT_EQ(setter->mainRenderer.Get(), body);
    ASSERT_EQ(setter->targetRenderers.size(), 2u);
    // The setter copies once the truck is active. Collecting the renderers beforehand tells it
    // where to.
    truck.SetActive(true);
    EXPECT_EQ(door->materials, body->materials);
    EXPECT_EQ(bonnet->materials, body->materials);
}

}  // namespace
