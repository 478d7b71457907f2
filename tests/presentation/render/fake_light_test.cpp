// Fake lights: renderers follow a light's switch, colour and strength through their blocks; the controller's copies
// keep sharing; its stages play and report.
#include "presentation/render/fake_light.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/asset_library.h"
#include "support/game_test.h"

using namespace Game;
using FinalAction = FakeLightRenderersController::FinalAction;

namespace {

// One unlit light is shared by the helpers and tests; each test decides when to light it and what
// follows it.
class FakeLightTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteContent("materials/wall", "return Material { color = 'E6D5BC' }");
        WriteContent("materials/roof", "return Material { color = '5F7FC0' }");
        WriteContent("models/block", "return Model { shapes = { Box { size = { 1, 1, 1 } } } }");
        light = GetWorld().CreateObject("Lamp").Add<FakeLight>();
    }

    // Renderers given the same material path share one Material, which the collection test relies
    // on. A null parent makes a root object.
    MeshRenderer& Renderer(const char* name, const char* material, SceneObject* parent) {
        MeshRenderer* renderer = GetWorld().CreateObject(name, parent).Add<MeshRenderer>();
        renderer->model = GetWorld().Assets().Load<Model>("models/block");
        renderer->materials = {GetWorld().Assets().Load<MaterialAsset>(material)};
        return *renderer;
    }

    // The tests dereference the result directly, so ask only for properties a handler has already
    // written.
    static const MaterialValue* Block(const MeshRenderer& renderer, const char* name) {
        return renderer.Properties().Find(name);
    }

    FakeLight* light = nullptr;
};

TEST_F(FakeLightTest, AHandlerBoundToALitLightSwitchesTheKeywordOnAndFollowsUntilItGoesOff) {
    // The light is set and lit before the handler is bound. No change follows, so Initialize
    // itself has to take over the current state.
    light->SetSettings({Color::FromHex(0xFFC72E), 0.6f});
    light->TurnOn();
    MeshRenderer& wall = Renderer("Wall", "materials/wall", nullptr);
    auto* handler = wall.Host().Add<FakeLightRendererHandler>();
    handler->Initialize(light);
    // The keyword lives on the material, while colour and strength are written to the renderer's
    // own block, so renderers can share a material.
    EXPECT_TRUE(wall.SharedMaterials()[0]->IsKeywordEnabled(FakeLightRendererHandler::FakeLightKeyword));
    EXPECT_EQ(std::get<Color>(*Block(wall, "_FadeColor")), Color::FromHex(0xFFC72E));
    EXPECT_EQ(std::get<float>(*Block(wall, "_FadeColorFactor")), 0.6f);

    light->SetIntensity(0.9f);
    EXPECT_EQ(std::get<float>(*Block(wall, "_FadeColorFactor")), 0.9f);
    light->TurnOff();
    EXPECT_FALSE(wall.SharedMaterials()[0]->IsKeywordEnabled(FakeLightRendererHandler::FakeLightKeyword));
    // Changed while the light is off: the block must stay at 0.9, and the 0.2 is delivered only by
    // the next TurnOn.
    light->SetIntensity(0.2f);
    EXPECT_EQ(std::get<float>(*Block(wall, "_FadeColorFactor")), 0.9f) << "an unlit light is not followed";
    light->TurnOn();
    EXPECT_EQ(std::get<float>(*Block(wall, "_FadeColorFactor")), 0.2f) << "and catches up when lit again";
}

TEST_F(FakeLightTest, TheCollectionCopiesEachSharedMaterialOnceAndTheResetGivesTheOriginalsBack) {
    SceneObject& street = GetWorld().CreateObject("Street");
    MeshRenderer& left = Renderer("Left", "materials/wall", &street);
    MeshRenderer& right = Renderer("Right", "materials/wall", &street);
    MeshRenderer& roof = Renderer("Roof", "materials/roof", &street);
    // The originals are held from before the collection, so that later checks can compare identity
    // and not just equal content.
    const std::shared_ptr<Material> wall = left.SharedMaterials()[0], tiles = roof.SharedMaterials()[0];
    auto* controller = GetWorld().CreateObject("Lights").Add<FakeLightRenderersController>();
    controller->objectsRoot = {&street, {}};
    controller->fakeLight = light;
    controller->CollectAllRenderers();

    // Three renderers use two materials, so there are two copies: one for both walls and one for
    // the roof.
    EXPECT_EQ(controller->CopyCount(), 2u);
    EXPECT_EQ(left.SharedMaterials()[0], right.SharedMaterials()[0]) << "one common copy";
    EXPECT_NE(left.SharedMaterials()[0], wall);
    EXPECT_NE(roof.SharedMaterials()[0], tiles);
    // Collecting also puts a handler on each renderer found under the root and binds it to the
    // controller's light.
    ASSERT_TRUE(roof.Host().Find<FakeLightRendererHandler>());
    EXPECT_EQ(roof.Host().Find<FakeLightRendererHandler>()->fakeLight.Get(), light);

    light->TurnOn();
    EXPECT_TRUE(left.SharedMaterials()[0]->IsKeywordEnabled(FakeLightRendererHandler::FakeLightKeyword));
    // The keyword is switched on in the copy alone, so anything outside the collection that uses
    // the original material does not change.
    EXPECT_FALSE(wall->IsKeywordEnabled(FakeLightRendererHandler::FakeLightKeyword)) << "the original is untouched";

    // Collecting again must not make copies of the copies, or the reset could no longer lead back
    // to the originals.
    controller->CollectAllRenderers();
    EXPECT_EQ(controller->CopyCount(), 2u) << "a second collection does nothing";
    controller->ResetAllRenderers();
    EXPECT_EQ(left.SharedMaterials()[0], wall);
    EXPECT_EQ(roof.SharedMaterials()[0], tiles);
    EXPECT_EQ(controller->CopyCount(), 0u);
}

TEST_F(FakeLightTest, StagesSetUpPlayTowardsTheirSettingsAndReportWhetherTheLightGoes) {
    auto* controller = GetWorld().CreateObject("Lights").Add<FakeLightRenderersController>();
    controller->fakeLight = light;
    const FakeLightSettings dusk{Color::FromHex(0xFF8A24), 0.5f}, night{Color::FromHex(0xFFF4C4), 1};
    // The first stage lasts 1 second towards dusk and is not final; the second lasts 0.5 seconds
    // towards night and is final. The last braces are the settings a final stage fades to, here
    // with an intensity of 0.
    controller->lightStages = {{1, Curve::Linear(), dusk, false, {}}, {0.5f, Curve::Linear(), night, true, {}}};

    // Setting up a stage takes effect at once, with no step in between.
    controller->SetupLight(0);
    EXPECT_EQ(light->CreateSettings(), dusk);
    bool arrived = false;
    controller->PlayToStart(1, [&] { arrived = true; });
    // Half of the 0.5 seconds on a linear curve from 0.5 to 1 gives about 0.75; the wide bounds
    // leave room for frame rounding.
    StepSeconds(0.25);
    EXPECT_GT(light->Intensity().Get(), 0.55f);
    EXPECT_LT(light->Intensity().Get(), 0.95f);
    StepSeconds(0.5);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(light->CreateSettings(), night);

    std::vector<FinalAction> reported;
    // Stage 0 is not final, so the callback runs inside the call itself, with None, and the light
    // stays at night.
    controller->PlayRemoveLightAnimation(0, [&](FinalAction action) { reported.push_back(action); });
    EXPECT_EQ(reported, std::vector{FinalAction::None}) << "a stage that is not final reports at once";
    EXPECT_EQ(light->CreateSettings(), night) << "without animating";
    // The final stage reports Remove only after its 0.5 seconds, so the list grows during the
    // following step and not in the call.
    controller->PlayRemoveLightAnimation(1, [&](FinalAction action) { reported.push_back(action); });
    StepSeconds(0.6);
    EXPECT_EQ(reported, (std::vector{FinalAction::None, FinalAction::Remove}));
    EXPECT_EQ(light->Intensity().Get(), 0) << "at the final settings";

    // The flag is still true from before and this callback would clear it, so a true value at the
    // end proves it was never called. With two stages, both 5 and -1 are out of range.
    controller->PlayToStart(5, [&] { arrived = false; });
    controller->SetupLight(-1);
    StepSeconds(1);
    EXPECT_TRUE(arrived) << "a stage out of the list does nothing and calls nobody";
}

TEST_F(FakeLightTest, SettingsLerpClampedChannelByChannel) {
    // The factor is held between 0 and 1, so 1.5 gives exactly b and -1 exactly a. Halfway, green
    // goes from 0.2 to 0.4, alpha from 1 to 0.75 and intensity from 0 to 1.
    const FakeLightSettings a{{0, 0.2f, 0.4f, 1}, 0}, b{{1, 0.6f, 0.4f, 0.5f}, 2};
    EXPECT_EQ(FakeLightSettings::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(FakeLightSettings::Lerp(a, b, -1), a);
    const FakeLightSettings half = FakeLightSettings::Lerp(a, b, 0.5f);
    EXPECT_FLOAT_EQ(half.color.g, 0.4f);
    EXPECT_FLOAT_EQ(half.color.a, 0.75f);
    EXPECT_FLOAT_EQ(half.intensity, 1);
}

}  // namespace
