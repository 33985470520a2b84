#include "Source/core/AudioManager.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/AudioClipLibrary.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Random.h"

namespace {

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        AudioManager::lastPlayedTime.clear();
        AudioManager::isEnabled = true;
        engine::Random::Seed(7);
        manager = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
        config.audioClip = clip;
    }
    void TearDown() override {
        AudioManager::lastPlayedTime.clear();
        engine::AudioClipLibrary::Clear();
    }

    // Plays at each of the given unscaled times, frames of 0.05 s apart.
    std::vector<std::optional<PlayedSound>> PlayAt(const std::vector<float>& times) {
        std::vector<std::optional<PlayedSound>> played;
        for (float at : times) {
            while (app.GetClock().UnscaledTime() + 1e-4f < at) app.RunFrame(0.05f);
            played.push_back(AudioManager::PlaySound(config, nullptr));
        }
        return played;
    }

    engine::Application app;
    AudioManager* manager = nullptr;
    std::shared_ptr<engine::AudioClip> clip = std::make_shared<engine::AudioClip>("coin", 0.4f);
    AudioConfig config;
};

TEST_F(AudioManagerTest, RequestsWithoutAPlayableClipPlayNothing) {
    AudioConfig none;
    EXPECT_FALSE(AudioManager::PlaySound(none, nullptr));
    config.audioClip = std::make_shared<engine::AudioClip>("loading", 1.0f, engine::AudioClip::LoadState::Loading);
    EXPECT_FALSE(AudioManager::PlaySound(config, nullptr));
    AudioManager::SetEnabled(false);
    config.audioClip = clip;
    EXPECT_FALSE(AudioManager::PlaySound(config, nullptr));
    EXPECT_EQ(manager->GetPlayCount(), 0u);
}

TEST_F(AudioManagerTest, NothingPlaysWithoutAManager) {
    manager->GetGameObject()->Destroy();
    app.RunFrame(0.05f);
    EXPECT_FALSE(AudioManager::PlaySound(config, nullptr));
}

TEST_F(AudioManagerTest, ThrottlesRepeatsOfOneClip) {
    const auto played = PlayAt({0.0f, 0.05f, 0.15f});
    EXPECT_TRUE(played[0]);
    EXPECT_FALSE(played[1]) << "a repeat 0.05 s later is dropped";
    EXPECT_TRUE(played[2]);
}

TEST_F(AudioManagerTest, ThrottleOfZeroUsesTheDefault) {
    config.minTimeDelayBetweenPlaysOfSameClip = 0.0f;
    const auto played = PlayAt({0.0f, 0.05f, 0.10f});
    EXPECT_TRUE(played[0]);
    EXPECT_FALSE(played[1]);
    EXPECT_TRUE(played[2]);
}

TEST_F(AudioManagerTest, QuickRepeatsRiseInPitchUpToTheMaximum) {
    const auto played = PlayAt({0.0f, 0.15f, 0.30f, 0.45f});
    ASSERT_TRUE(played[0] && played[1] && played[2] && played[3]);
    const float first = played[0]->pitch;
    EXPECT_GE(first, 0.9f);
    EXPECT_LE(first, 1.1f);
    EXPECT_FLOAT_EQ(played[1]->pitch, first + 0.05f);
    EXPECT_FLOAT_EQ(played[2]->pitch, first + 0.10f);
    EXPECT_FLOAT_EQ(played[3]->pitch, first + 0.15f);

    AudioManager::lastPlayedTime[clip] = AudioManager::LastPlayedData{app.GetClock().UnscaledTime() - 0.2f, 1.48f};
    const auto capped = AudioManager::PlaySound(config, nullptr);
    ASSERT_TRUE(capped);
    EXPECT_FLOAT_EQ(capped->pitch, 1.5f);
}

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
    EXPECT_EQ(sound.spatialBlend, 0.0f);
    EXPECT_EQ(sound.volume, 0.2f);
    EXPECT_EQ(sound.mixerGroup, MixerGroup::Object_SFX);
}

TEST_F(AudioManagerTest, VolumesAreTheMixersExposedParameters) {
    AudioManager::SetVolume("SFX_Volume", -12.0f);
    AudioManager::SetVolume("Unknown", 3.0f);
    EXPECT_EQ(AudioManager::GetCurrentVolume("SFX_Volume"), -12.0f);
    EXPECT_EQ(AudioManager::GetCurrentVolume("Unknown"), 0.0f);
}

}  // namespace
