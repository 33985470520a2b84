/*
 * Checks that a child is scaled evenly by the smaller of the two ratios of parent side to child
 * side, at once when the component is added and again each frame.
 */
#include "Source/ui/lib/ScaleParentFitter.h"

#include "WidgetFixture.h"

namespace {

class ScaleParentFitterTest : public widgettest::WidgetFixture {};

TEST_F(ScaleParentFitterTest, FillsTheParentsShorterSide) {
    struct Case {
        glm::vec2 parent;
        glm::vec2 child;
        float want;
    };
    // The smaller ratio wins: 200/50 = 4 and 100/50 = 2 give 2; in the last case 300/100 = 3 and
    // 100/20 = 5 give 3.
    const Case cases[] = {
        {{200, 100}, {50, 50}, 2.0f},
        {{100, 200}, {50, 50}, 2.0f},
        {{300, 100}, {100, 20}, 3.0f},
    };
    for (const Case& c : cases) {
        engine::RectTransform* parent = Box("Parent", nullptr, 0, 0, c.parent.x, c.parent.y);
        engine::RectTransform* child = Box("Child", parent->GetGameObject(), 0, 0, c.child.x, c.child.y);
        child->GetGameObject()->AddComponent<ScaleParentFitter>();
        EXPECT_EQ(child->GetTransform().localScale, glm::vec3(c.want)) << c.parent.x << "x" << c.parent.y;
        parent->sizeDelta *= 2.0f;
        app.RunFrame(FRAME);
        EXPECT_EQ(child->GetTransform().localScale, glm::vec3(2.0f * c.want)) << "follows its parent each frame";
    }
}

TEST_F(ScaleParentFitterTest, AnEmptyRectangleKeepsItsScale) {
    engine::RectTransform* parent = Box("Parent", nullptr, 0, 0, 100, 100);
    // A width of 0 leaves no usable ratio, so the scale stays at 1 instead of becoming infinite.
    engine::RectTransform* child = Box("Child", parent->GetGameObject(), 0, 0, 0, 50);
    child->GetGameObject()->AddComponent<ScaleParentFitter>();
    EXPECT_EQ(child->GetTransform().localScale, glm::vec3(1.0f));
}

}  // namespace
