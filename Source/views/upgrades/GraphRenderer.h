#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Source/views/upgrades/GraphEdge.h"
#include "Source/views/upgrades/GraphLayout.h"
#include "Source/views/upgrades/GraphNode.h"
#include "Source/views/upgrades/UILineRenderer.h"

// Lays out a graph of nodes and edges once, makes one object per node and one line per edge under
// nodeParent, and afterwards only re-runs their render actions.
template <typename T>
class GraphRenderer : public engine::Component {
public:
    static constexpr float LAYER_SEPARATION = 50.0f;
    static constexpr float NODE_SEPARATION = 50.0f;

    using Nodes = std::vector<GraphNode<T>>;
    using Edges = std::vector<GraphEdge<UILineRenderer>>;

    // Make a node's object and an edge's line under the parent given.
    std::function<T*(engine::GameObject& parent)> nodePrefab;
    std::function<UILineRenderer*(engine::GameObject& parent)> uILineRendererPrefab;
    engine::Ref<engine::GameObject> nodeParent;
    engine::Ref<engine::ScrollRect> scrollRect;

    // The first call lays out and creates; later calls re-render what the first one made and
    // ignore their arguments.
    void Bind(Nodes nodes, Edges edges) {
        if (currentNodes) {
            Render();
            return;
        }
        currentNodes = std::move(nodes);
        currentEdges = std::move(edges);
        const GraphLayout::Result& layout = GetLayout(*currentNodes, *currentEdges);
        Create(layout);
    }

    bool IsLaidOut() const { return currentNodes.has_value(); }
    const Nodes& GetNodes() const { return *currentNodes; }
    const Edges& GetEdges() const { return *currentEdges; }

protected:
    // The layout of the graph; a renderer whose graph never changes may keep it across lifetimes.
    virtual const GraphLayout::Result& GetLayout(const Nodes& nodes, const Edges& edges) {
        std::vector<GraphLayout::Node> shape;
        shape.reserve(nodes.size());
        for (const GraphNode<T>& node : nodes) shape.push_back({node.GetWidth(), node.GetHeight()});
        std::vector<GraphLayout::Edge> links;
        links.reserve(edges.size());
        for (const GraphEdge<UILineRenderer>& edge : edges) links.push_back({edge.GetSource(), edge.GetTarget()});
        ownLayout = GraphLayout::Layout(shape, links, LAYER_SEPARATION, NODE_SEPARATION);
        return ownLayout;
    }

private:
    void Render() const {
        for (const GraphNode<T>& node : *currentNodes) node.Render();
        for (const GraphEdge<UILineRenderer>& edge : *currentEdges) edge.Render();
    }

    void Create(const GraphLayout::Result& layout) {
        engine::GameObject* parent = nodeParent.Get();
        if (!parent) parent = GetGameObject();
        for (std::size_t i = parent->GetChildCount(); i-- > 0;) parent->GetChild(i)->Destroy();

        // Lines first, so the nodes are drawn over their ends. The line's own origin stands 50
        // units right of and above the parent's centre, which the points' offset takes back.
        for (std::size_t i = 0; i < currentEdges->size(); ++i) {
            UILineRenderer* line = uILineRendererPrefab(*parent);
            const auto& [from, to] = layout.edgeEnds[i];
            line->points = {{from.x - 50.0f, -50.0f - from.y}, {to.x - 50.0f, -50.0f - to.y}};
            if (auto* rect = line->template GetComponent<engine::RectTransform>()) rect->anchoredPosition = {50.0f, 50.0f};
            (*currentEdges)[i].SetInstance(line);
            (*currentEdges)[i].Render();
        }
        for (std::size_t i = 0; i < currentNodes->size(); ++i) {
            T* node = nodePrefab(*parent);
            const glm::vec2 centre = layout.nodeCentres[i];
            if (auto* rect = node->template GetComponent<engine::RectTransform>()) rect->anchoredPosition = {centre.x, -centre.y};
            (*currentNodes)[i].SetInstance(node);
            (*currentNodes)[i].Render();
        }

        if (auto* own = GetComponent<engine::RectTransform>())
            own->sizeDelta = {(layout.size.x + 100.0f) * 2.0f, layout.size.y + 150.0f};
        if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({0.5f, 1.0f});
    }

    std::optional<Nodes> currentNodes;
    std::optional<Edges> currentEdges;
    GraphLayout::Result ownLayout;
};
