// The vehicle sounds: the engine's start, idle pitch and stop, the loops' restarts and fades, the reset between
// levels, and sounds that the audio manager has pushed out for others.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/asset_library.h"
#include "presentation/audio_fixture.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace {

using Game::Vehicle::VehicleSoundSettings;
using Sound = VehicleSoundSettings::SoundType;

// Every test clip has this content and lasts half a second, so a sound still playing after a
// longer wait must be looping.
constexpr const char* Tone = R"(
return AudioClip { length = 0.5, layers = { { tone = { frequency = 440, volume = 0.2 } } } }
)";

// Gives each test its own sound settings with a single entry, for the car, and short known times.
// Tests change further fields before they start a sound.
class VehicleSounds : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        audio = &Manager();
        // The clips must be written before Info loads them by the same names below.
        for (const char* name : {"start", "idle", "stop", "beep", "siren", "pump", "other"})
            WriteContent(std::string("sounds/") + name, Tone);
        settings = &GetWorld().Assets().Create<VehicleSoundSettings>("sounds");
        VehicleSoundSettings::SoundInfo car;
        car.type = Sound::Car;
        car.startEngine = Info("start");
        car.idleEngine = Info("idle", 0.8f);
        car.stopEngine = Info("stop");
        car.backward = Info("beep");
        car.idlePitchRange = {0.5f, 1};
        settings->soundInfos = {car};
        // Equal ends fix the rising share at 0.2 whatever the engine input, which makes the
        // expected pitches exact.
        settings->smoothingRange = {0.2f, 0.2f};
        settings->downSmoothing = 0.05f;
        settings->engineFadeDuration = 1;
        settings->stopDuration = 0.5f;
    }

    // Loads the named clip and pairs it with the volume its sound should fade up to.
    VehicleSoundSettings::AudioInfo Info(const char* name, float volume = 1) {
        return {GetWorld().Assets().Load<AudioClip>(std::string("sounds/") + name), volume};
    }
    VehicleSoundSettings* settings = nullptr;
    AudioManagerPro* audio = nullptr;
};

TEST_F(VehicleSounds, TheIdleFollowsTheEngineWithinItsRangeRisingFasterThanItFalls) {
    // Only the car has an entry, so the tractor is the case of a type without sounds.
    settings->PlayStartVehicleEngine(Sound::Tractor);
    Step(2);
    EXPECT_EQ(settings->CurrentIdleSource(), nullptr) << "no entry, no sound";
    EXPECT_EQ(settings->CurrentPitchRange().min, 0.5f);
    EXPECT_EQ(settings->CurrentPitchRange().max, 1);

    settings->PlayStartVehicleEngine(Sound::Car);
    Step(2);
    AudioSource* idle = settings->CurrentIdleSource();
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->IsPlaying());
    EXPECT_TRUE(idle->loop);
    EXPECT_FLOAT_EQ(idle->pitch, 0.5f);
    // Each call closes a fifth of the gap to the target 1: 0.5 + 0.5 * 0.2 = 0.6, then 0.6 + 0.4 *
    // 0.2 = 0.68.
    settings->UpdateVehicleEngine(1);
    EXPECT_FLOAT_EQ(idle->pitch, 0.6f);
    settings->UpdateVehicleEngine(1);
    EXPECT_FLOAT_EQ(idle->pitch, 0.68f);
    // Just past the engine's fade of one second.
    StepSeconds(1.1);
    EXPECT_NEAR(idle->volume, 0.8f, 1e-4f) << "faded in to the idle's volume";

    // Each call leaves 0.8 of the gap, so after 60 of them next to nothing of 0.32 remains.
    for (int frame = 0; frame < 60; ++frame) settings->UpdateVehicleEngine(1);
    EXPECT_NEAR(idle->pitch, 1, 1e-3f);
    settings->UpdateVehicleEngine(0);  // takes the rising share still: the pitch has not fallen yet
    // Read only after the first falling call, which brings the pitch from 1 to about 0.9. The next
    // one takes 0.05 of the remaining 0.4 and gives about 0.88.
    const float before = idle->pitch;
    settings->UpdateVehicleEngine(0);
    EXPECT_NEAR(idle->pitch, before + (0.5f - before) * 0.05f, 1e-5f) << "falling takes the down share";
    // An input above 1 aims beyond the range; unclamped, 3 would map to 2 and lift the pitch to
    // about 1.1.
    settings->UpdateVehicleEngine(3);
    EXPECT_LE(idle->pitch, 1) << "clamped into the range";

    settings->PlayStopVehicleEngine(Sound::Car);
    // The settings let go of the idle at once while its source still fades, so the test goes on
    // with the pointer it took earlier.
    EXPECT_EQ(settings->CurrentIdleSource(), nullptr);
    Step(2);
    EXPECT_TRUE(idle->IsPlaying()) << "the idle fades out under the stop clip";
    StepSeconds(0.6);
    EXPECT_FALSE(idle->IsPlaying());
}

TEST_F(VehicleSounds, StopSoundSilencesEverythingAndAPendingEngineStartNeverComes) {
    settings->startEngineDelay = 0.5f;
    settings->PlayStartVehicleEngine(Sound::Car);
    VehicleSoundSettings::AudioInfo siren = Info("siren");
    settings->StartSirenSound(&siren);
    VehicleSoundSettings::AudioInfo pump = Info("pump");
    settings->StartDumpTruckSound(&pump);
    // Taken before the stop, since both accessors return null afterwards and the sources could no
    // longer be asked.
    AudioSource* sirenSource = settings->SirenSource();
    AudioSource* pumpSource = settings->DumpTruckSource();
    ASSERT_TRUE(sirenSource && pumpSource);
    // One frame is far short of the delay of 0.5 s, so the engine's start is still pending when
    // the stop comes. The second that follows would be long enough for it to show.
    Step();
    settings->StopSound();
    StepSeconds(1);
    EXPECT_EQ(settings->CurrentIdleSource(), nullptr);
    EXPECT_FALSE(sirenSource->IsPlaying());
    EXPECT_FALSE(pumpSource->IsPlaying());
    EXPECT_EQ(settings->SirenSource(), nullptr);
    EXPECT_EQ(settings->DumpTruckSource(), nullptr);
}

TEST_F(VehicleSounds, ASirenStartedWhileItFadesOutFadesInAgainAndKeepsPlaying) {
    VehicleSoundSettings::AudioInfo siren = Info("siren", 0.7f);
    settings->StartSirenSound(&siren);
    StepSeconds(1);
    AudioSource* source = settings->SirenSource();
    ASSERT_NE(source, nullptr);
    EXPECT_NEAR(source->volume, 0.7f, 1e-4f);
    settings->StopSirenSound();
    // Restarts the siren partway through its fade-out; the full second after that gives a leftover
    // fade time to stop it wrongly.
    StepSeconds(0.2);
    settings->StartSirenSound(&siren);
    EXPECT_EQ(settings->SirenSource(), source) << "the same source again";
    StepSeconds(1);
    EXPECT_TRUE(source->IsPlaying()) << "the earlier fade-out did not stop it";
    EXPECT_NEAR(source->volume, 0.7f, 1e-4f);

    // An info without a clip and a null pointer are both ignored, and neither may stop the siren
    // that plays.
    VehicleSoundSettings::AudioInfo silent;
    settings->StartSirenSound(&silent);
    settings->StartSirenSound(nullptr);
    EXPECT_TRUE(source->IsPlaying()) << "nothing to play changes nothing";
}

TEST_F(VehicleSounds, ASoundPushedOutForOthersIsLeftAloneAndANewOneIsTaken) {
    VehicleSoundSettings::AudioInfo pump = Info("pump");
    settings->StartDumpTruckSound(&pump);
    ASSERT_NE(settings->DumpTruckSource(), nullptr);
    settings->StopDumpTruckSound();

    // Others fill the category, and the manager pushes out the oldest sound, the stopped pump's.
    std::vector<Game::Audio::AudioHandle> others;
    // With the pump's sound, the eighth makes nine, one more than the category holds. The handles
    // are kept so that each sound's source can be checked later.
    for (int i = 0; i < 8; ++i) others.push_back(audio->TryPlayAudio(AudioCategoryType::VehicleSound, Clip("other")));
    EXPECT_EQ(settings->DumpTruckSource(), nullptr) << "pushed out, it reads as absent";

    settings->StartDumpTruckSound(&pump);
    AudioSource* second = settings->DumpTruckSource();
    ASSERT_NE(second, nullptr);
    // The pump must have its own clip on its source, not one left from the others.
    EXPECT_EQ(second->clip.Get(), Clip("pump"));
    EXPECT_TRUE(second->loop);
    EXPECT_TRUE(second->IsPlaying());
    // The restart pushed out the oldest other in its turn; the rest keep their sources and clips.
    EXPECT_EQ(others.front()->Source(), nullptr);
    for (size_t i = 1; i < others.size(); ++i) {
        AudioSource* other = others[i]->Source();
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, second);
        EXPECT_EQ(other->clip.Get(), Clip("other"));
        EXPECT_TRUE(other->IsPlaying());
    }
}

TEST_F(VehicleSounds, TheBeeperWaitsItsDelayAndAStopBeforeThenKeepsItSilent) {
    settings->playBackwardDelay = 0.3f;
    settings->StartBackwardSound(Sound::Car);
    // The stop comes at 0.1 s, before the delay of 0.3 s ends; the next wait runs well past that
    // end.
    StepSeconds(0.1);
    settings->StopBackwardSound();
    StepSeconds(0.5);
    EXPECT_EQ(settings->BackwardSource(), nullptr);

    settings->StartBackwardSound(Sound::Car);
    StepSeconds(0.5);
    AudioSource* beeper = settings->BackwardSource();
    ASSERT_NE(beeper, nullptr);
    EXPECT_TRUE(beeper->IsPlaying());
    settings->StopBackwardSound();
    // No frame passes in between: unlike the idle, the beeper stops at once, without a fade.
    EXPECT_FALSE(beeper->IsPlaying());
    settings->StartBackwardSound(Sound::Car);
    StepSeconds(0.5);
    EXPECT_EQ(settings->BackwardSource(), beeper) << "the same clip plays again on its kept source";
    EXPECT_TRUE(beeper->IsPlaying());
}

TEST_F(VehicleSounds, AHornStartedTwiceRestartsAndFadesUpFromWhereItIsAndOutlivesAReset) {
    settings->volumeUpDuration = 0.5f;
    settings->volumeDownDuration = 0.5f;
    VehicleSoundSettings::AudioInfo horn = Info("other", 0.6f);
    settings->StartCartTrainSound(&horn);
    AudioSource* source = settings->HornSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->volume, 0);
    // Half of the fade time, so a linear fade would be near 0.3; the wide bounds do not demand a
    // certain curve.
    StepSeconds(0.25);
    const float halfway = source->volume;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.5f);
    settings->StartCartTrainSound(&horn);
    EXPECT_LT(source->Time(), 0.02f) << "restarted";
    // One frame lets the new fade write its first volume, which would drop to about zero if it
    // began from silence.
    Step();
    EXPECT_GE(source->volume, halfway) << "from where it was, not from silence";
    StepSeconds(0.6);
    EXPECT_NEAR(source->volume, 0.6f, 1e-4f);

    settings->StopCartTrainSound();
    StepSeconds(0.6);
    EXPECT_FALSE(source->IsPlaying());
    settings->StopSound();
    // StopSound makes the siren and pump sources read as null, but the horn must come back on the
    // very source it had.
    settings->StartCartTrainSound(&horn);
    EXPECT_EQ(settings->HornSource(), source);
}

}  // namespace
