/*
 * Checks the audio path without sound hardware: mixer parameters become group gains, the
 * spatializer combines those with distance and direction into a voice's gain and pan, and the
 * synth renders layers into a clip. The null device stands in for a real one and keeps a record of
 * voices that can be inspected. Mixer settings are shared by the whole process, so the fixture
 * resets them after each test.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/audio/AudioMixer.h"
#include "Engine/audio/AudioSpatializer.h"
#include "Engine/audio/NullAudioDevice.h"
#include "Engine/audio/SoundSynth.h"
#include "Engine/core/AudioClip.h"
#include "Engine/core/Camera.h"

namespace {

using engine::AudioGroup;
using engine::AudioMixer;

class AudioEngineTest : public ::testing::Test {
protected:
    // Without the reset, a volume set in one test would change the gains expected by the next.
    void TearDown() override { AudioMixer::Reset(); }
};

TEST_F(AudioEngineTest, MixerParametersAreDecibelsClampedToSilenceAndBoost) {
    struct Case { float db; float gain; };
    // Gain is 10^(dB/20), so -20 dB gives 0.1. From -80 dB down it is silence, and 40 dB is held
    // to a gain of 10, which is +20 dB.
    const Case cases[] = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-80.0f, 0.0f}, {-200.0f, 0.0f}, {40.0f, 10.0f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(AudioMixer::SetParameter("Music_Volume", c.db));
        EXPECT_NEAR(AudioMixer::GroupGain(AudioGroup::Music), c.gain, 1e-4f) << c.db;
    }
    float value = 0;
    EXPECT_FALSE(AudioMixer::SetParameter("Master_Volume", -3.0f));
    EXPECT_FALSE(AudioMixer::GetParameter("Master_Volume", value));
    // A NaN is refused and leaves the stored level at its initial 0 dB.
    EXPECT_FALSE(AudioMixer::SetParameter("SFX_Volume", NAN));
    ASSERT_TRUE(AudioMixer::GetParameter("SFX_Volume", value));
    EXPECT_EQ(value, 0.0f);
}

TEST_F(AudioEngineTest, PlacedSoundsLeanToTheirSideAndStayAudibleFarAway) {
    engine::Camera camera;
    // The camera sits 50 units back on z, so a positive x lies to its right and pans positive.
    camera.SetPosition({0, 0, -50});
    engine::VoiceSettings settings;
    settings.spatialBlend = 1.0f;
    settings.position = {20, 0, 0};
    const engine::VoiceMix right = engine::AudioSpatializer::Mix(settings, camera);
    EXPECT_GT(right.pan, 0.0f);
    EXPECT_LT(right.gain, 1.0f);
    EXPECT_GE(right.gain, engine::AudioSpatializer::MIN_DISTANCE_GAIN);

    // At 2000 units the falloff has reached its floor, hence the exact match with the minimum
    // gain.
    settings.position = {-2000, 0, 0};
    EXPECT_LT(engine::AudioSpatializer::Mix(settings, camera).pan, 0.0f);
    EXPECT_FLOAT_EQ(engine::AudioSpatializer::Mix(settings, camera).gain, engine::AudioSpatializer::MIN_DISTANCE_GAIN);

    settings.spatialBlend = 0.0f;
    settings.volume = 0.5f;
    // -6.0206 dB halves the group gain, so 0.5 * 0.5 gives 0.25; with no spatial blend the far
    // position counts for nothing.
    AudioMixer::SetParameter("SFX_Volume", -6.0206f);
    const engine::VoiceMix flat = engine::AudioSpatializer::Mix(settings, camera);
    EXPECT_EQ(flat.pan, 0.0f);
    EXPECT_NEAR(flat.gain, 0.25f, 1e-4f) << "source volume times group gain";
}

TEST_F(AudioEngineTest, SynthesisedClipsAreAudibleAndNeverClip) {
    engine::SoundSynth synth(0.3f);
    synth.Tone(engine::SoundSynth::Wave::Square, 440, 880, 0, 0.3f, 3.0f, {0.001f, 0.2f})
        .Noise(0, 0.1f, 2.0f, {0.001f, 0.05f}, 8000, 500)
        .Pluck(220, 0.1f, 0.2f, 1.0f);
    const auto clip = synth.ToClip("test");
    ASSERT_TRUE(clip->GetSamples());
    EXPECT_NEAR(clip->GetLength(), 0.3f, 1e-3f);
    int peak = 0;
    for (std::int16_t s : clip->GetSamples()->data) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 10000);
    // The bound lies below the 16-bit limit of 32767, so a peak pinned at full scale fails.
    EXPECT_LE(peak, 32000);
    EXPECT_LT(std::abs(clip->GetSamples()->data.back()), 200) << "layers fade out instead of ending in a click";
}

TEST_F(AudioEngineTest, NullDeviceKeepsVoicesUntilStoppedAndIgnoresStaleIds) {
    engine::NullAudioDevice device;
    const engine::AudioClip clip("blip", 0.1f);
    const engine::VoiceId a = device.Play(clip, {});
    const engine::VoiceId b = device.Play(clip, {});
    EXPECT_NE(a, b);
    device.Stop(a);
    device.SetVolume(a, 0.3f);
    EXPECT_FALSE(device.IsPlaying(a));
    // A stopped voice can still be found, which lets its last state be read.
    EXPECT_EQ(device.Find(a)->volume, 1.0f) << "a stopped voice takes no more changes";
    EXPECT_TRUE(device.IsPlaying(b));
    EXPECT_FALSE(device.IsPlaying(0));
    // Two voices exist already, so the record must drop some entries to stay at its cap.
    for (std::size_t i = 0; i < engine::NullAudioDevice::VOICES_KEPT + 10; ++i) device.Play(clip, {});
    EXPECT_EQ(device.GetVoices().size(), engine::NullAudioDevice::VOICES_KEPT);
}

}  // namespace
