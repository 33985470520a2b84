#include "Source/views/jokers/DeckViewerLayout.h"

#include "Engine/core/GameObject.h"

void DeckViewerLayout::LateUpdate()
{
    float y = 0;
    for (const auto& ref : rows) {
        engine::RectTransform* row = ref.Get();
        if (!row) continue;
        engine::GameObject* object = row->GetGameObject();
        int tiles = 0;
        for (std::size_t i = 0; i < object->GetChildCount(); ++i)
            if (!object->GetChild(i)->IsDestroying()) ++tiles;
        const int lines = (tiles + columns - 1) / columns;
        // An empty row takes no room, so the viewer shows no gap for a suit the deck lacks.
        object->SetActive(tiles > 0);
        const float height = static_cast<float>(lines) * cellHeight;
        row->anchoredPosition = {0.0f, -y};
        row->sizeDelta.y = height;
        if (tiles > 0) y += height + ROW_GAP;
    }
    if (engine::RectTransform* area = content.Get()) area->sizeDelta.y = y;
}
