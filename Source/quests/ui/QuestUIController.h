#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioConfig.h"
#include "Source/lib/BounceOnChangeHelper.h"
#include "Source/quests/ui/QuestRowUIController.h"
#include "Source/ui/widgets/NotificationHelper.h"

// The quest panel: one row per quest slot of the saved game, and a notice (a badge, a chime and a
// bounce of its button) while a quest is on offer or ready to hand in.
class QuestUIController : public engine::Component {
public:
    std::vector<engine::Ref<QuestRowUIController>> questRows;
    // Shown while the notice holds.
    engine::Ref<engine::GameObject> notificationBadge;
    AudioConfig notifAudioConfig;
    engine::Ref<engine::GameObject> bounceScaleParent;
    std::shared_ptr<SpringConfig> bounceSpringConfig = SpringConfig::Create(500, 18, 1, 0.1f, 1e-4f);

    void Bind();
    void Bind(const std::vector<std::shared_ptr<DataStoreQuestSlot>>& questSlots);
    bool IsNotificationShown() const { return notificationHelper && notificationHelper->IsShown(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::unique_ptr<BounceOnChangeHelper<bool>> bounceOnChangeHelper;
    std::unique_ptr<NotificationHelper<bool>> notificationHelper;
    std::vector<engine::EventToken> questTokens;
    engine::EventToken dataStoreChanged = 0;
    engine::EventToken upgradesChanged = 0;
    engine::EventToken localeChanged = 0;
};
