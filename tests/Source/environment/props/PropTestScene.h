#pragma once

#include <memory>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/Input.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestObjectiveType.h"
#include "Source/upgrades/Upgrade.h"

// A running application over a fresh save with one accepted quest that counts an objective, so a
// prop's reports can be read back.
class PropTestScene {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit PropTestScene(QuestObjectiveType counted = QuestObjectiveType::None) {
        GlobalDataStore::ds = DataStore();
        engine::Input::Reset();
        CarnivalStage::PlaceCamera(engine::Camera::Main());
        engine::Camera::Main().SetPixelSize(1280, 720);
        if (counted == QuestObjectiveType::None) return;
        auto slot = std::make_shared<DataStoreQuestSlot>();
        slot->status = QuestSlotStatus::Claimed;
        QuestDefinition definition;
        definition.objectives = {QuestObjectiveDefinition{counted, 1000}};
        slot->quest = std::make_shared<Quest>(definition);
        GlobalDataStore::ds.quests = {slot};
    }
    ~PropTestScene() {
        engine::Input::Reset();
        GlobalDataStore::ds = DataStore();
    }

    float Reported() const { return GlobalDataStore::ds.quests.front()->quest->objectives.front().progress; }
    static void SetLevel(UpgradeKey key, int level) { GlobalDataStore::ds.globalUpgrades.upgrades[key] = level; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app.RunFrame(FRAME);
    }

    engine::Application app;
};
