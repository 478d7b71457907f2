// Audio sources in a world, heard through memory output.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_levels.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace {

class AudioSourceTest : public WorldTest {
protected:
    // The constructor runs before SetUp, so the memory output is chosen and the tone written
    // before the fixture's set-up begins. The tone makes 441 whole cycles in its one second and so
    // loops without a break.
    AudioSourceTest() {
        audioOutput = AudioDevice::Output::Memory;
        WriteContent("sounds/tone", R"(return AudioClip {
            length = 1, loop = true, layers = { { tone = { frequency = 441, volume = 0.5 } } } })");
    }

    AudioDevice& Device() { return GetWorld().System<AudioSystem>().Device(); }

    /// Frames of 1/60 s, each followed by the sound it made, as interleaved stereo.
    std::vector<float> Hear(float seconds) {
        // Waits for clips still being made, so that what is heard does not depend on how fast the
        // machine synthesises them.
        Device().FinishSynthesis();
        std::vector<float> heard;
        // Adding a half before the cut rounds to the nearest frame, so a product such as 5.9999
        // still gives 6 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            Step();
            // Takes just the sound of one game frame, which keeps the sound's clock level with the
            // world's.
            const std::vector<float> samples = Device().Render(AudioDevice::MemoryRate / 60);
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        return heard;
    }

    // The doubled braces come out of fmt as single ones, and only the lone pair is replaced by the
    // fields. A second call in one test overwrites the same path and adds another object; the
    // earlier radio stays in the world.
    AudioSource& Radio(std::string_view fields) {
        WriteContent(
            "props/radio",
            fmt::format(R"(return object {{ name = "Radio", components = {{ AudioSource {{ {} }} }} }})", fields));
        Template* radio = GetWorld().Assets().Load<Template>("props/radio");
        return *GetWorld().Instantiate(*radio).Find<AudioSource>();
    }
};

float Rms(const std::vector<float>& stereo) {
    return MeasureSound(stereo, 2).rms;
}

TEST_F(AudioSourceTest, DesignerDataMakesASourceThatPlaysOnStart) {
    AudioSource& radio = Radio(R"(clip = "sounds/tone", loop = true, playOnStart = true)");
    const std::vector<float> heard = Hear(1);
    EXPECT_TRUE(radio.IsPlaying());
    EXPECT_GT(Rms(heard), 0.1f);
    // A tone crosses zero twice a cycle, so one second at 441 Hz gives 882.
    EXPECT_NEAR(MeasureSound(heard, 2).zeroCrossings, 2 * 441, 20);

    AudioSource& quiet = Radio(R"(clip = "sounds/tone", loop = true)");
    EXPECT_FALSE(quiet.IsPlaying());
}

TEST_F(AudioSourceTest, FieldsSetByTheGameApplyWhileItSounds) {
    AudioSource& radio = Radio(R"(clip = "sounds/tone", loop = true, playOnStart = true)");
    const std::vector<float> before = Hear(0.5f);
    radio.pitch = 2;
    radio.volume = 0.5f;
    // Heard but not measured, so that the change of pitch and volume has settled before the
    // comparison.
    Hear(0.1f);
    const std::vector<float> after = Hear(0.5f);
    // Pitch is a ratio: 2 doubles the crossings of the same half second, from about 441 to 882.
    // Volume is a linear gain, and halving it is 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(MeasureSound(after, 2).zeroCrossings, 2 * MeasureSound(before, 2).zeroCrossings, 10);
    EXPECT_NEAR(LevelInDecibels(Rms(after) / Rms(before)), -6.02f, 0.2f);
}

TEST_F(AudioSourceTest, DisabledFallsSilentAndResumesAndDestroyedStops) {
    AudioSource& radio = Radio(R"(clip = "sounds/tone", loop = true, playOnStart = true)");
    Hear(0.25f);
    radio.SetEnabled(false);
    const float pausedAt = radio.Time();
    EXPECT_EQ(Rms(Hear(0.25f)), 0);
    // The playing position is kept while disabled, so the source goes on from there and does not
    // start over.
    EXPECT_FLOAT_EQ(radio.Time(), pausedAt);
    radio.SetEnabled(true);
    EXPECT_GT(Rms(Hear(0.25f)), 0.1f);
    EXPECT_NEAR(radio.Time(), pausedAt + 0.25f, 0.02f);

    GetWorld().Destroy(&radio.Host());
    EXPECT_EQ(Rms(Hear(0.25f)), 0);
    // Silence alone could also come from a voice still running at no volume; the count shows that
    // it has ended.
    EXPECT_EQ(Device().SoundingCount(), 0);
}

TEST_F(AudioSourceTest, SpatialSourceSoundsFromItsObjectRelativeToTheListener) {
    // The listener faces back along z, so its right is towards -x.
    SceneObject& ears = GetWorld().CreateObject("Ears");
    ears.Add<AudioListener>();
    ears.SetPosition({10, 0, 0});
    ears.SetRotation(FromEuler({0, 180, 0}));
    AudioSource& radio = Radio(R"(clip = "sounds/tone", loop = true, playOnStart = true, spatial = true)");
    // The listener stands at x = 10, so 7 is three units to its right. The last argument of
    // MeasureSound picks the channel, 0 for left and 1 for right, and a factor of 1.5 is about 3.5
    // dB between them.
    radio.Host().SetPosition({7, 0, 0});
    std::vector<float> heard = Hear(0.25f);
    EXPECT_GT(MeasureSound(heard, 2, 1).rms, 1.5f * MeasureSound(heard, 2, 0).rms) << "right of the listener";
    radio.Host().SetPosition({13, 0, 0});
    // Drops the moments in which the sound is still moving from one side to the other.
    Hear(0.05f);
    heard = Hear(0.25f);
    EXPECT_GT(MeasureSound(heard, 2, 0).rms, 1.5f * MeasureSound(heard, 2, 1).rms) << "left of the listener";
}

TEST_F(AudioSourceTest, MixerGroupsFromDesignerDataSetTheLevelInDecibels) {
    WriteContent("sounds/mixer", R"(return AudioMixer { groups = { { name = "Music", volume = -6 } } })");
    AudioMixer* mixer = GetWorld().Assets().Load<AudioMixer>("sounds/mixer");
    ASSERT_NE(mixer, nullptr);
    AudioSource& radio = Radio(R"(clip = "sounds/tone", loop = true, playOnStart = true)");
    // Measured before the source has a group, so it is the level the group's -6 dB is compared
    // with.
    const float master = Rms(Hear(0.5f));
    radio.group = "Music";
    Hear(0.1f);
    EXPECT_NEAR(LevelInDecibels(Rms(Hear(0.5f)) / master), -6, 0.2f);
    // The parameter is the group's name followed by "Volume". As a plain gain -80 dB would still
    // be 0.0001, but the exact 0 expected below means that this level counts as silence.
    EXPECT_TRUE(mixer->SetParameter("MusicVolume", -80));
    Hear(0.1f);
    EXPECT_EQ(Rms(Hear(0.5f)), 0);
    EXPECT_FLOAT_EQ(mixer->Parameter("MusicVolume"), -80);
}

TEST_F(AudioSourceTest, AChangedRecipeIsHeardFromTheNextPlay) {
    AudioSource& radio = Radio(R"(clip = "sounds/tone", loop = true, playOnStart = true)");
    Hear(0.1f);
    radio.clip->layers[0].tone.frequency = 882;
    // The edit reaches the clip's recipe in memory; playing again is what makes the source take it
    // up. At 882 Hz a second then holds 1764 crossings.
    radio.Play();
    EXPECT_NEAR(MeasureSound(Hear(1), 2).zeroCrossings, 2 * 882, 20);
}

}  // namespace
