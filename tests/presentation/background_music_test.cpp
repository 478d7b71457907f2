// The background music: fades between types, the renewal of gameplay music halfway through its fade-out, a switch
// that cancels a pending renewal, and the duck.
#include "engine/audio/audio_source.h"
#include "presentation/audio/background_music_controller.h"
#include "presentation/audio_fixture.h"

namespace {

using Game::Audio::BackgroundMusicController;
using Music = BackgroundMusicController::MusicType;

// Holds the sources of both tracks directly, so tests can read the volume, clip and time that the
// controller sets on them.
class MusicTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The audio manager has to be there before the controller wakes, since the tracks are
        // handles to its sounds.
        Manager();
        SceneObject& object = GetWorld().CreateObject("Music");
        object.SetActive(false);
        music = object.Add<BackgroundMusicController>();
        BackgroundMusicController::MusicInfo play;
        play.type = Music::Gameplay;
        play.audioName = "tune";
        play.startDuration = 1;
        play.stopDuration = 2;
        BackgroundMusicController::MusicInfo menu;
        menu.type = Music::Main;
        menu.audioName = "long";
        menu.startDuration = 0.5f;
        menu.stopDuration = 1;
        music->musicInfos = {play, menu};
        // The range runs from the ducked volume, 0.2, to the full one, 0.8. Fades between types
        // run from or to 0 instead.
        music->volumeInfo.volume = {0.2f, 0.8f};
        object.SetActive(true);
        Step();
        // The tracks are read by position, in the order of musicInfos. A failed assertion here
        // also keeps the test body from running with null sources.
        ASSERT_EQ(music->Tracks().size(), 2U);
        gameplay = music->Tracks()[0].second->Source();
        main = music->Tracks()[1].second->Source();
    }

    BackgroundMusicController* music = nullptr;
    AudioSource* gameplay = nullptr;
    AudioSource* main = nullptr;
};

// After about 5 s of game time a 4 s clip starts about 1 s in. Halfway through the 1 s fade-in the
// volume is around 0.4, the middle of the range checked.
TEST_F(MusicTest, TheFirstSwitchFadesInFromSilenceWhereTheGameTimeFallsInTheClip) {
    EXPECT_EQ(gameplay->volume, 0);
    EXPECT_TRUE(gameplay->loop);
    EXPECT_EQ(gameplay->group, "Music");
    StepSeconds(5);
    const double now = GetWorld().Time().time;
    music->SwitchMusic(Music::Gameplay, false);
    EXPECT_TRUE(gameplay->IsPlaying());
    EXPECT_NEAR(gameplay->Time(), std::fmod(now, 4.0), 1e-3);
    EXPECT_FALSE(main->IsPlaying());
    StepSeconds(0.5);
    EXPECT_GT(gameplay->volume, 0.2f);
    EXPECT_LT(gameplay->volume, 0.6f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(gameplay->volume, 0.8f);
}

TEST_F(MusicTest, AskingForGameplayAgainRenewsItHalfwayThroughTheFadeOut) {
    music->SwitchMusic(Music::Gameplay, false);
    StepSeconds(1.5);
    music->SwitchMusic(Music::Gameplay, false);
    StepSeconds(0.5);
    EXPECT_TRUE(gameplay->IsPlaying());
    EXPECT_NEAR(gameplay->volume, 0.6f, 0.05f) << "a quarter into the 2 s fade-out";
    // At 1 s the rest of the fade is cut short, a variant is put on, and it starts on the next frame.
    const double halfway = GetWorld().Time().time + 0.5;
    while (gameplay->IsPlaying() && GetWorld().Time().time < halfway + 0.1) Step();
    EXPECT_NEAR(GetWorld().Time().time, halfway, 1.5 / 60);
    // A plain fade would still be at 0.4 halfway through, so 0 shows that the rest of it was cut
    // short.
    EXPECT_EQ(gameplay->volume, 0);
    EXPECT_TRUE(gameplay->clip.Get() == Clip("long") || gameplay->clip.Get() == Clip("long2"));
    Step(2);
    EXPECT_TRUE(gameplay->IsPlaying());
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(gameplay->volume, 0.8f);
}

// The renewal would be due 1 s after the second call, at 2.5 s, but the menu music is asked for at
// 2 s. The 3 s that follow reach well past that moment.
TEST_F(MusicTest, ASwitchCancelsAPendingRenewalSoGameplayNeverStartsOverTheMenu) {
    music->SwitchMusic(Music::Gameplay, false);
    StepSeconds(1.5);
    music->SwitchMusic(Music::Gameplay, false);
    StepSeconds(0.5);
    music->SwitchMusic(Music::Main, false);
    StepSeconds(3);
    EXPECT_FALSE(gameplay->IsPlaying());
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_FLOAT_EQ(main->volume, 0.8f);
}

// After 0.5 s the gameplay music is a quarter through its 2 s fade-out, at 0.6, while the menu
// music has finished its 0.5 s fade-in. The repeated call for the menu music must disturb neither,
// unlike one for gameplay, which renews.
TEST_F(MusicTest, SwitchingTypesFadesBothAtOnceAndTheSameTypeAgainDoesNothing) {
    music->SwitchMusic(Music::Gameplay, true);
    EXPECT_EQ(gameplay->volume, 0.8f) << "at once";
    music->SwitchMusic(Music::Main, false);
    StepSeconds(0.5);
    EXPECT_NEAR(gameplay->volume, 0.6f, 0.05f);
    EXPECT_NEAR(main->volume, 0.8f, 0.02f);
    music->SwitchMusic(Music::Main, false);
    StepSeconds(1.6);
    EXPECT_FALSE(gameplay->IsPlaying()) << "stopped when its fade-out ended";
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_EQ(music->CurrentMusicType(), Music::Main);
}

// With nothing playing, the duck must not lift silent tracks from 0 to its own 0.2. Once the menu
// music plays, it goes down to 0.2 and back to 0.8 while the gameplay track stays at 0.
TEST_F(MusicTest, TheDuckFadesOnlyWhatPlays) {
    music->SetMinVolume();
    StepSeconds(1);
    EXPECT_EQ(gameplay->volume, 0);
    EXPECT_FALSE(gameplay->IsPlaying());

    music->SwitchMusic(Music::Main, true);
    music->SetMinVolume();
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(main->volume, 0.2f);
    EXPECT_EQ(gameplay->volume, 0);
    music->SetMaxVolume();
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(main->volume, 0.8f);
}

}  // namespace
