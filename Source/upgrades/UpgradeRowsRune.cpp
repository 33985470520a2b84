#include <algorithm>

#include "Source/upgrades/NumberPattern.h"
#include "Source/upgrades/UpgradeRows.h"
#include "Source/upgrades/Upgrades.h"

namespace {

using K = UpgradeKey;
using engine::LocalizationArgs;

// A debuff's own row shows its first-level strength: 5 percent for 2 seconds, up to 5 stacks.
UpgradeRows::TooltipArgsFn DebuffBasics()
{
    return [](int) {
        return LocalizationArgs{{"percent", NumberPattern::Format(5, "#")},
                                {"duration", NumberPattern::Format(2.0f, "#.#")},
                                {"stacks", NumberPattern::Format(5, "#")}};
    };
}

// The power, duration and stack rows of a debuff show the strength one level above the one bought,
// since a debuff's first level comes with the debuff itself.
int DebuffStep(int level)
{
    return std::max(level + 1, 1);
}

UpgradeRows::TooltipArgsFn DebuffPower()
{
    return [](int level) { return LocalizationArgs{{"percent", NumberPattern::Format(5 * DebuffStep(level), "#")}}; };
}

UpgradeRows::TooltipArgsFn DebuffDuration()
{
    return [](int level) {
        const float seconds = 2.0f * static_cast<float>(DebuffStep(level));
        return LocalizationArgs{{"seconds", NumberPattern::Format(seconds, "#.#")}};
    };
}

UpgradeRows::TooltipArgsFn DebuffStacks()
{
    return [](int level) { return LocalizationArgs{{"stacks", NumberPattern::Format(5 * DebuffStep(level), "#")}}; };
}

}  // namespace

void UpgradeRows::AddRuneRows(std::vector<Upgrade>& rows)
{
    constexpr UpgradeType rune = UpgradeType::Rune;
    using U = Upgrades;

    rows.push_back(Row(K::UpgradeExpeditionUnlock, rune, "UPGRADE_UPGRADEEXPEDITIONUNLOCK_NAME", Max(1),
                       U::ExponentialCostFn(1, 1000.0f), {}));
    rows.push_back(Row(K::UpgradeExpeditionExtraCards, rune, "UPGRADE_UPGRADEEXPEDITIONEXTRACARDS_NAME", Max(3),
                       U::LinearCostFn(5), {Needs(K::UpgradeExpeditionUnlock)},
                       [](int level) { return LocalizationArgs{{"count", level + 2}}; }));
    rows.push_back(Row(K::UpgradeExpeditionCardChoices, rune, "UPGRADE_UPGRADEEXPEDITIONCARDCHOICES_NAME", Max(2),
                       U::ExponentialCostFn(60, 2.0f), {Needs(K::UpgradeExpeditionExtraCards, 3)},
                       [](int level) { return LocalizationArgs{{"count", std::min(level + 1, 3)}}; }));
    rows.push_back(Row(K::RuneAllDamageBoost, rune, "UPGRADE_RUNE_ALLDAMAGE_NAME", Max(10), U::LinearCostFn(6, 8),
                       {Needs(K::UpgradeExpeditionUnlock)},
                       [](int level) { return LocalizationArgs{{"percent", NumberPattern::Format(10 * level, "#")}}; }));

    // One debuff per damage type, each with its power, duration and stack cap. The ranged debuff
    // alone is priced per level.
    struct Debuff {
        UpgradeKey key, power, duration, stacks;
        const char *nameKey, *powerNameKey, *durationNameKey, *stacksNameKey;
        Upgrade::CostFn cost;
    };
    const Debuff debuffs[] = {
        {K::RuneMagicDebuff, K::RuneMagicDebuffPower, K::RuneMagicDebuffDuration, K::RuneMagicDebuffStacks,
         "UPGRADE_RUNE_MAGICDEBUFF_NAME", "UPGRADE_RUNE_MAGICDEBUFF_POWER_NAME",
         "UPGRADE_RUNE_MAGICDEBUFF_DURATION_NAME", "UPGRADE_RUNE_MAGICDEBUFF_STACKS_NAME", U::ExponentialCostFn(2, 2.0f)},
        {K::RuneRangedDebuff, K::RuneRangedDebuffPower, K::RuneRangedDebuffDuration, K::RuneRangedDebuffStacks,
         "UPGRADE_RUNE_RANGEDDEBUFF_NAME", "UPGRADE_RUNE_RANGEDDEBUFF_POWER_NAME",
         "UPGRADE_RUNE_RANGEDDEBUFF_DURATION_NAME", "UPGRADE_RUNE_RANGEDDEBUFF_STACKS_NAME", U::LinearCostFn(1)},
        {K::RuneMeleeDebuff, K::RuneMeleeDebuffPower, K::RuneMeleeDebuffDuration, K::RuneMeleeDebuffStacks,
         "UPGRADE_RUNE_MELEEDEBUFF_NAME", "UPGRADE_RUNE_MELEEDEBUFF_POWER_NAME",
         "UPGRADE_RUNE_MELEEDEBUFF_DURATION_NAME", "UPGRADE_RUNE_MELEEDEBUFF_STACKS_NAME", U::ExponentialCostFn(2, 2.0f)},
    };
    for (const Debuff& debuff : debuffs) {
        rows.push_back(Row(debuff.key, rune, debuff.nameKey, Max(1), debuff.cost, {Needs(K::RuneAllDamageBoost)},
                           DebuffBasics()));
        rows.push_back(Row(debuff.power, rune, debuff.powerNameKey, Max(10), U::LinearCostFn(1), {Needs(debuff.key)},
                           DebuffPower()));
        rows.push_back(Row(debuff.duration, rune, debuff.durationNameKey, Max(10), U::LinearCostFn(1),
                           {Needs(debuff.key)}, DebuffDuration()));
        rows.push_back(Row(debuff.stacks, rune, debuff.stacksNameKey, Max(10), U::LinearCostFn(1), {Needs(debuff.key)},
                           DebuffStacks()));
    }

    rows.push_back(Row(K::RuneCurrentStockDamage, rune, "UPGRADE_RUNE_CURRENTSTOCKDAMAGE_NAME", Max(10),
                       U::ExponentialCostFn(2, 2.0f), {Needs(K::RuneHandScoreBonus)}, [](int level) {
                           const float percentPerRune = static_cast<float>(level);
                           return LocalizationArgs{{"percent", NumberPattern::Format(percentPerRune, "#")}};
                       }));
    rows.push_back(Row(K::RuneRangedMultishot, rune, "UPGRADE_RUNE_RANGEDMULTISHOT_NAME", Max(5), U::LinearCostFn(3, 1),
                       {Needs(K::RuneRangedDebuffPower, 3), Needs(K::RuneRangedDebuffDuration, 3),
                        Needs(K::RuneRangedDebuffStacks, 3)},
                       [](int level) {
                           // The total grows by a tenth per level and is shared among level + 1 arrows.
                           const float totalPercent = (1.0f + 0.1f * static_cast<float>(level)) * 100.0f;
                           const float arrowPercent = totalPercent / static_cast<float>(level + 1);
                           return LocalizationArgs{{"arrows", NumberPattern::Format(level + 1, "#")},
                                                   {"arrowPercent", NumberPattern::Format(arrowPercent, "#.##")}};
                       }));
    rows.push_back(Row(K::RuneMagicFireball, rune, "UPGRADE_RUNE_MAGICFIREBALL_NAME", Max(5), U::LinearCostFn(3, 1),
                       {Needs(K::RuneMagicDebuffPower, 3), Needs(K::RuneMagicDebuffDuration, 3),
                        Needs(K::RuneMagicDebuffStacks, 3)},
                       [](int level) {
                           const float chance = std::clamp(static_cast<float>(level) / 10.0f, 0.0f, 1.0f);
                           return LocalizationArgs{{"chance", NumberPattern::Format(chance * 100.0f, "#.##")},
                                                   {"damageMultiplier", NumberPattern::Format(10, "#")}};
                       }));
    rows.push_back(Row(K::RuneMagicFireballResonance, rune, "UPGRADE_RUNE_MAGICFIREBALL_RESONANCE_NAME", Max(10),
                       U::LinearCostFn(5), {Needs(K::RuneMagicFireball, 3)}, [](int level) {
                           return LocalizationArgs{{"maxFireballs", NumberPattern::Format(2 * level, "#")}};
                       }));
    rows.push_back(Row(K::RuneMeleeWhirlwind, rune, "UPGRADE_RUNE_MELEEWHIRLWIND_NAME", Max(5), U::LinearCostFn(3, 1),
                       {Needs(K::RuneMeleeDebuffPower, 3), Needs(K::RuneMeleeDebuffDuration, 3),
                        Needs(K::RuneMeleeDebuffStacks, 3)},
                       [](int level) {
                           const float damageMultiplier = 100.0f * static_cast<float>(level);
                           return LocalizationArgs{{"chance", "1"},
                                                   {"damageMultiplier", NumberPattern::Format(damageMultiplier, "#")},
                                                   {"duration", NumberPattern::Format(5.0f, "#.#")}};
                       }));
    rows.push_back(Row(K::RuneMeleeWhirlwindResonance, rune, "UPGRADE_RUNE_MELEEWHIRLWIND_RESONANCE_NAME", Max(10),
                       U::LinearCostFn(5), {Needs(K::RuneMeleeWhirlwind, 3)}, [](int level) {
                           return LocalizationArgs{
                               {"maxStacks", level}, {"crackStacks", 25}, {"multiplier", 100}, {"duration", 10}};
                       }));
    rows.push_back(Row(K::RuneRangedDamageOverTime, rune, "UPGRADE_RUNE_RANGEDBURN_NAME", Max(10), U::LinearCostFn(5),
                       {Needs(K::RuneRangedMultishot, 3)}, [](int level) {
                           return LocalizationArgs{{"percent", NumberPattern::Format(100 * level, "#")},
                                                   {"tickRate", NumberPattern::Format(3.0f, "#.#")},
                                                   {"duration", NumberPattern::Format(15.0f, "#.#")}};
                       }));
    rows.push_back(Row(K::RuneHandScoreBonus, rune, "UPGRADE_RUNE_HAND_SCORE_NAME", Max(10), U::LinearCostFn(20),
                       {Needs(K::RuneRangedDamageOverTime, 3), Needs(K::RuneMeleeWhirlwindResonance, 3),
                        Needs(K::RuneMagicFireballResonance, 3)},
                       [](int level) { return LocalizationArgs{{"amount", NumberPattern::Format(10 * level, "#")}}; }));
}
