/*
 * Builds the rune upgrade rows and appends them to the caller's vector. A table describes three
 * debuffs, and a loop turns each into a main row plus rows for power, duration and stacks. The
 * tooltip helpers keep a copy of a debuff's function pointers and call them when a text is needed,
 * so the numbers come from JokerCharacterManager. Each debuff leads on to an attack of its own,
 * and the three branches join again at RuneHandScoreBonus.
 */
#include <algorithm>

#include "Source/characters/JokerCharacterManager.h"
#include "Source/upgrades/NumberPattern.h"
#include "Source/upgrades/UpgradeRows.h"
#include "Source/upgrades/Upgrades.h"

namespace {

using K = UpgradeKey;
using J = JokerCharacterManager;
using engine::LocalizationArgs;

// The strengths of one debuff as the jester works them out: its first level (the debuff's own
// row) and the level reached through its power, duration and stack rows.
struct DebuffValues {
    // The first three members take the debuff's own level. The power and stack functions share one
    // type, so swapping them in the table would compile and show wrong numbers.
    int (*powerPercent)(int level);
    float (*durationSeconds)(int level);
    int (*stackCap)(int level);
    // These three take the level of the power, duration or stacks row instead. They must not be
    // exchanged with the ones above, although the types match.
    int (*powerPercentForUpgradeLevel)(int upgradeLevel);
    float (*durationSecondsForUpgradeLevel)(int upgradeLevel);
    int (*stackCapForUpgradeLevel)(int upgradeLevel);
};

UpgradeRows::TooltipArgsFn DebuffBasics(const DebuffValues& values)
{
    // The level is ignored and level 1 is asked for, which fits a main row that has just one
    // level. Capturing through the reference copies the six pointers, so the lambda does not
    // depend on the local table that the caller passes in.
    return [values](int) {
        return LocalizationArgs{{"percent", NumberPattern::Format(values.powerPercent(1), "#")},
                                {"duration", NumberPattern::Format(values.durationSeconds(1), "#.#")},
                                {"stacks", NumberPattern::Format(values.stackCap(1), "#")}};
    };
}

UpgradeRows::TooltipArgsFn DebuffPower(const DebuffValues& values)
{
    // Holds its own copy of the pointers, as the row keeps this lambda after the table is gone.
    // The level is that of the power row, hence the ForUpgradeLevel function.
    return [values](int level) {
        return LocalizationArgs{{"percent", NumberPattern::Format(values.powerPercentForUpgradeLevel(level), "#")}};
    };
}

UpgradeRows::TooltipArgsFn DebuffDuration(const DebuffValues& values)
{
    return [values](int level) {
        // Durations can carry one decimal, unlike power and stacks, which are ints.
        return LocalizationArgs{
            {"seconds", NumberPattern::Format(values.durationSecondsForUpgradeLevel(level), "#.#")}};
    };
}

UpgradeRows::TooltipArgsFn DebuffStacks(const DebuffValues& values)
{
    return [values](int level) {
        return LocalizationArgs{{"stacks", NumberPattern::Format(values.stackCapForUpgradeLevel(level), "#")}};
    };
}

}  // namespace

// From UpgradeExpeditionUnlock one path covers the expedition itself and another goes through
// RuneAllDamageBoost to the debuffs. A debuff's power, duration and stacks at level 3 open its
// attack, the attack at level 3 opens a follow-up, and the three follow-ups at level 3 open
// RuneHandScoreBonus and after it RuneCurrentStockDamage.
void UpgradeRows::AddRuneRows(std::vector<Upgrade>& rows)
{
    constexpr UpgradeType rune = UpgradeType::Rune;
    using U = Upgrades;

    rows.push_back(Row(K::UpgradeExpeditionUnlock, rune, "UPGRADE_UPGRADEEXPEDITIONUNLOCK_NAME", Max(1),
                       U::ExponentialCostFn(1, 1000.0f), {}));
    rows.push_back(Row(K::UpgradeExpeditionExtraCards, rune, "UPGRADE_UPGRADEEXPEDITIONEXTRACARDS_NAME", Max(3),
                       U::LinearCostFn(5), {Needs(K::UpgradeExpeditionUnlock)},
                       [](int level) { return LocalizationArgs{{"count", level + 2}}; }));
    // Levels 1 and 2 show 2 and 3 choices, and the cap holds the text at 3 for any higher level.
    // The prerequisite of 3 is the top level of the extra cards row.
    rows.push_back(Row(K::UpgradeExpeditionCardChoices, rune, "UPGRADE_UPGRADEEXPEDITIONCARDCHOICES_NAME", Max(2),
                       U::ExponentialCostFn(60, 2.0f), {Needs(K::UpgradeExpeditionExtraCards, 3)},
                       [](int level) { return LocalizationArgs{{"count", std::min(level + 1, 3)}}; }));
    rows.push_back(Row(K::RuneAllDamageBoost, rune, "UPGRADE_RUNE_ALLDAMAGE_NAME", Max(10), U::LinearCostFn(6, 8),
                       {Needs(K::UpgradeExpeditionUnlock)},
                       [](int level) {
                           return LocalizationArgs{
                               {"percent", NumberPattern::Format(J::GetRuneAllDamageBoostPercentForUpgradeLevel(level), "#")}};
                       }));

    // One debuff per damage type, each with its power, duration and stack cap. The ranged debuff
    // alone is priced per level.
    struct Debuff {
        // The main row's key comes first; the other three rows name it as their prerequisite.
        UpgradeKey key, power, duration, stacks;
        // The same order as the keys above. The pointers refer to string literals, which live as
        // long as the program, so they stay valid after the table is gone.
        const char *nameKey, *powerNameKey, *durationNameKey, *stacksNameKey;
        // The price of the main row alone; the power, duration and stacks rows all use
        // LinearCostFn(1).
        Upgrade::CostFn cost;
        // Filled by position, in the order power, duration, stack cap, and then the same three for
        // the upgrade rows.
        DebuffValues values;
    };
    // Entries are filled by position, and within one entry the keys, the names and the functions
    // must all belong to the same debuff. A line copied from a neighbour still compiles, so check
    // the Magic, Ranged or Melee part of each name when adding one.
    const Debuff debuffs[] = {
        {K::RuneMagicDebuff, K::RuneMagicDebuffPower, K::RuneMagicDebuffDuration, K::RuneMagicDebuffStacks,
         "UPGRADE_RUNE_MAGICDEBUFF_NAME", "UPGRADE_RUNE_MAGICDEBUFF_POWER_NAME",
         "UPGRADE_RUNE_MAGICDEBUFF_DURATION_NAME", "UPGRADE_RUNE_MAGICDEBUFF_STACKS_NAME", U::ExponentialCostFn(2, 2.0f),
         {J::GetRuneMagicDebuffPowerPercent, J::GetRuneMagicDebuffDurationSeconds, J::GetRuneMagicDebuffStackCap,
          J::GetRuneMagicDebuffPowerPercentForUpgradeLevel, J::GetRuneMagicDebuffDurationSecondsForUpgradeLevel,
          J::GetRuneMagicDebuffStackCapForUpgradeLevel}},
        {K::RuneRangedDebuff, K::RuneRangedDebuffPower, K::RuneRangedDebuffDuration, K::RuneRangedDebuffStacks,
         "UPGRADE_RUNE_RANGEDDEBUFF_NAME", "UPGRADE_RUNE_RANGEDDEBUFF_POWER_NAME",
         "UPGRADE_RUNE_RANGEDDEBUFF_DURATION_NAME", "UPGRADE_RUNE_RANGEDDEBUFF_STACKS_NAME", U::LinearCostFn(1),
         {J::GetRuneRangedDebuffPowerPercent, J::GetRuneRangedDebuffDurationSeconds, J::GetRuneRangedDebuffStackCap,
          J::GetRuneRangedDebuffPowerPercentForUpgradeLevel, J::GetRuneRangedDebuffDurationSecondsForUpgradeLevel,
          J::GetRuneRangedDebuffStackCapForUpgradeLevel}},
        {K::RuneMeleeDebuff, K::RuneMeleeDebuffPower, K::RuneMeleeDebuffDuration, K::RuneMeleeDebuffStacks,
         "UPGRADE_RUNE_MELEEDEBUFF_NAME", "UPGRADE_RUNE_MELEEDEBUFF_POWER_NAME",
         "UPGRADE_RUNE_MELEEDEBUFF_DURATION_NAME", "UPGRADE_RUNE_MELEEDEBUFF_STACKS_NAME", U::ExponentialCostFn(2, 2.0f),
         {J::GetRuneMeleeDebuffPowerPercent, J::GetRuneMeleeDebuffDurationSeconds, J::GetRuneMeleeDebuffStackCap,
          J::GetRuneMeleeDebuffPowerPercentForUpgradeLevel, J::GetRuneMeleeDebuffDurationSecondsForUpgradeLevel,
          J::GetRuneMeleeDebuffStackCapForUpgradeLevel}},
    };
    // Each entry yields four rows, twelve in all. The main row waits for RuneAllDamageBoost; its
    // three companions wait just for the main row and can be bought in any order.
    for (const Debuff& debuff : debuffs) {
        rows.push_back(Row(debuff.key, rune, debuff.nameKey, Max(1), debuff.cost, {Needs(K::RuneAllDamageBoost)},
                           DebuffBasics(debuff.values)));
        rows.push_back(Row(debuff.power, rune, debuff.powerNameKey, Max(10), U::LinearCostFn(1), {Needs(debuff.key)},
                           DebuffPower(debuff.values)));
        rows.push_back(Row(debuff.duration, rune, debuff.durationNameKey, Max(10), U::LinearCostFn(1),
                           {Needs(debuff.key)}, DebuffDuration(debuff.values)));
        rows.push_back(Row(debuff.stacks, rune, debuff.stacksNameKey, Max(10), U::LinearCostFn(1), {Needs(debuff.key)},
                           DebuffStacks(debuff.values)));
    }

    // RuneHandScoreBonus is the last row appended below. Naming it by key is enough, so this row
    // can stand before it although it comes after it in the tree.
    rows.push_back(Row(K::RuneCurrentStockDamage, rune, "UPGRADE_RUNE_CURRENTSTOCKDAMAGE_NAME", Max(10),
                       U::ExponentialCostFn(2, 2.0f), {Needs(K::RuneHandScoreBonus)}, [](int level) {
                           const float percentPerRune = J::GetRuneCurrentStockDamagePercentPerRune(level);
                           return LocalizationArgs{{"percent", NumberPattern::Format(percentPerRune, "#")}};
                       }));
    // Level 3 is required of all three ranged companion rows, out of their 10 levels, so the
    // attack opens well before the debuff is maxed. The fireball and whirlwind rows follow the
    // same rule for their own debuffs.
    rows.push_back(Row(K::RuneRangedMultishot, rune, "UPGRADE_RUNE_RANGEDMULTISHOT_NAME", Max(5), U::LinearCostFn(3, 1),
                       {Needs(K::RuneRangedDebuffPower, 3), Needs(K::RuneRangedDebuffDuration, 3),
                        Needs(K::RuneRangedDebuffStacks, 3)},
                       [](int level) {
                           const float arrowPercent = J::GetRuneRangedMultishotPerArrowPercentForUpgradeLevel(level);
                           const int arrows = J::GetRuneRangedMultishotArrowCountForUpgradeLevel(level);
                           // Both numbers depend on the level. The arrow count is whole, while the
                           // percent per arrow may show up to two decimals.
                           return LocalizationArgs{{"arrows", NumberPattern::Format(arrows, "#")},
                                                   {"arrowPercent", NumberPattern::Format(arrowPercent, "#.##")}};
                       }));
    rows.push_back(Row(K::RuneMagicFireball, rune, "UPGRADE_RUNE_MAGICFIREBALL_NAME", Max(5), U::LinearCostFn(3, 1),
                       {Needs(K::RuneMagicDebuffPower, 3), Needs(K::RuneMagicDebuffDuration, 3),
                        Needs(K::RuneMagicDebuffStacks, 3)},
                       [](int level) {
                           // The level changes the chance, while the damage multiplier is a
                           // literal 10 in the text. It does not follow a change made in
                           // JokerCharacterManager.
                           const float chance = J::GetRuneMagicFireballChancePercentForUpgradeLevel(level);
                           return LocalizationArgs{{"chance", NumberPattern::Format(chance, "#.##")},
                                                   {"damageMultiplier", NumberPattern::Format(10, "#")}};
                       }));
    rows.push_back(Row(K::RuneMagicFireballResonance, rune, "UPGRADE_RUNE_MAGICFIREBALL_RESONANCE_NAME", Max(10),
                       U::LinearCostFn(5), {Needs(K::RuneMagicFireball, 3)}, [](int level) {
                           return LocalizationArgs{{"maxFireballs", NumberPattern::Format(J::GetRuneMagicFireballMaxAdditionalFireballsForUpgradeLevel(level), "#")}};
                       }));
    rows.push_back(Row(K::RuneMeleeWhirlwind, rune, "UPGRADE_RUNE_MELEEWHIRLWIND_NAME", Max(5), U::LinearCostFn(3, 1),
                       {Needs(K::RuneMeleeDebuffPower, 3), Needs(K::RuneMeleeDebuffDuration, 3),
                        Needs(K::RuneMeleeDebuffStacks, 3)},
                       [](int level) {
                           // The reverse of the fireball row: here the level changes the
                           // multiplier, and the chance of 1 and the duration of 5 are fixed texts
                           // that have to be updated by hand.
                           const float damageMultiplier = J::GetRuneMeleeWhirlwindDamageMultiplierForUpgradeLevel(level);
                           return LocalizationArgs{{"chance", "1"},
                                                   {"damageMultiplier", NumberPattern::Format(damageMultiplier, "#")},
                                                   {"duration", NumberPattern::Format(5.0f, "#.#")}};
                       }));
    rows.push_back(Row(K::RuneMeleeWhirlwindResonance, rune, "UPGRADE_RUNE_MELEEWHIRLWIND_RESONANCE_NAME", Max(10),
                       U::LinearCostFn(5), {Needs(K::RuneMeleeWhirlwind, 3)}, [](int level) {
                           // The stack cap depends on the level. The other three come from
                           // constants of JokerCharacterManager, so this text follows a change to
                           // them without an edit here.
                           return LocalizationArgs{
                               {"maxStacks", J::GetRuneMeleeWhirlwindEmpowermentStackCapForUpgradeLevel(level)},
                               {"crackStacks", J::RUNE_MELEE_WHIRLWIND_CRACK_STACK_THRESHOLD},
                               {"multiplier", J::RUNE_MELEE_WHIRLWIND_EMPOWER_DAMAGE_MULTIPLIER},
                               {"duration", J::RUNE_MELEE_WHIRLWIND_EMPOWERMENT_DURATION_SECONDS}};
                       }));
    // Stands in the ranged branch where the two resonance rows stand in theirs: it needs the
    // attack at level 3, and its own level 3 is one of the conditions for RuneHandScoreBonus.
    rows.push_back(Row(K::RuneRangedDamageOverTime, rune, "UPGRADE_RUNE_RANGEDBURN_NAME", Max(10), U::LinearCostFn(5),
                       {Needs(K::RuneRangedMultishot, 3)}, [](int level) {
                           // Only the percent depends on the level; the tick rate of 3 and the
                           // duration of 15 are literals in the text.
                           return LocalizationArgs{{"percent", NumberPattern::Format(J::GetRuneRangedDamageOverTimePercentForUpgradeLevel(level), "#")},
                                                   {"tickRate", NumberPattern::Format(3.0f, "#.#")},
                                                   {"duration", NumberPattern::Format(15.0f, "#.#")}};
                       }));
    // All three follow-up rows are named here at level 3, so a player has to advance the ranged,
    // melee and magic branches together. Leaving one out would let that branch be skipped on the
    // way to RuneCurrentStockDamage.
    rows.push_back(Row(K::RuneHandScoreBonus, rune, "UPGRADE_RUNE_HAND_SCORE_NAME", Max(10), U::LinearCostFn(20),
                       {Needs(K::RuneRangedDamageOverTime, 3), Needs(K::RuneMeleeWhirlwindResonance, 3),
                        Needs(K::RuneMagicFireballResonance, 3)},
                       [](int level) { return LocalizationArgs{{"amount", NumberPattern::Format(J::GetRuneDamageBonusPercentForHands(level), "#")}}; }));
}
