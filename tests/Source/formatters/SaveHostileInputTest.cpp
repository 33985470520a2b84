/*
 * Feeds damaged, incomplete and extreme saves to the reader and checks which of two outcomes
 * follows. Bytes that break the structure make the save unreadable with a reason, while
 * well-formed bytes with unusable contents are mended and counted in repairCount. Input is either
 * written by hand as hex or made by serialising a store and editing the result, so the edits
 * depend on the exact layout. The last tests run amounts through BigDecimalFormatter alone, where
 * size rather than damage is the difficulty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "Source/formatters/BigDecimalFormatter.h"
#include "Source/formatters/CardFormatter.h"
#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/formatters/SaveFixtures.h"

using SaveFixtures::Hex;

namespace {

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> bytes;
    for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// A root of 22 fields: the 21 of a new store and one more, so anything can ride in the extra one.
std::vector<std::uint8_t> NewStoreWithExtra(const std::vector<std::uint8_t>& extra)
{
    std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(DataStore());
    // The root header is dc 00 15, a 16-bit count with its low byte at index 2, so 21 becomes 22
    // without moving anything.
    bytes[2] = 22;
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    return bytes;
}

SaveReadResult Read(const std::vector<std::uint8_t>& bytes) { return SaveSerializer::Deserialize(bytes); }

}  // namespace

TEST(SaveHostileInput, MalformedBytesAreUnreadableWithAReason)
{
    const std::vector<std::uint8_t> full = SaveSerializer::Serialize(SaveFixtures::BuildFullStore());
    // The final byte is the whole of AscensionLevel, 7 in the full store, so dropping it leaves a
    // clean place for a value of another kind.
    std::vector<std::uint8_t> wrongKind(full.begin(), full.end() - 1);
    wrongKind.insert(wrongKind.end(), {0xa1, 0x41});  // AscensionLevel as the string "A"
    std::vector<std::uint8_t> tooWide(full.begin(), full.end() - 1);
    tooWide.insert(tooWide.end(), {0xce, 0x80, 0x00, 0x00, 0x00});  // 2^31
    std::vector<std::uint8_t> nilAmount = full;
    // Guards the edit below: bytes 3 to 7 must be the balance, 12.3. Dropping four of them and
    // setting the fifth to c0 puts a single nil where the pair stood.
    ASSERT_EQ(SaveFixtures::ToHex({full.begin() + 3, full.begin() + 8}), "92 c4 01 7b ff");
    nilAmount.erase(nilAmount.begin() + 4, nilAmount.begin() + 8);
    nilAmount[3] = 0xc0;
    std::vector<std::uint8_t> shortCount = full;
    ASSERT_EQ(shortCount[0], 0xdc);
    shortCount[2] = 8;  // 21 fields read as 8: the coins would survive, the rest would be lost
    std::vector<std::uint8_t> trailing = full;
    trailing.push_back(0x00);
    // Seven bytes cover exactly three fields: the flag takes 1, the chips 5, since 240 is stored
    // as 24 and exponent 1, and the level 1. The replacement has the same length, with integer 1
    // in place of the flag.
    std::vector<std::uint8_t> notBool(full.begin(), full.end() - 7);  // isAscending, chips, level
    notBool.insert(notBool.end(), {0x01, 0x92, 0xc4, 0x01, 0x00, 0x00, 0x00});

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // Matched as part of the message, so each case must fail for its own reason and not
        // through some other check.
        const char* reason;
    };
    // Large announced counts stand before little or no data, so they must be rejected without
    // reserving memory for them. In the exponent case the mantissa is 10 and the exponent
    // 2147483647: stripping the zero would raise the exponent past 32 bits. The count 00 1e 84 81
    // is 2000001, one above the element limit, and here the elements really are present. The
    // repeated cases give key 0 or key 3 twice in one map.
    const Case cases[] = {
        {"empty", {}, "Unexpected end of data"},
        {"nil store", Hex("c0"), "no game state"},
        {"damaged field count", shortCount, "follow the end of the save"},
        {"a byte after the save", trailing, "1 bytes follow the end of the save"},
        {"not an array", Hex("81 00 00"), "Expected an array"},
        {"reserved code", Hex("c1"), "Expected an array"},
        {"wrong kind", wrongKind, "Expected an integer but found a string"},
        {"int beyond 32 bits", tooWide, "outside the 32-bit range"},
        {"nil amount", nilAmount, "typecode is null, struct not supported"},
        {"bool as int", notBool, "Expected a bool"},
        {"lying array header", Hex("dd ff ff ff ff 00"), "announces 4294967295 elements"},
        {"lying map header", NewStoreWithExtra(Hex("df 7f ff ff ff 00 00")), "announces"},
        {"lying bin header", Concat({Hex("dc 00 15 92 c6 ff ff ff f0"), std::vector<std::uint8_t>(64, 0)}),
         "Unexpected end of data"},
        {"lying string in an extra field", NewStoreWithExtra(Hex("db 00 10 00 00 41")), "Unexpected end of data"},
        {"repeated currency", Hex("99 92 c4 01 00 00 90 c0 00 90 92 c4 01 00 00 90 90 82 00 92 c4 01 00 00 00 90"),
         "repeats a currency"},
        {"repeated upgrade key", Hex("93 92 c4 01 00 00 90 91 82 03 01 03 02"), "repeats a key"},
        {"exponent overflow on normalising", Hex("91 92 c4 01 0a ce 7f ff ff ff"), "exponent is out of range"},
        {"too many elements", NewStoreWithExtra(Concat({Hex("dd 00 1e 84 81"), std::vector<std::uint8_t>(2'000'001, 0)})),
         "more than 2000000 elements"},
        {"too large", std::vector<std::uint8_t>(SaveSerializer::MAX_SAVE_BYTES + 1, 0x90), "a save may hold"},
    };
    for (const auto& c : cases) {
        const SaveReadResult read = Read(c.bytes);
        EXPECT_FALSE(read.IsReadable()) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(SaveHostileInput, DeepNestingInAnExtraFieldIsSkippedWithoutRecursion)
{
    // Each 0x91 is an array of one element holding the next, a million levels deep around a final
    // 0. One call per level would exhaust the stack. The count stays under the 2000000-element
    // limit, so depth alone is tested.
    std::vector<std::uint8_t> nested(1'000'000, 0x91);
    nested.push_back(0x00);
    const SaveReadResult read = Read(NewStoreWithExtra(nested));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    EXPECT_EQ(read.store->hands.size(), 1u);
}

TEST(SaveHostileInput, NilRecordsAndCollectionsAreReplacedByDefaults)
{
    // Every record and collection of the root as nil; the value fields as their defaults.
    const auto bytes = Hex(
        "dc 00 15 92 c4 01 00 00 c0 c0 cb 00 00 00 00 00 00 00 00 c0 92 c4 01 00 00 c0 c0 c0 c0 c0"
        " cb 00 00 00 00 00 00 00 00 c0 c0 c0 92 c4 01 00 00 c0 c0 c2 92 c4 01 00 00 00");
    const SaveReadResult read = Read(bytes);
    ASSERT_TRUE(read.IsReadable()) << read.error;
    const DataStore& ds = *read.store;
    // A nil hand list counts as damage and yields one new hand with its starting upgrade and full
    // deck, so the game always has a hand to play.
    ASSERT_EQ(ds.hands.size(), 1u);
    EXPECT_EQ(ds.hands[0]->GetUpgradeLevel(UpgradeKey::NumCardsInHand), 1);
    EXPECT_EQ(ds.hands[0]->deck.size(), 52u);
    EXPECT_EQ(ds.jokerShop.refreshStartTime, std::numeric_limits<double>::lowest());
    EXPECT_EQ(ds.runes.currentMissionStartGameTime, std::numeric_limits<double>::lowest());
    EXPECT_TRUE(ds.handTypeStats.empty());
    // A lower bound, not an exact count: the root above holds thirteen nils.
    EXPECT_GE(read.repairCount, 12u);

    // Inside a hand: nil upgrades, deck, window, expeditions and joker; nil cards and results.
    DataStore store;
    // The damage is set up in memory and passed through the real serialiser, which writes null
    // pointers as nil instead of refusing them.
    DataStoreHand& hand = *store.hands[0];
    hand.deck = {nullptr, SaveFixtures::MakeCard({Suit::Club}, {}), SaveFixtures::MakeCard({Suit::Club}, {Value::Two})};
    hand.latestResults.latestResults = {nullptr,
                                        SaveFixtures::MakeResult(BigDecimal(4), HandType::Pair, 0, {}, 1, std::nullopt)};
    // Deliberately disagrees with the only real result, whose score is 4, to show that the stored
    // total is not believed.
    hand.latestResults.totalScore = BigDecimal(99);
    hand.expeditions[0].expeditionResults = {nullptr};
    store.bestHands = {nullptr};
    store.quests = {nullptr, std::make_shared<DataStoreQuestSlot>()};
    const SaveReadResult mended = Read(SaveSerializer::Serialize(store));
    ASSERT_TRUE(mended.IsReadable()) << mended.error;
    const DataStoreHand& loaded = *mended.store->hands[0];
    ASSERT_EQ(loaded.deck.size(), 1u);  // the nil card and the card without a value are dropped
    EXPECT_EQ(loaded.deck[0]->Value[0], Value::Two);
    ASSERT_EQ(loaded.latestResults.latestResults.size(), 1u);
    EXPECT_EQ(loaded.latestResults.totalScore, BigDecimal(4));  // recomputed
    EXPECT_TRUE(loaded.expeditions[0].expeditionResults.empty());
    EXPECT_TRUE(mended.store->bestHands.empty());
    EXPECT_EQ(mended.store->quests.size(), 1u);
    // Six entries are dropped: a nil card, a card without a value, a nil result, a nil expedition
    // card, a nil best hand and a nil quest. Recomputing the total does not count as a repair.
    EXPECT_EQ(mended.repairCount, 6u);
}

TEST(SaveHostileInput, AStoreCutShortOfItsHandsKeepsANewHandUnrepaired)
{
    // The root as an empty array, and as the balance alone.
    for (const char* hex : {"90", "91 92 c4 01 00 00"}) {
        // Fields absent from the end of the root differ from fields written as nil: they keep the
        // defaults of a new store, and nothing is counted as repaired.
        const SaveReadResult read = Read(Hex(hex));
        ASSERT_TRUE(read.IsReadable()) << read.error;
        ASSERT_EQ(read.store->hands.size(), 1u) << hex;
        EXPECT_EQ(read.store->hands[0]->deck.size(), 52u) << hex;
        EXPECT_EQ(read.repairCount, 0u) << hex;
    }
}

TEST(SaveHostileInput, UnknownEnumNumbersAndNonFiniteNumbersAreMended)
{
    DataStore store = SaveFixtures::BuildFullStore();
    // The casts make numbers the reader does not know. As a map key or set member such a number
    // costs its whole entry; as a single field it falls back to a default.
    store.seenDialogs.insert(static_cast<CharacterDialogKey>(9));
    store.globalUpgrades.upgrades[static_cast<UpgradeKey>(500)] = 3;
    store.currencies[static_cast<CurrencyType>(3)] = BigDecimal(1);
    store.handTypeStats[static_cast<HandType>(27)] = DataStoreHandTypeStats{};
    store.achievementsByObjective[static_cast<QuestObjectiveType>(-1)] = DataStoreAchievementProgress{};
    store.hands[1]->joker.jokerType = static_cast<JokerType>(53);
    // Only the unknown suit and value are dropped. The card keeps Cup and Ace and so stays in the
    // deck, unlike a card left with no value at all.
    store.hands[0]->deck.push_back(SaveFixtures::MakeCard({static_cast<Suit>(8), Suit::Cup},
                                                          {Value::Ace, static_cast<Value>(22)},
                                                          static_cast<CardRarity>(8), static_cast<CardPowerType>(4)));
    store.jokerShop.currentShop.push_back(static_cast<JokerType>(-7));
    store.jokerShop.status = static_cast<JokerShopStatus>(3);
    store.quests[1]->status = static_cast<QuestSlotStatus>(3);
    store.hands[0]->expeditions[0].type = static_cast<ExpeditionType>(4);
    store.elapsedGameTime = std::numeric_limits<double>::quiet_NaN();
    store.totalElapsedGameTime = std::numeric_limits<double>::infinity();
    // This result is also in the first hand's window, so the infinity is written twice and has to
    // be mended twice.
    store.bestHands[0]->multiplier = -std::numeric_limits<float>::infinity();

    const SaveReadResult read = Read(SaveSerializer::Serialize(store));
    ASSERT_TRUE(read.IsReadable()) << read.error;
    const DataStore& ds = *read.store;
    EXPECT_EQ(ds.seenDialogs.size(), 2u);
    EXPECT_FALSE(ds.globalUpgrades.upgrades.contains(static_cast<UpgradeKey>(500)));
    EXPECT_EQ(ds.currencies.size(), 2u);
    EXPECT_FALSE(ds.handTypeStats.contains(static_cast<HandType>(27)));
    EXPECT_EQ(ds.achievementsByObjective.size(), 2u);
    EXPECT_EQ(ds.hands[1]->joker.jokerType, JokerType::None);
    // The data goes together with the unknown type, since it has no meaning without one.
    EXPECT_FALSE(ds.hands[1]->joker.jokerData);
    const Card& odd = *ds.hands[0]->deck.back();
    EXPECT_EQ(odd.Suit.Items(), std::vector<Suit>{Suit::Cup});
    EXPECT_EQ(odd.Value.Items(), std::vector<Value>{Value::Ace});
    EXPECT_EQ(odd.Rarity, CardRarity::None);
    EXPECT_EQ(odd.CardPowerType, CardPowerType::None);
    // An unknown joker in the shop becomes None instead of being removed, so the other offers keep
    // their positions.
    EXPECT_EQ(ds.jokerShop.currentShop.back(), JokerType::None);
    EXPECT_EQ(ds.jokerShop.status, JokerShopStatus::Uninitialized);
    EXPECT_EQ(ds.quests[1]->status, QuestSlotStatus::Filling);
    EXPECT_EQ(ds.hands[0]->expeditions[0].type, ExpeditionType::Explore);
    EXPECT_EQ(ds.elapsedGameTime, 0.0);
    EXPECT_EQ(ds.totalElapsedGameTime, 0.0);
    EXPECT_EQ(ds.bestHands[0]->multiplier, 0.0f);
    // Seventeen values were damaged above, four of them in the one card; the multiplier shared by
    // two lists makes the eighteenth repair.
    EXPECT_EQ(read.repairCount, 18u);
}

TEST(SaveHostileInput, DamagedCopiesOfARealSaveNeverCrash)
{
    // Starting from the full store rather than a new one lets the damage land in many kinds of
    // record.
    const std::vector<std::uint8_t> good = SaveSerializer::Serialize(SaveFixtures::BuildFullStore());

    // Every truncation is unreadable: the root array is never complete.
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(Read(std::vector<std::uint8_t>(good.begin(), good.begin() + size)).IsReadable()) << size;

    // Seeded random damage: whatever reads must write and read again.
    std::mt19937 random(20240611);
    // The generator's sequence is fixed by the standard and its output is used directly, so a
    // round number in a failure message leads back to the same bytes.
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes = good;
        const int damage = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < damage; ++i) {
            // Chosen again for each edit because erasing and inserting change the size. At most
            // four bytes can be erased, so the save never becomes empty and the modulo is valid.
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
            case 1: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
            default: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
            }
        }
        const SaveReadResult read = Read(bytes);
        // Being unreadable is an acceptable result here; the checks below apply only to damage
        // that still forms a save.
        if (!read.IsReadable()) continue;
        const SaveReadResult again = Read(SaveSerializer::Serialize(*read.store));
        ASSERT_TRUE(again.IsReadable()) << round << ": " << again.error;
        // One load must mend everything: a repair still needed on the second read would mean the
        // first had let a bad value into the store, or the writer had produced one.
        EXPECT_EQ(again.repairCount, 0u) << round;
    }
}

TEST(SaveHostileInput, FarOutAndLongAmountsAreRead)
{
    // The game can reach these (a long damage tally, a product of two huge balances), so a save
    // holding them must load rather than lose the whole game.
    const BigDecimal farOut(BigInteger(1), 1'000'000);
    // The lowest possible exponent: any step that lowers or negates it in 32 bits would overflow.
    const BigDecimal tiny(BigInteger(-7), std::numeric_limits<int>::min());
    std::vector<std::uint8_t> longBytes(65537, 0x11);
    // The last byte is the most significant, and its clear top bit keeps the number positive. The
    // lowest byte, 0x11, is odd, so the mantissa has no factor of ten and normalising cannot
    // shorten it.
    longBytes.back() = 0x01;
    const BigDecimal longMantissa = BigDecimal::FromLittleEndianTwosComplement(longBytes, -3);
    for (const BigDecimal& amount : {farOut, tiny, longMantissa}) {
        MessagePackWriter writer;
        BigDecimalFormatter::Serialize(writer, amount);
        MessagePackReader reader(writer.Bytes());
        // Equality covers mantissa and exponent together, so rounding or clamping a large amount
        // would fail here.
        EXPECT_EQ(BigDecimalFormatter::Deserialize(reader), amount) << amount.Exponent();
    }
}

TEST(SaveHostileInput, LongPowerOfTenMantissaIsReadInBoundedTime)
{
    // 65536 bytes of a power of ten: normalising strips about 157,000 zeros.
    const auto mantissa = BigInteger::Pow(BigInteger(10), 157'000).ToLittleEndianTwosComplement();
    // The pair is written by hand because a BigDecimal built from these parts would normalise to 1
    // first, and the long mantissa would never reach the reader.
    MessagePackWriter writer;
    writer.WriteArrayHeader(2);
    writer.WriteBin(mantissa);
    writer.WriteInt(-157'000);
    MessagePackReader reader(writer.Bytes());
    // 10^157000 times 10^-157000 is 1. Stripping the zeros one by one would take about 157,000
    // divisions of a huge number, so the reader has to remove them in larger steps.
    EXPECT_EQ(BigDecimalFormatter::Deserialize(reader), BigDecimal(1));
}
