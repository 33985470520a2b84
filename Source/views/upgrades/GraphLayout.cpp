/*
 * Turns node sizes and index pairs into positions by running Graphviz's dot engine on a temporary
 * graph. Layout checks the edges, builds the graph with sizes converted to inches, runs the engine
 * and reads the places back in points, moved so that the drawing's centre is the origin. Nodes and
 * edges are kept in input order throughout, so callers can match results by index. The graph is
 * released on every way out, while the Graphviz context stays for later calls.
 */
#include "Source/views/upgrades/GraphLayout.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <graphviz/gvc.h>

namespace {

// Graphviz measures sizes in inches and places in points.
constexpr double LAYOUT_POINTS_PER_INCH = 72.0;

// Graphviz takes attributes as text: 108 points become "1.500000".
std::string Inches(float points) { return std::to_string(points / LAYOUT_POINTS_PER_INCH); }

// Loading the layout plugins takes several milliseconds, so the process keeps one context.
GVC_t* Context()
{
    // Created on the first call and never freed.
    static GVC_t* context = gvContext();
    return context;
}

// Graphviz's functions take char* even for text they only read. It keeps its own copies, so the
// temporary strings passed below need to last only for the call.
char* Text(const char* text) { return const_cast<char*>(text); }

// Frees the layout data before closing the graph it hangs on, also when Layout leaves by an
// exception.
struct GraphCloser {
    void operator()(Agraph_t* graph) const
    {
        gvFreeLayout(Context(), graph);
        agclose(graph);
    }
};

}  // namespace

GraphLayout::Result GraphLayout::Layout(const std::vector<Node>& nodes, const std::vector<Edge>& edges,
                                        float layerSeparation, float nodeSeparation)
{
    // Checked before anything is built, because the edge loop below indexes the nodes without a
    // check.
    for (const Edge& edge : edges)
        if (edge.source >= nodes.size() || edge.target >= nodes.size())
            throw std::out_of_range("GraphLayout: an edge names a missing node");

    std::unique_ptr<Agraph_t, GraphCloser> graph(agopen(Text("graph"), Agdirected, nullptr));
    Agraph_t* g = graph.get();
    agattr(g, AGRAPH, Text("ranksep"), Text(Inches(layerSeparation).c_str()));
    agattr(g, AGRAPH, Text("nodesep"), Text(Inches(nodeSeparation).c_str()));
    agattr(g, AGNODE, Text("shape"), Text("box"));
    // With a fixed size and an empty label, each box keeps exactly the size given and does not
    // grow to fit text.
    agattr(g, AGNODE, Text("fixedsize"), Text("true"));
    agattr(g, AGNODE, Text("label"), Text(""));
    // Declares the attribute with a default that each node overrides below; the returned handle is
    // what agxset needs.
    Agsym_t* width = agattr(g, AGNODE, Text("width"), Text("1"));
    Agsym_t* height = agattr(g, AGNODE, Text("height"), Text("1"));
    // Without arrow heads the curves run all the way to the nodes' borders.
    agattr(g, AGEDGE, Text("arrowhead"), Text("none"));

    std::vector<Agnode_t*> made;
    made.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The index serves as a unique name, and the final 1 asks for the node to be created.
        Agnode_t* node = agnode(g, Text(std::to_string(i).c_str()), 1);
        agxset(node, width, Text(Inches(nodes[i].width).c_str()));
        agxset(node, height, Text(Inches(nodes[i].height).c_str()));
        made.push_back(node);
    }
    std::vector<Agedge_t*> madeEdges;
    madeEdges.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i)
        // Named apart, so two edges between the same nodes stay two edges.
        madeEdges.push_back(
            agedge(g, made[edges[i].source], made[edges[i].target], Text(std::to_string(i).c_str()), 1));

    if (gvLayout(Context(), g, "dot") != 0) throw std::runtime_error("GraphLayout: the layout failed");

    const boxf box = GD_bb(g);
    const glm::vec2 centre{static_cast<float>((box.LL.x + box.UR.x) / 2), static_cast<float>((box.LL.y + box.UR.y) / 2)};
    // For a box from (0, 0) to (200, 100) the centre is (100, 50), so a point at (150, 80) becomes
    // (50, 30).
    const auto place = [&](pointf point) {
        return glm::vec2{static_cast<float>(point.x), static_cast<float>(point.y)} - centre;
    };

    Result result;
    result.size = {static_cast<float>(box.UR.x - box.LL.x), static_cast<float>(box.UR.y - box.LL.y)};
    result.nodeCentres.reserve(made.size());
    for (Agnode_t* node : made) result.nodeCentres.push_back(place(ND_coord(node)));
    result.edgeEnds.reserve(madeEdges.size());
    for (Agedge_t* edge : madeEdges) {
        const splines* curve = ED_spl(edge);
        // An edge without a routed curve falls back to the centres of its two nodes, so edgeEnds
        // still has one entry per edge.
        if (!curve || curve->size == 0 || curve->list[0].size == 0) {
            const glm::vec2 from = place(ND_coord(agtail(edge))), to = place(ND_coord(aghead(edge)));
            result.edgeEnds.emplace_back(from, to);
            continue;
        }
        const bezier& first = curve->list[0];
        const bezier& last = curve->list[curve->size - 1];
        // A curve may come in several pieces, so the start is taken from the first and the end
        // from the last. A Bezier curve passes through its outer control points, which makes these
        // true ends of the line.
        result.edgeEnds.emplace_back(place(first.list[0]), place(last.list[last.size - 1]));
    }
    return result;
}
