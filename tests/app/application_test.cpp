// The game as it starts: its window (here off screen), the boot scene, and what the first frames show.
#include <gtest/gtest.h>

#include "app/setup/application.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "publisher/sdk.h"
#include "support/temporary_folder.h"

namespace {

std::unique_ptr<Application> StartOffscreen(const TemporaryFolder& data) {
    ApplicationOptions options;
    options.presentation = Presentation::Offscreen;
    options.dataFolder = data.Path();
    std::string error;
    std::unique_ptr<Application> game = Application::Start(options, error);
    // A non-fatal check, because gtest's fatal ones return without a value and cannot be used in a
    // function that returns one. The tests check the pointer themselves.
    EXPECT_EQ(error, "");
    return game;
}

TEST(ApplicationTest, TheFirstFramesShowTheLoadingScreen) {
    // Declared before the game, so it is destroyed after it and the data folder outlives the game.
    TemporaryFolder data;
    std::unique_ptr<Application> game = StartOffscreen(data);
    ASSERT_NE(game, nullptr);
    for (int frame = 0; frame < 4; ++frame) game->Frame(1.0 / 60);
    const Image picture = game->GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    // Fatal, since an empty picture would make the pixel lookup below read out of bounds.
    ASSERT_GT(picture.width, 0);
    SavePng(picture, data / "boot.png");
    // Four bytes per pixel, at the centre of the row a third of the way through the picture. At
    // 1280 by 720 that is (240 * 1280 + 640) * 4 = byte 1231360.
    const uint8_t* middle = &picture.pixels[(picture.height / 3 * picture.width + picture.width / 2) * 4];
    EXPECT_GT(middle[2], 150) << "the loading screen's sky blue, not an empty frame";
    EXPECT_LT(middle[0], 150);
}

TEST(ApplicationTest, ARewardedAdvertCoversTheScreenAndATapOnItsCloseButtonEndsIt) {
    TemporaryFolder data;
    std::unique_ptr<Application> game = StartOffscreen(data);
    ASSERT_NE(game, nullptr);
    for (int frame = 0; frame < 30; ++frame) game->Frame(1.0 / 60);

    std::vector<bool> answers;
    Publisher::Sdk::Current().ShowRewarded("ad_rewarded_garage_button",
                                           Delegate<bool>(nullptr, [&](bool watched) { answers.push_back(watched); }));
    for (int frame = 0; frame < 30; ++frame) game->Frame(1.0 / 60);
    const Image picture = game->GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    SavePng(picture, data / "advert.png");

    // The close button sits at the foot of the card, in the middle.
    const Vec2 close{picture.width * 0.5f, picture.height * 0.685f};
    // Press and release arrive in different frames, so the game sees the finger down before it
    // lifts.
    game->Feed({PlatformEvent::Type::TouchDown, MouseTouchId, close});
    game->Frame(1.0 / 60);
    game->Feed({PlatformEvent::Type::TouchUp, MouseTouchId, close});
    for (int frame = 0; frame < 3; ++frame) game->Frame(1.0 / 60);
    // Comparing the whole list also proves that the callback ran exactly once. The tap comes about
    // half a second after the advert was asked for.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "closed before its countdown ran out, so nothing is earned";
}

}  // namespace
