/*
 * Drives one joker slot with simulated pointer frames and reads back its scale target, tooltip
 * owner, click count, drag state and spin. The constructor builds the slot empty, and tests that
 * need a joker call BindJoker before the first frame. Pressing, releasing and moving between
 * ON_SLOT and AWAY decides whether a gesture counts as a tap or a drag. The hover flag and the
 * time scale are global, so they are put back after use.
 */
#include <gtest/gtest.h>

#include "Engine/core/Time.h"
#include "Source/jokers/DataStoreJoker.h"
#include "Source/jokers/ui/JokerController.h"
#include "Source/jokers/ui/JokerControllerHandContainer.h"
#include "tests/Source/jokers/ui/JokerViewFixture.h"

namespace {

// ON_SLOT has to hit the box built in the constructor and AWAY has to miss it; move them together
// with the box.
constexpr glm::vec2 ON_SLOT{200, 200};
constexpr glm::vec2 AWAY{1000, 600};

class JokerHandSlotTest : public jokerviewtest::JokerViewFixture {
protected:
    JokerHandSlotTest() {
        engine::RectTransform* box = Box("Slot", nullptr, 150, 150, 100, 100);
        // The object stays inactive until its pivots and controller are assigned, so the slot
        // never becomes active half wired.
        box->GetGameObject()->SetActive(false);
        slot = box->GetGameObject()->AddComponent<JokerControllerHandContainer>();
        engine::RectTransform* pivot = engine::RectTransform::Create("Pivot", box->GetGameObject());
        pivot->StretchToParent();
        slot->pivot = pivot;
        slot->activatePivot = pivot->GetGameObject()->CreateChild("Spin");
        slot->jokerController = slot->activatePivot->AddComponent<JokerController>();
        box->GetGameObject()->SetActive(true);
        clicks = slot->OnClick.Subscribe([this] { ++clickCount; });
    }
    ~JokerHandSlotTest() override {
        slot->OnClick.Unsubscribe(clicks);
        // This flag is static, so a test that ends with the tooltip open would otherwise pass it
        // on to the next one.
        JokerControllerHandContainer::isHovering = false;
    }
    void BindJoker() {
        DataStoreJoker joker;
        joker.jokerType = static_cast<JokerType>(3);
        slot->Bind(joker, true);
    }

    JokerControllerHandContainer* slot = nullptr;
    int clickCount = 0;
    engine::EventToken clicks = 0;
};

TEST_F(JokerHandSlotTest, FirstTapOpensTheTooltipAndASecondTapClicksOnce) {
    BindJoker();
    Frame(ON_SLOT, true);
    EXPECT_EQ(slot->GetScaleTarget(), 0.9f);
    EXPECT_TRUE(JokerControllerHandContainer::isHovering);
    EXPECT_EQ(TooltipOwner(), slot->GetGameObject());
    Frame(ON_SLOT, false);
    EXPECT_EQ(slot->GetScaleTarget(), 1.1f);
    EXPECT_EQ(clickCount, 0) << "the first tap only opens the tooltip";
    Seconds(0.1f, ON_SLOT, false);
    // The tooltip is open by now, so this tap is the one that counts as a click, and it also
    // closes the tooltip.
    Tap(ON_SLOT);
    EXPECT_EQ(clickCount, 1);
    EXPECT_EQ(TooltipOwner(), nullptr);
    EXPECT_FALSE(JokerControllerHandContainer::isHovering) << "closing the tooltip releases the camera";
}

TEST_F(JokerHandSlotTest, ATapWithoutAJokerSquashesButShowsNoTooltip) {
    Frame(ON_SLOT, true);
    EXPECT_EQ(slot->GetScaleTarget(), 0.9f);
    EXPECT_EQ(TooltipOwner(), nullptr);
    Frame(ON_SLOT, false);
    Seconds(0.1f, ON_SLOT, false);
    Tap(ON_SLOT);
    EXPECT_EQ(clickCount, 0);
}

TEST_F(JokerHandSlotTest, DroppingWhereNoRowIsReportsNoneAndSpringsHome) {
    BindJoker();
    int stops = 0;
    // A non-null marker that is never dereferenced: only a callback that really passes null can
    // satisfy the check below.
    CardHandController* target = reinterpret_cast<CardHandController*>(1);
    const auto token = slot->OnDragStop.Subscribe([&](CardHandController* row) { ++stops; target = row; });
    Frame(ON_SLOT, true);
    Seconds(0.2f, AWAY, true);
    EXPECT_TRUE(slot->IsDragging());
    EXPECT_EQ(slot->GetScaleTarget(), 1.5f);
    Frame(AWAY, false);
    // The handler captures locals by reference, so it is removed before they go out of scope.
    slot->OnDragStop.Unsubscribe(token);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(target, nullptr);
    EXPECT_FALSE(slot->IsDragging());
    EXPECT_EQ(clickCount, 0) << "a drag is never a click";
    // The spring approaches its rest position gradually, hence the two seconds and the tolerance.
    // Zero local position is home.
    Seconds(2.0f, AWAY, false);
    EXPECT_NEAR(glm::length(slot->pivot->GetTransform().localPosition), 0.0f, 0.05f);
}

TEST_F(JokerHandSlotTest, ActivationSpinsOnceAndFreezesWithTheGameClock) {
    BindJoker();
    slot->SetActivated(true);
    Seconds(0.1f, AWAY, false);
    const float partway = slot->GetActivation();
    slot->SetActivated(true);
    // No frame runs between the two readings, so they can be compared exactly.
    EXPECT_EQ(slot->GetActivation(), partway) << "a second activation does not restart the spin";
    engine::Time::SetTimeScale(0);
    Seconds(0.5f, AWAY, false);
    EXPECT_EQ(slot->GetActivation(), partway);
    // The scale is global. The checks before this line are EXPECTs, which do not leave the test,
    // so it is restored even when one fails.
    engine::Time::SetTimeScale(1);
    Seconds(3.0f, AWAY, false);
    EXPECT_NEAR(slot->GetActivation(), 1.0f, 0.01f);
    slot->SetActivated(false);
    Seconds(3.0f, AWAY, false);
    EXPECT_NEAR(slot->GetActivation(), 0.0f, 0.01f);
}

}  // namespace
