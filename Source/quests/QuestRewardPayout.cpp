/*
 * Routes a reward by its currency: Coins go through the payout effect at vfxPos, anything else
 * straight to CurrencyManager.
 */
#include "Source/quests/QuestRewardPayout.h"

#include "Source/CurrencyManager.h"
#include "Source/VfxManager.h"

void QuestRewardPayout::Pay(const CurrencyAndValue& reward, const glm::vec3& vfxPos)
{
    if (reward.currencyType == CurrencyType::Coins)
        VfxManager::PayoutCoins(vfxPos, reward.value, true);
    else
        CurrencyManager::Get().AddCurrency(reward);
}
