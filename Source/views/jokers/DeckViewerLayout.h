#pragma once

#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/RectTransform.h"

// Stacks the deck viewer's suit rows in its scrolling content, each as tall as its tiles need, and
// keeps only the tiles within the viewport active, so a long deck costs a frame what a screenful does.
class DeckViewerLayout : public engine::Component {
public:
    static constexpr float ROW_GAP = 24.0f;

    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> viewport;
    std::vector<engine::Ref<engine::RectTransform>> rows;
    float cellHeight = 100;
    int columns = 10;

protected:
    void LateUpdate() override;
};
