/*
 * The rows of one store become graph nodes and edges, each carrying a function that sets up its
 * button or line from the store's live state. Bind builds them and passes them to the base
 * renderer, on enabling and again whenever the upgrades-changed event fires. Layouts are cached by
 * upgrade type, so a rebind refreshes states while the positions stay.
 */
#include "Source/views/upgrades/UpgradeGraphRenderer.h"

#include <map>
#include <unordered_map>

#include "Source/HandsManager.h"
#include "Source/core/AudioConfig.h"
#include "Source/core/AudioManager.h"
#include "Source/upgrades/Upgrades.h"

std::unique_ptr<engine::Component> UpgradeGraphRenderer::Clone() const
{
    auto copy = std::make_unique<UpgradeGraphRenderer>();
    copy->nodePrefab = nodePrefab;
    copy->uILineRendererPrefab = uILineRendererPrefab;
    copy->upgradeType = upgradeType;
    return copy;
}

std::pair<UpgradeGraphRenderer::Nodes, UpgradeGraphRenderer::Edges>
UpgradeGraphRenderer::GetGraphForUpgrades(const std::vector<const Upgrade*>& rows, IUpgradeContainer& store)
{
    Nodes nodes;
    nodes.reserve(rows.size());
    std::unordered_map<UpgradeKey, std::size_t> nodeOf;
    for (const Upgrade* row : rows) {
        // The size before the append is the index the new node gets. All rows are indexed before
        // any edge is made, so a row may depend on one further down the list.
        nodeOf.emplace(row->upgradeKey, nodes.size());
        // The function keeps the row's pointer and a reference to the store, so both must outlive
        // the graph.
        nodes.emplace_back(NODE_SIZE, NODE_SIZE, [row, &store](UpgradeButton& button) {
            button.GetGameObject()->SetActive(!ShouldHideUpgrade(*row, store));
            button.Bind(row->upgradeKey, store);
        });
    }

    Edges edges;
    for (const Upgrade* row : rows) {
        for (const UpgradeDependency& dependency : row->dependencies) {
            const auto target = nodeOf.find(dependency.upgrade);
            // A requirement outside these rows has no node to draw to, so it gets no line.
            if (target == nodeOf.end()) continue;
            const Upgrade* required = &Upgrades::Get(dependency.upgrade);
            edges.emplace_back(nodeOf.at(row->upgradeKey), target->second,
                               [row, required, dependency, &store](UILineRenderer& line) {
                                   line.GetGameObject()->SetActive(!ShouldHideUpgrade(*row, store) &&
                                                                   !ShouldHideUpgrade(*required, store));
                                   // With a required level of 3, the line is black at level 2 and
                                   // white from level 3 on.
                                   const bool met = store.GetUpgradeLevel(dependency.upgrade) >= dependency.level;
                                   line.color = met ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
                               });
        }
    }
    return {std::move(nodes), std::move(edges)};
}

bool UpgradeGraphRenderer::ShouldHideUpgrade(const Upgrade& row, const IUpgradeContainer& store)
{
    // An unmet requirement within the row's own store does not hide it; the black line shows that
    // case.
    for (const UpgradeDependency& dependency : row.dependencies)
        if (dependency.type != UpgradeDependencyType::CurrentUpgradeContainer &&
            !HandsManager::IsDependencyMet(dependency, store))
            return true;
    return false;
}

void UpgradeGraphRenderer::Bind()
{
    IUpgradeContainer* store = Upgrades::GetUpgradeContainer(upgradeType);
    if (!store) return;
    auto [nodes, edges] = GetGraphForUpgrades(Upgrades::GetUpgrades(upgradeType), *store);
    GraphRenderer::Bind(std::move(nodes), std::move(edges));
}

void UpgradeGraphRenderer::Start()
{
    upgradesChanged = HandsManager::Get().OnUpgradesChanged.Subscribe([this] { Bind(); });
    subscribed = true;
}

void UpgradeGraphRenderer::OnEnable()
{
    Bind();
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = 0.0f;
    if (AudioManager* audio = AudioManager::instance.Get()) {
        AudioConfig open;
        open.audioClip = audio->audioClips.openGlobalUpgradesSound;
        open.twoD = true;
        AudioManager::PlaySound(open, GetGameObject());
    }
}

void UpgradeGraphRenderer::OnDestroy()
{
    // The flag keeps an object destroyed before its Start from unsubscribing a token it was never
    // given.
    if (subscribed) HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChanged);
}

const GraphLayout::Result& UpgradeGraphRenderer::GetLayout(const Nodes& nodes, const Edges& edges)
{
    // Shared by all instances. Map entries do not move when others are added, so the returned
    // references stay valid. The first graph of a type fixes its layout, so later calls must bring
    // the same nodes in the same order.
    static std::map<UpgradeType, GraphLayout::Result> layouts;
    if (const auto it = layouts.find(upgradeType); it != layouts.end()) return it->second;
    return layouts.emplace(upgradeType, GraphRenderer::GetLayout(nodes, edges)).first->second;
}
