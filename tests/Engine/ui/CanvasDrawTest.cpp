/*
 * Builds small canvases, draws them into a DrawList and inspects the vertices, indices and batches
 * that result. The tests set up boxes, labels or a custom mesh through the fixture, then call
 * Draw, which refills one shared list. Expected positions are in window pixels, which match
 * reference units at 1920x1080. Quads take four vertices, so vertex counts show how many were
 * drawn.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/render/DrawList.h"
#include "Engine/text/GlyphAtlas.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/CustomMeshGraphic.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectMask.h"
#include "UiFixture.h"

namespace {

using engine::render::DrawList;

class CanvasDrawTest : public uitest::UiFixture {
protected:
    // Clearing first keeps the output of an earlier call out of the counts. The reference returned
    // is to the same list each time, so a later call changes what an earlier reference shows.
    const DrawList& Draw() {
        list.Clear();
        canvas->Draw(list);
        return list;
    }
    DrawList list;
};

// A triangle with one index out of range, which must be dropped rather than read past the end.
class Triangle : public engine::CustomMeshGraphic {
public:
    // Three vertices are added, so the triangle 0, 1, 2 is valid and 0, 2, 7 is not. The last
    // vertex has a different colour to show that tinting multiplies the vertex colour instead of
    // replacing it.
    void OnPopulateMesh(std::vector<engine::render::UiVertex>& vertices, std::vector<std::uint32_t>& indices) override {
        vertices.push_back({{0, 0, 0}, {0, 0}, engine::Color(1.0f)});
        vertices.push_back({{10, 0, 0}, {0, 0}, engine::Color(1.0f)});
        vertices.push_back({{0, 10, 0}, {0, 0}, engine::Color(0.5f)});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 7u}) indices.push_back(i);
    }
};

TEST_F(CanvasDrawTest, GraphicsDrawInHierarchyOrderInWindowPixels) {
    engine::Camera::Main().SetPixelSize(960, 540);
    auto* back = Box("back", nullptr, 100, 100, 200, 100);
    back->GetGameObject()->GetComponent<engine::Image>()->color = {1, 0, 0, 1};
    Box("front", nullptr, 0, 0, 50, 50)->GetGameObject()->GetComponent<engine::Image>()->color = {0, 0, 1, 1};
    const DrawList& drawn = Draw();
    // Two boxes give two quads. Vertices 0 to 3 belong to "back", which was created first, and
    // "front" starts at vertex 4.
    ASSERT_EQ(drawn.UiVertices().size(), 8u);
    // Half-size window: the reference rectangle (100, 100)-(300, 200) lands at (50, 50)-(150, 100).
    EXPECT_EQ(drawn.UiVertices()[0].position, glm::vec3(50, 50, 0));
    EXPECT_EQ(drawn.UiVertices()[2].position, glm::vec3(150, 100, 0));
    EXPECT_EQ(drawn.UiVertices()[0].color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(drawn.UiVertices()[4].color, engine::Color(0, 0, 1, 1));
    // The main camera is shared, and the other tests here expect one window pixel to a reference
    // unit, so the size is put back.
    engine::Camera::Main().SetPixelSize(1920, 1080);
}

TEST_F(CanvasDrawTest, GroupsFadeMasksClipAndHiddenObjectsDrawNothing) {
    auto* panel = Box("panel", nullptr, 100, 100, 200, 100);
    panel->GetGameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    panel->GetGameObject()->AddComponent<engine::RectMask>();
    Box("child", panel->GetGameObject(), 0, 0, 10, 10);
    Box("hidden", nullptr, 0, 0, 10, 10)->GetGameObject()->SetActive(false);
    auto* faded = Box("faded", nullptr, 0, 0, 10, 10);
    faded->GetGameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;

    const DrawList& drawn = Draw();
    // Only the panel and its child remain, at four vertices apiece: the inactive box and the one
    // faded to zero add nothing.
    ASSERT_EQ(drawn.UiVertices().size(), 8u);
    for (const auto& v : drawn.UiVertices()) EXPECT_FLOAT_EQ(v.color.a, 0.5f);
    // The mask clips the panel's own image as well as the child, so both have the same clip
    // rectangle and fit in one batch.
    ASSERT_EQ(drawn.UiBatches().size(), 1u);
    EXPECT_EQ(drawn.UiBatches()[0].clip, (engine::render::ClipRect{100, 100, 200, 100}));
}

TEST_F(CanvasDrawTest, ImagesFillSliceAndFillRadially) {
    auto* rect = Box("bar", nullptr, 0, 0, 200, 100);
    auto* image = rect->GetGameObject()->GetComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->SetFillAmount(0.25f);
    // A quarter of 200 is 50, the right edge of the fill. With the origin at the other end the
    // fill runs from 150 to 200, so its left edge is checked instead.
    EXPECT_FLOAT_EQ(Draw().UiVertices()[2].position.x, 50.0f);
    image->fillOrigin = 1;
    EXPECT_FLOAT_EQ(Draw().UiVertices()[0].position.x, 150.0f);
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(Draw().UiVertices().empty());

    image->fillMethod = engine::FillMethod::Radial360;
    image->fillOrigin = 2;
    image->SetFillAmount(0.5f);
    // Half a turn clockwise from the top covers the right half: nothing left of the centre.
    const auto& radial = Draw().UiVertices();
    ASSERT_FALSE(radial.empty());
    for (const auto& v : radial) EXPECT_GE(v.position.x, 100.0f - 1e-3f);
    const auto rightMost = std::max_element(radial.begin(), radial.end(),
                                            [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    // The check above would also pass for a fill that stops short, so this one makes sure it
    // reaches the right edge.
    EXPECT_FLOAT_EQ(rightMost->position.x, 200.0f);

    image->type = engine::ImageType::Sliced;
    image->SetSprite("panel");
    // A sliced image is drawn as three rows of three patches, four vertices to a patch.
    EXPECT_EQ(Draw().UiVertices().size(), 9u * 4u);
    rect->sizeDelta = {20, 20};  // smaller than both borders: they shrink, nothing turns inside out
    for (const auto& v : Draw().UiVertices()) {
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_LE(v.position.x, 20.0f);
    }
}

TEST_F(CanvasDrawTest, LabelsDrawFromTheAtlasAndShowOnlyTheirVisibleCharacters) {
    auto* rect = engine::RectTransform::Create("label", canvasObject);
    rect->sizeDelta = {400, 100};
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = 20;
    label->SetText("ab <sprite name=gold> <color=#FF0000>c</color>");
    const DrawList& drawn = Draw();
    // The quads are a, b, the sprite and c; the two spaces draw nothing.
    EXPECT_EQ(drawn.UiVertices().size(), 4u * 4u);
    // The sprite does not come from the glyph atlas, so it needs a batch of its own and splits the
    // text around it.
    ASSERT_GE(drawn.UiBatches().size(), 2u);
    EXPECT_EQ(drawn.UiBatches()[0].texture, engine::text::GlyphAtlas::Shared().Texture());
    EXPECT_EQ(drawn.UiVertices().back().color, engine::Color(1, 0, 0, 1));

    // A tag's colour replaces the label's own; the label's alpha and the state tint still apply.
    label->color = {0.1f, 0.1f, 0.1f, 0.5f};
    // The alphas multiply: 1 from the tag, 0.5 from the label and 0.5 from the tint give 0.25.
    label->tint = {1.0f, 1.0f, 1.0f, 0.5f};
    EXPECT_EQ(Draw().UiVertices().back().color, engine::Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Draw().UiVertices().front().color, engine::Color(0.1f, 0.1f, 0.1f, 0.25f)) << "untagged text";
    label->color = label->tint = engine::Color(1.0f);
    // The limit hides quads but leaves the count alone: a, b, c and two spaces are still five
    // characters, and the sprite is not counted.
    label->SetMaxVisibleCharacters(1);
    EXPECT_EQ(Draw().UiVertices().size(), 4u);
    EXPECT_EQ(label->GetCharacterCount(), 5);
}

TEST_F(CanvasDrawTest, AShrinkingLabelKeepsEveryWordWholeAndWithinItsHeight) {
    auto* rect = engine::RectTransform::Create("name", canvasObject);
    rect->sizeDelta = {100, 60};
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = 20;
    label->SetText("Explore Expeditions");
    // Measured before a minimum size is set, so no shrinking takes place. At size 20 the eleven
    // letters of "Expeditions" need 110 of the 100 units, and the word is cut.
    const std::size_t broken = label->GetLayout().lines.size();
    label->minFontSize = 8;
    const engine::text::TextLayoutResult& fitted = label->GetLayout();
    EXPECT_LT(fitted.lines.size(), broken) << "the long word no longer breaks";
    // The half unit above the rectangle's size is a tolerance for the fitted size.
    EXPECT_LE(fitted.size.x, 100.5f);
    EXPECT_LE(fitted.size.y, 60.5f);

    // On one line, the whole line must fit.
    label->wrap = false;
    EXPECT_EQ(label->GetLayout().lines.size(), 1u);
    EXPECT_LE(label->GetLayout().size.x, 100.5f);
}

TEST_F(CanvasDrawTest, CustomMeshesAreTintedAndBadIndicesDropped) {
    auto* rect = engine::RectTransform::Create("mesh", canvasObject);
    rect->anchoredPosition = {0, 0};
    auto* mesh = rect->GetGameObject()->AddComponent<Triangle>();
    mesh->color = {1, 1, 1, 0.5f};
    const DrawList& drawn = Draw();
    // The bad triangle is dropped whole, all three of its indices, while the vertices stay as they
    // were.
    EXPECT_EQ(drawn.UiIndices().size(), 3u);
    ASSERT_EQ(drawn.UiVertices().size(), 3u);
    EXPECT_EQ(drawn.UiVertices()[2].color, engine::Color(0.5f, 0.5f, 0.5f, 0.25f));
    // The canvas centre: the mesh's origin is its rectangle's pivot.
    EXPECT_EQ(drawn.UiVertices()[0].position, glm::vec3(960, 540, 0));
}

}  // namespace
