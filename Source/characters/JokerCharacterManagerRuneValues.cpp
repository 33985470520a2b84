/*
 * Turns the saved levels of the rune upgrades into the multipliers, percents, chances, counts and
 * durations that combat and tooltips ask for. The ForUpgradeLevel functions compute a value from a
 * level passed in, and the Current functions read the saved level and hand it to them, so a
 * previewed value and an applied one share one formula. Nothing is cached: each query reads the
 * global data store again, so a newly bought level counts from the next call on. Integer values
 * that are multiplied or shifted are worked out in 64 bits and clamped to int.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_set>

#include "Source/Card.h"
#include "Source/CurrencyManager.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrade.h"

namespace {

// The one place here that reads saved upgrade levels; the level-taking functions stay free of save
// data and can be asked about levels not yet bought.
int RuneLevel(UpgradeKey key) { return GlobalDataStore::ds.runeUpgrades.GetUpgradeLevel(key); }

// Level products in a wide type, kept within int: a level from a damaged save may be huge.
int ClampedInt(std::int64_t value)
{
    // The clamp has to come before the cast, since narrowing first would wrap: 10 × 300,000,000 =
    // 3,000,000,000 ends as 2,147,483,647 instead of a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

BigDecimal JokerCharacterManager::GetAllDamageMultiplier()
{
    const int level = RuneLevel(UpgradeKey::RuneAllDamageBoost);
    // Without the upgrade a hit stays as it is. A negative level also leaves here, because the
    // formula below would turn it into a factor under 1.
    if (level <= 0) return 1;
    // Level 3 gives 1 + 30 / 100 = 1.3. The sum is formed in float and widened afterwards, so the
    // BigDecimal carries the float's rounding.
    const float multiplier = 1.0f + GetRuneAllDamageBoostPercentForUpgradeLevel(level) / 100.0f;
    return BigDecimal(static_cast<double>(multiplier));
}

float JokerCharacterManager::GetRuneAllDamageBoostPercentForUpgradeLevel(int upgradeLevel)
{
    // Linear and without bounds: level 4 gives 40, and a negative level gives a negative percent.
    return RUNE_ALL_DAMAGE_BOOST_PERCENT_PER_LEVEL * static_cast<float>(upgradeLevel);
}

BigDecimal JokerCharacterManager::GetRuneStockDamageMultiplier()
{
    const int level = RuneLevel(UpgradeKey::RuneCurrentStockDamage);
    if (level <= 0) return 1;
    const BigDecimal runes = CurrencyManager::Get().GetValue(CurrencyType::Runes);
    // An empty or negative rune balance leaves the hit unchanged instead of shrinking it.
    if (!(runes > BigDecimal(0))) return 1;
    // The level passes through float just as in GetRuneCurrentStockDamagePercentPerRune, so the
    // percent applied equals the percent that query reports, even for levels too large for a float
    // to hold exactly.
    const BigDecimal percentPerRune(static_cast<double>(static_cast<float>(level)));
    // Every rune held adds level percent: level 2 with 50 runes gives 1 + 50 × 2 / 100 = 2. The
    // balance is read at the time of the call, so spending runes lowers the multiplier.
    return BigDecimal(1) + runes * percentPerRune / BigDecimal(100);
}

// One percent per level for each rune held. GetRuneStockDamageMultiplier repeats this conversion
// instead of calling it, so a new rate has to be entered in both.
float JokerCharacterManager::GetRuneCurrentStockDamagePercentPerRune(int level) { return static_cast<float>(level); }

int JokerCharacterManager::GetRuneDamageBonusPercentForHands()
{
    return GetRuneDamageBonusPercentForHands(RuneLevel(UpgradeKey::RuneHandScoreBonus));
}

int JokerCharacterManager::GetRuneDamageBonusPercentForHands(int upgradeLevel)
{
    // The wide factor makes the whole product 64 bits; an int product could overflow before the
    // clamp sees it. Level 7 gives 70.
    return ClampedInt(std::int64_t{10} * upgradeLevel);
}

int JokerCharacterManager::GetCurrentRuneRangedMultishotArrowCount()
{
    return GetRuneRangedMultishotArrowCountForUpgradeLevel(RuneLevel(UpgradeKey::RuneRangedMultishot));
}

int JokerCharacterManager::GetRuneRangedMultishotArrowCountForUpgradeLevel(int upgradeLevel)
{
    // The plain shot counts as one arrow, so level 0 gives 1 and level 1 gives 2. The addition is
    // wide so that the largest int level stays at that maximum.
    return ClampedInt(std::int64_t{upgradeLevel} + 1);
}

float JokerCharacterManager::GetCurrentRuneRangedMultishotTotalMultiplier()
{
    return GetRuneRangedMultishotTotalMultiplierForUpgradeLevel(RuneLevel(UpgradeKey::RuneRangedMultishot));
}

float JokerCharacterManager::GetRuneRangedMultishotTotalMultiplierForUpgradeLevel(int upgradeLevel)
{
    // This is the sum over all arrows of a volley, not the share of one: level 3 gives 1 + 0.1 × 3
    // = 1.3.
    return 1.0f + RUNE_RANGED_MULTISHOT_TOTAL_MULTIPLIER_STEP * static_cast<float>(upgradeLevel);
}

float JokerCharacterManager::GetRuneRangedMultishotTotalPercentForUpgradeLevel(int upgradeLevel)
{
    return GetRuneRangedMultishotTotalMultiplierForUpgradeLevel(upgradeLevel) * 100.0f;
}

float JokerCharacterManager::GetRuneRangedMultishotPerArrowPercentForUpgradeLevel(int upgradeLevel)
{
    // Splits the total evenly: level 1 gives 110 / 2 = 55 percent per arrow and level 4 gives 140
    // / 5 = 28, so single arrows weaken while the volley grows. Levels from 0 up keep the divisor
    // at 1 or more.
    return GetRuneRangedMultishotTotalPercentForUpgradeLevel(upgradeLevel) /
           static_cast<float>(GetRuneRangedMultishotArrowCountForUpgradeLevel(upgradeLevel));
}

float JokerCharacterManager::GetCurrentRuneMagicFireballChance()
{
    return GetRuneMagicFireballChanceForUpgradeLevel(RuneLevel(UpgradeKey::RuneMagicFireball));
}

float JokerCharacterManager::GetRuneMagicFireballChanceForUpgradeLevel(int upgradeLevel)
{
    // Ten percent per level, capped at certainty: level 3 gives 0.3, level 10 and above give 1.
    // The lower bound keeps a negative level from producing a negative probability.
    return std::clamp(static_cast<float>(upgradeLevel) / 10.0f, 0.0f, 1.0f);
}

float JokerCharacterManager::GetCurrentRuneMagicFireballChancePercent()
{
    return GetCurrentRuneMagicFireballChance() * 100.0f;
}

float JokerCharacterManager::GetRuneMagicFireballChancePercentForUpgradeLevel(int upgradeLevel)
{
    // Built on the clamped chance, so the percent stays within 0 to 100 at any level.
    return GetRuneMagicFireballChanceForUpgradeLevel(upgradeLevel) * 100.0f;
}

int JokerCharacterManager::GetRuneMagicFireballMaxAdditionalFireballsForUpgradeLevel(int upgradeLevel)
{
    return ClampedInt(std::int64_t{RUNE_MAGIC_FIREBALL_EXTRA_FIREBALL_STEP} * upgradeLevel);
}

int JokerCharacterManager::GetRuneMagicFireballAdditionalSpawnCount()
{
    // The upgrade sets a ceiling and the decks decide how much of it is used. At level 3 the
    // ceiling is 2 × 3 = 6, so 4 distinct magic cards give 4 extra fireballs and 9 give 6.
    return std::min(GetRuneMagicFireballMaxAdditionalFireballsForUpgradeLevel(
                        RuneLevel(UpgradeKey::RuneMagicFireballResonance)),
                    GetUniqueMagicCardCount());
}

int JokerCharacterManager::GetUniqueMagicCardCount()
{
    // A card object shared by several decks is one member; separately built cards are several.
    std::unordered_set<std::shared_ptr<const Card>, Card::Hash, Card::HashEqual> cards;
    for (const auto& hand : GlobalDataStore::ds.hands) {
        // Hand slots may be null, as may the cards in a deck; both are passed over before anything
        // is read through them.
        if (!hand) continue;
        // A card counts when it is magic and its power is above 0. Inserting one that the set
        // already holds changes nothing, so the set's size is the answer.
        for (const auto& card : hand->deck)
            if (card && card->CardPowerType == CardPowerType::Magic && card->CardPower > BigDecimal(0))
                cards.insert(card);
    }
    return static_cast<int>(cards.size());
}

float JokerCharacterManager::GetCurrentRuneMeleeWhirlwindDamageMultiplier()
{
    return GetRuneMeleeWhirlwindDamageMultiplierForUpgradeLevel(RuneLevel(UpgradeKey::RuneMeleeWhirlwind));
}

float JokerCharacterManager::GetRuneMeleeWhirlwindDamageMultiplierForUpgradeLevel(int upgradeLevel)
{
    // No 1 is added here, unlike in the multishot total: level 2 gives 200, but level 0 gives 0
    // and not a neutral factor.
    return RUNE_MELEE_WHIRLWIND_DAMAGE_MULTIPLIER_PER_LEVEL * static_cast<float>(upgradeLevel);
}

int JokerCharacterManager::GetCurrentRuneMeleeWhirlwindEmpowermentStackCap()
{
    return GetRuneMeleeWhirlwindEmpowermentStackCapForUpgradeLevel(RuneLevel(UpgradeKey::RuneMeleeWhirlwindResonance));
}

int JokerCharacterManager::GetRuneMeleeWhirlwindEmpowermentStackCapForUpgradeLevel(int upgradeLevel)
{
    // One stack per level, with no floor: without the upgrade the cap is 0.
    return upgradeLevel;
}

float JokerCharacterManager::GetRuneMeleeWhirlwindEmpowermentBonusPercent()
{
    // Converts the factor into the gain over a normal hit: (100 − 1) × 100 = 9900 percent.
    return (RUNE_MELEE_WHIRLWIND_EMPOWER_DAMAGE_MULTIPLIER - 1.0f) * 100.0f;
}

int JokerCharacterManager::GetCurrentRuneRangedDamageOverTimePercent()
{
    return GetRuneRangedDamageOverTimePercentForUpgradeLevel(RuneLevel(UpgradeKey::RuneRangedDamageOverTime));
}

int JokerCharacterManager::GetRuneRangedDamageOverTimePercentForUpgradeLevel(int upgradeLevel)
{
    // Level 2 gives 200. From level 21,474,837 on, the clamp holds the result at the int maximum.
    return ClampedInt(std::int64_t{100} * upgradeLevel);
}

int JokerCharacterManager::GetEffectiveRuneLevelFromUpgradeLevel(int upgradeLevel)
{
    // The shift by one gives the debuffs a value before any upgrade is bought: upgrade level 0
    // counts as 1 and 4 counts as 5. Adding in 64 bits keeps the largest int from overflowing.
    return ClampedInt(std::max<std::int64_t>(std::int64_t{upgradeLevel} + 1, 1));
}

int JokerCharacterManager::CalculateRuneUpgradeValue(int level, int step)
{
    // Level 3 with step 5 gives 15. The floor of 1 is applied here as well because the plain level
    // functions can be called without the upgrade level conversion.
    return ClampedInt(std::int64_t{step} * std::max(level, 1));
}

// The three debuffs share one shape: a power, a duration and a stack cap, each step × level.
#define RUNE_DEBUFF_VALUES(T, POWER_KEY, DURATION_KEY, STACKS_KEY)                                                    \
    int JokerCharacterManager::GetRune##T##DebuffPowerPercent(int level)                                             \
    {                                                                                                                \
        return CalculateRuneUpgradeValue(level, RUNE_DEBUFF_POWER_STEP);                                             \
    }                                                                                                                \
    float JokerCharacterManager::GetRune##T##DebuffDurationSeconds(int level)                                        \
    {                                                                                                                \
        return static_cast<float>(CalculateRuneUpgradeValue(level, RUNE_DEBUFF_DURATION_STEP));                     \
    }                                                                                                                \
    int JokerCharacterManager::GetRune##T##DebuffStackCap(int level)                                                 \
    {                                                                                                                \
        return CalculateRuneUpgradeValue(level, RUNE_DEBUFF_STACK_STEP);                                             \
    }                                                                                                                \
    int JokerCharacterManager::GetRune##T##DebuffPowerPercentForUpgradeLevel(int upgradeLevel)                       \
    {                                                                                                                \
        return GetRune##T##DebuffPowerPercent(GetEffectiveRuneLevelFromUpgradeLevel(upgradeLevel));                  \
    }                                                                                                                \
    float JokerCharacterManager::GetRune##T##DebuffDurationSecondsForUpgradeLevel(int upgradeLevel)                  \
    {                                                                                                                \
        return GetRune##T##DebuffDurationSeconds(GetEffectiveRuneLevelFromUpgradeLevel(upgradeLevel));               \
    }                                                                                                                \
    int JokerCharacterManager::GetRune##T##DebuffStackCapForUpgradeLevel(int upgradeLevel)                           \
    {                                                                                                                \
        return GetRune##T##DebuffStackCap(GetEffectiveRuneLevelFromUpgradeLevel(upgradeLevel));                      \
    }                                                                                                                \
    int JokerCharacterManager::GetCurrentRune##T##DebuffPowerPercent()                                               \
    {                                                                                                                \
        return GetRune##T##DebuffPowerPercentForUpgradeLevel(RuneLevel(UpgradeKey::POWER_KEY));                      \
    }                                                                                                                \
    float JokerCharacterManager::GetCurrentRune##T##DebuffDurationSeconds()                                          \
    {                                                                                                                \
        return GetRune##T##DebuffDurationSecondsForUpgradeLevel(RuneLevel(UpgradeKey::DURATION_KEY));                \
    }                                                                                                                \
    int JokerCharacterManager::GetCurrentRune##T##DebuffStackCap()                                                   \
    {                                                                                                                \
        return GetRune##T##DebuffStackCapForUpgradeLevel(RuneLevel(UpgradeKey::STACKS_KEY));                         \
    }

// Each use defines nine members of one debuff; the first argument is pasted into their names and
// must match the header's spelling. Power, duration and stack cap each have their own upgrade key
// and grow apart: power at upgrade level 2 gives 5 × 3 = 15 percent while an unbought duration
// gives 2 × 1 = 2 seconds. The steps are shared, so changing one alters all three debuffs.
RUNE_DEBUFF_VALUES(Magic, RuneMagicDebuffPower, RuneMagicDebuffDuration, RuneMagicDebuffStacks)
RUNE_DEBUFF_VALUES(Ranged, RuneRangedDebuffPower, RuneRangedDebuffDuration, RuneRangedDebuffStacks)
RUNE_DEBUFF_VALUES(Melee, RuneMeleeDebuffPower, RuneMeleeDebuffDuration, RuneMeleeDebuffStacks)

#undef RUNE_DEBUFF_VALUES
