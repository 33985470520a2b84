/*
 * Checks how a card's view is drawn from a Card and, optionally, from the hand slot that holds it.
 * Bind sets the face and the place in the hand's arc. Afterwards a new card in the slot shows at
 * once, while springs and highlight are read in Tick. The tests set springs with Instant and call
 * Tick themselves, so no time passes and the poses can be compared with exact tables.
 */
#include "Source/CardController.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Transform.h"
#include "Source/Card.h"
#include "Source/data/DataStoreHandCard.h"

namespace {

// Roll is the turn about z, given in radians; the tables in the tests hold degrees.
float AngleAboutZ(const glm::quat& q) { return glm::degrees(glm::roll(q)); }

// The defaults make a plain card without power or rarity. Cards are const, so a test changes what
// is shown by putting another card in the slot.
std::shared_ptr<const Card> MakeCard(CardList<Suit> suits, CardList<Value> values, CardPowerType type = CardPowerType::None,
                                     int power = 0, CardRarity rarity = CardRarity::None)
{
    return std::make_shared<const Card>(std::move(suits), std::move(values), rarity, type, BigDecimal(power));
}

class CardControllerTest : public testing::Test {
protected:
    CardController& View() { return *view; }

    engine::Application app;
    // Members are initialised in the order they are declared, so the application exists before
    // this object is created.
    CardController* view = engine::GameObject::Create("card")->AddComponent<CardController>();
};

TEST_F(CardControllerTest, ArcLowersAndTiltsOnlyTheOuterCards)
{
    struct Case {
        int index, size;
        float height, degrees;
    };
    // Only the distance d from the middle card counts: the drop is about 0.088 * d * d, and the
    // tilt grows by about 0.86 degrees per step, with opposite signs on the two sides. In a hand
    // of five, card 0 has d = 2 and drops about 0.351.
    const Case cases[] = {
        {0, 5, -0.351f, 1.713f}, {1, 5, -0.088f, 0.851f}, {2, 5, 0.0f, 0.0f}, {3, 5, -0.088f, -0.851f},
        {4, 5, -0.351f, -1.713f}, {0, 7, -0.795f, 2.598f}, {6, 7, -0.795f, -2.598f}, {0, 1, 0.0f, 0.0f},
    };
    const auto card = MakeCard({Suit::Club}, {Value::Two});
    for (const Case& c : cases) {
        View().Bind(card, nullptr, c.index, c.size);
        const engine::Transform& arc = View().handPosRotatePivot->GetTransform();
        EXPECT_NEAR(arc.localPosition.y, c.height, 1e-3f) << c.index << " of " << c.size;
        EXPECT_NEAR(AngleAboutZ(arc.localRotation), c.degrees, 1e-3f) << c.index << " of " << c.size;
    }
    // A size of zero means the card is in no hand; binding it resets the pose left by the last
    // case.
    View().Bind(card, nullptr, 3, 0);
    EXPECT_EQ(View().handPosRotatePivot->GetTransform().localPosition, glm::vec3(0.0f)) << "outside a hand";
}

TEST_F(CardControllerTest, TurnTiltsAndShrinksOnEdgeAndHidesThePowerTextFaceDown)
{
    auto slot = DataStoreHandCard::Create();
    slot->card(MakeCard({Suit::Spade}, {Value::Ace}, CardPowerType::Magic, 12));
    View().Bind(slot->card(), slot, 0, 1);
    struct Case {
        float flip, tilt, scale, alpha;
    };
    // With d as the distance in degrees to the nearest half turn, the tilt is d / 8 and the scale
    // 1 - d / 360. At 135, d is 45, so 5.625 and 0.875. The power text is hidden between 90 and
    // 270, but still visible at exactly those angles.
    const Case cases[] = {{0, 0, 1, 1}, {90, 11.25f, 0.75f, 1}, {135, 5.625f, 0.875f, 0},
                          {180, 0, 1, 0}, {270, 11.25f, 0.75f, 1}, {360, 0, 1, 1}};
    for (const Case& c : cases) {
        slot->flipSpring->Instant(c.flip);
        View().Tick();
        EXPECT_NEAR(AngleAboutZ(View().rotatePivot->GetTransform().localRotation), c.tilt, 1e-3f) << c.flip;
        EXPECT_NEAR(View().flipPivot->GetTransform().localScale.x, c.scale, 1e-6f) << c.flip;
        EXPECT_EQ(View().GetCardPowerTextAlpha(), c.alpha) << c.flip;
    }

    slot->translateSpring->Instant(1);
    View().Tick();
    const engine::Transform& lift = View().translatePivot->GetTransform();
    EXPECT_EQ(lift.localPosition, glm::vec3(0, 1, 0)) << "a scored card stands a unit higher";
    EXPECT_FLOAT_EQ(lift.localScale.x, 1.005f);
    EXPECT_NEAR(AngleAboutZ(lift.localRotation), 0.05f, 1e-4f);
}

TEST_F(CardControllerTest, FaceShowsSuitsValuesPowerAndRarityOfTheBoundCard)
{
    // Two suits and two values bring out the special cases: values joined with a dash, the first
    // suit's colour, wildcard materials, the value effect, and a third suit renderer that stays
    // off.
    View().Bind(MakeCard({Suit::Club, Suit::Baton}, {Value::Two, Value::Ten}, CardPowerType::Melee, 1500, CardRarity::Epic),
                nullptr, 0, 0);
    const CardData& data = CardData::Default();
    EXPECT_EQ(View().GetValueText(), "2-10");
    EXPECT_EQ(View().GetValueTextColor(), *data.GetColor(Suit::Club));
    EXPECT_TRUE(View().valueVfx->IsActiveSelf()) << "several values";
    EXPECT_EQ(View().suitRenderers[0]->GetMaterial(), data.GetWildcardMaterial(Suit::Club));
    EXPECT_EQ(View().suitRenderers[1]->GetMaterial(), data.GetWildcardMaterial(Suit::Baton));
    EXPECT_TRUE(View().suitRenderers[1]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(View().suitRenderers[2]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(View().backgroundRenderer->GetMaterial(), data.GetBackgroundMaterial(CardRarity::Epic));
    EXPECT_FALSE(View().GetCardPowerText().empty());
    EXPECT_EQ(View().GetCardPowerTypeSprite(), data.GetCardPowerTypeSprite(CardPowerType::Melee));

    // Without power, or with power but no type, the power text stays empty and no turn touches it.
    for (const auto& card : {MakeCard({Suit::Heart}, {Value::King}, CardPowerType::Ranged, 0),
                             MakeCard({Suit::Heart}, {Value::King}, CardPowerType::None, 40)}) {
        auto slot = DataStoreHandCard::Create();
        slot->card(card);
        View().Bind(card, slot, 0, 1);
        EXPECT_EQ(View().GetCardPowerText(), "");
        EXPECT_EQ(View().suitRenderers[0]->GetMaterial(), data.GetBaseMaterial(Suit::Heart));
        EXPECT_FALSE(View().valueVfx->IsActiveSelf());
        // The alpha is remembered and not assumed. Turning to 180 would hide the text of a card
        // with power, so an unchanged value shows that Tick leaves it alone here.
        const float alpha = View().GetCardPowerTextAlpha();
        slot->flipSpring->Instant(180);
        View().Tick();
        EXPECT_EQ(View().GetCardPowerTextAlpha(), alpha);
    }
}

TEST_F(CardControllerTest, FollowsItsSlotsCardChangesAndHighlightUntilRebound)
{
    auto slot = DataStoreHandCard::Create();
    View().Bind(MakeCard({Suit::Club}, {Value::Two}), slot, 0, 3);
    // There is no Tick before the check: the view hears of the new card straight away. The
    // highlight below is a plain flag and shows only after a Tick.
    slot->card(MakeCard({Suit::Diamond}, {Value::Queen}));
    EXPECT_EQ(View().GetValueText(), "Q") << "the slot's new card is shown at once";
    EXPECT_FALSE(View().highlightVfx->IsActiveSelf());
    slot->isHighlighted = true;
    View().Tick();
    EXPECT_TRUE(View().highlightVfx->IsActiveSelf());

    // Binding without a slot must drop the old connection. The old slot is still highlighted, so
    // the effect also has to be turned off by the new binding.
    View().Bind(MakeCard({Suit::Club}, {Value::Three}), nullptr, 0, 0);
    slot->card(MakeCard({Suit::Heart}, {Value::Ace}));
    EXPECT_EQ(View().GetValueText(), "3") << "a view let go of its slot ignores it";
    EXPECT_FALSE(View().highlightVfx->IsActiveSelf());
}

TEST(CardDataLookups, MissingEntriesGiveNothing)
{
    CardData empty;
    // Lookups in an empty table return null or an empty optional, so callers have to check the
    // result.
    EXPECT_EQ(empty.GetBackgroundMaterial(CardRarity::Rare), nullptr);
    EXPECT_EQ(empty.GetBaseMaterial(Suit::Cup), nullptr);
    EXPECT_FALSE(empty.GetColor(Suit::Cup).has_value());
    EXPECT_FALSE(empty.GetOutlineColor(Suit::Cup).has_value());
    EXPECT_EQ(empty.GetCardPowerTypeSprite(CardPowerType::Magic), nullptr);
    EXPECT_EQ(empty.GetSprite(Value::Ace), nullptr);
    const CardData& game = CardData::Default();
    // The loops run over every number from 0 to the maximum, so a new suit or rarity fails here
    // until the default data has materials for it.
    for (int suit = 0; suit <= SUIT_MAX; ++suit) {
        EXPECT_NE(game.GetBaseMaterial(static_cast<Suit>(suit)), nullptr) << suit;
        EXPECT_NE(game.GetWildcardMaterial(static_cast<Suit>(suit)), nullptr) << suit;
    }
    for (int rarity = 0; rarity <= CARD_RARITY_MAX; ++rarity)
        EXPECT_NE(game.GetBackgroundMaterial(static_cast<CardRarity>(rarity)), nullptr) << rarity;
    EXPECT_EQ(game.GetCardPowerTypeSprite(CardPowerType::None), nullptr);
}

}  // namespace
