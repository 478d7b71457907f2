// The pacer as the game loop drives it: the rate handed over before every frame.
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(FramePacer, EveryFrameAfterTheFirstReportsTheTimeSinceThePreviousOneWhateverRateItIsHanded) {
    FramePacer pacer(1000);
    pacer.SetTargetRate(1000);
    EXPECT_EQ(pacer.WaitForNextFrame(), 0) << "the first frame has no previous one";
    for (float rate : {1000.0f, 1000.0f, 500.0f, 0.0f, 0.0f}) {
        pacer.SetTargetRate(rate);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_GE(pacer.WaitForNextFrame(), 0.001f) << rate;
        EXPECT_EQ(pacer.TargetRate(), rate);
    }
}

}  // namespace
