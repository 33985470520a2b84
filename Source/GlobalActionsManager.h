#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Source/ExpeditionButton.h"
#include "Source/ui/widgets/MButton.h"

// The two global actions shown once global expeditions are owned: the expedition button of the first
// hand (whose deck every hand then draws from) and the button that opens that deck in the viewer.
// The expedition button is refreshed once a second of game time and on request.
class GlobalActionsManager : public engine::Component {
public:
    static constexpr float REFRESH_SECONDS = 1.0f;

    engine::Ref<ExpeditionButton> expeditionButton;
    engine::Ref<MButton> viewDeckButton;

    // Asks for one refresh of the expedition button in the next frame; nothing while disabled.
    void CheckGlobalButton();
    void UpdateVisibility();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateGlobalButtons();

    engine::EventToken upgradesChanged = 0;
    engine::EventToken dataStoreChanged = 0;
    float sinceRefresh = 0;
    bool refreshRequested = false;
};
