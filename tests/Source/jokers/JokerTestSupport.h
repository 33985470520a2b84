#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/jokers/IJoker.h"
#include "Source/jokers/Jokers.h"
#include "tests/Source/cards/CardNotation.h"

// A fresh live store (no ascension unlocks) for every test, and short ways to flip through a joker.
class JokerTest : public ::testing::Test {
protected:
    using Hand = std::vector<std::shared_ptr<const Card>>;

    void SetUp() override { GlobalDataStore::ds = DataStore(); }

    static Hand H(const std::string& text, CardRarity rarity = CardRarity::None)
    {
        return card_notation::MakeHand(text, rarity);
    }

    struct Flip {
        std::shared_ptr<EvaluationResult> result;
        bool didTrigger = false;
    };

    // One flip of hand through the joker of jokerType, updating storedData like a hand's record.
    static Flip FlipWith(::JokerType jokerType, const Hand& hand, std::optional<IDataStoreJokerStoredData>& storedData)
    {
        Flip flip;
        flip.didTrigger = true;  // preset, so a joker that forgets to clear it is caught
        flip.result = Jokers::GetJoker(jokerType).EvaluateHand(hand, nullptr, storedData, flip.didTrigger);
        return flip;
    }

    // One flip with the joker's own fresh state.
    static Flip FlipFresh(::JokerType jokerType, const Hand& hand)
    {
        std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(jokerType).CreateData();
        return FlipWith(jokerType, hand, data);
    }

    static std::shared_ptr<EvaluationResult> Plain(const Hand& hand, const std::set<HandType>& extra = {})
    {
        return HandEvaluator::EvaluateHand(hand, nullptr, extra);
    }

    // The joker's result is the plain result multiplied by m, in both score and multiplier.
    static void ExpectMultiplied(const EvaluationResult& actual, const EvaluationResult& plain, float m)
    {
        EXPECT_EQ(actual.handType, plain.handType);
        EXPECT_EQ(actual.multiplier, plain.multiplier * m);
        EXPECT_EQ(actual.score, plain.score * BigDecimal(static_cast<double>(m)))
            << actual.score.ToString() << " vs " << plain.score.ToString() << " x " << m;
    }
};
