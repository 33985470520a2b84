/*
 * Covers PitchedStream, which resamples a looping clip at a pitch that may change between fills,
 * and AudioSource, which drives a voice on the current device. The stream tests use a ramp whose
 * sample values reveal the read position: 3500 means position 3.5, or the blend across the loop
 * seam. The source test installs a null device, runs application frames and looks at the recorded
 * voice.
 */
#include "Engine/audio/PitchedStream.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/audio/AudioSource.h"
#include "Engine/audio/NullAudioDevice.h"
#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"

namespace {

// A ramp of 8 mono frames at 100 Hz: 0, 1000, ..., 7000.
std::shared_ptr<const engine::AudioSamples> Ramp() {
    auto samples = std::make_shared<engine::AudioSamples>();
    samples->sampleRate = 100;
    for (int i = 0; i < 8; ++i) samples->data.push_back(static_cast<std::int16_t>(i * 1000));
    return samples;
}

std::vector<std::int16_t> Fill(engine::PitchedStream& stream, std::size_t frames) {
    // Filled with -1 first, so a sample the stream fails to write cannot pass for silence.
    std::vector<std::int16_t> out(frames * static_cast<std::size_t>(stream.OutputChannels()), -1);
    stream.Fill(out.data(), frames);
    return out;
}

TEST(PitchedStream, ReadsTheClipFasterOrSlowerAndLoopsIt) {
    struct Case {
        float pitch;
        std::vector<std::int16_t> want;
    };
    // At pitch 1.5 the sixth frame reads position 7.5, halfway between the last sample 7000 and
    // the first 0, giving 3500. The next position, 9, wraps to 1 and gives 1000.
    const Case cases[] = {
        {1.0f, {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 0, 1000}},
        {2.0f, {0, 2000, 4000, 6000, 0, 2000, 4000, 6000, 0, 2000}},
        // Between frames the samples are interpolated, and past the last one the loop leads back to the first.
        {0.5f, {0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500}},
        {1.5f, {0, 1500, 3000, 4500, 6000, 3500, 1000, 2500, 4000, 5500}},
    };
    for (const Case& c : cases) {
        // The output rate equals the clip's 100 Hz, so one output frame advances the position by
        // exactly the pitch.
        engine::PitchedStream stream(Ramp(), 100, 1, c.pitch);
        EXPECT_EQ(Fill(stream, 10), c.want) << "pitch " << c.pitch;
    }
}

TEST(PitchedStream, FollowsAPitchChangedWhilePlayingAndFallsSilentAsItStops) {
    engine::PitchedStream stream(Ramp(), 100, 2, 1.0f);
    EXPECT_EQ(Fill(stream, 2), (std::vector<std::int16_t>{0, 0, 1000, 1000})) << "mono to both channels";
    // Two frames at pitch 1 left the position at 2; two more at pitch 2 read positions 2 and 4 and
    // leave it at 6.
    stream.SetPitch(2.0f);
    EXPECT_EQ(Fill(stream, 2), (std::vector<std::int16_t>{2000, 2000, 4000, 4000})) << "from where it was";
    // Slowed below the quiet pitch it fades with its speed; stopped it is silence, not a held sample.
    stream.SetPitch(engine::PitchedStream::QUIET_PITCH * 0.5f);
    // Position 6 holds 6000, and half the quiet pitch scales it by half to 3000.
    EXPECT_EQ(Fill(stream, 1), (std::vector<std::int16_t>{3000, 3000}));
    // Negative and NaN pitches count as stopped and are stored as 0.
    for (const float stopped : {0.0f, -1.0f, NAN}) {
        stream.SetPitch(stopped);
        EXPECT_EQ(stream.GetPitch(), 0.0f);
        EXPECT_EQ(Fill(stream, 2), (std::vector<std::int16_t>(4, 0)));
    }
    stream.SetPitch(100.0f);
    EXPECT_EQ(stream.GetPitch(), engine::PitchedStream::MAX_PITCH);
}

TEST(PitchedStream, AnEmptyClipPlaysSilence) {
    // With no frames there is nothing to wrap around to, so the stream must not index into the
    // data.
    engine::PitchedStream stream(std::make_shared<engine::AudioSamples>(), 44100, 2, 1.0f);
    EXPECT_EQ(Fill(stream, 3), (std::vector<std::int16_t>(6, 0)));
}

// A source plays its clip on the device, its pitch and volume follow while it plays, and it lets
// the voice go when stopped or destroyed.
TEST(AudioSource, PlaysItsClipOnTheDeviceAndFollowsPitchAndVolume) {
    auto installed = std::make_unique<engine::NullAudioDevice>();
    // The raw pointer is taken before ownership moves to SetCurrent, since the unique_ptr is empty
    // afterwards.
    engine::NullAudioDevice* device = installed.get();
    auto previous = engine::AudioDevice::SetCurrent(std::move(installed));
    {
        // The application lives in an inner scope so that its sources are torn down while the null
        // device is still installed.
        engine::Application app;
        auto clip = std::make_shared<engine::AudioClip>("whirr", Ramp());
        engine::GameObject* object = engine::GameObject::Create("globe");
        object->GetTransform().localPosition = {4.0f, 5.0f, 6.0f};
        auto* source = object->AddComponent<engine::AudioSource>(clip);
        source->spatialBlend = 1.0f;
        source->playOnAwake = true;
        // Pitch 0 silences a voice but does not stop it: the source still has to get one and count
        // as playing.
        source->SetPitch(0.0f);
        app.RunFrame(1.0f / 60.0f);
        ASSERT_TRUE(source->IsPlaying());
        // The record is read again through this pointer after later changes, so it shows whether
        // they reach the live voice.
        const engine::NullAudioDevice::Voice* voice = device->Find(source->GetVoice());
        ASSERT_TRUE(voice);
        EXPECT_EQ(voice->clipName, "whirr");
        EXPECT_TRUE(voice->settings.loop);
        EXPECT_EQ(voice->settings.pitch, 0.0f);
        EXPECT_EQ(voice->settings.position, glm::vec3(4.0f, 5.0f, 6.0f));
        source->SetPitch(0.75f);
        source->SetVolume(0.4f);
        EXPECT_EQ(voice->settings.pitch, 0.75f);
        EXPECT_EQ(voice->volume, 0.4f);
        source->Stop();
        EXPECT_FALSE(device->IsPlaying(voice->id));
        source->Play();
        const engine::VoiceId second = source->GetVoice();
        EXPECT_EQ(device->Find(second)->settings.pitch, 0.75f) << "a new play starts at the source's pitch";
        // Going inactive ends the voice but not the source's wish to play, which is why IsPlaying
        // stays true.
        object->SetActive(false);
        EXPECT_FALSE(device->IsPlaying(second)) << "silent while inactive";
        EXPECT_TRUE(source->IsPlaying());
        object->SetActive(true);
        // The id is fetched anew because the voice behind the old one was stopped.
        const engine::VoiceId third = source->GetVoice();
        EXPECT_TRUE(device->IsPlaying(third)) << "and on again when active";
        object->Destroy();
        // Destruction takes effect in a frame, so one must run before the voice is let go.
        app.RunFrame(1.0f / 60.0f);
        EXPECT_FALSE(device->IsPlaying(third));
    }
    engine::AudioDevice::SetCurrent(std::move(previous));
}

}  // namespace
