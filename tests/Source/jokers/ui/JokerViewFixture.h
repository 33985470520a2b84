/*
 * Builds a working tooltip manager on the widget canvas by hand and resets the global store around
 * each test, so views under test can open tooltips and TooltipOwner can tell which object holds
 * the current one.
 */
#pragma once

#include <vector>

#include "Engine/ui/Label.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/ui/widgets/TooltipManager.h"
#include "tests/Source/widgets/WidgetFixture.h"

namespace jokerviewtest {

// The widget window with the shared tooltip panel and a fresh store, for views that open tooltips.
class JokerViewFixture : public widgettest::WidgetFixture {
protected:
    JokerViewFixture() {
        GlobalDataStore::ds = DataStore();
        engine::GameObject* object = engine::RectTransform::Create("Tooltips", canvasObject)->GetGameObject();
        // Kept inactive until the manager's references are assigned, so it never becomes active
        // with missing parts.
        object->SetActive(false);
        tooltips = object->AddComponent<TooltipManager>();
        tooltips->canvas = canvas;
        engine::RectTransform* panel = Box("Panel", object, 0, 0, 10, 10);
        // The panel must not catch the pointer, or it could block the widgets beneath it.
        panel->GetGameObject()->GetComponent<engine::Image>()->raycastTarget = false;
        tooltips->tooltipRect = panel;
        tooltips->tooltipText = engine::RectTransform::Create("Text", panel->GetGameObject())->GetGameObject()->AddComponent<engine::Label>();
        tooltips->tooltipSubText = engine::RectTransform::Create("Sub", panel->GetGameObject())->GetGameObject()->AddComponent<engine::Label>();
        engine::RectTransform* action = Box("Action", canvasObject, 1700, 900, 120, 60);
        tooltips->tooltipButtonRect = action;
        tooltips->tooltipButton = action->GetGameObject()->AddComponent<MButton>();
        tooltips->tooltipButtonInacticeState = action->GetGameObject()->CreateChild("Inactive");
        object->SetActive(true);
        // Hidden after the manager is activated, so each test starts with no panel showing.
        panel->GetGameObject()->SetActive(false);
    }
    // The store is static and outlives the fixture, so it is cleared again for whatever test runs
    // next.
    ~JokerViewFixture() override { GlobalDataStore::ds = DataStore(); }

    static engine::GameObject* TooltipOwner() { return TooltipManager::GetCurrentOwner(); }

    TooltipManager* tooltips = nullptr;
};

}  // namespace jokerviewtest
