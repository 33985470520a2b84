/*
 * Builds the smallest scene in which the deck viewer and card picker can run: controllers under
 * the fixture's canvas, wired by hand to buttons, a tile container and a chest. Both controllers
 * make their tiles through MakeTile, so a test can fetch the picker's tiles with Tiles and press
 * one with Click. The live store is static and shared with the code under test, so it is replaced
 * at both ends of the fixture's life.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Random.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/ui/Image.h"
#include "Source/CardPickerChestController.h"
#include "Source/CardPickerController.h"
#include "Source/DeckViewerCardContainer.h"
#include "Source/DeckViewerController.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/widgets/MButton.h"
#include "tests/Source/widgets/WidgetFixture.h"

// The widget window with a fresh store of one hand, a deck viewer and a card picker with its chest,
// their tiles made in code as the game makes them.
class ExpeditionViewFixture : public widgettest::WidgetFixture {
protected:
    ExpeditionViewFixture() {
        // Members are initialised before this body runs, so the folder exists here although it is
        // declared near the end of the class.
        engine::PersistentData::SetPath(prefsFolder.Path());
        // Store and seed are set before any component is added, so nothing created below can pick
        // up the state of an earlier test.
        GlobalDataStore::ds = DataStore();
        GlobalDataStore::ds.hands = {std::make_shared<DataStoreHand>()};
        engine::Random::Seed(99);

        engine::GameObject* viewerObject = engine::RectTransform::Create("DeckViewer", canvasObject)->GetGameObject();
        viewer = viewerObject->AddComponent<DeckViewerController>();
        viewer->cardContainerPrefab = MakeTile;

        engine::GameObject* pickerObject = engine::RectTransform::Create("Picker", canvasObject)->GetGameObject();
        picker = pickerObject->AddComponent<CardPickerController>();
        picker->container = engine::RectTransform::Create("Tiles", pickerObject)->GetGameObject();
        picker->cardContainerPrefab = MakeTile;
        picker->acceptButton = Button("Accept", pickerObject);
        picker->discardButton = Button("Discard", pickerObject);
        picker->viewDeckButton = Button("ViewDeck", pickerObject);
        chest = engine::RectTransform::Create("Chest", pickerObject)->GetGameObject()->AddComponent<CardPickerChestController>();
        picker->cardPickerChestController = chest;
    }
    // This body runs before the base class is destroyed, so the store is replaced ahead of the
    // base fixture's own cleanup.
    ~ExpeditionViewFixture() override { GlobalDataStore::ds = DataStore(); }

    static DataStoreHand& hand() { return *GlobalDataStore::ds.hands.front(); }

    static MButton* Button(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = engine::RectTransform::Create(name, parent)->GetGameObject();
        object->AddComponent<engine::Image>();
        return object->AddComponent<MButton>();
    }
    static DeckViewerCardContainer* MakeTile(engine::GameObject& parent) {
        engine::RectTransform* rect = engine::RectTransform::Create("Tile", &parent);
        rect->sizeDelta = {100, 140};
        auto* tile = rect->GetGameObject()->AddComponent<DeckViewerCardContainer>();
        // The nesting is Tile, Translate, Flip, Selected: moving the outer pivot carries the flip
        // pivot and the indicator along, while the tile's own rect stays in place.
        tile->translatePivot = engine::RectTransform::Create("Translate", rect->GetGameObject());
        tile->flipPivot = tile->translatePivot->GetGameObject()->CreateChild("Flip");
        tile->selectedIndicator = tile->flipPivot->CreateChild("Selected");
        rect->GetGameObject()->AddComponent<engine::Image>();
        tile->button = rect->GetGameObject()->AddComponent<MButton>();
        return tile;
    }
    std::vector<DeckViewerCardContainer*> Tiles() const {
        std::vector<DeckViewerCardContainer*> tiles;
        // A snapshot of raw pointers in the picker's order; fetch it again after the picker has
        // changed its tiles.
        for (const auto& ref : picker->GetActiveCardContainers()) tiles.push_back(ref.Get());
        return tiles;
    }
    // Fires the click handlers directly, without any pointer position or hit test.
    static void Click(DeckViewerCardContainer* tile) { tile->button->onClick.Invoke(); }

    // The chest's first-opening flag lives in the preferences.
    engine::TemporaryFolder prefsFolder{"expedition-views"};
    DeckViewerController* viewer = nullptr;
    CardPickerController* picker = nullptr;
    CardPickerChestController* chest = nullptr;
};
