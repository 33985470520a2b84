/*
 * Checks how the list spreads the stored hands over its fixed set of rows: which rows show, where
 * they stand, how large they are and which hand they hold. MakeList fills the store first and then
 * creates the list, so the layout after one frame reflects that number of hands. Later changes
 * reach the rows through OnDataStoreChanged, or through the game manager when a hand gets more
 * slots.
 */
#include "Source/game/HandsController.h"

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include "Engine/core/Transform.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrade.h"
#include "tests/Source/game/GameTestSupport.h"

namespace {

class HandsControllerTest : public GameTest {
protected:
    // Replaces the hands in the store, so a test that wants a particular hand has to change it
    // after this call.
    HandsController* MakeList(int hands)
    {
        ds().hands.clear();
        for (int i = 0; i < hands; ++i) ds().hands.push_back(std::make_shared<DataStoreHand>());
        auto* list = engine::GameObject::Create("Hands")->AddComponent<HandsController>();
        Frame();
        return list;
    }
};

TEST_F(HandsControllerTest, ShownRowsFillTheGridCentredRowByRow)
{
    struct Place {
        float x, y;
    };
    struct Case {
        int hands;
        float scale, z;
        std::vector<Place> places;
    };
    // Rows are 9 * scale apart, columns 75 divided by their number, and z is 2 - scale. Five hands
    // use two columns at scale 1.5: 37.5 apart across, 13.5 apart down, z 0.5. A last line that is
    // not full is centred, so the fifth hand stands at x 0.
    const Case cases[] = {
        {1, 3, -1, {{0, 0}}},
        {2, 3, -1, {{0, 13.5f}, {0, -13.5f}}},
        {4, 5.0f / 3, 1.0f / 3, {{0, 22.5f}, {0, 7.5f}, {0, -7.5f}, {0, -22.5f}}},
        {5, 1.5f, 0.5f, {{-18.75f, 13.5f}, {18.75f, 13.5f}, {-18.75f, 0}, {18.75f, 0}, {0, -13.5f}}},
        {10, 4.0f / 3, 2.0f / 3, {{-18.75f, 24}, {18.75f, 24}, {-18.75f, 12}, {18.75f, 12}, {-18.75f, 0},
                                  {18.75f, 0}, {-18.75f, -12}, {18.75f, -12}, {-18.75f, -24}, {18.75f, -24}}},
        {11, 1, 1, {{-25, 13.5f}, {0, 13.5f}, {25, 13.5f}, {-25, 4.5f}, {0, 4.5f}, {25, 4.5f}, {-25, -4.5f},
                    {0, -4.5f}, {25, -4.5f}, {-12.5f, -13.5f}, {12.5f, -13.5f}}},
    };
    for (const Case& c : cases) {
        HandsController* list = MakeList(c.hands);
        const auto& rows = list->GetRows();
        // All rows are visited, not just the used ones, because the spare rows must be disabled.
        for (int i = 0; i < HandsController::MAX_ROWS; ++i) {
            const bool shown = i < c.hands;
            ASSERT_EQ(rows[i]->IsActiveAndEnabled(), shown) << c.hands << " hands, row " << i;
            if (!shown) continue;
            const engine::Transform& row = rows[i]->GetTransform();
            EXPECT_NEAR(row.localScale.x, c.scale, 1e-5f) << c.hands << " hands, row " << i;
            EXPECT_NEAR(row.localPosition.x, c.places[i].x, 1e-4f) << c.hands << " hands, row " << i;
            EXPECT_NEAR(row.localPosition.y, c.places[i].y, 1e-4f) << c.hands << " hands, row " << i;
            EXPECT_NEAR(row.localPosition.z, c.z, 1e-5f) << c.hands << " hands, row " << i;
            EXPECT_EQ(rows[i]->GetHand(), ds().hands[i]);
        }
        // The old list is destroyed and a frame run before the next case, so two lists never share
        // the store.
        list->GetGameObject()->Destroy();
        Frame();
    }
}

TEST_F(HandsControllerTest, HandsBeyondTheRowsAndEmptyStoresShowNothingExtra)
{
    // Two hands more than there are rows: the extra ones are left out and must not cause access
    // past the last row.
    HandsController* list = MakeList(HandsController::MAX_ROWS + 2);
    int shown = 0;
    for (const auto& row : list->GetRows()) shown += row->IsActiveAndEnabled() ? 1 : 0;
    EXPECT_EQ(shown, HandsController::MAX_ROWS);

    ds().hands.clear();
    // Clearing the vector tells nobody; the event makes the list read the store again, and the
    // rows must be off without waiting for a frame.
    GlobalDataStore::OnDataStoreChanged.Invoke();
    for (const auto& row : list->GetRows()) EXPECT_FALSE(row->IsActiveAndEnabled());
    Frame();
}

}  // namespace

namespace {

TEST_F(HandsControllerTest, SlotsFittedAfterTheBindLieFaceDownInTheirViews)
{
    HandsController* list = MakeList(1);
    // The hand is already bound when its size grows to two. ManageHand fits the slots, and the
    // view picks up the second one in the following frame.
    hand().upgrades[UpgradeKey::NumCardsInHand] = 2;
    manager->ManageHand(hand());
    Frame();
    const auto& views = list->GetRows()[0]->cards;
    ASSERT_TRUE(views[1]->GetGameObject()->IsActiveSelf()) << "the new slot got its view at the next frame";
    EXPECT_FALSE(views[2]->GetGameObject()->IsActiveSelf());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(views[i]->GetDataStoreHandCard(), hand().cards[i]);
        const glm::quat turn = views[i]->flipPivot->GetTransform().localRotation;
        EXPECT_NEAR(std::fabs(glm::degrees(glm::angle(turn))), 180.0f, 1e-2f) << "a blank slot shows its back";
    }
}

}  // namespace
