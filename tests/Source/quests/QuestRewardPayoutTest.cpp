/*
 * Claims one coin reward and one chip reward with a VfxManager in the scene, where coins are
 * credited through particles over the following frames and chips at once.
 */
#include "Source/quests/QuestRewardPayout.h"

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Source/VfxManager.h"
#include "Source/quests/QuestManager.h"
#include "tests/Source/quests/QuestTestSupport.h"

namespace {

class QuestRewardPayoutTest : public QuestTest {
protected:
    void SetUp() override
    {
        QuestTest::SetUp();
        vfx = engine::GameObject::Create("vfx")->AddComponent<VfxManager>();
    }

    engine::Application app;
    VfxManager* vfx = nullptr;
};

TEST_F(QuestRewardPayoutTest, CoinRewardsArriveAsTheCoinsLandAndOtherCurrenciesAtOnce)
{
    auto coins = AcceptedSlot(QuestObjectiveType::FlipHand, 1, {CurrencyType::Coins, 1000});
    auto chips = AcceptedSlot(QuestObjectiveType::FlipHand, 1, {CurrencyType::PokerChips, 1});
    ds().quests = {coins, chips};
    // One flip completes both quests, since each accepted slot with this objective receives the
    // progress.
    QuestManager::AddObjectiveProgress(QuestObjectiveType::FlipHand, 1);

    ASSERT_TRUE(QuestManager::MaybeClaimReward(*coins, VFX_POS));
    ASSERT_TRUE(QuestManager::MaybeClaimReward(*chips, VFX_POS));
    EXPECT_EQ(Balance(CurrencyType::PokerChips), BigDecimal(1));
    // The claim has succeeded, but the coins are still on their way.
    EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(0));
    ASSERT_TRUE(vfx->coinParticles);
    EXPECT_EQ(vfx->coinParticles->particleQueue.size(), 40u);
    // Stops once the full sum has arrived, or after 20 frames (5 s) so that lost coins fail the
    // test instead of hanging it. The check below also catches an overpayment.
    for (int frame = 0; frame < 20 && Balance(CurrencyType::Coins) < BigDecimal(1000); ++frame) app.RunFrame(0.25f);
    EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(1000));
}

}  // namespace
