#include "Source/environment/props/PayoutObjectHelper.h"

#include <gtest/gtest.h>

#include "tests/Source/environment/props/PropTestScene.h"

namespace {

using T = PayoutObjectType;

TEST(PayoutObjectHelper, AutoSpeedGrowsOrShrinksLinearlyWithTheLevel) {
    PropTestScene scene;
    struct Case { T type; int level; float want; };
    const Case cases[] = {
        {T::Horn, 0, 0.0f},
        {T::Globe, 0, 0.0f},
        {T::Horn, 1, 5.0f},
        {T::Horn, 20, 5.0f * (-0.04f * 19.0f + 1.0f)},
        {T::Globe, 20, 1440.0f},
        {T::Planetarium, 3, 40.5f},
        {T::Confetti, 11, 5.0f * (-0.03f * 10.0f + 1.0f)},
        {T::None, 5, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PayoutObjectHelper::GetAutoInteractSpeed(c.type, c.level), c.want) << static_cast<int>(c.type) << " at " << c.level;
    EXPECT_FLOAT_EQ(PayoutObjectHelper::GetAutoInteractSpeed(T::Horn, 20), 1.2f);

    EXPECT_EQ(PayoutObjectHelper::GetAutoInteractSpeed(T::Horn), 0.0f) << "nothing fires on its own without the upgrade";
    PropTestScene::SetLevel(UpgradeKey::ObjectAutoSpeed, 1);
    EXPECT_EQ(PayoutObjectHelper::GetAutoInteractSpeed(T::Horn), 5.0f);
    EXPECT_EQ(PayoutObjectHelper::GetAutoSpeedMultiplier(4), 4.0f * 0.05f);
}

TEST(PayoutObjectHelper, PaysTheBaseTimesLevelTimesTheSinglePrecisionTenth) {
    PropTestScene scene;
    EXPECT_EQ(PayoutObjectHelper::GetPayoutAmount(T::Globe), BigDecimal(0)) << "no payout upgrade, no coins";

    PropTestScene::SetLevel(UpgradeKey::ObjectPayout, 1);
    EXPECT_EQ(PayoutObjectHelper::GetPayoutAmount(T::Globe), BigDecimal(BigInteger(2500000037252903LL), -13))
        << PayoutObjectHelper::GetPayoutAmount(T::Globe).ToString();
    EXPECT_EQ(PayoutObjectHelper::GetPayoutAmount(T::None), BigDecimal(0));

    PropTestScene::SetLevel(UpgradeKey::ObjectPayout, 0);
    GlobalDataStore::ds.ascensionUpgrades.upgrades[UpgradeKey::ObjectPayoutUnlock] = 1;
    EXPECT_EQ(PayoutObjectHelper::GetPayoutMultiplier(), 1.0f) << "the ascension unlock alone gives one level";
    EXPECT_EQ(PayoutObjectHelper::GetPayoutMultiplier(9), 10.0f);
    EXPECT_EQ(PayoutObjectHelper::GetPayoutAmount(T::Horn), BigDecimal(BigInteger(10000000149011612LL), -13));
}

}  // namespace
