/*
 * Hits the jester with melee, ranged and magic damage and checks the stored total, debuff stacks,
 * burns and floating numbers that result. Tests with the fixture set rune levels in the global
 * store first, then call Hit, which applies the damage at once, and run frames for the work that
 * is spread over time. Two clocks matter: frames decide how long a multiplier is reused, while the
 * game time set by hand decides when burns tick and stacks expire. The JesterValues tests have no
 * scene and call the static rune queries directly.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "Source/Card.h"
#include "Source/lib/Vibro/MobileAchievements.h"
#include "tests/Source/characters/JesterFixture.h"

namespace {

using JesterDamage = JesterFixture;

TEST_F(JesterDamage, TheFirstHitOfEachTypeWorksOutItsMultiplierAtOnce)
{
    SetRuneLevel(UpgradeKey::RuneAllDamageBoost, 1);
    // The boost is the float 1.1 widened to double, about 1.1000000238, so a hit of 100 gives
    // about 110.0000024. The double literal 1.1 is a different number, which is why the expected
    // value takes the same route through float.
    const BigDecimal boost(static_cast<double>(1.1f));
    for (DamageType type : {DamageType::Melee, DamageType::Ranged, DamageType::Magic})
        EXPECT_EQ(Hit(100, type), BigDecimal(100) * boost) << static_cast<int>(type);
    EXPECT_NEAR(static_cast<double>(Damage()), 330.0000072, 1e-6) << "three hits of about 110.0000024";
    // The record holds the amount after the multiplier, not the raw 100. The three hits are equal,
    // so the record is also the value of the first one.
    EXPECT_EQ(JokerCharacterManager::biggestDamageDealt, BigDecimal(100) * boost);
    // Stops the test when no callable is set, so the next line does not call an empty one.
    ASSERT_TRUE(MobileAchievements::biggestDamageDealt);
    EXPECT_EQ(MobileAchievements::biggestDamageDealt(), JokerCharacterManager::biggestDamageDealt);
}

TEST_F(JesterDamage, AMultiplierServesFiveFramesEvenWhenBuffsChange)
{
    SetRuneLevel(UpgradeKey::RuneMagicDebuff, 1);
    EXPECT_EQ(Hit(100, DamageType::Melee), BigDecimal(100)) << "works out the melee multiplier";
    EXPECT_EQ(Hit(100, DamageType::Magic), BigDecimal(100)) << "the hex it adds does not boost the hit itself";
    EXPECT_EQ(Stacks(BuffType::ArcaneHex), 1u);
    // Game time stands still here, so the hex cannot expire; only the frame count grows. The melee
    // multiplier was worked out before the hex existed, and 4 + 1 frames later it is worked out
    // again with one stack of 5 percent.
    Frames(4);
    EXPECT_EQ(Hit(100, DamageType::Melee), BigDecimal(100)) << "4 frames later the melee multiplier is reused";
    Frames(1);
    EXPECT_EQ(Hit(100, DamageType::Melee), BigDecimal(100) * BigDecimal(static_cast<double>(1.05f)))
        << "5 frames later the hex boosts melee, by a multiplier summed in single precision";
}

TEST_F(JesterDamage, RuneStockBoostsOnlyWhileRunesAreHeld)
{
    SetRuneLevel(UpgradeKey::RuneCurrentStockDamage, 50);
    EXPECT_EQ(Hit(100, DamageType::Melee), BigDecimal(100)) << "no runes held: no effect at any level";
    GlobalDataStore::ds.currencies[CurrencyType::Runes] = 10;
    // Asks the query directly instead of hitting again: the hit above has just fixed the melee
    // multiplier at 1, and another hit in the same frame would reuse it.
    EXPECT_EQ(JokerCharacterManager::GetRuneStockDamageMultiplier(), BigDecimal(6)) << "1 + 10 × 50 / 100";
}

TEST_F(JesterDamage, AHitOfZeroStillFlashesShowsItsNumberAndAppliesDebuffs)
{
    SetRuneLevel(UpgradeKey::RuneMeleeDebuff, 1);
    // A box centred on x = 10 and 2 wide spans 9 to 11, which is the range the position check
    // below allows.
    jester->spawnTextBounds.push_back({nullptr, {10.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}});
    EXPECT_EQ(Hit(0, DamageType::Melee), BigDecimal(0));
    ASSERT_EQ(FloatingTextController::spawnedList.size(), 1u);
    const FloatingText* text = FloatingTextController::spawnedList.back().Get();
    EXPECT_EQ(text->text->GetText(), "0");
    EXPECT_EQ(text->fontSize, JokerCharacterManager::DAMAGE_TEXT_SIZE);
    EXPECT_NEAR(text->worldPos.x, 10.0f, 1.0f) << "inside the box";
    EXPECT_EQ(Stacks(BuffType::CrushingWound), 1u);
    // Ten frames are about 0.17 s, and the flash colour on the material must still be off zero
    // then.
    Frames(10);
    EXPECT_NE(jester->toFlash->GetColor(JokerCharacterManager::FLASH_PROPERTY), engine::Color(0.0f))
        << "the flash drives the jester's own material copy";
}

TEST_F(JesterDamage, DamageNumbersAppearAtTheJesterWhenTheSceneHasNoBoxes)
{
    // The jester has no parent, so its local position is also its world position, and the exact
    // comparisons show that no random offset is added.
    jester->GetTransform().localPosition = {3.0f, 4.0f, 5.0f};
    ASSERT_TRUE(jester->spawnTextBounds.empty());
    EXPECT_EQ(jester->GetRandomPosNearHands(), glm::vec3(3.0f, 4.0f, 5.0f));
    Hit(7, DamageType::Magic);
    EXPECT_EQ(FloatingTextController::spawnedList.back()->worldPos, glm::vec3(3.0f, 4.0f, 5.0f));
}

TEST_F(JesterDamage, BurnTicksAreMultipliedButApplyNoDebuffAndNoNewBurn)
{
    SetRuneLevel(UpgradeKey::RuneAllDamageBoost, 1);
    SetRuneLevel(UpgradeKey::RuneRangedDebuff, 1);
    // A mark lasts 2 s at duration level 0 and 6 s at level 2. Without this line it would be gone
    // at 3 s, when the tick lands and the stacks are counted again.
    SetRuneLevel(UpgradeKey::RuneRangedDebuffDuration, 2);
    SetRuneLevel(UpgradeKey::RuneRangedDamageOverTime, 1);
    Hit(100, DamageType::Ranged);
    EXPECT_EQ(Stacks(BuffType::BallisticMark), 1u);
    ASSERT_EQ(Stacks(BuffType::IncendiaryBurn), 1u);
    SetGameTime(3.0);
    const BigDecimal before = Damage();
    Frames(1);
    // Level 1 burns for 100 percent of the raw hit over 5 ticks, so 100 / 5 = 20, and the boost
    // makes it about 22.
    EXPECT_EQ(Damage() - before, BigDecimal(20) * BigDecimal(static_cast<double>(1.1f)));
    EXPECT_EQ(Stacks(BuffType::BallisticMark), 1u);
    EXPECT_EQ(Stacks(BuffType::IncendiaryBurn), 1u);
}

TEST_F(JesterDamage, ThreeBurnsAreTickedOnePerFrameOldestFirst)
{
    SetRuneLevel(UpgradeKey::RuneRangedDamageOverTime, 1);
    // At level 1 a tick is a fifth of the hit, so the three burns tick for 20, 40 and 60. They
    // start at 0, 1 and 2 s and first fall due at 3, 4 and 5 s, so at 5 s one pass finds them all
    // due.
    Hit(100, DamageType::Ranged);
    SetGameTime(1.0);
    Hit(200, DamageType::Ranged);
    SetGameTime(2.0);
    Hit(300, DamageType::Ranged);
    SetGameTime(5.0);
    for (int perTick : {20, 40, 60}) {
        const BigDecimal before = Damage();
        Frames(1);
        EXPECT_EQ(Damage() - before, BigDecimal(perTick));
    }
    const BigDecimal before = Damage();
    Frames(3);
    EXPECT_EQ(Damage(), before) << "no tick is due again before 6 s";
}

TEST_F(JesterDamage, TheTestSwitchDealsOneMeleeHitOfFive)
{
    jester->triggerDmg = true;
    // The second frame shows that the switch is used up by the first hit: a switch left on would
    // bring the total to 10.
    Frames(2);
    EXPECT_EQ(Damage(), BigDecimal(5));
    EXPECT_FALSE(jester->triggerDmg);
}

TEST(JesterValues, RuneQueriesFollowTheirLevels)
{
    EXPECT_EQ(JokerCharacterManager::GetRuneDamageBonusPercentForHands(3), 30);
    EXPECT_EQ(JokerCharacterManager::GetRuneRangedMultishotArrowCountForUpgradeLevel(2), 3);
    // The total of 120 percent is shared by the 3 arrows, which gives the 40 percent per arrow
    // below.
    EXPECT_FLOAT_EQ(JokerCharacterManager::GetRuneRangedMultishotTotalPercentForUpgradeLevel(2), 120.0f);
    EXPECT_FLOAT_EQ(JokerCharacterManager::GetRuneRangedMultishotPerArrowPercentForUpgradeLevel(2), 40.0f);
    EXPECT_FLOAT_EQ(JokerCharacterManager::GetRuneMagicFireballChanceForUpgradeLevel(3), 0.3f);
    // At 0.1 per level, level 40 would give 4.0 and level -2 would give -0.2; the chance is held
    // between 0 and 1.
    EXPECT_FLOAT_EQ(JokerCharacterManager::GetRuneMagicFireballChanceForUpgradeLevel(40), 1.0f);
    EXPECT_FLOAT_EQ(JokerCharacterManager::GetRuneMagicFireballChanceForUpgradeLevel(-2), 0.0f);
    EXPECT_EQ(JokerCharacterManager::GetRuneMagicFireballMaxAdditionalFireballsForUpgradeLevel(4), 8);
    EXPECT_FLOAT_EQ(JokerCharacterManager::GetRuneMeleeWhirlwindDamageMultiplierForUpgradeLevel(2), 200.0f);
    // A bonus of 9900 percent is 1 + 99 = 100 times the damage.
    EXPECT_FLOAT_EQ(JokerCharacterManager::GetRuneMeleeWhirlwindEmpowermentBonusPercent(), 9900.0f);
    EXPECT_EQ(JokerCharacterManager::GetRuneRangedDamageOverTimePercentForUpgradeLevel(2), 200);

    struct Case {
        int upgradeLevel;
        int power;
        float seconds;
        int stacks;
    };
    // Power and stack cap follow 5 + 5 × level and the duration follows 2 + 2 × level, so level 4
    // gives 25, 25 and 10 s. A negative level counts as 0. One query is taken from each of the
    // three debuffs.
    for (const Case c : {Case{0, 5, 2, 5}, Case{-3, 5, 2, 5}, Case{1, 10, 4, 10}, Case{4, 25, 10, 25}}) {
        EXPECT_EQ(JokerCharacterManager::GetRuneMeleeDebuffPowerPercentForUpgradeLevel(c.upgradeLevel), c.power);
        EXPECT_FLOAT_EQ(JokerCharacterManager::GetRuneRangedDebuffDurationSecondsForUpgradeLevel(c.upgradeLevel),
                        c.seconds);
        EXPECT_EQ(JokerCharacterManager::GetRuneMagicDebuffStackCapForUpgradeLevel(c.upgradeLevel), c.stacks);
    }
    // 5 + 5 × the largest int does not fit in an int, so the result stays at the largest int
    // instead of wrapping round.
    EXPECT_EQ(JokerCharacterManager::GetRuneMeleeDebuffStackCapForUpgradeLevel(std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max())
        << "a level from a damaged save does not overflow";
}

TEST(JesterValues, UniqueMagicCardsCountSharedCardsOnce)
{
    // This test has no fixture to reset the global store, so it does so itself here and again at
    // the end.
    GlobalDataStore::ds = DataStore();
    const auto magic = std::make_shared<const Card>(CardList<Suit>{Suit::Club}, CardList<Value>{Value::Ace},
                                                    CardRarity::None, CardPowerType::Magic, 5);
    const auto twin = std::make_shared<const Card>(CardList<Suit>{Suit::Club}, CardList<Value>{Value::Ace},
                                                   CardRarity::None, CardPowerType::Magic, 5);
    const auto powerless = std::make_shared<const Card>(CardList<Suit>{Suit::Club}, CardList<Value>{Value::Two},
                                                        CardRarity::None, CardPowerType::Magic, 0);
    auto second = std::make_shared<DataStoreHand>();
    // A fresh store already has one hand, whose deck is replaced here. The two decks then hold
    // four entries but three card objects, because the first card is shared by pointer.
    GlobalDataStore::ds.hands.front()->deck = {magic, powerless};
    second->deck = {magic, twin};
    GlobalDataStore::ds.hands.push_back(second);
    EXPECT_EQ(JokerCharacterManager::GetUniqueMagicCardCount(), 2);
    GlobalDataStore::ds.runeUpgrades.upgrades[UpgradeKey::RuneMagicFireballResonance] = 3;
    EXPECT_EQ(JokerCharacterManager::GetRuneMagicFireballAdditionalSpawnCount(), 2) << "min(2 × 3, 2 cards)";
    GlobalDataStore::ds = DataStore();
}

}  // namespace
