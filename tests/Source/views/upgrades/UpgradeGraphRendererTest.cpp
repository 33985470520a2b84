/*
 * Checks how a store's upgrades are drawn as a tree: where its buttons stand, which of them show,
 * and how the lines to their requirements are placed and coloured. Open builds a tree for one
 * store and runs a frame; ButtonsByKey and Line then find its buttons and edges by upgrade key. To
 * test updates, levels are changed in GlobalDataStore and OnUpgradesChanged is invoked, after
 * which the same buttons and lines are read again. GraphLayout and the mesh of UILineRenderer are
 * also tested directly, without a tree.
 */
#include "Source/views/upgrades/UpgradeGraphRenderer.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/ui/RectTransform.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"
#include "Source/views/upgrades/UpgradeButtonView.h"

namespace {

using K = UpgradeKey;

class UpgradeGraphRendererTest : public testing::Test {
protected:
    UpgradeGraphRendererTest() { GlobalDataStore::ds = DataStore(); }
    ~UpgradeGraphRendererTest() override { GlobalDataStore::ds = DataStore(); }

    // A tree panel of a store, shown once.
    UpgradeGraphRenderer* Open(UpgradeType type)
    {
        engine::GameObject* object = engine::RectTransform::Create("Tree", nullptr)->GetGameObject();
        // Type and prefabs must be in place before the object is activated, so it is kept inactive
        // while they are set.
        object->SetActive(false);
        auto* tree = object->AddComponent<UpgradeGraphRenderer>();
        tree->upgradeType = type;
        tree->nodePrefab = [](engine::GameObject& parent) { return UpgradeButtonView::Create(parent, {80, 80}); };
        tree->uILineRendererPrefab = [](engine::GameObject& parent) {
            return engine::RectTransform::Create("Line", &parent)->GetGameObject()->AddComponent<UILineRenderer>();
        };
        object->SetActive(true);
        // It follows purchases from its first frame on.
        app.RunFrame(1.0f / 60.0f);
        return tree;
    }
    static glm::vec2 Place(const UpgradeButton& button)
    {
        return button.GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    static std::map<K, const UpgradeButton*> ButtonsByKey(const UpgradeGraphRenderer& tree)
    {
        std::map<K, const UpgradeButton*> buttons;
        for (const auto& node : tree.GetNodes()) buttons[node.GetInstance()->GetUpgradeKey()] = node.GetInstance();
        return buttons;
    }
    // The line of the edge from row to its requirement in the same store.
    static const UILineRenderer* Line(const UpgradeGraphRenderer& tree, K row, K required)
    {
        // An edge holds indices into the node list, source for the row and target for what it
        // requires. The result is null when no such edge exists, as for a requirement in another
        // store.
        const auto& nodes = tree.GetNodes();
        for (const auto& edge : tree.GetEdges())
            if (nodes[edge.GetSource()].GetInstance()->GetUpgradeKey() == row &&
                nodes[edge.GetTarget()].GetInstance()->GetUpgradeKey() == required)
                return edge.GetInstance();
        return nullptr;
    }

    engine::Application app;
};

TEST_F(UpgradeGraphRendererTest, EveryRowStandsBelowWhatItRequires)
{
    for (const UpgradeType type : {UpgradeType::Global, UpgradeType::Ascension, UpgradeType::Rune}) {
        UpgradeGraphRenderer* tree = Open(type);
        const auto& nodes = tree->GetNodes();
        ASSERT_EQ(nodes.size(), Upgrades::GetUpgrades(type).size());
        for (const auto& edge : tree->GetEdges()) {
            const glm::vec2 row = Place(*nodes[edge.GetSource()].GetInstance());
            const glm::vec2 required = Place(*nodes[edge.GetTarget()].GetInstance());
            // y grows upward, so a row below its requirement has the smaller y; the gap is at
            // least a node plus 50, with 0.01 for rounding.
            EXPECT_LE(row.y, required.y - UpgradeGraphRenderer::NODE_SIZE - 50.0f + 0.01f);
            // The line runs from one button to the other, once its origin's offset is taken back.
            const auto& points = edge.GetInstance()->points;
            ASSERT_EQ(points.size(), 2u);
            // 41 is half the 80-unit button and one unit of slack.
            const auto within = [](glm::vec2 point, glm::vec2 centre) {
                return std::abs(point.x - centre.x) <= 41.0f && std::abs(point.y - centre.y) <= 41.0f;
            };
            EXPECT_TRUE(within(points[0] + glm::vec2(50.0f), row));
            EXPECT_TRUE(within(points[1] + glm::vec2(50.0f), required));
        }
    }
    // The roots of each store stand in the top layer.
    const auto top = [&](UpgradeType type, K root) {
        const auto buttons = ButtonsByKey(*Open(type));
        float highest = -1e9f;
        for (const auto& [key, button] : buttons) highest = std::max(highest, Place(*button).y);
        // highest is copied from these positions without arithmetic, so an exact comparison of
        // floats works here.
        return Place(*buttons.at(root)).y == highest;
    };
    EXPECT_TRUE(top(UpgradeType::Global, K::ClickBonus));
    EXPECT_TRUE(top(UpgradeType::Ascension, K::UnlockGlobalExpeditions));
    EXPECT_TRUE(top(UpgradeType::Rune, K::UpgradeExpeditionUnlock));
}

TEST_F(UpgradeGraphRendererTest, TheSameTableGivesTheSameLayout)
{
    // Nodes 0 and 2 both point at node 1, which makes two layers. With 80-unit nodes and a
    // separation of 50, centres are 80 + 50 = 130 apart, the height is 80 + 50 + 80 = 210 and the
    // layers stand at 65 and -65. The source lies above its target here, the reverse of the tree,
    // where a row lies below its requirement.
    const auto first = GraphLayout::Layout({{80, 80}, {80, 80}, {80, 80}}, {{0, 1}, {2, 1}}, 50, 50);
    const auto second = GraphLayout::Layout({{80, 80}, {80, 80}, {80, 80}}, {{0, 1}, {2, 1}}, 50, 50);
    EXPECT_EQ(first.nodeCentres, second.nodeCentres);
    EXPECT_EQ(first.edgeEnds, second.edgeEnds);
    // Centred on the origin: a layer apart by the node height and the separation.
    EXPECT_FLOAT_EQ(first.nodeCentres[0].y - first.nodeCentres[1].y, 130.0f);
    EXPECT_FLOAT_EQ(first.nodeCentres[2].x - first.nodeCentres[0].x, 130.0f);
    EXPECT_FLOAT_EQ(first.size.y, 210.0f);
    EXPECT_FLOAT_EQ(first.nodeCentres[0].y + first.nodeCentres[1].y, 0.0f);
    EXPECT_THROW(GraphLayout::Layout({{80, 80}}, {{0, 1}}, 50, 50), std::out_of_range);
}

TEST_F(UpgradeGraphRendererTest, HidesRowsWaitingOnAnotherStoresUnlock)
{
    UpgradeGraphRenderer* tree = Open(UpgradeType::Global);
    const auto buttons = ButtonsByKey(*tree);
    EXPECT_EQ(buttons.count(K::AutoBonus), 0u) << "a hand row is in no tree";
    for (const K hidden : {K::MergeExpeditionUnlock, K::ThreePairsBonus, K::ObjectPayout, K::QuestRefreshTime})
        EXPECT_FALSE(buttons.at(hidden)->GetGameObject()->IsActiveSelf()) << static_cast<int>(hidden);
    EXPECT_TRUE(buttons.at(K::NumHands)->GetGameObject()->IsActiveSelf()) << "a same-store need only locks";
    EXPECT_FALSE(Line(*tree, K::ThreePairsBonus, K::FourOfAKindBonus)->GetGameObject()->IsActiveSelf());

    GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(K::UnlockThreePairs, 1);
    // No frame follows: the tree updates while the event is being invoked, which is why Open has
    // already run one.
    HandsManager::Get().OnUpgradesChanged.Invoke();
    EXPECT_TRUE(buttons.at(K::ThreePairsBonus)->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Line(*tree, K::ThreePairsBonus, K::FourOfAKindBonus)->GetGameObject()->IsActiveSelf());
}

TEST_F(UpgradeGraphRendererTest, LinesTurnWhiteAtTheRequiredLevelAndNothingIsLaidOutAgain)
{
    UpgradeGraphRenderer* tree = Open(UpgradeType::Global);
    const UILineRenderer* numHands = Line(*tree, K::NumHands, K::ClickBonus);
    const UILineRenderer* chest = Line(*tree, K::ImmediateExpeditionChestOpen, K::FasterExpeditionChestOpen);
    ASSERT_TRUE(numHands && chest);
    const std::size_t children = tree->GetGameObject()->GetChildCount();
    const engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(numHands->color, black);

    // ClickBonus goes 1, 2, 3 and the chest row 1, 2, 2, so the lines turn white in different
    // passes: the chest's at level 2, the other at level 3.
    for (int level = 1; level <= 3; ++level) {
        GlobalDataStore::ds.globalUpgrades.AddUpgrade(K::ClickBonus, 1);
        GlobalDataStore::ds.globalUpgrades.AddUpgrade(K::FasterExpeditionChestOpen, level <= 2 ? 1 : 0);
        HandsManager::Get().OnUpgradesChanged.Invoke();
        EXPECT_EQ(numHands->color, level == 3 ? white : black) << level;
        EXPECT_EQ(chest->color, level >= 2 ? white : black) << level;
    }
    tree->GetGameObject()->SetActive(false);
    tree->GetGameObject()->SetActive(true);
    // A tree that built its nodes again on activation would add children here, and the line would
    // be another object.
    EXPECT_EQ(tree->GetGameObject()->GetChildCount(), children);
    EXPECT_EQ(Line(*tree, K::NumHands, K::ClickBonus), numHands);
}

TEST(UILineRenderer, MakesOneQuadPerSegmentAndNoWidthForASegmentOfNoLength)
{
    UILineRenderer line;
    line.thickness = 4.0f;
    // The last two points coincide, so the second segment has length zero and no direction;
    // dividing by that length would give positions that are not numbers.
    line.points = {{0, 0}, {10, 0}, {10, 0}};
    std::vector<engine::render::UiVertex> vertices(3);  // another graphic's, kept as they are
    std::vector<std::uint32_t> indices;
    line.OnPopulateMesh(vertices, indices);
    ASSERT_EQ(vertices.size(), 3u + 8u);
    EXPECT_EQ(vertices[3].position, glm::vec3(0, -2, 0));
    EXPECT_EQ(vertices[4].position, glm::vec3(0, 2, 0));
    EXPECT_EQ(vertices[5].position, glm::vec3(10, 2, 0));
    EXPECT_EQ(vertices[6].position, glm::vec3(10, -2, 0));
    // Indices count from the line's own first vertex, so 0 stands for vertices[3]; each quad uses
    // four vertices and two triangles, and the second quad starts at 4.
    const std::vector<std::uint32_t> want{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    EXPECT_EQ(indices, want);
    for (std::size_t i = 7; i < 11; ++i) EXPECT_EQ(vertices[i].position, glm::vec3(10, 0, 0));

    // A single point makes no segment, so nothing is added.
    line.points = {{0, 0}};
    vertices.clear();
    indices.clear();
    line.OnPopulateMesh(vertices, indices);
    EXPECT_TRUE(vertices.empty());
}

}  // namespace
