/*
 * Follows one shared tooltip panel as buttons open it, take it over, refresh it and close it. A
 * button stores its tooltip and shows it when pressed, which makes its object the owner; a later
 * press elsewhere, another owner or disabling the owner closes it and raises the closed event. The
 * fixture builds the panel, two buttons in opposite lower corners and an action button, and
 * records the owners that the event names. Owner, event, data store and haptic count are shared
 * beyond one test, so set-up and teardown reset or detach them.
 */
#include "Source/ui/widgets/TooltipManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/core/GameObject.h"
#include "Engine/platform/HapticDevice.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/widgets/MButton.h"
#include "WidgetFixture.h"

namespace {

constexpr glm::vec2 ON_A{150, 150};
constexpr glm::vec2 ON_B{1650, 150};
// Clear of both widgets and of the action button, so a press here opens nothing.
constexpr glm::vec2 NOWHERE{960, 900};

class TooltipManagerTest : public widgettest::WidgetFixture {
protected:
    TooltipManagerTest() {
        GlobalDataStore::ds = DataStore();
        engine::HapticDevice::Reset();
        engine::GameObject* object = engine::RectTransform::Create("Tooltips", canvasObject)->GetGameObject();
        // The manager must not wake before its canvas, labels and buttons are assigned below.
        object->SetActive(false);
        manager = object->AddComponent<TooltipManager>();
        manager->canvas = canvas;
        engine::RectTransform* panel = Box("Panel", object, 0, 0, 10, 10);
        manager->tooltipRect = panel;
        manager->tooltipText = engine::RectTransform::Create("Text", panel->GetGameObject())->GetGameObject()->AddComponent<engine::Label>();
        manager->tooltipSubText = engine::RectTransform::Create("Sub", panel->GetGameObject())->GetGameObject()->AddComponent<engine::Label>();
        // The action button stands where a test can press it, apart from the panel's placement.
        engine::RectTransform* action = Box("Action", canvasObject, 900, 400, 120, 60);
        manager->tooltipButtonRect = action;
        manager->tooltipButton = action->GetGameObject()->AddComponent<MButton>();
        manager->tooltipButtonInacticeState = action->GetGameObject()->CreateChild("Inactive");
        object->SetActive(true);
        // Hidden only after the manager has woken, so every test starts with the tooltip closed.
        panel->GetGameObject()->SetActive(false);

        // The event is static and the callback uses this fixture, so the token is kept for the
        // destructor; a subscription left behind would call into a destroyed object.
        closed = TooltipManager::OnTooltipClosedForOwner.Subscribe([this](engine::GameObject* owner) {
            closedFor.push_back(owner);
        });
        a = Widget("A", ON_A);
        b = Widget("B", ON_B);
    }
    ~TooltipManagerTest() override {
        TooltipManager::OnTooltipClosedForOwner.Unsubscribe(closed);
        engine::HapticDevice::Reset();
        GlobalDataStore::ds = DataStore();
    }

    // The box reaches 50 to each side of the point, so pressing at that point hits its centre.
    MButton* Widget(const char* name, glm::vec2 at) {
        auto* widget = Box(name, nullptr, at.x - 50, at.y - 50, 100, 100)->GetGameObject()->AddComponent<MButton>();
        widget->SetTooltip(std::string("About ") + name, true);
        return widget;
    }
    // Counts requests since the last reset, so the tests compare it with the taps made so far.
    static int Ticks() { return engine::HapticDevice::Current().feedbackRequests; }
    static engine::GameObject* Owner() { return TooltipManager::GetCurrentOwner(); }
    // The action button starts at (900, 400) and measures 120 by 60, which puts its centre at
    // (960, 430).
    glm::vec2 ActionButtonCentre() const { return {960, 430}; }

    TooltipManager* manager = nullptr;
    MButton* a = nullptr;
    MButton* b = nullptr;
    engine::EventToken closed = 0;
    std::vector<engine::GameObject*> closedFor;
};

TEST_F(TooltipManagerTest, APlainTooltipLastsUntilTheNextPressThatOpensNothing) {
    // The press alone opens the tooltip; the release that follows must not be taken for one that
    // closes it.
    Frame(ON_A, true);
    EXPECT_TRUE(manager->IsShown());
    EXPECT_EQ(Owner(), a->GetGameObject());
    Frame(ON_A, false);
    EXPECT_TRUE(manager->IsShown()) << "the opening press keeps it through its release";
    // A further frame after the release, by which the button counts as the old owner. That lets a
    // second tap be told from the one that opened the tooltip.
    Frame(ON_A, false);
    EXPECT_TRUE(TooltipManager::IsOldOwner(a->GetGameObject()));

    Frame(ON_A, true);
    EXPECT_TRUE(TooltipManager::IsOldOwner(a->GetGameObject())) << "a second tap can act on it";
    Frame(ON_A, false);
    EXPECT_TRUE(manager->IsShown());

    // For a plain tooltip the outside press only begins the closing and the release completes it.
    // With an action button the tooltip closes at the press already.
    Frame(NOWHERE, true);
    EXPECT_TRUE(manager->IsShown());
    Frame(NOWHERE, false);
    EXPECT_FALSE(manager->IsShown());
    EXPECT_EQ(Owner(), nullptr);
    EXPECT_FALSE(TooltipManager::IsOldOwner(a->GetGameObject()));
    EXPECT_EQ(closedFor, std::vector<engine::GameObject*>{a->GetGameObject()});
}

TEST_F(TooltipManagerTest, AnotherOwnerTakesThePanelWithOneTick) {
    Tap(ON_A);
    EXPECT_EQ(Ticks(), 1);
    // Dropped so that the next check sees only what the change from A to B raises.
    closedFor.clear();
    Tap(ON_B);
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(closedFor, std::vector<engine::GameObject*>{a->GetGameObject()});
    EXPECT_EQ(Owner(), b->GetGameObject());
    EXPECT_EQ(manager->tooltipText->GetText(), "<size=30>About B</size>");

    closedFor.clear();
    // B owns the open panel, so the text changes in place, with no tick and no closed event.
    b->SetTooltip("About B, refreshed", false);
    EXPECT_EQ(Ticks(), 2) << "a refresh of the same owner";
    EXPECT_TRUE(closedFor.empty());
    EXPECT_EQ(manager->tooltipText->GetText(), "<size=30>About B, refreshed</size>");

    a->SetTooltip("About A, changed", true);
    EXPECT_EQ(Owner(), b->GetGameObject()) << "a button that does not own the tooltip only stores it";
    Tap(ON_A);
    EXPECT_EQ(manager->tooltipText->GetText(), "<size=30>About A, changed</size>") << "shown at its next press";
}

TEST_F(TooltipManagerTest, AnActionTooltipEnablesItsButtonOnlyWhileAffordable) {
    int paid = 0;
    TooltipConfig config;
    config.text = "Buy";
    config.UseActionButton = true;
    config.Price = {CurrencyType::Coins, BigDecimal(100)};
    // Takes no coins itself, so the 100 added below stay and the button remains enabled through
    // the hold.
    config.ButtonAction = [&](int count) { paid += count; };
    a->SetTooltip(config, true);
    MButton* action = manager->tooltipButton.Get();

    // The fresh data store does not cover the price of 100, so the tooltip opens with its button
    // disabled and the inactive picture on.
    Tap(ON_A);
    EXPECT_TRUE(action->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(manager->IsActionButtonInteractable()) << "not affordable";
    EXPECT_TRUE(manager->tooltipButtonInacticeState->IsActiveSelf());
    Tap(ActionButtonCentre());
    EXPECT_EQ(paid, 0) << "a disabled action button does nothing";
    EXPECT_TRUE(manager->IsShown()) << "presses on the action button leave it open";

    CurrencyManager::Get().AddCurrency(BigDecimal(100), CurrencyType::Coins);
    // Affordability is picked up within half a second, not at once; 0.55 s covers that. The
    // pointer only rests on the button, so nothing is bought or closed.
    Seconds(0.55f, ActionButtonCentre(), false);
    EXPECT_TRUE(manager->IsActionButtonInteractable()) << "enabled within half a second";
    EXPECT_FALSE(manager->tooltipButtonInacticeState->IsActiveSelf());

    Tap(ActionButtonCentre());
    EXPECT_EQ(paid, 1) << "a click calls the action with 1";

    action->AllowTapAndHold = true;
    // Repeats begin after about a second and then come every 0.17 s or so, which leaves room for
    // several within two seconds. The bound of 3 is kept low so that it does not depend on the
    // exact count.
    Seconds(2.0f, ActionButtonCentre(), true);
    Frame(ActionButtonCentre(), false);
    EXPECT_GT(paid, 3) << "holding calls it at the hold rate";
    EXPECT_TRUE(manager->IsShown());

    // Takes the whole balance, whatever it is, so the price is out of reach again.
    CurrencyManager::Get().MaybeSubtractCurrency(CurrencyManager::Get().GetValue(CurrencyType::Coins), CurrencyType::Coins);
    Seconds(0.55f, ActionButtonCentre(), false);
    EXPECT_FALSE(manager->IsActionButtonInteractable()) << "disabled again once the coins are gone";

    Frame(NOWHERE, true);
    EXPECT_FALSE(manager->IsShown()) << "closes at the press that misses the button";
}

TEST_F(TooltipManagerTest, ThePanelHangsBesideItsAnchorTowardTheScreenCentre) {
    struct Case {
        engine::Rect anchor;
        glm::vec2 pivot;
        glm::vec2 position;
    };
    // The centre of a 1920 by 1080 screen is (960, 540), with y going up. The anchor at (1500,
    // 800) is right of it and above, so the panel aligns with the right edge, 1500 + 100 = 1600,
    // and hangs 10 below, at 790. Below the centre it stands 10 above the top edge instead: 100 +
    // 50 + 10 = 160.
    const Case cases[] = {
        {{1500, 800, 100, 50}, {1, 1}, {1600, 790}},
        {{200, 800, 100, 50}, {0, 1}, {200, 790}},
        {{200, 100, 100, 50}, {0, 0}, {200, 160}},
        {{1500, 100, 100, 50}, {1, 0}, {1600, 160}},
    };
    for (const Case& c : cases) {
        const TooltipManager::Placement placed = TooltipManager::Place(c.anchor, 1920, 1080);
        EXPECT_EQ(placed.pivot, c.pivot) << c.anchor.x << "," << c.anchor.y;
        EXPECT_EQ(placed.anchoredPosition, c.position) << c.anchor.x << "," << c.anchor.y;
    }
    // Half of 3413.33 is about 1707, so the same rule puts the panel above the anchor here.
    const TooltipManager::Placement tall = TooltipManager::Place({200, 1200, 100, 50}, 1920, 3413.33f);
    EXPECT_EQ(tall.pivot, glm::vec2(0, 0)) << "on a tall screen y = 1200 lies in the lower half";

    // B covers (1600, 100) to (1700, 200), so its right edge gives 1700 and its top edge plus the
    // gap of 10 gives 210.
    Tap(ON_B);
    EXPECT_EQ(manager->tooltipRect->pivot, glm::vec2(1, 0)) << "B sits at the lower right";
    EXPECT_EQ(manager->tooltipRect->anchoredPosition, glm::vec2(1700, 210)) << "standing on B's top edge";
}

TEST_F(TooltipManagerTest, TextsAndPanelSize) {
    engine::Label& measure = *engine::RectTransform::Create("Measure", canvasObject)->GetGameObject()->AddComponent<engine::Label>();
    // Measures with a separate label, as the panel size is expected to be built: lines wrap at
    // 600, so the width is capped there and the height is taken for that width.
    const auto size = [&](const std::string& text) {
        measure.SetText(text);
        return glm::vec2(std::min(measure.GetPreferredSize().x, 600.0f), measure.GetPreferredHeight(600.0f));
    };
    TooltipConfig config;
    config.text = "Body";
    config.subText = "   ";
    TooltipManager::ShowTooltip(a->GetGameObject(), config, engine::Rect{}, true, nullptr);
    EXPECT_EQ(manager->tooltipText->GetText(), "<size=30>Body</size>") << "no title, only the body";
    EXPECT_TRUE(manager->tooltipSubText->GetGameObject()->IsActiveSelf()) << "blank, yet shown";
    const glm::vec2 body = size("<size=30>Body</size>");
    // Same sum as for the longer second line below, max(text, sub + 145) + 28 by text + sub + 8,
    // with the blank second line counting as 0 in both directions.
    EXPECT_EQ(manager->GetPanelSize(), glm::vec2(std::max(body.x, 145.0f) + 28, body.y + 8)) << "measured as empty";

    config.title = "Title";
    config.subText = "A long second line under the body";
    TooltipManager::ShowTooltip(a->GetGameObject(), config, engine::Rect{}, false, nullptr);
    EXPECT_EQ(manager->tooltipText->GetText(), "<b><size=45>Title</size></b>\n<size=30>Body</size>");
    const glm::vec2 titled = size(manager->tooltipText->GetText());
    const glm::vec2 sub = size(config.subText);
    EXPECT_EQ(manager->GetPanelSize(), glm::vec2(std::max(titled.x, sub.x + 145) + 28, titled.y + sub.y + 8));

    config.subText = "";
    TooltipManager::ShowTooltip(a->GetGameObject(), config, engine::Rect{}, false, nullptr);
    EXPECT_FALSE(manager->tooltipSubText->GetGameObject()->IsActiveSelf());
}

TEST_F(TooltipManagerTest, HidingWithNoTooltipStillTellsListeners) {
    // With nothing shown the current owner is null, so null matches it and the event goes out
    // naming null. B does not match, so the second call is ignored.
    TooltipManager::HideTooltip(nullptr);
    EXPECT_EQ(closedFor, std::vector<engine::GameObject*>{nullptr});
    TooltipManager::HideTooltip(b->GetGameObject());
    EXPECT_EQ(closedFor.size(), 1u) << "not the owner: nothing";
    Tap(ON_A);
    // Goes through the button being disabled, with no press and no call to HideTooltip from the
    // test.
    a->GetGameObject()->SetActive(false);
    EXPECT_FALSE(manager->IsShown()) << "a disabled button hides its own tooltip";
}

}  // namespace
