#include "Source/views/screens/ScreenPanels.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/localization/StaticTextLocalizer.h"
#include "Source/views/screens/ScreenKit.h"
#include "Source/views/settings/SettingsController.h"
#include "Source/views/settings/SettingsManager.h"
#include "Source/views/settings/SettingsPanel.h"

namespace {

// A button of the menu at the top-left of the HUD bar that opens panel.
MButton* MenuButton(ScreenPanels& screens, engine::GameObject* bar, int index, const std::string& captionKey,
                    const std::string& panel) {
    const float x = 20.0f + index * (ScreenPanels::MENU_BUTTON_WIDTH + 12.0f);
    engine::RectTransform* rect = ScreenKit::Rect(panel + "Button", bar, {0, 1}, {0, 1}, {x, -20},
                                                  {ScreenPanels::MENU_BUTTON_WIDTH, ScreenPanels::MENU_BUTTON_HEIGHT});
    MButton* button = ScreenKit::Button(rect, "", ScreenKit::SECONDARY_COLOR, 30.0f);
    button->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>(captionKey);
    const engine::Ref<ScreenPanels> owner(&screens);
    button->onClick.Subscribe([owner, panel] {
        if (ScreenPanels* s = owner.Get()) s->Open(panel);
    });
    return button;
}

}  // namespace

void ScreenPanels::Build(engine::Scene& scene) {
    engine::GameObject* canvasObject = scene.CreateObject(CANVAS_NAME);
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = SORTING_ORDER;
    auto* screens = canvasObject->AddComponent<ScreenPanels>();

    engine::RectTransform* menu = ScreenKit::Fill("Menu", canvasObject);
    SettingsController* settings = SettingsPanel::Build(canvasObject);
    screens->panels.push_back(settings->GetGameObject());
    MenuButton(*screens, menu->GetGameObject(), 0, "SCREEN_QUESTS_BUTTON", "QuestPanel");

    MButton* gear = ScreenKit::Button(ScreenKit::Rect("SettingsButton", menu->GetGameObject(), {1, 1}, {1, 1}, {-20, -20},
                                                      {MENU_BUTTON_HEIGHT, MENU_BUTTON_HEIGHT}),
                                      "\u2699", ScreenKit::SECONDARY_COLOR, 40.0f);
    const engine::Ref<ScreenPanels> owner(screens);
    gear->onClick.Subscribe([owner] {
        if (ScreenPanels* s = owner.Get()) s->Open("SettingsPanel");
    });

    auto* manager = scene.CreateObject("SettingsManager")->AddComponent<SettingsManager>();
    manager->settingsController = settings;
}

void ScreenPanels::Open(const std::string& name) {
    for (const auto& panel : panels)
        if (engine::GameObject* object = panel.Get()) object->SetActive(object->GetName() == name);
}
