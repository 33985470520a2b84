/*
 * Builds objectives of given types and checks their offer and progress texts in English, including
 * how type numbers outside the enum are handled.
 */
#include "Source/quests/QuestObjectiveDefinition.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/localization/Localization.h"

namespace {

class QuestObjectiveTextTest : public testing::Test {
protected:
    // The locale is shared state, so it is fixed for the exact text comparison and cleared again
    // afterwards.
    void SetUp() override { engine::Localization::SetSelectedLocale("en"); }
    void TearDown() override { engine::Localization::ClearSelectedLocale(); }

    // Takes a plain integer so that tests can also build types that don't exist, such as 99 and
    // -1.
    static QuestObjectiveDefinition Objective(std::int32_t type, float amount)
    {
        QuestObjectiveDefinition objective;
        objective.questObjectiveType = static_cast<QuestObjectiveType>(type);
        objective.amountRequired = amount;
        return objective;
    }
};

TEST_F(QuestObjectiveTextTest, EveryObjectiveHasAnOfferAndAProgressText)
{
    // Runs from None up to and including the last type, so a new objective without texts fails
    // here.
    for (std::int32_t type = 0; type <= QUEST_OBJECTIVE_TYPE_MAX; ++type) {
        const QuestObjectiveDefinition objective = Objective(type, 150);
        const std::string offer = objective.ToPreAcceptString();
        const std::string progress = objective.ToProgressString(42);
        // A remaining "QO_" means that the key itself was returned instead of a text. The amounts
        // 42 and 150 share no digits, so one can't be mistaken for the other.
        EXPECT_EQ(offer.find("QO_"), std::string::npos) << type << ": " << offer;
        EXPECT_EQ(progress.find("QO_"), std::string::npos) << type << ": " << progress;
        EXPECT_NE(offer.find("150"), std::string::npos) << type << ": " << offer;
        EXPECT_NE(progress.find("42"), std::string::npos) << type << ": " << progress;
        EXPECT_NE(progress.find("150"), std::string::npos) << type << ": " << progress;
        EXPECT_EQ(offer.find('{'), std::string::npos) << type << ": " << offer;
    }
}

TEST_F(QuestObjectiveTextTest, KeysFollowTheObjectiveNamesAndUnknownTypesFallBackToNone)
{
    EXPECT_EQ(Objective(1, 150).ToPreAcceptString(), "Flip 150 hands");
    EXPECT_EQ(Objective(99, 3).ToPreAcceptString(), Objective(0, 3).ToPreAcceptString());
    EXPECT_EQ(Objective(-1, 3).ToProgressString(1), Objective(0, 3).ToProgressString(1));
    // An unknown type counts as one second per unit.
    EXPECT_EQ(QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(static_cast<QuestObjectiveType>(99)), 1.0f);
    EXPECT_EQ(QuestObjectiveDefinition::GetEstimatedTimeToCompleteOne(QuestObjectiveType::ScoreRoyalFlush), 6250.0f);
}

}  // namespace
