#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"
#include "Source/dialogs/DialogController.h"

// Shows the parts of the HUD bar that belong to later phases once the player has reached them: the
// ascension bonus with the chip counter after the first goal, the rune counter and the jester's
// health in the third phase, and the play timer once the jester has ever been beaten.
class StaticUIManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> chipContainer;
    engine::Ref<engine::Label> bonusText;
    engine::Ref<engine::GameObject> jesterHpContainer;
    engine::Ref<engine::GameObject> runesContainer;
    engine::Ref<engine::GameObject> timerContainer;
    engine::Ref<DialogController> dialogController;

    void UpdateVisibility();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken dialogSeen = 0;
    engine::EventToken dataStoreChanged = 0;
    engine::EventToken localeChanged = 0;
    engine::Ref<DialogController> subscribedDialogs;
};
