/*
 * Checks two displays of how many upgrades can be bought: a flat button with a badge, and a 3D
 * sign with text, sparkles, sound and a spring pop. Each test wires the component's fields by
 * hand, changes coins, levels or the locale, and runs frames. No currency or upgrade event is
 * invoked, so the displays must notice the change by themselves. The fixture supplies the audio
 * and timer objects that the sign's chime and pop rely on.
 */
#include "Source/views/upgrades/UpgradeContainerButton.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/timers/TimerManager.h"
#include "Source/views/upgrades/UpgradeContainerButton3D.h"

namespace {

using K = UpgradeKey;

class UpgradeContainerButtonTest : public testing::Test {
protected:
    UpgradeContainerButtonTest()
    {
        GlobalDataStore::ds = DataStore();
        // These times are static, so a chime recorded in one test could otherwise carry over into
        // the next.
        AudioManager::lastPlayedTime.clear();
        audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        // The sign's pop springs back on a timer.
        engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
    }
    ~UpgradeContainerButtonTest() override
    {
        AudioManager::lastPlayedTime.clear();
        GlobalDataStore::ds = DataStore();
    }
    static void SetCoins(int coins) { GlobalDataStore::ds.currencies[CurrencyType::Coins] = BigDecimal(coins); }

    engine::Application app;
    AudioManager* audio = nullptr;
};

TEST_F(UpgradeContainerButtonTest, TheFlatButtonCountsOnlyWhatCanBeBoughtNow)
{
    engine::GameObject* object = engine::RectTransform::Create("Button", nullptr)->GetGameObject();
    auto* button = object->AddComponent<MButton>();
    engine::GameObject* badge = engine::RectTransform::Create("Badge", object)->GetGameObject();
    button->badge = badge;
    button->badgeText = badge->AddComponent<engine::Label>();
    auto* counter = object->AddComponent<UpgradeContainerButton>();
    counter->button = button;

    // Affordable but locked (auto flip needs tap bonus III) or at its maximum does not count.
    GlobalDataStore::ds.globalUpgrades.AddUpgrade(K::ClickBonus, 3);
    SetCoins(999);
    app.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(button->GetText(), "Upgrades (0)");
    // With nothing to buy the button has a dark, almost opaque normal colour; once something is
    // available its alpha is 0.
    EXPECT_EQ(button->colors.normal, (engine::Color{0, 0, 0, 225.0f / 255.0f}));
    EXPECT_FALSE(badge->IsActiveSelf());

    SetCoins(4000);
    app.RunFrame(1.0f / 60.0f);
    // Taking the count from GetNumUpgradesAvailable instead of writing it out lets prices change
    // without a change here, so long as 4000 coins open at least two rows.
    const int available = UpgradeContainerButton::GetNumUpgradesAvailable(GlobalDataStore::ds.globalUpgrades);
    EXPECT_GE(available, 2) << "auto flip and a new hand";
    EXPECT_EQ(button->GetText(), "Upgrades (" + std::to_string(available) + ")");
    EXPECT_EQ(button->colors.normal, (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_EQ(button->badgeText->GetText(), std::to_string(available));
}

TEST_F(UpgradeContainerButtonTest, TheStoreTitlesSpeakEveryShippedLanguageAndTheCountReadsTheSame)
{
    engine::GameObject* object = engine::RectTransform::Create("Button", nullptr)->GetGameObject();
    auto* button = object->AddComponent<MButton>();
    object->AddComponent<UpgradeContainerButton>()->button = button;

    for (const char* code : {"de", "ru", "ja", "zh-Hans"}) {
        engine::Localization::SetSelectedLocale(code);
        app.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(button->GetText(), "Upgrades (0)") << code;
        // A missing title would fall back to English without a word.
        for (const char* key : {"UPGRADES_TITLE", "ASCENSION_UPGRADES_TITLE", "RUNE_UPGRADES_TITLE"})
            EXPECT_TRUE(engine::Localization::FindEntry("Main", code, key)) << code << " " << key;
    }
    // The locale is static state, so it is cleared for the tests that follow; the next frame must
    // still give the same text.
    engine::Localization::ClearSelectedLocale();
    app.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(button->GetText(), "Upgrades (0)");
}

TEST_F(UpgradeContainerButtonTest, TheSignChimesAndPopsOnlyWhenUpgradesBecomeAvailable)
{
    audio->audioClips.earnUpgradeSound = std::make_shared<engine::AudioClip>("chime", 0.1f);
    engine::GameObject* object = engine::GameObject::Create("Sign");
    // The object stays inactive while its fields are wired, so its first activation finds them
    // set.
    object->SetActive(false);
    engine::GameObject* plate = object->CreateChild("Plate");
    auto* text = engine::RectTransform::Create("Count", plate)->GetGameObject()->AddComponent<engine::Label>();
    auto* sparkles = object->CreateChild("Sparkles")->AddComponent<engine::ParticleSystem>();
    auto* sign = object->AddComponent<UpgradeContainerButton3D>();
    sign->availableText = text;
    sign->availableParticleSystem = sparkles;
    sign->bounceScaleParent = plate;
    sign->bounceSpringConfig = SpringConfig::Create(180.0f, 12.0f, 1.0f, 0.1f, 1e-3f);
    object->SetActive(true);

    const auto chimes = [&] {
        // The count covers the recent sounds as a whole, so an unchanged 1 later means no new
        // chime. Clips are matched by pointer, not by name.
        return std::count_if(audio->GetRecentSounds().begin(), audio->GetRecentSounds().end(),
                             [&](const PlayedSound& sound) { return sound.clip == audio->audioClips.earnUpgradeSound; });
    };
    // The widest the plate swells over two seconds of frames; a pop swells it by 5%.
    const auto swell = [&] {
        float widest = 0.0f;
        // 120 frames of 1/60 second make two seconds. The absolute difference counts shrinking as
        // well as swelling, so a result under 0.005 means the plate kept still to within half a
        // percent.
        for (int i = 0; i < 120; ++i) {
            app.RunFrame(1.0f / 60.0f);
            widest = std::max(widest, std::abs(plate->GetTransform().localScale.x - 1.0f));
        }
        return widest;
    };

    // Running without coins first gives the sign a count of none to rise from, and shows that
    // starting up causes no pop.
    EXPECT_LT(swell(), 0.005f);
    EXPECT_FALSE(text->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(sign->IsSparkling());
    EXPECT_EQ(chimes(), 0);

    SetCoins(50);
    EXPECT_GT(swell(), 0.01f);
    EXPECT_TRUE(text->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(text->GetText(), "1");
    EXPECT_TRUE(sign->IsSparkling());
    EXPECT_GT(sparkles->ParticleCount(), 0u);
    EXPECT_EQ(chimes(), 1);

    // More upgrades while some already were: no pop, no second chime.
    GlobalDataStore::ds.globalUpgrades.AddUpgrade(K::ClickBonus, 3);
    SetCoins(4000);
    // The count was already 1, so its rise is no change from none to some.
    EXPECT_LT(swell(), 0.005f);
    EXPECT_EQ(chimes(), 1);

    SetCoins(0);
    // Called just to let frames pass; its result is not needed.
    swell();
    EXPECT_FALSE(sign->IsSparkling());
    EXPECT_FALSE(text->GetGameObject()->IsActiveSelf());
}

}  // namespace
