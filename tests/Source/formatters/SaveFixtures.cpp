/*
 * Builds the records and byte strings the save format tests share. BuildFullStore assembles a
 * store from MakeCard and MakeResult with varied number sizes, empty and null parts and several
 * joker data kinds, so a round trip meets many encodings. Hex and ToHex turn readable text into
 * bytes and back. Some tests edit the serialised store at fixed offsets from its start or end, so
 * changing its first or last fields also means changing those tests.
 */
#include "tests/Source/formatters/SaveFixtures.h"

#include <cstdio>
#include <stdexcept>

namespace SaveFixtures {

std::shared_ptr<const Card> MakeCard(std::vector<Suit> suits, std::vector<Value> values, CardRarity rarity,
                                     CardPowerType powerType, BigDecimal power)
{
    return std::make_shared<const Card>(CardList<Suit>(std::move(suits)), CardList<Value>(std::move(values)), rarity,
                                        powerType, std::move(power));
}

std::shared_ptr<EvaluationResult> MakeResult(const BigDecimal& score, HandType handType, double earnedGameTime,
                                             std::vector<std::shared_ptr<const Card>> cards, float multiplier,
                                             std::optional<DataStoreJoker> joker)
{
    auto result = std::make_shared<EvaluationResult>();
    result->score = score;
    result->handType = handType;
    result->earnedGameTime = earnedGameTime;
    // Cards are taken by value and moved on, so the result shares ownership of the cards without
    // altering the caller's list.
    for (auto& card : cards) result->involvedCards.Add(std::move(card));
    result->multiplier = multiplier;
    result->joker = std::move(joker);
    return result;
}

DataStore BuildFullStore()
{
    DataStore ds;
    // This is 12.3, stored as 123 and exponent -1. It is the first field of the save, and a test
    // checks its bytes 7b ff before editing them.
    ds.primaryCurrencyAmount = BigDecimal(BigInteger(123), -1);
    // A new store already holds a hand; the list is set in full further down.
    ds.hands.clear();

    auto ace = MakeCard({Suit::Spade}, {Value::Ace}, CardRarity::Legendary, CardPowerType::Magic, BigDecimal(7500));
    // Two suits, two values and a 30-digit power with exponent 40 exercise lists longer than one
    // and a mantissa far beyond 64 bits.
    auto wild = MakeCard({Suit::Heart, Suit::Cup}, {Value::Two, Value::QuestionMark}, CardRarity::Eternal,
                         CardPowerType::Ranged, BigDecimal(BigInteger::Parse("123456789012345678901234567890"), 40));

    auto first = std::make_shared<DataStoreHand>();
    // A level of 0 is a present entry, not a missing one, and should survive as such.
    first->upgrades = {{UpgradeKey::NumCardsInHand, 7}, {UpgradeKey::AutoFlip, 1}, {UpgradeKey::ClickBonus, 0}};
    // The two equal tens are separate objects, so a deck that merged duplicates would come back
    // one card short.
    first->deck = {ace, wild, MakeCard({Suit::Club}, {Value::Ten}), MakeCard({Suit::Club}, {Value::Ten})};
    first->latestResults.Add(MakeResult(BigDecimal(1500), HandType::Pair, 12.5, {ace, wild}, 2.5f,
                                        DataStoreJoker{JokerType::StreakMultiplier, JokerStreakData{3, HandType::Flush}}));
    // A negative score, no cards and no joker: the counterpart of the result above, which has all
    // three filled in.
    first->latestResults.Add(MakeResult(BigDecimal(-1), HandType::HighCard, 13.25, {}, 1.0f, std::nullopt));
    first->expeditions[0].expeditionStartGameTime = 99.5;
    first->expeditions[0].expeditionResults = {wild};
    first->expeditions[0].type = ExpeditionType::Merge;
    // The expedition counters 3, 200, 70000 and -5 each need a different integer form: one byte,
    // 8-bit, 32-bit and one-byte negative.
    first->numDiscoverExpeditions = 3;
    first->numDestroyExpeditions = 200;
    first->numMergeExpeditions = 70000;
    // The second card is null on purpose, so the joker's data has both a present and an absent
    // card.
    first->joker = DataStoreJoker{JokerType::CopyHighestCard, JokerCopyHighestCardData{ace, nullptr}};
    first->numUpgradeExpeditions = -5;

    auto second = std::make_shared<DataStoreHand>();
    second->upgrades = {{UpgradeKey::NumCardsInHand, 1}};
    second->deck = {MakeCard({Suit::Diamond}, {Value::Queen})};
    second->joker = DataStoreJoker{JokerType::IncrementalBonusPair, JokerIncrementalBonusData{41}};
    // Leaves this hand with no expeditions, while the first hand has one filled in.
    second->expeditions.clear();

    auto third = std::make_shared<DataStoreHand>();
    third->joker = DataStoreJoker{JokerType::FourFlushJoker, JokerNoData{}};

    ds.hands = {first, second, third};
    ds.globalUpgrades.upgrades = {{UpgradeKey::ExpeditionSpeedup, 2}, {UpgradeKey::NumHands, 2}};
    ds.elapsedGameTime = 12345.678;
    ds.seenDialogs = {CharacterDialogKey::JokerIntro, CharacterDialogKey::JesterGameOver};
    ds.totalEarnings = BigDecimal(BigInteger(98765), 3);
    // The first best hand is the same object as one of the first hand's results. Changing it
    // through either list changes both, and it is serialised once in each place.
    ds.bestHands = {first->latestResults.latestResults.front(),
                    MakeResult(BigDecimal(1e30), HandType::RoyalFlush, 1.0, {ace}, 1500.0f, DataStoreJoker{})};

    auto filling = std::make_shared<DataStoreQuestSlot>();
    filling->fillStartGameTime = 1e-3;
    auto claimed = std::make_shared<DataStoreQuestSlot>();
    claimed->status = QuestSlotStatus::Claimed;
    QuestDefinition definition;
    definition.objectives = {QuestObjectiveDefinition{QuestObjectiveType::FlipHand, 150},
                             QuestObjectiveDefinition{QuestObjectiveType::MergeSuitPromoted, 2}};
    definition.reward = CurrencyAndValue{CurrencyType::PokerChips, BigDecimal(1)};
    claimed->quest = std::make_shared<Quest>(definition);
    // Progress lives on the Quest built from the definition, so it can only be set after the quest
    // exists.
    claimed->quest->objectives[0].progress = 42.5f;
    claimed->quest->isRewardClaimed = true;
    claimed->fillStartGameTime = 600;
    claimed->questType = QuestType::Achievement;
    ds.quests = {filling, claimed};

    ds.currencies = {{CurrencyType::Coins, BigDecimal(BigInteger(5), 300)}, {CurrencyType::Runes, BigDecimal(3)}};
    ds.totalCurrencyEarnings = {{CurrencyType::Coins, BigDecimal(BigInteger(6), 300)},
                                {CurrencyType::PokerChips, BigDecimal(240)}};
    ds.ascensionUpgrades.upgrades = {{UpgradeKey::UnlockJokers, 1}, {UpgradeKey::QuestUnlock, 1}};
    ds.totalElapsedGameTime = 1e9;
    ds.achievementsByObjective = {{QuestObjectiveType::FlipHand, DataStoreAchievementProgress{1625.5f, 4}},
                                  {QuestObjectiveType::MergeRelicCards, DataStoreAchievementProgress{0, 0}}};
    ds.handTypeStats = {{HandType::Pair, DataStoreHandTypeStats{BigDecimal(1500), 1}},
                        {HandType::Flush3, DataStoreHandTypeStats{BigDecimal(0), 3}}};
    ds.jokerShop.currentShop = {JokerType::None, JokerType::FullCatalogJoker, JokerType::HeartHoarderJoker};
    ds.jokerShop.refreshStartTime = 4000.25;
    ds.jokerShop.refreshCount = 4;
    ds.jokerShop.status = JokerShopStatus::ShopReady;
    ds.jokerShop.numJokersBought = 2;
    ds.jokerDamageTaken = BigDecimal(BigInteger(-42), -7);
    ds.runes.runeCollectors = 2;
    ds.runes.currentMissionStartGameTime = 12000;
    ds.runeUpgrades.upgrades = {{UpgradeKey::RuneHandScoreBonus, 3}};
    ds.isAscending = true;
    ds.chipsEarnedFromAscension = BigDecimal(240);
    // The last field of the save. A value below 128 takes exactly one byte, which tests rely on
    // when they cut off the final byte to replace it.
    ds.AscensionLevel = 7;
    return ds;
}

// Spaces are ignored wherever they stand, so "dc 00 15" and "dc0015" give the same three bytes; an
// odd number of digits throws. Empty text gives no bytes.
std::vector<std::uint8_t> Hex(const std::string& hex)
{
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (char c : hex)
        if (c != ' ') digits += c;
    if (digits.size() % 2 != 0) throw std::invalid_argument("odd hex");
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    char buffer[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Two digits and the terminator fit in the buffer. With the separators, n bytes become 3n
        // - 1 characters, which lets callers cut the text by byte position.
        std::snprintf(buffer, sizeof buffer, "%02x", bytes[i]);
        if (i > 0) text += ' ';
        text += buffer;
    }
    return text;
}

}  // namespace SaveFixtures
