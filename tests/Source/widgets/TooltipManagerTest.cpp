#include "Source/ui/widgets/TooltipManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/platform/HapticDevice.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/widgets/MButton.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class TooltipManagerTest : public testing::Test {
protected:
    void SetUp() override {
        GlobalDataStore::ds = DataStore();
        engine::Input::Reset();
        engine::HapticDevice::Reset();
        engine::GameObject* object = engine::GameObject::Create("tooltips");
        manager = object->AddComponent<TooltipManager>();
        manager->tooltipRect = object->CreateChild("panel");
        manager->tooltipRect->SetActive(false);
        manager->tooltipText = manager->tooltipRect->AddComponent<engine::TextLabel>();
        manager->tooltipSubText = manager->tooltipRect->CreateChild("sub")->AddComponent<engine::TextLabel>();
        engine::GameObject* buttonObject = manager->tooltipRect->CreateChild("action");
        manager->tooltipButtonRect = buttonObject;
        manager->tooltipButton = buttonObject->AddComponent<MButton>();
        manager->tooltipButtonInacticeState = buttonObject->CreateChild("inactive");
        manager->actionButtonScreenRect = [] { return engine::Rect{100, 100, 50, 50}; };
        // A fixed-width font: 10 units a character, 30 a line.
        manager->measureText = [](const std::string& text, float) {
            return glm::vec2(10.0f * static_cast<float>(text.size()), text.empty() ? 0.0f : 30.0f);
        };
        closed = TooltipManager::OnTooltipClosedForOwner.Subscribe([this](engine::GameObject* owner) {
            closedFor.push_back(owner);
        });
        a = MakeWidget("A");
        b = MakeWidget("B");
    }
    void TearDown() override {
        TooltipManager::OnTooltipClosedForOwner.Unsubscribe(closed);
        engine::Input::Reset();
        engine::HapticDevice::Reset();
        GlobalDataStore::ds = DataStore();
    }

    static MButton* MakeWidget(const char* name) {
        auto* widget = engine::GameObject::Create(name)->AddComponent<MButton>();
        widget->SetTooltip(std::string("About ") + name, true);
        return widget;
    }
    // A press: the pointer's events reach the widget under it (if any) before the frame's updates.
    void Down(MButton* on, glm::vec2 at = {500, 500}) {
        engine::Input::SetPointerPosition(at);
        engine::Input::SetPrimaryPointerPressed(true);
        if (on) on->OnPointerDown();
        app.RunFrame(FRAME);
    }
    void Up(MButton* on) {
        engine::Input::SetPrimaryPointerPressed(false);
        if (on) on->OnPointerUp();
        app.RunFrame(FRAME);
    }
    void Tap(MButton* on, glm::vec2 at = {500, 500}) {
        Down(on, at);
        Up(on);
    }
    static int Ticks() { return engine::HapticDevice::Current().feedbackRequests; }
    engine::GameObject* Owner() const { return TooltipManager::GetCurrentOwner(); }

    engine::Application app;
    TooltipManager* manager = nullptr;
    MButton* a = nullptr;
    MButton* b = nullptr;
    engine::EventToken closed = 0;
    std::vector<engine::GameObject*> closedFor;
};

TEST_F(TooltipManagerTest, APlainTooltipLastsUntilTheNextPressThatOpensNothing) {
    Down(a);
    EXPECT_TRUE(manager->IsShown());
    EXPECT_EQ(Owner(), a->GetGameObject());
    Up(a);
    EXPECT_TRUE(manager->IsShown()) << "the opening press keeps it through its release";
    app.RunFrame(FRAME);
    EXPECT_TRUE(TooltipManager::IsOldOwner(a->GetGameObject()));

    Down(a);
    EXPECT_TRUE(TooltipManager::IsOldOwner(a->GetGameObject())) << "a second tap can act on it";
    Up(a);
    EXPECT_TRUE(manager->IsShown());

    Down(nullptr);
    EXPECT_TRUE(manager->IsShown());
    Up(nullptr);
    EXPECT_FALSE(manager->IsShown());
    EXPECT_EQ(Owner(), nullptr);
    EXPECT_FALSE(TooltipManager::IsOldOwner(a->GetGameObject()));
    EXPECT_EQ(closedFor, std::vector<engine::GameObject*>{a->GetGameObject()});
}

TEST_F(TooltipManagerTest, AnotherOwnerTakesThePanelWithOneTick) {
    Tap(a);
    EXPECT_EQ(Ticks(), 1);
    closedFor.clear();
    Tap(b);
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(closedFor, std::vector<engine::GameObject*>{a->GetGameObject()});
    EXPECT_EQ(Owner(), b->GetGameObject());
    EXPECT_EQ(manager->tooltipText->GetText(), "<size=30>About B</size>");

    closedFor.clear();
    b->SetTooltip("About B, refreshed", false);
    EXPECT_EQ(Ticks(), 2) << "a refresh of the same owner";
    EXPECT_TRUE(closedFor.empty());
    EXPECT_EQ(manager->tooltipText->GetText(), "<size=30>About B, refreshed</size>");

    a->SetTooltip("About A, changed", true);
    EXPECT_EQ(Owner(), b->GetGameObject()) << "a button that does not own the tooltip only stores it";
}

TEST_F(TooltipManagerTest, AnActionTooltipStaysForPressesOnItsButton) {
    int paid = 0;
    TooltipConfig config;
    config.text = "Buy";
    config.UseActionButton = true;
    config.Price = {CurrencyType::Coins, BigDecimal(100)};
    config.ButtonAction = [&](int count) { paid += count; };
    a->SetTooltip(config, true);
    MButton* action = manager->tooltipButton.Get();

    Tap(a);
    EXPECT_TRUE(action->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(manager->IsActionButtonInteractable()) << "not affordable";
    EXPECT_TRUE(manager->tooltipButtonInacticeState->IsActiveSelf());

    CurrencyManager::Get().AddCurrency(BigDecimal(100), CurrencyType::Coins);
    for (int i = 0; i < 31; ++i) app.RunFrame(FRAME);
    EXPECT_TRUE(manager->IsActionButtonInteractable()) << "enabled within half a second";
    EXPECT_FALSE(manager->tooltipButtonInacticeState->IsActiveSelf());

    Down(action, {120, 120});
    EXPECT_TRUE(action->Click());
    Up(action);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(manager->IsShown()) << "presses on the action button leave it open";

    action->AllowTapAndHold = true;
    Down(action, {120, 120});
    for (int i = 0; i < 120; ++i) app.RunFrame(FRAME);
    Up(action);
    EXPECT_GT(paid, 1) << "holding buys at the hold rate";

    Down(nullptr, {700, 700});
    EXPECT_FALSE(manager->IsShown()) << "closes at the press that misses the button";
}

TEST_F(TooltipManagerTest, ThePanelHangsBesideItsAnchorTowardTheScreenCentre) {
    engine::Camera::Main().SetPixelSize(1920, 1080);
    struct Case {
        engine::Rect anchor;
        glm::vec2 pivot;
        glm::vec2 position;
    };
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
}

TEST_F(TooltipManagerTest, TextsAndPanelSize) {
    TooltipConfig config;
    config.text = "Body";
    config.subText = "   ";
    TooltipManager::ShowTooltip(a->GetGameObject(), config, engine::Rect{}, true, nullptr);
    EXPECT_EQ(manager->tooltipText->GetText(), "<size=30>Body</size>") << "no title, only the body";
    EXPECT_TRUE(manager->tooltipSubText->GetGameObject()->IsActiveSelf()) << "blank, yet shown";
    const float body = 10.0f * 20;
    EXPECT_EQ(manager->GetPanelSize(), glm::vec2(std::max(body, 145.0f) + 28, 30 + 8)) << "measured as empty";

    config.title = "Title";
    config.subText = "";
    TooltipManager::ShowTooltip(a->GetGameObject(), config, engine::Rect{}, false, nullptr);
    EXPECT_EQ(manager->tooltipText->GetText(), "<b><size=45>Title</size></b>\n<size=30>Body</size>");
    EXPECT_FALSE(manager->tooltipSubText->GetGameObject()->IsActiveSelf());
}

TEST_F(TooltipManagerTest, HidingWithNoTooltipStillTellsListeners) {
    TooltipManager::HideTooltip(nullptr);
    EXPECT_EQ(closedFor, std::vector<engine::GameObject*>{nullptr});
    TooltipManager::HideTooltip(b->GetGameObject());
    EXPECT_EQ(closedFor.size(), 1u) << "not the owner: nothing";
    Tap(a);
    a->GetGameObject()->SetActive(false);
    EXPECT_FALSE(manager->IsShown()) << "a disabled button hides its own tooltip";
}

}  // namespace
