// Fuzzes the save writer against its reader, starting from a store rather than from bytes: the
// input picks amounts, counts and times out to the limits of their types, and whatever the game
// can hold must write, read back without mending, and write again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <spdlog/spdlog.h>

#include "Source/data/DataStore.h"
#include "Source/formatters/SaveSerializer.h"

namespace {

BigDecimal Amount(FuzzedDataProvider& input)
{
    std::vector<std::uint8_t> mantissa = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 70'000));
    const int exponent = input.ConsumeIntegral<int>();
    try {
        return BigDecimal::FromLittleEndianTwosComplement(mantissa, exponent);
    } catch (const std::overflow_error&) {
        return BigDecimal(input.ConsumeIntegral<long long>());  // trailing zeros past the int range
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    DataStore store;
    store.primaryCurrencyAmount = Amount(input);
    store.currencies[CurrencyType::Coins] = Amount(input);
    store.currencies[CurrencyType::Runes] = Amount(input);
    store.totalCurrencyEarnings[CurrencyType::PokerChips] = Amount(input);
    store.jokerDamageTaken = Amount(input);
    store.chipsEarnedFromAscension = Amount(input);
    store.elapsedGameTime = input.ConsumeFloatingPoint<double>();
    store.totalElapsedGameTime = input.ConsumeFloatingPoint<double>();
    store.AscensionLevel = input.ConsumeIntegral<int>();
    store.runes.runeCollectors = input.ConsumeIntegral<int>();
    store.jokerShop.refreshCount = input.ConsumeIntegral<int>();
    store.globalUpgrades.upgrades[UpgradeKey::NumHands] = input.ConsumeIntegral<int>();
    store.handTypeStats[HandType::Pair] = DataStoreHandTypeStats{Amount(input), input.ConsumeIntegral<int>()};
    DataStoreHand& hand = *store.hands[0];
    hand.numDiscoverExpeditions = input.ConsumeIntegral<int>();
    hand.numUpgradeExpeditions = input.ConsumeIntegral<int>();
    hand.latestResults.totalScore = Amount(input);

    const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(store);
    const SaveReadResult read = SaveSerializer::Deserialize(bytes);
    if (!read.IsReadable() || read.repairCount != 0) std::abort();
    if (SaveSerializer::Serialize(*read.store) != bytes) std::abort();
    return 0;
}
