#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/core/Event.h"
#include "Source/upgrades/IUpgradeContainer.h"
#include "Source/upgrades/Upgrade.h"
#include "Source/views/upgrades/GraphRenderer.h"
#include "Source/views/upgrades/UpgradeButton.h"

// The upgrade tree of one store: a button per row, each below the rows it requires, with a line
// to each of them that turns white once the requirement is met. Rows waiting on another store's
// unlock stay hidden with their lines.
class UpgradeGraphRenderer : public GraphRenderer<UpgradeButton> {
public:
    static constexpr float NODE_SIZE = 80.0f;

    std::unique_ptr<engine::Component> Clone() const override;

    UpgradeType upgradeType = UpgradeType::Global;

    static std::pair<Nodes, Edges> GetGraphForUpgrades(const std::vector<const Upgrade*>& rows,
                                                       IUpgradeContainer& store);
    static bool ShouldHideUpgrade(const Upgrade& row, const IUpgradeContainer& store);
    // Builds the tree of the store and shows it: laid out the first time, rebound afterwards.
    void Bind();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The tree of a store depends only on the table, so each store is laid out once per process.
    const GraphLayout::Result& GetLayout(const Nodes& nodes, const Edges& edges) override;

private:
    engine::EventToken upgradesChanged = 0;
    bool subscribed = false;
};
