/*
 * Gives each objective type its texts, its estimated seconds per unit and the condition under
 * which a quest may ask for it. Quests and achievements both turn play time into amounts by
 * dividing by the seconds in ROWS, so a change there shifts both. The same rows supply the names
 * from which the string table keys are built. Conditions are checked against the current upgrades
 * in the global data store on each call.
 */
#include "Source/quests/QuestObjectiveDefinition.h"

#include <array>
#include <cctype>
#include <string_view>

#include "Source/data/GlobalDataStore.h"
#include "Source/localization/LocalizationHelper.h"

namespace {

struct ObjectiveRow {
    std::string_view name;
    float secondsPerUnit;
};

// Indexed by objective number.
constexpr std::array<ObjectiveRow, QUEST_OBJECTIVE_TYPE_MAX + 1> ROWS = {{
    {"None", 1.0f},
    {"FlipHand", 0.3f},
    {"SpinGlobe", 0.25f},
    {"TriggerMask", 5.2f},
    {"TriggerJackInTheBox", 24.0f},
    {"TriggerBirdhouse", 6.0f},
    {"TriggerHorn", 1.0f},
    {"SpinPlanetarium", 1.33f},
    {"TriggerMonkey", 11.0f},
    {"TriggerDarts", 6.0f},
    {"TriggerConfetti", 2.0f},
    {"SpinCrystalBall", 1.0f},
    {"ScoreHighCard", 0.6f},
    {"ScorePair", 0.5f},
    {"ScoreTwoPair", 0.888f},
    {"ScoreThreeOfAKind", 4.14f},
    {"ScoreStraight", 4.329f},
    {"ScoreFlush", 6.6f},
    {"ScoreFullHouse", 7.69f},
    {"ScoreFourOfAKind", 117.0f},
    {"ScoreStraightFlush", 714.0f},
    {"ScoreRoyalFlush", 6250.0f},
    {"CompleteAnyExpedition", 24.0f},
    {"CompleteExplorationExpedition", 24.0f},
    {"CompleteDestructionExpedition", 24.0f},
    {"AddCardToDeck", 24.0f},
    {"RemoveCardFromDeck", 24.0f},
    {"DiscoverCard", 4.8f},
    {"DiscoverUncommonCard", 14.401441f},
    {"DiscoverRareCard", 24.0f},
    {"DiscoverEpicCard", 53.333332f},
    {"DiscoverLegendaryCard", 160.00002f},
    {"DiscoverWildcardValueCard", 7.207207f},
    {"DiscoverWildcardValueSuit", 7.207207f},
    {"FlipCard", 0.04285f},
    {"CompleteMergeExpedition", 24.0f},
    {"MergeCards", 24.0f},
    {"MergeUncommonCards", 160.0f},
    {"MergeRareCards", 240.0f},
    {"MergeEpicCards", 800.0f},
    {"MergeLegendaryCards", 1600.0f},
    {"MergeMythicCards", 4800.0f},
    {"MergeRelicCards", 240000.0f},
    {"MergeHighestValueUpgraded", 80.0f},
    {"MergeSuitPromoted", 80.0f},
}};

// Guards the index into ROWS, since the enum type can hold numbers outside the table.
bool IsKnown(QuestObjectiveType type)
{
    const auto number = static_cast<std::int32_t>(type);
    return number >= 1 && number <= QUEST_OBJECTIVE_TYPE_MAX;
}

// "QO_" + the objective's name in upper case, words joined by underscores; NONE for unknown types.
std::string KeyStem(QuestObjectiveType type)
{
    // The row's name is part of the key, so renaming a row also means renaming its entries in the
    // string table.
    const std::string_view name = IsKnown(type) ? ROWS[static_cast<std::size_t>(type)].name : ROWS[0].name;
    std::string key = "QO_";
    for (std::size_t i = 0; i < name.size(); ++i) {
        // isupper and toupper are undefined for negative values, which a plain char may have.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // ScoreThreeOfAKind becomes QO_SCORE_THREE_OF_A_KIND; the first letter gets no underscore
        // because the prefix already ends in one.
        if (i > 0 && std::isupper(c)) key += '_';
        key += static_cast<char>(std::toupper(c));
    }
    return key;
}

bool HasGlobal(UpgradeKey key) { return GlobalDataStore::ds.globalUpgrades.HasUpgrade(key); }
bool HasAscension(UpgradeKey key) { return GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(key); }

}  // namespace

std::string QuestObjectiveDefinition::ToPreAcceptString() const
{
    return LocalizationHelper::GetLocalizedString(KeyStem(questObjectiveType) + "_PRE", {{"amount", amountRequired}});
}

// The member names current and required have to match the placeholders of the _PROGRESS entry.
// Progress is passed in because a definition holds only the requirement.
std::string QuestObjectiveDefinition::ToProgressString(float progress) const
{
    return LocalizationHelper::GetLocalizedString(KeyStem(questObjectiveType) + "_PROGRESS",
                                                  {{"current", progress}, {"required", amountRequired}});
}

float QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne() const
{
    return GetEstimatedTimeToCompleteOne(questObjectiveType);
}

float QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(QuestObjectiveType type)
{
    // Unknown types count as 1 second per unit, so callers that divide by the result still get a
    // usable number.
    return IsKnown(type) ? ROWS[static_cast<std::size_t>(type)].secondsPerUnit : 1.0f;
}

// Used when quests are rolled, so that none asks for something the player cannot do yet.
// Achievements do not consult it: their ladders are listed for every known type.
bool QuestObjectiveDefinition::IsObjectiveCompletable(QuestObjectiveType type)
{
    using T = QuestObjectiveType;
    switch (type) {
    case T::None:
        return false;
    case T::CompleteAnyExpedition:
    case T::CompleteExplorationExpedition:
    case T::AddCardToDeck:
    case T::DiscoverCard:
    case T::DiscoverUncommonCard:
    case T::DiscoverRareCard:
    case T::DiscoverEpicCard:
    case T::DiscoverLegendaryCard:
    case T::DiscoverWildcardValueCard:
    case T::DiscoverWildcardValueSuit:
        return HasGlobal(UpgradeKey::DiscoverExpeditionUnlock);
    case T::CompleteDestructionExpedition:
    case T::RemoveCardFromDeck:
        return HasGlobal(UpgradeKey::DestroyExpeditionUnlock);
    case T::CompleteMergeExpedition:
    case T::MergeCards:
    case T::MergeUncommonCards:
    case T::MergeRareCards:
    case T::MergeEpicCards:
    case T::MergeLegendaryCards:
    case T::MergeHighestValueUpgraded:
    case T::MergeSuitPromoted:
        return HasGlobal(UpgradeKey::MergeExpeditionUnlock);
    // Needs upgrades from both sets: the merge expedition from the global ones and the rarity from
    // the ascension ones.
    case T::MergeMythicCards:
        return HasGlobal(UpgradeKey::MergeExpeditionUnlock) && HasAscension(UpgradeKey::UnlockRarityMythic);
    case T::MergeRelicCards:
        return HasGlobal(UpgradeKey::MergeExpeditionUnlock) && HasAscension(UpgradeKey::UnlockRarityRelic);
    // Types without a case above are open from the start, and numbers outside the table are
    // refused. A new type that depends on an upgrade needs its own case, or quests could ask for
    // it at once.
    default:
        return IsKnown(type);
    }
}
