/*
 * Works out the size an object asks for and runs the layout pass. Apply walks the tree from the
 * root down, so a parent is dealt with before its children; disabled components count as absent
 * throughout.
 */
#include "Engine/ui/LayoutUtility.h"

#include "Engine/core/GameObject.h"
#include "Engine/ui/ContentSizeFitter.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/LayoutElement.h"
#include "Engine/ui/LayoutGroup.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

namespace {

template <typename T>
T* Active(const GameObject& object) {
    T* found = object.GetComponent<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

}  // namespace

glm::vec2 LayoutUtility::PreferredSize(RectTransform& rect) {
    const GameObject& object = *rect.GetGameObject();
    glm::vec2 size = rect.GetSize();
    if (LayoutGroup* group = Active<LayoutGroup>(object))
        size = group->PreferredSize(rect);
    else if (const Label* label = Active<Label>(object))
        size = label->GetPreferredSize();
    // Overrides each axis on its own; a negative value leaves that axis alone. Width 120 and
    // height -1 over an 80 by 20 label give 120 by 20.
    if (const LayoutElement* element = Active<LayoutElement>(object)) {
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    }
    return size;
}

float LayoutUtility::PreferredHeight(RectTransform& rect, float width) {
    const GameObject& object = *rect.GetGameObject();
    if (const LayoutElement* element = Active<LayoutElement>(object); element && element->preferredHeight >= 0.0f)
        return element->preferredHeight;
    // A group outranks the label here as in PreferredSize, and the fallback below ignores width.
    if (!Active<LayoutGroup>(object))
        if (const Label* label = Active<Label>(object)) return label->GetPreferredHeight(width);
    return PreferredSize(rect).y;
}

void LayoutUtility::Apply(GameObject& root) {
    if (!root.IsActiveInHierarchy()) return;
    if (RectTransform* rect = root.GetComponent<RectTransform>()) {
        // Fitting comes first because the group arranges its children in the rectangle's current
        // size.
        if (ContentSizeFitter* fitter = Active<ContentSizeFitter>(root)) fitter->Fit(*rect);
        if (LayoutGroup* group = Active<LayoutGroup>(root)) group->Arrange(*rect);
    }
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) Apply(*root.GetChild(i));
}

}  // namespace engine
