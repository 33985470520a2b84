#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

// A layered drawing of a directed graph (Graphviz's dot): every edge's source stands a layer
// above its target, in y-up coordinates, with the whole drawing centred on the origin. The same
// graph, given in the same order, is laid out the same on every run.
class GraphLayout {
public:
    struct Node {
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Edge {
        std::size_t source = 0;
        std::size_t target = 0;
    };
    struct Result {
        // The centre of each node, in the order given.
        std::vector<glm::vec2> nodeCentres;
        // The first and last point of each edge's routed curve, in the order given.
        std::vector<std::pair<glm::vec2, glm::vec2>> edgeEnds;
        glm::vec2 size{0.0f};
    };

    // Lays the graph out with the given gaps between layers and between neighbours in a layer.
    // An edge naming a node that is not there is a programming error and throws std::out_of_range.
    static Result Layout(const std::vector<Node>& nodes, const std::vector<Edge>& edges, float layerSeparation,
                         float nodeSeparation);
};
