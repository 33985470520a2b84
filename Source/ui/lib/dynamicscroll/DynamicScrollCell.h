#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/LayoutElement.h"

// A row of a recycling scroll list: shows whichever item the list binds it to.
template <typename T>
class DynamicScrollCell : public engine::Component {
public:
    virtual void Bind(T data) = 0;

    // The preferred heights of the layout elements in the cell and below it, added up.
    virtual float GetPreferredHeight() {
        float height = 0.0f;
        for (const engine::LayoutElement* element : GetGameObject()->template GetComponentsInChildren<engine::LayoutElement>(true))
            if (element->preferredHeight > 0.0f) height += element->preferredHeight;
        return height;
    }
};
