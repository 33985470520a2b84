#include "Source/views/jokers/DeckViewerLayout.h"

#include "Engine/core/GameObject.h"

void DeckViewerLayout::LateUpdate()
{
    const engine::RectTransform* area = content.Get();
    const engine::RectTransform* window = viewport.Get();
    const float scrolled = area ? area->anchoredPosition.y : 0.0f;
    const float shown = window ? window->GetSize().y : 1e9f;
    float y = 0;
    for (const auto& ref : rows) {
        engine::RectTransform* row = ref.Get();
        if (!row) continue;
        engine::GameObject* object = row->GetGameObject();
        int tiles = 0;
        for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
            engine::GameObject* tile = object->GetChild(i);
            if (tile->IsDestroying()) continue;
            // A line of tiles shows while it overlaps the viewport.
            const float top = y + static_cast<float>(tiles / columns) * cellHeight;
            const bool visible = top + cellHeight >= scrolled && top <= scrolled + shown;
            if (tile->IsActiveSelf() != visible) tile->SetActive(visible);
            ++tiles;
        }
        const int lines = (tiles + columns - 1) / columns;
        // An empty row takes no room, so the viewer shows no gap for a suit the deck lacks.
        object->SetActive(tiles > 0);
        const float height = static_cast<float>(lines) * cellHeight;
        row->anchoredPosition = {0.0f, -y};
        row->sizeDelta.y = height;
        if (tiles > 0) y += height + ROW_GAP;
    }
    if (engine::RectTransform* resized = content.Get()) resized->sizeDelta.y = y;
}
