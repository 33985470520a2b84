/*
 * Synthesises the game's sounds from a table that maps each resource name to a recipe, a function
 * that draws the sound into a SoundSynth and returns it as a clip. Register runs the recipes whose
 * path the clip library cannot load yet, and Fill then fetches clips back by name, so Register has
 * to come first. The table's keys are the only link between the two: a renamed key must be renamed
 * in Fill and in requests that name it.
 */
#include "Source/core/GameSounds.h"

#include <functional>
#include <map>
#include <memory>

#include "Engine/audio/SoundSynth.h"
#include "Engine/core/AudioClipLibrary.h"
#include "Source/core/AudioClips.h"

namespace {

using engine::SoundSynth;
using Wave = engine::SoundSynth::Wave;

// A bright metallic ting: inharmonic partials ringing out.
void Ting(SoundSynth& s, float start, float hz, float amplitude) {
    // Each higher partial is half as loud as the one below and ends sooner. At 2100 Hz they lie at
    // 5796 and 11340 Hz.
    s.Tone(Wave::Sine, hz, hz, start, 0.25f, amplitude, {0.001f, 0.07f})
        .Tone(Wave::Sine, hz * 2.76f, hz * 2.76f, start, 0.2f, amplitude * 0.5f, {0.001f, 0.04f})
        .Tone(Wave::Sine, hz * 5.4f, hz * 5.4f, start, 0.12f, amplitude * 0.25f, {0.001f, 0.02f});
}

// A bell: slow-decaying partials of a struck bar.
void Bell(SoundSynth& s, float start, float hz, float amplitude, float length) {
    // The partials' lengths and the second envelope values scale with the length, so a short bell
    // keeps the proportions of a long one: at 0.9 s the partials last 0.9, 0.63 and 0.45 s.
    s.Tone(Wave::Sine, hz, hz, start, length, amplitude, {0.002f, length * 0.4f})
        .Tone(Wave::Sine, hz * 2.0f, hz * 2.0f, start, length * 0.7f, amplitude * 0.4f, {0.002f, length * 0.25f})
        .Tone(Wave::Sine, hz * 3.01f, hz * 3.01f, start, length * 0.5f, amplitude * 0.2f, {0.002f, length * 0.15f});
}

void Whoosh(SoundSynth& s, float start, float length, float amplitude, float fromHz, float toHz) {
    // The envelope is a fraction of the length too; a 0.16 s whoosh gets 0.064 and 0.04 s.
    s.Noise(start, length, amplitude, {length * 0.4f, length * 0.25f}, fromHz, toHz);
}

using Recipe = std::function<std::shared_ptr<engine::AudioClip>(const std::string&)>;

const std::map<std::string, Recipe>& Recipes() {
    // Built once, on first use, and shared by Names and Register. The map is sorted by name, so
    // both go through the sounds alphabetically, not in the order written here.
    static const std::map<std::string, Recipe> recipes = {
        {"click", [](const std::string& n) {
             SoundSynth s(0.06f);
             s.Noise(0, 0.01f, 0.6f, {0.0005f, 0.003f}, 9000, 4000)
                 .Tone(Wave::Sine, 1800, 1200, 0, 0.05f, 0.5f, {0.001f, 0.012f});
             return s.ToClip(n);
         }},
        {"buttonHover", [](const std::string& n) {
             SoundSynth s(0.06f);
             s.Tone(Wave::Sine, 900, 1300, 0, 0.06f, 0.18f, {0.008f, 0.02f});
             return s.ToClip(n);
         }},
        {"cardHover", [](const std::string& n) {
             SoundSynth s(0.08f);
             Whoosh(s, 0, 0.08f, 0.35f, 1500, 5000);
             return s.ToClip(n);
         }},
        {"cardClick", [](const std::string& n) {
             SoundSynth s(0.08f);
             s.Noise(0, 0.02f, 0.7f, {0.0005f, 0.006f}, 5000, 2000)
                 .Tone(Wave::Triangle, 700, 500, 0, 0.07f, 0.4f, {0.001f, 0.02f});
             return s.ToClip(n);
         }},
        {"cardMove", [](const std::string& n) {
             SoundSynth s(0.16f);
             Whoosh(s, 0, 0.16f, 0.9f, 800, 6000);
             return s.ToClip(n);
         }},
        {"coinImpact", [](const std::string& n) {
             SoundSynth s(0.26f);
             s.Noise(0, 0.008f, 0.5f, {0.0003f, 0.003f}, 12000, 6000);
             // The ting starts together with the short noise burst, which gives it a hard edge,
             // and its 0.25 s fit in the 0.26 s buffer.
             Ting(s, 0, 2100, 0.5f);
             return s.ToClip(n);
         }},
        {"earnCoins", [](const std::string& n) {
             SoundSynth s(0.5f);
             // Three tings rise through an A major chord, 0.08 s apart; the last one ends at 0.41
             // s, inside the 0.5 s buffer.
             Ting(s, 0.0f, 1760, 0.4f);
             Ting(s, 0.08f, 2217, 0.4f);
             Ting(s, 0.16f, 2637, 0.45f);
             return s.ToClip(n);
         }},
        {"earnUpgrade", [](const std::string& n) {
             SoundSynth s(0.7f);
             const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
             // Each note of this C major arpeggio starts 0.07 s after the previous one and is
             // shorter by the same amount, so they all end together at 0.7 s: the fourth starts at
             // 0.21 s and lasts 0.49 s. A change to the buffer length has to be made in this sum
             // as well.
             for (int i = 0; i < 4; ++i)
                 s.Tone(Wave::Triangle, notes[i], notes[i], 0.07f * i, 0.7f - 0.07f * i, 0.35f, {0.004f, 0.18f});
             return s.ToClip(n);
         }},
        {"openGlobalUpgrades", [](const std::string& n) {
             SoundSynth s(0.9f);
             // The second bell is a fifth higher and ends at 0.09 + 0.8 = 0.89 s, just inside the
             // buffer.
             Bell(s, 0, 880, 0.45f, 0.9f);
             Bell(s, 0.09f, 1318.5f, 0.3f, 0.8f);
             return s.ToClip(n);
         }},
        {"dialogTextLetter", [](const std::string& n) {
             SoundSynth s(0.03f);
             s.Tone(Wave::Square, 620, 600, 0, 0.03f, 0.12f, {0.001f, 0.01f});
             return s.ToClip(n);
         }},
        {"tapWood", [](const std::string& n) {
             SoundSynth s(0.09f);
             s.Tone(Wave::Sine, 240, 180, 0, 0.09f, 0.7f, {0.0005f, 0.02f})
                 .Tone(Wave::Sine, 610, 560, 0, 0.05f, 0.3f, {0.0005f, 0.01f})
                 .Noise(0, 0.01f, 0.4f, {0.0003f, 0.003f}, 3000, 1500);
             return s.ToClip(n);
         }},
        {"whoosh", [](const std::string& n) {
             SoundSynth s(0.35f);
             Whoosh(s, 0, 0.35f, 1.0f, 400, 3000);
             return s.ToClip(n);
         }},
        {"chime", [](const std::string& n) {
             SoundSynth s(1.0f);
             // Another pair a fifth apart, the second ending at 0.97 s of the 1 s buffer.
             Bell(s, 0, 1046.5f, 0.4f, 1.0f);
             Bell(s, 0.12f, 1568.0f, 0.3f, 0.85f);
             return s.ToClip(n);
         }},
        {"toggleOn", [](const std::string& n) {
             SoundSynth s(0.12f);
             // Two notes, the second starting exactly where the first ends, at 0.05 s; the step up
             // from 660 to 990 Hz marks "on".
             s.Tone(Wave::Sine, 660, 660, 0, 0.05f, 0.35f, {0.002f, 0.03f})
                 .Tone(Wave::Sine, 990, 990, 0.05f, 0.07f, 0.35f, {0.002f, 0.03f});
             return s.ToClip(n);
         }},
        {"toggleOff", [](const std::string& n) {
             SoundSynth s(0.12f);
             // The same two notes in reverse order, so the falling step marks "off". Change both
             // recipes together to keep them a pair.
             s.Tone(Wave::Sine, 990, 990, 0, 0.05f, 0.35f, {0.002f, 0.03f})
                 .Tone(Wave::Sine, 660, 660, 0.05f, 0.07f, 0.35f, {0.002f, 0.03f});
             return s.ToClip(n);
         }},
        {"horn", [](const std::string& n) {
             SoundSynth s(0.5f);
             // Two saw tones a major third apart sound for the whole buffer.
             s.Tone(Wave::Saw, 349, 349, 0, 0.5f, 0.3f, {0.02f, 0.6f}, 6.0f, 0.01f)
                 .Tone(Wave::Saw, 440, 440, 0, 0.5f, 0.2f, {0.02f, 0.6f}, 6.0f, 0.01f);
             return s.ToClip(n);
         }},
        {"slashSpawn", [](const std::string& n) {
             SoundSynth s(0.2f);
             Whoosh(s, 0, 0.2f, 1.0f, 2000, 9000);
             return s.ToClip(n);
         }},
        {"slashImpact", [](const std::string& n) {
             SoundSynth s(0.2f);
             s.Noise(0, 0.12f, 0.9f, {0.0005f, 0.03f}, 7000, 1500)
                 .Tone(Wave::Sine, 160, 90, 0, 0.15f, 0.6f, {0.001f, 0.05f});
             return s.ToClip(n);
         }},
        {"magicSpawn", [](const std::string& n) {
             SoundSynth s(0.4f);
             // Both tones climb to three times their starting pitch, and the upper one is 1.5
             // times the lower at the start and at the end, so the interval between them is the
             // same at both ends.
             s.Tone(Wave::Sine, 600, 1800, 0, 0.4f, 0.3f, {0.05f, 0.2f}, 12.0f, 0.02f)
                 .Tone(Wave::Sine, 900, 2700, 0, 0.4f, 0.15f, {0.05f, 0.2f}, 12.0f, 0.02f);
             return s.ToClip(n);
         }},
        {"magicImpact", [](const std::string& n) {
             SoundSynth s(0.5f);
             Bell(s, 0, 1568.0f, 0.35f, 0.5f);
             s.Noise(0, 0.2f, 0.25f, {0.001f, 0.06f}, 12000, 8000);
             return s.ToClip(n);
         }},
        {"rangedSpawn", [](const std::string& n) {
             SoundSynth s(0.3f);
             s.Pluck(196, 0, 0.3f, 0.8f, 0.994f);
             return s.ToClip(n);
         }},
        {"rangedImpact", [](const std::string& n) {
             SoundSynth s(0.12f);
             s.Tone(Wave::Sine, 300, 120, 0, 0.1f, 0.7f, {0.0005f, 0.03f})
                 .Noise(0, 0.02f, 0.5f, {0.0003f, 0.006f}, 4000, 1000);
             return s.ToClip(n);
         }},
        {"fireballSpawn", [](const std::string& n) {
             SoundSynth s(0.5f);
             s.Noise(0, 0.5f, 1.2f, {0.2f, 0.15f}, 300, 2500);
             return s.ToClip(n);
         }},
        {"fireballImpact", [](const std::string& n) {
             SoundSynth s(0.6f);
             // A low tone falls from 120 to 40 Hz under noise that sweeps down from 2500 to 200
             // Hz; the noise lasts 0.1 s longer than the tone.
             s.Tone(Wave::Sine, 120, 40, 0, 0.5f, 0.9f, {0.002f, 0.15f})
                 .Noise(0, 0.6f, 1.0f, {0.002f, 0.18f}, 2500, 200);
             return s.ToClip(n);
         }},
        {"shopRefresh", [](const std::string& n) {
             SoundSynth s(0.4f);
             // The ting enters at 0.2 s, while the whoosh still has 0.1 s to run, so the two
             // overlap.
             Whoosh(s, 0, 0.3f, 0.7f, 600, 4000);
             Ting(s, 0.2f, 1760, 0.3f);
             return s.ToClip(n);
         }},
        {"shopRefreshComplete", [](const std::string& n) {
             SoundSynth s(0.6f);
             // The second bell starts at 0.1 s and lasts 0.5 s, which uses the 0.6 s buffer to its
             // end.
             Bell(s, 0, 1318.5f, 0.35f, 0.5f);
             Bell(s, 0.1f, 1760.0f, 0.35f, 0.5f);
             return s.ToClip(n);
         }},
    };
    return recipes;
}

// A name that is neither registered nor loadable gives a null clip, and the audio manager then
// plays nothing for it.
std::shared_ptr<engine::AudioClip> Clip(const char* name) { return engine::AudioClipLibrary::Load(std::string("audio/") + name); }

// The file name stays empty because it would win over the clip set here. The duration stays at -1,
// so the first play through a writable request stores the clip's length in it.
AudioConfig SharedRequest(const char* name, float volume) {
    AudioConfig config;
    config.audioClip = Clip(name);
    config.twoD = true;
    config.volume = volume;
    return config;
}

}  // namespace

const std::vector<std::string>& GameSounds::Names() {
    // Collected once from the table's keys, so a new recipe appears here without further work.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, recipe] : Recipes()) all.push_back(name);
        return all;
    }();
    return names;
}

void GameSounds::Register() {
    for (const auto& [name, recipe] : Recipes()) {
        const std::string path = "audio/" + name;
        // A clip loaded from a file under that name wins over the synthesised one.
        if (!engine::AudioClipLibrary::Load(path)) engine::AudioClipLibrary::Register(path, recipe(name));
    }
}

// Only part of the table is wired up here. The other sounds, such as "whoosh" or "horn", can be
// reached through a request's audioFile, which the audio manager looks up under "audio/".
void GameSounds::Fill(AudioClips& clips) {
    clips.clickSound = Clip("click");
    clips.earnCoinsSound = Clip("earnCoins");
    clips.cardMoveSound = Clip("cardMove");
    clips.coinImpactSound = Clip("coinImpact");
    clips.earnUpgradeSound = Clip("earnUpgrade");
    clips.openGlobalUpgradesSound = Clip("openGlobalUpgrades");
    clips.dialogTextLetterSound = Clip("dialogTextLetter");
    clips.tapWoodSound = Clip("tapWood");
    // These three are whole requests rather than bare clips, since each carries its own volume and
    // plays the same wherever it is triggered.
    clips.cardHover = SharedRequest("cardHover", 0.5f);
    clips.cardClick = SharedRequest("cardClick", 0.8f);
    clips.buttonHover = SharedRequest("buttonHover", 0.5f);
}
