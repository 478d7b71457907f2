// Outlines in the kit: switching in and out, the materials on and off the renderers, each model prepared once a
// level, and the faults mended on the way (a switch that takes no time, an empty renderer entry, a material copy).
#include "foundation/kit/render/outline.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "foundation/kit/render/custom_outline.h"
#include "foundation/kit/render/easy_outline.h"
#include "foundation/kit/render/outline_manager.h"
#include "foundation/kit/render/sub_mesh_controller.h"
#include "support/game_test.h"

namespace {

using OutlineSystem::CustomOutline;
using OutlineSystem::EasyOutline;
using OutlineSystem::ListedOutline;
using OutlineSystem::Mode;
using OutlineSystem::OutlineManager;

class OutlineTest : public GameTest {
protected:
    // Materials, settings and models are written before a test loads any of them. The switch
    // duration of 0.5 s is the base of the timings below. The truck's second box sits in sub mesh
    // 1, so it has two materials of its own before an outline adds its mask and fill.
    void SetUp() override {
        GameTest::SetUp();
        CopyContent("materials/outline_mask");
        CopyContent("materials/outline_fill");
        WriteContent("settings/outline_manager", "return OutlineManager { switchDuration = 0.5 }");
        WriteContent("models/crate", "return Model { shapes = { Box { size = {1, 1, 1}, bevel = 0 } } }");
        WriteContent("models/truck", R"(return Model { shapes = {
            Box { size = {2, 1, 1} }, Box { center = {0, 1, 0}, size = {1, 1, 1}, subMesh = 1 },
        } })");
    }

    // Each call makes a new object and renderer, but the model is loaded by path, so two calls
    // with the same path share one Model. The test of the shared preparation depends on that.
    MeshRenderer& Renderer(std::string_view model) {
        MeshRenderer& renderer = *GetWorld().CreateObject(std::string(model)).Add<MeshRenderer>();
        renderer.model = GetWorld().Assets().Load<Model>(model);
        return renderer;
    }

    /// Made switched off, given its renderers, then switched on: its first enable sees them.
    template <class T>
    T& OutlineOf(std::vector<MeshRenderer*> renderers, float width = 6) {
        SceneObject& object = GetWorld().CreateObject("Outlined");
        object.SetActive(false);
        T& outline = *object.Add<T>();
        for (MeshRenderer* renderer : renderers) outline.renderers.emplace_back(renderer);
        // Set before the object goes on as well, since an EasyOutline decides by its width whether
        // to show when it is enabled.
        outline.width = width;
        object.SetActive(true);
        return outline;
    }

    // True only with both of this outline's materials on the renderer. A false result can
    // therefore still mean that one was left behind, which is why some tests ask for mask and fill
    // separately.
    static bool Wears(const MeshRenderer& renderer, const ListedOutline& outline) {
        return renderer.HasMaterial(*outline.MaskMaterial()) && renderer.HasMaterial(*outline.FillMaterial());
    }

    OutlineManager& Manager() { return OutlineManager::Instance(); }
};

TEST_F(OutlineTest, ASwitchGrowsTheWidthInAndTurnsBackFromWhereItStands) {
    MeshRenderer& crate = Renderer("models/crate");
    CustomOutline& outline = OutlineOf<CustomOutline>({&crate});
    Step();
    EXPECT_FALSE(Wears(crate, outline)) << "a new outline shows only once switched on";

    outline.Switch(true);
    EXPECT_TRUE(Wears(crate, outline)) << "the first step runs at once";
    // Width 6 over 0.5 s is 12 a second, so 0.2 s gives about 2.4. At 60 frames a second one frame
    // adds 0.2, and the tolerance of 0.25 allows for the extra step taken at the switch.
    StepSeconds(0.2);
    const float reached = outline.Width();
    EXPECT_NEAR(reached, 0.4f * 6, 0.25f) << "linear over 0.5 s";

    outline.Switch(false);
    EXPECT_LT(outline.Width(), reached);
    // Shrinking runs at the same 12 a second: 0.18 s takes off about 2.2 of the roughly 2.4
    // reached, so a little is left. The next 0.05 s brings the total to about 2.8, more than was
    // there, and the width stops at exactly 0.
    StepSeconds(0.18);
    EXPECT_GT(outline.Width(), 0) << "back down over about the same 0.2 s";
    EXPECT_TRUE(Wears(crate, outline));
    StepSeconds(0.05);
    EXPECT_EQ(outline.Width(), 0);
    EXPECT_FALSE(Wears(crate, outline)) << "at 0 the materials come off";

    // Written into the fill a frame after a change; the same colour again is no change.
    outline.Switch(true);
    // Longer than the 0.5 s of a full switch, so the width stands at exactly 6 when the fill is
    // read.
    StepSeconds(0.6);
    const Material& fill = *outline.FillMaterial();
    EXPECT_EQ(std::get<float>(*fill.Properties().Find(OutlineManager::WidthProperty)), 6);
    outline.SetColor(Manager().CargoItemActiveColor());
    Step();
    EXPECT_EQ(std::get<Color>(*fill.Properties().Find(OutlineManager::ColorProperty)), Color(0, 1, 0, 1));
    // Black goes straight into the material, behind the outline's back. Setting the same green
    // again must not write the fill, so the black is still there a frame later; a needless write
    // would replace it with green.
    outline.FillMaterial()->Properties().SetColor(OutlineManager::ColorProperty, Colors::Black);
    outline.SetColor(Color(0, 1, 0, 1));
    Step();
    EXPECT_EQ(std::get<Color>(*fill.Properties().Find(OutlineManager::ColorProperty)), Colors::Black);
}

TEST_F(OutlineTest, ASwitchThatTakesNoTimeIsAtItsEndAtOnce) {
    // Replaces the fixture's settings before anything in this test asks for them. With a duration
    // of 0, a step worked out by dividing by the duration would not be a usable number, and the
    // exact comparison with 6 would fail on one that is not a number.
    WriteContent("settings/outline_manager", "return OutlineManager { switchDuration = 0 }");
    MeshRenderer& crate = Renderer("models/crate");
    CustomOutline& outline = OutlineOf<CustomOutline>({&crate});
    outline.Switch(true);
    EXPECT_EQ(outline.Width(), 6) << "a number, and the whole width";
    EXPECT_TRUE(Wears(crate, outline));
    Step();
    outline.Switch(false);
    EXPECT_EQ(outline.Width(), 0);
    EXPECT_FALSE(Wears(crate, outline));
}

TEST_F(OutlineTest, EasyOutlinesShowWhileEnabledAtAWidthAboveZero) {
    MeshRenderer& crate = Renderer("models/crate");
    EasyOutline& outline = OutlineOf<EasyOutline>({&crate});
    EXPECT_TRUE(Wears(crate, outline));
    outline.SetEnabled(false);
    EXPECT_FALSE(Wears(crate, outline));
    outline.SetEnabled(true);
    EXPECT_TRUE(Wears(crate, outline));

    MeshRenderer& other = Renderer("models/crate");
    // No switch is involved for this kind of outline: being enabled is enough, but at width 0 the
    // materials stay off even after a frame has passed.
    EasyOutline& none = OutlineOf<EasyOutline>({&other}, 0);
    Step();
    EXPECT_FALSE(Wears(other, none));
}

TEST_F(OutlineTest, AnEmptyRendererEntryIsPassedOver) {
    MeshRenderer& gone = Renderer("models/crate");
    MeshRenderer& kept = Renderer("models/truck");
    SceneObject& object = GetWorld().CreateObject("Outlined");
    object.SetActive(false);
    CustomOutline& custom = *object.Add<CustomOutline>();
    EasyOutline& easy = *object.Add<EasyOutline>();
    for (ListedOutline* outline : std::initializer_list<ListedOutline*>{&custom, &easy})
        outline->renderers = {Ref<MeshRenderer>(&gone), Ref<MeshRenderer>(&kept)};
    // The destroyed renderer stands first in both lists, so an outline that stopped at the empty
    // entry would not reach the truck behind it. It is destroyed before the object goes on, so the
    // first enable already meets the gap.
    GetWorld().Destroy(&gone.Host());
    Step();
    object.SetActive(true);
    custom.Switch(true);
    Step();
    EXPECT_TRUE(Wears(kept, custom));
    EXPECT_TRUE(Wears(kept, easy));
    // Taking the materials off walks the same lists, with the empty entry still in them.
    object.SetActive(false);
    EXPECT_FALSE(kept.HasMaterial(*custom.MaskMaterial()));
    EXPECT_FALSE(kept.HasMaterial(*easy.FillMaterial()));
}

TEST_F(OutlineTest, CopyingARenderersMaterialsLeavesTheOutlinesSoTheyStillComeOff) {
    // As a vehicle gives its renderers copies drawn in a later queue: every material but an outline's.
    MeshRenderer& truck = Renderer("models/truck");
    CustomOutline& outline = OutlineOf<CustomOutline>({&truck});
    outline.Switch(true);
    Step();
    ASSERT_TRUE(Wears(truck, outline));
    std::vector<std::shared_ptr<Material>> copies;
    // Items 0 and 1 are the truck's own two sub meshes; 2 and 3 are the mask and fill that the
    // outline added after them.
    for (int item = 0; item < 4; ++item) {
        // The choice between a new Material and an existing one yields a temporary, so for items 2
        // and 3 the check below sees a copy. IsOutlineMaterial therefore has to recognise an
        // outline's material by something other than its address.
        const Material& drawn = item < 2 ? Material() : *(item == 2 ? outline.MaskMaterial() : outline.FillMaterial());
        // Skipping leaves the outline's own materials in their slots. Had they been replaced with
        // clones, the outline could not find them when switching off, and they would stay on the
        // truck.
        if (OutlineManager::IsOutlineMaterial(drawn)) continue;
        copies.push_back(drawn.Clone());
        truck.SetSharedMaterial(item, copies.back());
    }
    EXPECT_EQ(copies.size(), 2u) << "the body's two, not the outline's";
    outline.Switch(false);
    StepSeconds(0.6);
    EXPECT_FALSE(truck.HasMaterial(*outline.MaskMaterial()));
    EXPECT_FALSE(truck.HasMaterial(*outline.FillMaterial()));
    for (const auto& copy : copies) EXPECT_TRUE(truck.HasMaterial(*copy)) << "the copies stay";
}

TEST_F(OutlineTest, AModelSharedByTwoOutlinesIsPreparedOnceALevel) {
    MeshRenderer& first = Renderer("models/truck");
    MeshRenderer& second = Renderer("models/truck");
    Model& truck = *first.model;
    OutlineOf<CustomOutline>({&first});
    EXPECT_TRUE(Manager().IsProcessed(truck));
    EXPECT_TRUE(truck.HasWholeSubMesh());
    EXPECT_EQ(truck.OutlineNormals().size(), truck.Mesh().VertexCount());
    // Taken after the first preparation, so a second one that changed the model would show as a
    // different number.
    const uint64_t prepared = truck.Version();
    OutlineOf<EasyOutline>({&second});
    EXPECT_EQ(truck.Version(), prepared) << "the second prepares nothing";
    EXPECT_EQ(SubMeshController::ProcessedCount(), 1);

    // Both are released, as between two levels. Together they take the added sub mesh and the
    // normals off the model and forget that it was prepared, so the next outline has to do the
    // work again.
    SubMeshController::Release();
    Manager().Release();
    EXPECT_FALSE(truck.HasWholeSubMesh());
    EXPECT_TRUE(truck.OutlineNormals().empty());
    EXPECT_FALSE(Manager().IsProcessed(truck));

    OutlineOf<EasyOutline>({&Renderer("models/truck")});
    EXPECT_TRUE(truck.HasWholeSubMesh()) << "prepared again in the next level";
    EXPECT_FALSE(truck.OutlineNormals().empty());
}

TEST_F(OutlineTest, AnOutlineCoversEverythingBelowItWhileEnabled) {
    SceneObject& root = GetWorld().CreateObject("Crane");
    root.SetActive(false);
    MeshRenderer& body = *root.Add<MeshRenderer>();
    body.model = GetWorld().Assets().Load<Model>("models/truck");
    MeshRenderer& hook = *GetWorld().CreateObject("Hook", &root).Add<MeshRenderer>();
    hook.model = GetWorld().Assets().Load<Model>("models/crate");
    Outline& outline = *root.Add<Outline>();
    // The crate's normals as a designer stored them: written as they stand.
    const std::vector<Vec3> stored(hook.model->Mesh().VertexCount(), Axes::Up);
    // Keys and values go together by position: the first list of normals belongs to the first
    // model. The truck has no entry, so its normals are computed from its mesh instead.
    outline.bakeKeys = {hook.model};
    outline.bakeValues = {ListVector3{stored}};
    // Unlike an EasyOutline, this one puts its materials on even at width 0.
    outline.outlineWidth = 0;
    root.SetActive(true);
    for (MeshRenderer* renderer : {&body, &hook})
        EXPECT_TRUE(renderer->HasMaterial(*outline.MaskMaterial()) && renderer->HasMaterial(*outline.FillMaterial()))
            << "at any width";
    EXPECT_EQ(hook.model->OutlineNormals(), stored);
    EXPECT_EQ(body.model->OutlineNormals(), body.model->Mesh().SmoothNormals());

    // The new mode reaches the depth tests of the two materials by the next frame, so they are
    // read after a step.
    outline.SetMode(Mode::OutlineHidden);
    Step();
    EXPECT_EQ(outline.FillMaterial()->State().depthCompare, CompareFunction::Greater);
    EXPECT_EQ(outline.MaskMaterial()->State().depthCompare, CompareFunction::Always);
    // The hook is checked because it sits on a child: switching off has to clear everything below
    // the root too.
    outline.SetEnabled(false);
    EXPECT_FALSE(hook.HasMaterial(*outline.MaskMaterial()));
}

}  // namespace
