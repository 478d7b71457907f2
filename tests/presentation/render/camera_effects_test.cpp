// Effects on cameras and labels: the blur's pooled pictures, a fog-free camera, the script's fallback font.
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/components/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/ui/text.h"
#include "presentation/render/camera_blur_effect.h"
#include "presentation/render/no_fog.h"
#include "presentation/widgets/fallback_font_setter.h"
#include "publisher/sdk.h"
#include "support/game_test.h"

using namespace Game;

namespace {

class CameraEffectsTest : public GameTest {};

TEST_F(CameraEffectsTest, ABlurredCameraDrawsIntoPooledPicturesAndGivesThemBackEveryFrame) {
    // The window's 60 by 80 is the base for the picture size checked below.
    std::unique_ptr<Window> window = OpenOffscreen({60, 80});
    ASSERT_TRUE(window);
    RenderSystem& render = GetWorld().System<RenderSystem>();
    render.SetDrawing(true);
    render.SetScreen(window->DrawableSize(), window->GameViewport());
    SceneObject& eye = GetWorld().CreateObject("Eye");
    // The resolution factor is set before activation, so the effect has it from its first frame.
    eye.SetActive(false);
    eye.Add<Camera>()->clear = CameraClear::Color;
    auto* blur = eye.Add<CameraBlurEffect>();
    blur->resolutionFactor = 0.5f;
    eye.SetActive(true);
    ASSERT_TRUE(blur->GetMaterial());
    // The blur is handed to the shader in thousandths: SetBlur(8) further down gives 0.008, so the
    // 0.004 found here matches a setting of 4.
    EXPECT_EQ(std::get<float>(*blur->GetMaterial()->Properties().Find("_Blur")), 0.004f);
    const FloatList& weights = std::get<FloatList>(*blur->GetMaterial()->Properties().Find("_Weights"));
    EXPECT_EQ(weights, FloatList(CameraBlurEffect::Weights.begin(), CameraBlurEffect::Weights.end()));
    blur->SetBlur(8);
    EXPECT_EQ(std::get<float>(*blur->GetMaterial()->Properties().Find("_Blur")), 0.008f);

    Renderer& renderer = render.GetRenderer();
    int drawnInto = 0;
    Vec2Int drawnSize{0};
    // These handlers are added after the effect has been activated. The one before rendering reads
    // the target from the view, so it measures the picture the camera is about to draw into and
    // not the window.
    eye.Find<Camera>()->AfterRender.Add(blur, [&](Renderer&) { ++drawnInto; });
    eye.Find<Camera>()->BeforeRender.Add(blur,
                                         [&](Renderer& r, CameraView& view) { drawnSize = r.TargetSize(view.target); });
    Step(3);
    EXPECT_EQ(drawnInto, 3);
    // 60 and 80 times the factor of 0.5 give 30 by 40.
    EXPECT_EQ(drawnSize, Vec2Int(30, 40)) << "half the screen's size, truncated";
    // Three frames with two pictures each would come to six if they were not returned; a count of
    // two shows that the same ones are reused.
    EXPECT_EQ(renderer.TemporaryTargetCount(), 2) << "the picture and the one blurred across, lent again each frame";
    EXPECT_FALSE(blur->MainTexture()) << "given back once passed on";
    blur->SetEnabled(false);
    // The renderer keeps unused pictures for TemporaryKeepFrames frames, so one frame more is
    // needed before the pool is empty.
    Step(Renderer::TemporaryKeepFrames + 1);
    EXPECT_EQ(renderer.TemporaryTargetCount(), 0) << "switched off, it holds none";
}

TEST_F(CameraEffectsTest, AFogFreeCameraDrawsWithoutFogAndLeavesTheWorldsFogAsItWas) {
    RenderSettings& world = GetWorld().System<RenderSystem>().DefaultSettings();
    world.fog = true;
    Camera* camera = GetWorld().CreateObject("Interface").Add<Camera>();
    auto* noFog = camera->Host().Add<NoFog>();
    Step();
    EXPECT_TRUE(noFog->FogInScene());
    // The view carries its own copy of the settings. Raising the event by hand runs the effect on
    // that copy without drawing, which is why the world's fog can be checked separately
    // afterwards.
    CameraView view = camera->View();
    EXPECT_TRUE(view.settings.fog);
    camera->BeforeRender.Raise(GetWorld().System<RenderSystem>().GetRenderer(), view);
    EXPECT_FALSE(view.settings.fog);
    EXPECT_TRUE(world.fog);
    noFog->SetEnabled(false);
    // A new view is needed, because the fog of the earlier one has already been cleared and would
    // hide whether the disabled effect still acts.
    view = camera->View();
    camera->BeforeRender.Raise(GetWorld().System<RenderSystem>().GetRenderer(), view);
    EXPECT_TRUE(view.settings.fog);
}

TEST_F(CameraEffectsTest, ALabelTakesTheFallbackFontOfItsLanguagesScriptAndOnlyThen) {
    struct Case {
        const char* language;
        std::string_view flag;
    };
    // A script suffix does not change the choice, so "zh-Hant" gives the same flag as "zh";
    // languages that need no fallback give an empty flag.
    for (const Case& c : {Case{"ja", FallbackFontSetter::Japanese}, Case{"zh", FallbackFontSetter::Chinese},
                          Case{"zh-Hant", FallbackFontSetter::Chinese}, Case{"ko", FallbackFontSetter::Korean},
                          Case{"en", {}}, Case{"de", {}}})
        EXPECT_EQ(FallbackFontSetter::FlagOf(c.language), c.flag) << c.language;

    // The language is set before the label is activated, and each call makes a new label, so the
    // font returned is the one chosen for that language on waking.
    const auto labelIn = [&](const char* language) {
        Publisher::Sdk::Current().SetLanguage(language);
        SceneObject& label = GetWorld().CreateObject("Label");
        label.SetActive(false);
        label.Add<Text>();
        label.Add<FallbackFontSetter>();
        label.SetActive(true);
        return label.Find<Text>()->font;
    };
    WriteContent("texts/en", "return { Play = 'Play' }");
    WriteContent("texts/ja", "return { Play = 'プレイ' }");
    // No font is set on the label, so with English's empty flag the text's own default remains.
    EXPECT_EQ(labelIn("en"), "Quicksand-Bold");
    EXPECT_EQ(labelIn("ja"), "Mplus1-Bold-JP");
}

}  // namespace
