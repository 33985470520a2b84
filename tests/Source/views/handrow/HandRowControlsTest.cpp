#include "Source/views/handrow/HandRowControls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Transform.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/Card.h"
#include "Source/CardController.h"
#include "Source/ExpeditionButton.h"
#include "Source/data/DataStoreHandCard.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/environment/StageLayout.h"
#include "Source/game/CardHandController.h"
#include "Source/game/HandsController.h"
#include "Source/jokers/ui/JokerControllerHandContainer.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/handrow/HandRowControlsInstaller.h"
#include "Source/views/upgrades/HandRowUpgradeButtons.h"
#include "Source/views/upgrades/HandRowUpgradeButtonsInstaller.h"

namespace {

// An axis-aligned box on the row's plane, in the row's units.
struct Box {
    glm::vec2 min{1e9f}, max{-1e9f};
    void Add(const glm::vec2& p) { min = glm::min(min, p), max = glm::max(max, p); }
    bool Overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

Box InRow(const engine::Transform& row, const engine::RectTransform& rect, float grow = 1.0f) {
    const auto corners = rect.GetWorldCorners();
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    Box box;
    for (const glm::vec3& corner : corners) box.Add(glm::vec2(row.InverseTransformPoint(centre + (corner - centre) * grow)));
    return box;
}

Box CardInRow(const engine::Transform& row, const CardController& card) {
    const float w = CardController::cardSize * 0.5f, h = CardController::CARD_HEIGHT * 0.5f;
    Box box;
    for (const glm::vec2 corner : {glm::vec2(-w, -h), glm::vec2(-w, h), glm::vec2(w, h), glm::vec2(w, -h)})
        box.Add(glm::vec2(row.InverseTransformPoint(card.GetTransform().TransformPoint(glm::vec3(corner, 0.0f)))));
    return box;
}

// The height on the screen, in pixels, of a caption's line as it is drawn now.
float ScreenLineHeight(engine::Label& label) {
    const auto& layout = label.GetLayout();
    if (layout.lines.empty()) return 0.0f;
    const engine::Transform& transform = label.GetTransform();
    const glm::vec3 centre = transform.GetPosition();
    const glm::vec3 up = centre + glm::vec3(0.0f, layout.lines.front().height * transform.GetLossyScale().y, 0.0f);
    const engine::Camera& camera = engine::Camera::Main();
    return camera.WorldToScreenPoint(up).y - camera.WorldToScreenPoint(centre).y;
}

// The rows of the board as the game lays them out, each hand holding a joker and its cards, with
// the deck and expedition buttons unlocked, seen through the stage's camera on a 1280x720 screen.
class HandRowControlsLayoutTest : public testing::Test {
protected:
    HandRowControlsLayoutTest() : cameraBefore(engine::Camera::Main()) {
        engine::Camera& camera = engine::Camera::Main();
        CarnivalStage::PlaceCamera(camera);
        camera.SetPixelSize(1280, 720);
    }
    ~HandRowControlsLayoutTest() override {
        engine::Camera::Main() = cameraBefore;
        engine::Localization::ClearSelectedLocale();
        GlobalDataStore::ds = DataStore();
    }

    std::vector<CardHandController*> Board(int hands, int cards) {
        DataStore& ds = GlobalDataStore::ds;
        ds = DataStore();
        ds.globalUpgrades.AddUpgrade(UpgradeKey::ViewDeckUnlock, 1);
        ds.globalUpgrades.AddUpgrade(UpgradeKey::DiscoverExpeditionUnlock, 1);
        ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockJokers, 1);
        // Both hand upgrades on offer: their buttons stand at the row's right end.
        ds.globalUpgrades.AddUpgrade(UpgradeKey::AutoFlipUpgradeUnlock, 1);
        ds.hands.clear();
        for (int i = 0; i < hands; ++i) {
            auto hand = std::make_shared<DataStoreHand>();
            hand->deck.assign(Card::DEFAULT_DECK().begin(), Card::DEFAULT_DECK().begin() + 20);
            hand->joker.jokerType = static_cast<JokerType>(5);
            for (int c = 0; c < cards; ++c) {
                hand->cards.push_back(DataStoreHandCard::Create());
                hand->cards.back()->card(hand->deck[static_cast<std::size_t>(c)]);
            }
            ds.hands.push_back(std::move(hand));
        }
        engine::GameObject* board = engine::GameObject::Create("Hands");
        board->GetTransform().localPosition = {0.0f, 0.0f, StageLayout::TABLE_TOP_Z - 2.4f};
        HandsController* list = board->AddComponent<HandsController>();
        engine::GameObject::Create("Installer")->AddComponent<HandRowControlsInstaller>();
        engine::GameObject::Create("UpgradesInstaller")->AddComponent<HandRowUpgradeButtonsInstaller>();
        app.RunFrame(1.0f / 60.0f);
        app.RunFrame(1.0f / 60.0f);
        std::vector<CardHandController*> rows;
        for (const auto& row : list->GetRows())
            if (row && row->GetGameObject()->IsActiveSelf()) rows.push_back(row.Get());
        return rows;
    }

    engine::Application app;
    const engine::Camera cameraBefore;
};

// In every language the deck and expedition captions read as large as the cards' values and the
// upgrades' names nearly so, a long word shrinking only a little; those buttons, the joker at its largest and the upgrade buttons stand
// inside the row, clear of the cards and of each other, however many cards the row holds.
TEST_F(HandRowControlsLayoutTest, CaptionsReadAndButtonsStayInTheRowClearOfTheCards) {
    struct Case {
        int hands, cards;
        float minCaptionPixels, minNamePixels;
    };
    // One or two hands are the board's largest rows, where a line of 15 pixels is a font of 13; the
    // rows of four and ten hands are smaller, their captions still as large as their cards' values.
    // An upgrade's name takes two lines, a little smaller.
    const Case cases[] = {
        {1, 1, 15.0f, 13.5f}, {2, 5, 15.0f, 13.5f}, {2, 7, 15.0f, 13.5f}, {4, 7, 7.5f, 6.5f}, {10, 6, 6.0f, 5.0f}};
    for (const Case& c : cases) {
        const std::vector<CardHandController*> rows = Board(c.hands, c.cards);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.hands));
        for (const char* locale : {"en", "de", "ru", "ja", "zh-Hans"}) {
            engine::Localization::SetSelectedLocale(locale);
            app.RunFrame(1.0f / 60.0f);
            const std::string at = std::to_string(c.hands) + " hands of " + std::to_string(c.cards) + ", " + locale;
            for (CardHandController* row : rows) {
                const HandRowControls& controls = *row->GetComponent<HandRowControls>();
                const engine::Transform& frame = row->GetTransform();
                MButton* buttons[] = {controls.viewDeckButton.Get(), controls.expeditionButton->expeditionButton.Get()};
                std::vector<Box> boxes;
                for (MButton* button : buttons) {
                    ASSERT_TRUE(button && button->GetGameObject()->IsActiveInHierarchy()) << at;
                    EXPECT_GE(ScreenLineHeight(*button->buttonText), c.minCaptionPixels)
                        << at << ": " << button->buttonText->GetText();
                    boxes.push_back(InRow(frame, *button->GetComponent<engine::RectTransform>()));
                }
                const auto* slot = controls.jokerController.Get();
                ASSERT_TRUE(slot && slot->GetGameObject()->IsActiveInHierarchy()) << at;
                // Activated and hovered, the joker grows to 1.5 times 1.1 its slot.
                boxes.push_back(InRow(frame, *slot->GetComponent<engine::RectTransform>(), 1.5f * 1.1f));
                const auto& upgradeButtons = row->GetComponent<HandRowUpgradeButtons>()->upgradeButtons;
                ASSERT_EQ(upgradeButtons.size(), 2u);
                for (const auto& [key, button] : upgradeButtons) {
                    ASSERT_TRUE(button->GetGameObject()->IsActiveInHierarchy()) << at;
                    EXPECT_GE(ScreenLineHeight(*button->nameLabel), c.minNamePixels) << at << ": " << button->nameLabel->GetText();
                    boxes.push_back(InRow(frame, *button->GetComponent<engine::RectTransform>()));
                }
                const glm::vec2 half = CardHandController::ROW_SIZE * 0.5f;
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    EXPECT_TRUE(boxes[i].min.x >= -half.x && boxes[i].min.y >= -half.y && boxes[i].max.x <= half.x &&
                                boxes[i].max.y <= half.y)
                        << at << ": control " << i << " leaves the row";
                    for (std::size_t j = i + 1; j < boxes.size(); ++j)
                        EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << at << ": controls " << i << " and " << j;
                    for (const auto& card : row->cards) {
                        if (!card || !card->GetGameObject()->IsActiveSelf()) continue;
                        EXPECT_FALSE(boxes[i].Overlaps(CardInRow(frame, *card))) << at << ": control " << i << " over a card";
                    }
                }
            }
        }
    }
}

}  // namespace
