/*
 * Turns a loaded DataStore into one JSON object, built from the leaves up: small helpers each
 * convert one kind of value, and ToJson gathers their results under fixed keys. The helpers only
 * read the store and keep nothing between calls, so their order does not matter. Big amounts go
 * out as strings, so no digits are lost to a JSON number. Empty pointers and optionals become
 * null, which keeps list positions intact. The JSON type is the ordered one, so members appear in
 * the order in which they are written here.
 */
#include "apps/savetool/SaveJson.h"

#include <array>
#include <string>
#include <string_view>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"

using Json = nlohmann::ordered_json;

namespace {

// Uses the enumerator's number as an index into the table, so a table must list its names in the
// numeric order of the enumeration. A value past the end is kept as a number instead of being
// dropped: with the three currencies, 2 gives "Runes" and 3 gives 3.
template <std::size_t N, typename E>
Json Name(const std::array<std::string_view, N>& names, E value)
{
    // A negative value wraps to a huge index here, fails the range test below and is written as a
    // plain number.
    const auto number = static_cast<std::size_t>(value);
    if (number < N) return std::string(names[number]);
    return static_cast<std::int32_t>(value);
}

// Position is meaning in these tables: inserting or reordering a name relabels the values after
// it.
constexpr std::array<std::string_view, 8> SUITS = {"Club", "Heart", "Diamond", "Spade", "Baton", "Cup", "Coin", "Sword"};
// The index is not the rank on the card: "Two" sits at 0 and "Ace" at 12.
constexpr std::array<std::string_view, 22> VALUES = {
    "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen",
    "King", "Ace", "Beta", "Copyright", "d", "D", "AE", "P", "S", "Theta", "QuestionMark"};
constexpr std::array<std::string_view, 3> CURRENCIES = {"Coins", "PokerChips", "Runes"};
constexpr std::array<std::string_view, 6> DIALOGS = {"JokerIntro", "FirstGoal", "MaybeAscend",
                                                     "CantAscend", "Phase3Start", "JesterGameOver"};
constexpr std::array<std::string_view, 3> SLOT_STATUSES = {"Filled", "Filling", "Claimed"};
constexpr std::array<std::string_view, 2> QUEST_TYPES = {"Quest", "Achievement"};
constexpr std::array<std::string_view, 3> SHOP_STATUSES = {"Uninitialized", "ShopReady", "ShopRefreshing"};
constexpr std::array<std::string_view, 4> EXPEDITION_TYPES = {"Explore", "Destroy", "Merge", "Upgrade"};

// Object keys must be strings, while Name may return a number. A name is taken out with get,
// because dump would wrap it in quotes; a number goes through dump, so 7 becomes "7".
std::string Key(const Json& name) { return name.is_string() ? name.get<std::string>() : name.dump(); }

Json Amount(const BigDecimal& value) { return value.ToString(); }

Json Amounts(const std::map<CurrencyType, BigDecimal>& amounts)
{
    // Starting from an explicit object makes an empty map come out as {} and not as null. The
    // array helpers start from Json::array() for the same reason, to give [].
    Json json = Json::object();
    for (const auto& [currency, amount] : amounts) json[Key(Name(CURRENCIES, currency))] = Amount(amount);
    return json;
}

// Upgrade keys have no name table, so the key's number becomes the text key: key 12 at level 3 is
// written as "12": 3.
Json Levels(const std::map<UpgradeKey, int>& levels)
{
    Json json = Json::object();
    for (const auto& [key, level] : levels) json[std::to_string(static_cast<int>(key))] = level;
    return json;
}

// A null card yields null, so Cards still returns one entry for each pointer it is given and
// indexes match the source list.
Json CardJson(const std::shared_ptr<const Card>& card)
{
    if (!card) return nullptr;
    Json suits = Json::array();
    // A card can hold several suits and several values, so both are written as arrays even when
    // there is just one.
    for (Suit suit : card->Suit) suits.push_back(Name(SUITS, suit));
    Json values = Json::array();
    for (Value value : card->Value) values.push_back(Name(VALUES, value));
    // The library reads a braced list as an object when each element is a pair that starts with a
    // string; one element of another shape would turn the whole list into an array.
    return Json{{"Suit", suits},
                {"Value", values},
                {"Rarity", ToString(card->Rarity)},
                {"CardPowerType", ToString(card->CardPowerType)},
                {"CardPower", Amount(card->CardPower)}};
}

Json Cards(const std::vector<std::shared_ptr<const Card>>& cards)
{
    Json json = Json::array();
    for (const auto& card : cards) json.push_back(CardJson(card));
    return json;
}

// Writes whichever record the variant holds, with "kind" telling the reader which one it is, since
// the other members differ from record to record.
Json JokerDataJson(const std::optional<IDataStoreJokerStoredData>& data)
{
    if (!data) return nullptr;
    return std::visit(
        [](const auto& record) -> Json {
            using T = std::decay_t<decltype(record)>;
            // The branch is chosen at compile time for each alternative, so each one may touch
            // fields that the others lack. The last else takes whatever is not named above it: a
            // new alternative needs its own branch before it, or it is treated as the card-copying
            // record.
            if constexpr (std::is_same_v<T, JokerNoData>)
                return Json{{"kind", "JokerNoData"}};
            else if constexpr (std::is_same_v<T, JokerStreakData>)
                return Json{{"kind", "JokerStreakData"},
                            {"streakSize", record.streakSize},
                            {"lastHandType", ToString(record.lastHandType)}};
            else if constexpr (std::is_same_v<T, JokerIncrementalBonusData>)
                return Json{{"kind", "JokerIncrementalBonusData"}, {"incrementCount", record.incrementCount}};
            else
                return Json{{"kind", "JokerCopyHighestCardData"},
                            {"copiedCard", CardJson(record.copiedCard)},
                            {"currentlyActingAsCard", CardJson(record.currentlyActingAsCard)}};
        },
        *data);
}

// The joker type is written as its number. A jokerData of null means that no record is stored,
// which differs from a stored record of kind "JokerNoData".
Json JokerJson(const DataStoreJoker& joker)
{
    return Json{{"jokerType", static_cast<int>(joker.jokerType)}, {"jokerData", JokerDataJson(joker.jokerData)}};
}

Json ResultJson(const std::shared_ptr<EvaluationResult>& result)
{
    // A missing result stays in its list as null. Further down, the joker's Json(nullptr) is
    // spelled out so that both arms of the conditional have the same type.
    if (!result) return nullptr;
    return Json{{"score", Amount(result->score)},
                {"handType", ToString(result->handType)},
                {"earnedGameTime", result->earnedGameTime},
                {"involvedCards", Cards(result->involvedCards.Cards())},
                {"multiplier", result->multiplier},
                {"joker", result->joker ? JokerJson(*result->joker) : Json(nullptr)}};
}

// Templated on the container so that the same code serves a hand's latest results and the store's
// best hands, whatever sequence holds the pointers.
template <typename Container>
Json Results(const Container& results)
{
    Json json = Json::array();
    for (const auto& result : results) json.push_back(ResultJson(result));
    return json;
}

// Used for the objectives listed in a quest's definition and for the definition each running
// objective carries, so both appear in the same form.
Json ObjectiveDefinitionJson(const QuestObjectiveDefinition& definition)
{
    return Json{{"questObjectiveType", static_cast<int>(definition.questObjectiveType)},
                {"amountRequired", definition.amountRequired}};
}

Json QuestJson(const std::shared_ptr<Quest>& quest)
{
    if (!quest) return nullptr;
    Json definitions = Json::array();
    // The defined objectives and the running ones are walked separately and never paired by index,
    // so the output shows both lists as stored even if they differ in length or content.
    for (const auto& objective : quest->definition.objectives) definitions.push_back(ObjectiveDefinitionJson(objective));
    Json objectives = Json::array();
    for (const auto& objective : quest->objectives)
        objectives.push_back(
            Json{{"definition", ObjectiveDefinitionJson(objective.definition)}, {"progress", objective.progress}});
    return Json{{"definition",
                 {{"objectives", definitions},
                  {"reward",
                   {{"currencyType", Name(CURRENCIES, quest->definition.reward.currencyType)},
                    {"value", Amount(quest->definition.reward.value)}}}}},
                {"objectives", objectives},
                {"isRewardClaimed", quest->isRewardClaimed}};
}

Json HandJson(const DataStoreHand& hand)
{
    Json expeditions = Json::array();
    // Expedition results are cards, not evaluation results, so they go through Cards and not
    // through Results.
    for (const auto& expedition : hand.expeditions)
        expeditions.push_back(Json{{"expeditionStartGameTime", expedition.expeditionStartGameTime},
                                   {"expeditionResults", Cards(expedition.expeditionResults)},
                                   {"type", Name(EXPEDITION_TYPES, expedition.type)}});
    // The inner "latestResults" is the list itself; the outer one is the record that holds the
    // list together with its total score.
    return Json{{"upgrades", Levels(hand.upgrades)},
                {"deck", Cards(hand.deck)},
                {"latestResults",
                 {{"latestResults", Results(hand.latestResults.latestResults)},
                  {"totalScore", Amount(hand.latestResults.totalScore)}}},
                {"expeditions", expeditions},
                {"numDiscoverExpeditions", hand.numDiscoverExpeditions},
                {"numDestroyExpeditions", hand.numDestroyExpeditions},
                {"numMergeExpeditions", hand.numMergeExpeditions},
                {"joker", JokerJson(hand.joker)},
                {"numUpgradeExpeditions", hand.numUpgradeExpeditions}};
}

}  // namespace

Json SaveJson::ToJson(const DataStore& ds)
{
    Json hands = Json::array();
    // An empty hand slot is written as null, so a hand's index in the array is its slot in the
    // store.
    for (const auto& hand : ds.hands) hands.push_back(hand ? HandJson(*hand) : Json(nullptr));
    Json dialogs = Json::array();
    for (CharacterDialogKey key : ds.seenDialogs) dialogs.push_back(Name(DIALOGS, key));
    Json quests = Json::array();
    // Empty quest slots keep their place as null too. A filled slot may still have a null quest,
    // which QuestJson then writes as null inside the slot's object.
    for (const auto& slot : ds.quests)
        quests.push_back(slot ? Json{{"status", Name(SLOT_STATUSES, slot->status)},
                                     {"quest", QuestJson(slot->quest)},
                                     {"fillStartGameTime", slot->fillStartGameTime},
                                     {"questType", Name(QUEST_TYPES, slot->questType)}}
                              : Json(nullptr));
    Json achievements = Json::object();
    // Objective types are keyed by number, the same number that ObjectiveDefinitionJson writes as
    // questObjectiveType, so progress here can be matched to a quest's objectives.
    for (const auto& [type, progress] : ds.achievementsByObjective)
        achievements[std::to_string(static_cast<int>(type))] =
            Json{{"totalProgress", progress.totalProgress}, {"claimedTiers", progress.claimedTiers}};
    Json stats = Json::object();
    // Hand types are keyed by their text, matching the handType member that ResultJson writes.
    for (const auto& [type, entry] : ds.handTypeStats)
        stats[ToString(type)] = Json{{"totalScore", Amount(entry.totalScore)}, {"handsPlayed", entry.handsPlayed}};
    Json shop = Json::array();
    // Jokers on offer are numbers, comparable with the jokerType of a hand's joker.
    for (JokerType type : ds.jokerShop.currentShop) shop.push_back(static_cast<int>(type));

    // Member names follow the store's fields letter for letter, hence the capital in
    // AscensionLevel. The doubled braces around a single pair matter: {{"upgrades", x}} is an
    // object with one member, while {"upgrades", x} would be an array of two elements.
    return Json{{"primaryCurrencyAmount", Amount(ds.primaryCurrencyAmount)},
                {"hands", hands},
                {"globalUpgrades", {{"upgrades", Levels(ds.globalUpgrades.upgrades)}}},
                {"elapsedGameTime", ds.elapsedGameTime},
                {"seenDialogs", dialogs},
                {"totalEarnings", Amount(ds.totalEarnings)},
                {"bestHands", Results(ds.bestHands)},
                {"quests", quests},
                {"currencies", Amounts(ds.currencies)},
                {"totalCurrencyEarnings", Amounts(ds.totalCurrencyEarnings)},
                {"ascensionUpgrades", {{"upgrades", Levels(ds.ascensionUpgrades.upgrades)}}},
                {"totalElapsedGameTime", ds.totalElapsedGameTime},
                {"achievementsByObjective", achievements},
                {"handTypeStats", stats},
                {"jokerShop",
                 {{"currentShop", shop},
                  {"refreshStartTime", ds.jokerShop.refreshStartTime},
                  {"refreshCount", ds.jokerShop.refreshCount},
                  {"status", Name(SHOP_STATUSES, ds.jokerShop.status)},
                  {"numJokersBought", ds.jokerShop.numJokersBought}}},
                {"jokerDamageTaken", Amount(ds.jokerDamageTaken)},
                {"runes",
                 {{"runeCollectors", ds.runes.runeCollectors},
                  {"currentMissionStartGameTime", ds.runes.currentMissionStartGameTime}}},
                {"runeUpgrades", {{"upgrades", Levels(ds.runeUpgrades.upgrades)}}},
                {"isAscending", ds.isAscending},
                {"chipsEarnedFromAscension", Amount(ds.chipsEarnedFromAscension)},
                {"AscensionLevel", ds.AscensionLevel}};
}
