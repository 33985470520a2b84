#include <gtest/gtest.h>

#include "Engine/core/Material.h"
#include "Source/Card.h"
#include "tests/Source/expeditions/ExpeditionViewFixture.h"

namespace {

class DeckViewerTest : public ExpeditionViewFixture {
protected:
    DeckViewerTest() {
        for (Suit suit : {Suit::Club, Suit::Heart, Suit::Diamond, Suit::Spade}) AddRow({suit}, false);
        AddRow({}, true);
    }
    void AddRow(std::vector<Suit> suits, bool wildcard) {
        DeckViewerRowInfo row;
        row.container = viewer->GetGameObject()->CreateChild("Row");
        row.suits = std::move(suits);
        row.forWildcard = wildcard;
        viewer->rows.push_back(row);
    }
    std::size_t RowSize(std::size_t i) const {
        std::size_t live = 0;
        engine::GameObject* container = viewer->rows[i].container.Get();
        for (std::size_t c = 0; c < container->GetChildCount(); ++c)
            if (!container->GetChild(c)->IsDestroying()) ++live;
        return live;
    }
};

TEST_F(DeckViewerTest, TheDefaultDeckFillsEachSuitRowAndLeavesTheWildcardRowEmpty) {
    viewer->Bind(Card::DEFAULT_DECK(), nullptr);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(RowSize(i), 13u) << i;
    EXPECT_EQ(RowSize(4), 0u);
    EXPECT_EQ(viewer->GetContainedCards().size(), 52u);

    auto wild = std::make_shared<const Card>(CardList<Suit>({Suit::Club, Suit::Heart}), CardList<Value>({Value::Two}));
    viewer->Bind({wild}, nullptr);
    app.RunFrame(FRAME);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(RowSize(i), 0u) << "the old tiles go";
    EXPECT_EQ(RowSize(4), 1u) << "a two-suit card shows in the wildcard row only";
}

TEST_F(DeckViewerTest, ClosingRunsTheCloseActionOnceAndResetsTheUnscaledFlag) {
    int closes = 0;
    viewer->Bind(Card::DEFAULT_DECK(), [&] { ++closes; });
    viewer->GetGameObject()->SetActive(true);
    EXPECT_EQ(engine::Material::GetGlobalFloat("_UseUnscaledTime"), 1.0f);
    viewer->GetGameObject()->SetActive(false);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(engine::Material::GetGlobalFloat("_UseUnscaledTime"), 0.0f);
    viewer->Bind(Card::DEFAULT_DECK(), nullptr);
    viewer->GetGameObject()->SetActive(true);
    viewer->GetGameObject()->SetActive(false);
    EXPECT_EQ(closes, 1) << "opened from a hand row: no callback";
}

TEST(CardTile, TooltipListsRarityAndPowerOnlyWhenTheCardHasThem) {
    const Card plain(CardList<Suit>({Suit::Heart}), CardList<Value>({Value::Ace}));
    EXPECT_EQ(DeckViewerCardContainer::GetTooltipLines(plain).size(), 2u);
    const Card powered(CardList<Suit>({Suit::Heart}), CardList<Value>({Value::Ace}), CardRarity::Rare,
                       CardPowerType::Melee, 100);
    const auto lines = DeckViewerCardContainer::GetTooltipLines(powered);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[1].find("<color=#"), std::string::npos);
}

TEST(CardTile, FlipDepthIsDeepestEdgeOn) {
    struct Case { float flip, depth; };
    const Case cases[] = {{0, -2}, {90, -202}, {180, -2}, {540, -2}, {45, -102}, {135, -102}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(DeckViewerCardContainer::FlipDepth(c.flip), c.depth) << c.flip;
}

TEST_F(DeckViewerTest, AFlipToTheSideAlreadyShownCompletesAtOnce) {
    DeckViewerCardContainer* tile = MakeTile(*canvasObject);
    auto done = DeckViewerCardContainer::FlipAndSetVisible(engine::Ref<DeckViewerCardContainer>(tile), true, 540);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(tile->GetCurRotation(), 0.0f);
    auto down = DeckViewerCardContainer::FlipAndSetVisible(engine::Ref<DeckViewerCardContainer>(tile), false, 540);
    EXPECT_EQ(tile->GetCurRotation(), 540.0f);
    for (int i = 0; i < 60 && !down.IsCompleted(); ++i) app.RunFrame(FRAME);
    EXPECT_TRUE(down.IsCompleted()) << "done within half a second";
    EXPECT_FALSE(tile->IsFaceUp());
}

}  // namespace
