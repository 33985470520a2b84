/*
 * Puts each test on a known game state: the static live store is replaced and the random source
 * seeded before it, and the store is replaced again afterwards. Tests adjust that store in place
 * through the accessors and upgrade helpers, then run game code that reads it. References into the
 * store must not outlive the test.
 */
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Random.h"
#include "Source/Card.h"
#include "Source/data/GlobalDataStore.h"

// A fresh live store with one hand and a seeded random source, restored after each test.
class ExpeditionTest : public testing::Test {
protected:
    using CardPtr = std::shared_ptr<const Card>;

    void SetUp() override
    {
        GlobalDataStore::ds = DataStore();
        GlobalDataStore::ds.hands = {std::make_shared<DataStoreHand>()};
        engine::Random::Seed(1234);
    }
    void TearDown() override { GlobalDataStore::ds = DataStore(); }

    static DataStore& ds() { return GlobalDataStore::ds; }
    static DataStoreHand& hand() { return *ds().hands.front(); }
    // Sets the level rather than adding to it, so a second call for the same key replaces the
    // first.
    static void Own(UpgradeKey key, int level = 1) { ds().ascensionUpgrades.upgrades[key] = level; }
    static void OwnGlobal(UpgradeKey key, int level = 1) { ds().globalUpgrades.upgrades[key] = level; }
    static void OwnRune(UpgradeKey key, int level = 1) { ds().runeUpgrades.upgrades[key] = level; }

    // The first count plain cards of the default deck.
    static std::vector<CardPtr> Deck(std::size_t count)
    {
        // The range is not checked, so count must not exceed the 52 cards of the default deck.
        const auto& all = Card::DEFAULT_DECK();
        return std::vector<CardPtr>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
    }

    static CardPtr MakeCard(std::vector<Suit> suits, std::vector<Value> values, CardRarity rarity = CardRarity::None,
                            CardPowerType type = CardPowerType::None, BigDecimal power = 0)
    {
        return std::make_shared<const Card>(CardList<Suit>(std::move(suits)), CardList<Value>(std::move(values)), rarity,
                                            type, std::move(power));
    }
};
