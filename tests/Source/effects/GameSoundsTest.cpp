/*
 * Checks that GameSounds fills the clip library with short named clips and that Fill hands clips
 * to an AudioClips set. The library is shared by the whole process, so Register must run before a
 * lookup, and the fixture empties it after each test.
 */
#include "Source/core/GameSounds.h"

#include <gtest/gtest.h>

#include "Engine/core/AudioClipLibrary.h"
#include "Source/core/AudioClips.h"

namespace {

class GameSoundsTest : public testing::Test {
protected:
    // Without this, the hand-made click clip of one test would still be registered when the next
    // one starts.
    void TearDown() override { engine::AudioClipLibrary::Clear(); }
};

TEST_F(GameSoundsTest, EveryNamedSoundIsMadeAsAShortClipAndTheSharedClipsAreSet) {
    GameSounds::Register();
    for (const std::string& name : GameSounds::Names()) {
        const auto clip = engine::AudioClipLibrary::Load("audio/" + name);
        ASSERT_TRUE(clip) << name;
        ASSERT_TRUE(clip->GetSamples()) << name;
        // The bounds catch both an empty clip and one that would drag on: longer than 20 ms, at
        // most one second.
        EXPECT_GT(clip->GetLength(), 0.02f) << name;
        EXPECT_LE(clip->GetLength(), 1.0f) << name;
    }
    AudioClips clips;
    GameSounds::Fill(clips);
    for (const auto& clip : {clips.clickSound, clips.earnCoinsSound, clips.cardMoveSound, clips.coinImpactSound,
                             clips.earnUpgradeSound, clips.openGlobalUpgradesSound, clips.dialogTextLetterSound,
                             clips.tapWoodSound, clips.cardHover.audioClip, clips.cardClick.audioClip,
                             clips.buttonHover.audioClip})
        EXPECT_TRUE(clip);
    EXPECT_TRUE(clips.buttonHover.twoD) << "interface sounds are heard the same everywhere";
}

TEST_F(GameSoundsTest, AClipLoadedFromAFileKeepsItsPlace) {
    const auto fromFile = std::make_shared<engine::AudioClip>("click from a file", 0.2f);
    // Registered before GameSounds on purpose: Register has to leave a taken name alone, and
    // comparing pointers proves that it is the same clip and not an equal copy.
    engine::AudioClipLibrary::Register("audio/click", fromFile);
    GameSounds::Register();
    EXPECT_EQ(engine::AudioClipLibrary::Load("audio/click"), fromFile);
}

}  // namespace
