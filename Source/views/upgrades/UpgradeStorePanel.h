#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/views/upgrades/UpgradeGraphRenderer.h"

// One store's tree panel over the dimmed board: opened by its button on the bottom bar, closed
// by its close button, a press on the dimmed board or Escape (which the settings' key handler gives
// to an open store panel first). Only one store panel is open at once.
class UpgradeStorePanel : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Ref<UpgradeGraphRenderer> tree;

    void Open();
    void Close();
    bool IsOpen() const;
    // The store panel on screen, if any.
    static UpgradeStorePanel* OpenPanel() { return openPanel.Get(); }

private:
    static inline engine::Ref<UpgradeStorePanel> openPanel;
};
