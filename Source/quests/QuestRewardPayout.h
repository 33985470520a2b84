#pragma once

#include <glm/vec3.hpp>

#include "Source/CurrencyAndValue.h"

// Pays quest and achievement rewards: coins fly from the hand-in point and are credited as they
// land; every other currency is credited at once.
class QuestRewardPayout {
public:
    static void Pay(const CurrencyAndValue& reward, const glm::vec3& vfxPos);
};
