#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/data/DataStore.h"

// Stores and bytes shared by the save format tests.
namespace SaveFixtures {

std::shared_ptr<const Card> MakeCard(std::vector<Suit> suits, std::vector<Value> values,
                                     CardRarity rarity = CardRarity::None,
                                     CardPowerType powerType = CardPowerType::None, BigDecimal power = 0);

std::shared_ptr<EvaluationResult> MakeResult(const BigDecimal& score, HandType handType, double earnedGameTime,
                                             std::vector<std::shared_ptr<const Card>> cards, float multiplier,
                                             std::optional<DataStoreJoker> joker);

// A store with every field away from its default and every kind of record in it.
DataStore BuildFullStore();

std::vector<std::uint8_t> Hex(const std::string& hex);
std::string ToHex(const std::vector<std::uint8_t>& bytes);

}  // namespace SaveFixtures
