/*
 * Tests how sound requests are accepted, pitched, routed and released, using a silent device whose
 * voices can be inspected. A request goes through the static PlaySound, which returns a record of
 * the sound or nothing when it is refused; the record's voice leads to the matching entry in the
 * device. Play times, the enabled switch, the clip library and the mixer are shared statics, so
 * the fixture puts them back around its tests. Time moves only through the application's frames,
 * which makes throttling and fading exact to a frame.
 */
#include "Source/core/AudioManager.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/audio/AudioDevice.h"
#include "Engine/audio/AudioMixer.h"
#include "Engine/audio/NullAudioDevice.h"
#include "Engine/core/Application.h"
#include "Engine/core/AudioClipLibrary.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Random.h"

namespace {

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Without this, a play recorded by an earlier test could throttle the first request or
        // raise its pitch.
        AudioManager::lastPlayedTime.clear();
        // One test switches audio off and leaves it off, so the switch is set back here.
        AudioManager::isEnabled = true;
        engine::Random::Seed(7);
        auto null = std::make_unique<engine::NullAudioDevice>();
        // The pointer is taken before ownership moves to the device slot; it stays usable only as
        // long as this device remains the current one.
        device = null.get();
        engine::AudioDevice::SetCurrent(std::move(null));
        manager = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
        config.audioClip = clip;
    }
    void TearDown() override {
        AudioManager::lastPlayedTime.clear();
        // Removes clips registered by name, and the reset below undoes changed volumes, so neither
        // reaches later tests.
        engine::AudioClipLibrary::Clear();
        engine::AudioMixer::Reset();
    }

    // Plays at each of the given unscaled times, frames of 0.05 s apart.
    std::vector<std::optional<PlayedSound>> PlayAt(const std::vector<float>& times) {
        std::vector<std::optional<PlayedSound>> played;
        // The times must ascend, as the clock is only moved forward. The slack of 1e-4 absorbs
        // rounding in the summed 0.05 s steps, which could otherwise cost an extra frame.
        for (float at : times) {
            while (app.GetClock().UnscaledTime() + 1e-4f < at) app.RunFrame(0.05f);
            played.push_back(AudioManager::PlaySound(config, nullptr));
        }
        return played;
    }

    engine::Application app;
    engine::NullAudioDevice* device = nullptr;
    AudioManager* manager = nullptr;
    std::shared_ptr<engine::AudioClip> clip = std::make_shared<engine::AudioClip>("coin", 0.4f);
    AudioConfig config;
};

// Covers three refusals in turn: no clip at all, a clip still loading, and audio switched off.
TEST_F(AudioManagerTest, RequestsWithoutAPlayableClipPlayNothing) {
    AudioConfig none;
    EXPECT_FALSE(AudioManager::PlaySound(none, nullptr));
    config.audioClip = std::make_shared<engine::AudioClip>("loading", 1.0f, engine::AudioClip::LoadState::Loading);
    EXPECT_FALSE(AudioManager::PlaySound(config, nullptr));
    AudioManager::SetEnabled(false);
    // Puts the playable clip back, so that only the disabled switch can explain the refusal.
    config.audioClip = clip;
    EXPECT_FALSE(AudioManager::PlaySound(config, nullptr));
    EXPECT_EQ(manager->GetPlayCount(), 0u);
}

TEST_F(AudioManagerTest, NothingPlaysWithoutAManager) {
    manager->GetGameObject()->Destroy();
    // Gives the destruction a frame to take effect before the request is made.
    app.RunFrame(0.05f);
    EXPECT_FALSE(AudioManager::PlaySound(config, nullptr));
}

TEST_F(AudioManagerTest, ThrottlesRepeatsOfOneClip) {
    const auto played = PlayAt({0.0f, 0.05f, 0.15f});
    EXPECT_TRUE(played[0]);
    EXPECT_FALSE(played[1]) << "a repeat 0.05 s later is dropped";
    EXPECT_TRUE(played[2]);
}

// A zero does not turn throttling off: the repeat after 0.05 s is dropped while the one at 0.10 s
// plays, the same spacing rule as with an untouched request.
TEST_F(AudioManagerTest, ThrottleOfZeroUsesTheDefault) {
    config.minTimeDelayBetweenPlaysOfSameClip = 0.0f;
    const auto played = PlayAt({0.0f, 0.05f, 0.10f});
    EXPECT_TRUE(played[0]);
    EXPECT_FALSE(played[1]);
    EXPECT_TRUE(played[2]);
}

TEST_F(AudioManagerTest, QuickRepeatsRiseInPitchUpToTheMaximum) {
    const auto played = PlayAt({0.0f, 0.15f, 0.30f, 0.45f});
    // Checked first because the lines below dereference all four results, and a throttled play
    // would be empty.
    ASSERT_TRUE(played[0] && played[1] && played[2] && played[3]);
    // The first pitch is random between 0.9 and 1.1, so the later ones are compared with it: plays
    // 0.15 s apart add 0.05 each.
    const float first = played[0]->pitch;
    EXPECT_GE(first, 0.9f);
    EXPECT_LE(first, 1.1f);
    EXPECT_FLOAT_EQ(played[1]->pitch, first + 0.05f);
    EXPECT_FLOAT_EQ(played[2]->pitch, first + 0.10f);
    EXPECT_FLOAT_EQ(played[3]->pitch, first + 0.15f);

    // Four plays reach at most 1.1 + 0.15 = 1.25, below the limit, so a play from 0.2 s ago at
    // 1.48 is planted. The next step would give 1.53 and is cut to 1.5.
    AudioManager::lastPlayedTime[clip] = AudioManager::LastPlayedData{app.GetClock().UnscaledTime() - 0.2f, 1.48f};
    const auto capped = AudioManager::PlaySound(config, nullptr);
    ASSERT_TRUE(capped);
    EXPECT_FLOAT_EQ(capped->pitch, 1.5f);
}

// A gap of 0.3 s is too long to count as a quick repeat, so no pitch builds on the one before and
// all stay within the random range.
TEST_F(AudioManagerTest, SpacedRepeatsKeepARandomPitch) {
    const auto played = PlayAt({0.0f, 0.3f, 0.6f, 0.9f});
    for (const auto& sound : played) {
        ASSERT_TRUE(sound);
        EXPECT_GE(sound->pitch, 0.9f);
        EXPECT_LE(sound->pitch, 1.1f);
    }
}

TEST_F(AudioManagerTest, FileNamesFallBackToThePlainAudioFolder) {
    engine::AudioClipLibrary::Register("audio/horn", std::make_shared<engine::AudioClip>("horn", 1.0f));
    AudioConfig byFile;
    // Both a file name and a clip are set; the name wins, and it is found under the "audio/" key
    // although the request gives only "horn".
    byFile.audioFile = "horn";
    byFile.audioClip = clip;
    const auto played = AudioManager::PlaySound(byFile, nullptr);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->clip->GetName(), "horn");
}

TEST_F(AudioManagerTest, RecordsWhereAndHowASoundPlays) {
    engine::GameObject* at = engine::GameObject::Create("jar");
    at->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    config.twoD = true;
    config.volume = 0.2f;
    config.mixerGroup = MixerGroup::Object_SFX;
    ASSERT_TRUE(AudioManager::PlaySound(config, at));
    const PlayedSound& sound = manager->GetRecentSounds().back();
    EXPECT_EQ(sound.position, glm::vec3(1.0f, 2.0f, 3.0f));
    // A 2D request gets a blend of 0, yet the position of its object is still recorded.
    EXPECT_EQ(sound.spatialBlend, 0.0f);
    EXPECT_EQ(sound.volume, 0.2f);
    EXPECT_EQ(sound.mixerGroup, MixerGroup::Object_SFX);
}

TEST_F(AudioManagerTest, VolumesAreTheMixersExposedParameters) {
    AudioManager::SetVolume("SFX_Volume", -12.0f);
    AudioManager::SetVolume("Obj_SFX_Volume", -80.0f);
    AudioManager::SetVolume("Unknown", 3.0f);
    EXPECT_EQ(AudioManager::GetCurrentVolume("SFX_Volume"), -12.0f);
    EXPECT_EQ(AudioManager::GetCurrentVolume("Unknown"), 0.0f);
    // Volumes are in decibels: 10^(-12/20) is about 0.2512. At -80 the formula would give 0.0001,
    // but the group is silenced completely, and the untouched music group keeps a gain of 1.
    EXPECT_NEAR(engine::AudioMixer::GroupGain(engine::AudioGroup::SFX), 0.2512f, 1e-4f);
    EXPECT_EQ(engine::AudioMixer::GroupGain(engine::AudioGroup::Object_SFX), 0.0f);
    EXPECT_EQ(engine::AudioMixer::GroupGain(engine::AudioGroup::Music), 1.0f);
}

TEST_F(AudioManagerTest, TheDeviceGetsTheSourceSettings) {
    config.mixerGroup = MixerGroup::Object_SFX;
    config.loop = true;
    const auto played = AudioManager::PlaySound(config, glm::vec3(4, 5, 6));
    ASSERT_TRUE(played);
    // Looks the voice up by the id in the returned record, to compare what the device received
    // with what was reported.
    const engine::NullAudioDevice::Voice* voice = device->Find(played->voice);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->clipName, "coin");
    EXPECT_EQ(voice->settings.group, engine::AudioGroup::Object_SFX);
    EXPECT_EQ(voice->settings.pitch, played->pitch);
    EXPECT_EQ(voice->settings.spatialBlend, 1.0f);
    EXPECT_EQ(voice->settings.minDistance, 5.0f);
    EXPECT_TRUE(voice->settings.loop);
}

// A 2 s clip plays 1.5 s, fades over the next 0.5 s and is stopped; a looping one too.
TEST_F(AudioManagerTest, ReleaseFadesNearTheEndAndStops) {
    config.audioClip = std::make_shared<engine::AudioClip>("long", 2.0f);
    // A looping voice does not end by itself, so its stop at the end must come from the manager's
    // release.
    config.loop = true;
    const auto played = AudioManager::PlaySound(config, nullptr);
    ASSERT_TRUE(played);
    EXPECT_EQ(config.duration, 2.0f) << "the clip's length is kept on the request";
    for (int i = 0; i < 30; ++i) app.RunFrame(0.05f);
    EXPECT_TRUE(device->IsPlaying(played->voice));
    EXPECT_FLOAT_EQ(device->Find(played->voice)->volume, 1.0f) << "no fade before 1.5 s";
    // Reaches 1.8 s, which is 0.3 s into the fade; six more frames reach 2.1 s, past the end.
    for (int i = 0; i < 6; ++i) app.RunFrame(0.05f);
    EXPECT_TRUE(device->IsPlaying(played->voice));
    EXPECT_LT(device->Find(played->voice)->volume, 0.8f) << "fading";
    for (int i = 0; i < 6; ++i) app.RunFrame(0.05f);
    EXPECT_FALSE(device->IsPlaying(played->voice));

    // The earlier play stored 2 s in the request, so a longer clip in the same request does not
    // extend its duration.
    config.audioClip = std::make_shared<engine::AudioClip>("short", 3.0f);
    AudioManager::PlaySound(config, nullptr);
    EXPECT_EQ(config.duration, 2.0f) << "a duration once set stays, whatever the clip";
}

TEST_F(AudioManagerTest, PausedTimeStartsSoundsButHoldsTheirRelease) {
    app.GetClock().SetTimeScale(0.0f);
    const auto played = AudioManager::PlaySound(config, nullptr);
    ASSERT_TRUE(played);
    // Two seconds of unscaled time far exceed the 0.4 s clip, so a release timed on the unscaled
    // clock would have stopped the voice by now.
    for (int i = 0; i < 40; ++i) app.RunFrame(0.05f);
    EXPECT_TRUE(device->IsPlaying(played->voice));
    app.GetClock().SetTimeScale(1.0f);
    for (int i = 0; i < 20; ++i) app.RunFrame(0.05f);
    EXPECT_FALSE(device->IsPlaying(played->voice));
}

TEST_F(AudioManagerTest, DestroyingTheManagerSilencesItsSounds) {
    config.loop = true;
    // Looping and a duration of 100 s rule out a normal end, leaving the manager's destruction as
    // the reason for the silence.
    config.duration = 100.0f;
    const auto played = AudioManager::PlaySound(config, nullptr);
    ASSERT_TRUE(played);
    manager->GetGameObject()->Destroy();
    app.RunFrame(0.05f);
    EXPECT_FALSE(device->IsPlaying(played->voice));
}

}  // namespace
