/*
 * Keeps a row of icon objects in step with a list of buffs, one object per kind. Every LateUpdate
 * binds the current list: a kind with stacks has its icon made or reused, switched on and bound,
 * and the icons left over are switched off. The map from kind to icon also decides places, because
 * its size sets the position of the next new icon.
 */
#include "Source/ui/runes/BuffRowView.h"

#include <set>

#include <fmt/format.h>

#include "Engine/core/GameObject.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

const char* TypeName(BuffType type) {
    switch (type) {
        case BuffType::ArcaneHex: return "ArcaneHex";
        case BuffType::BallisticMark: return "BallisticMark";
        case BuffType::CrushingWound: return "CrushingWound";
        case BuffType::IncendiaryBurn: return "IncendiaryBurn";
        case BuffType::FracturingGale: return "FracturingGale";
        case BuffType::CycloneEmpowerment: return "CycloneEmpowerment";
    }
    // Reached by a value outside the kinds above; the name only labels the icon's object.
    return "Unknown";
}

}  // namespace

void BuffRowView::LateUpdate() {
    BuffRowController* row = buffRow.Get();
    // With no buff row to follow, the null list hides the icons made so far.
    Bind(row ? &row->GetIcons() : nullptr);
}

BuffController* BuffRowView::GetIcon(BuffType type) const {
    const auto found = controllerInstances.find(type);
    // Null for a kind that has not appeared yet, and also for an icon that has been destroyed.
    return found == controllerInstances.end() ? nullptr : found->second.Get();
}

void BuffRowView::Bind(const std::vector<BuffIcon>* icons) {
    std::set<BuffType> shown;
    if (icons)
        for (const BuffIcon& icon : *icons) {
            // Skipped before it enters shown, so a kind whose stacks ran out is hidden below.
            if (icon.stacks <= 0) continue;
            BuffController* controller = GetOrMake(icon.buffType);
            if (!controller) continue;
            controller->GetGameObject()->SetActive(true);
            controller->Bind(icon);
            shown.insert(icon.buffType);
        }
    // Hidden icons stay in the map, so a returning kind gets its old object and place back.
    for (const auto& [type, controller] : controllerInstances)
        if (!shown.contains(type))
            if (BuffController* icon = controller.Get()) icon->GetGameObject()->SetActive(false);
}

BuffController* BuffRowView::GetOrMake(BuffType type) {
    if (BuffController* existing = GetIcon(type)) return existing;
    engine::RectTransform* parent = contentRoot.Get();
    engine::GameObject* under = parent ? parent->GetGameObject() : GetGameObject();
    // Icons line up in the order their kinds first appear: with two in the map, the third starts
    // at 2 * (84 + 12) = 192.
    const float x = static_cast<float>(controllerInstances.size()) * (ICON_SIZE + ICON_GAP);
    engine::RectTransform* rect =
        ScreenKit::Rect(fmt::format("{} Buff", TypeName(type)), under, {0, 1}, {0, 1}, {x, 0}, {ICON_SIZE, ICON_SIZE});
    engine::GameObject* object = rect->GetGameObject();
    ScreenKit::Card(rect, ScreenKit::CARD_COLOR);
    auto* tile = ScreenKit::Fill("Icon", object, 8.0f)->GetGameObject()->AddComponent<engine::Image>();
    tile->SetSprite("panel");
    tile->type = engine::ImageType::Sliced;
    // The tile lets pointer hits pass to what lies behind it.
    tile->raycastTarget = false;
    engine::Label* glyph = ScreenKit::Text(ScreenKit::Fill("Glyph", object, 8.0f), 44.0f, engine::TextAnchor::MiddleCenter);
    glyph->bold = true;
    glyph->wrap = false;
    engine::RectTransform* bar = ScreenKit::Rect("Duration", object, {0.5f, 0}, {0.5f, 1}, {0, -4}, {ICON_SIZE, 12});
    engine::Image* fill = ScreenKit::Bar(bar, ScreenKit::PRIMARY_COLOR);
    engine::Label* count = ScreenKit::Text(ScreenKit::Rect("Stacks", object, {1, 0}, {1, 0}, {-6, 2}, {60, 36}), 30.0f,
                                           engine::TextAnchor::LowerRight);
    count->bold = true;
    count->wrap = false;

    auto* controller = object->AddComponent<BuffController>();
    controller->iconImage = tile;
    controller->iconGlyph = glyph;
    controller->durationFillImage = fill;
    controller->stackCountText = count;
    controller->tooltipAnchor = rect;
    // Added after the position was worked out from the map's size, so the first icon starts at 0.
    controllerInstances[type] = controller;
    return controller;
}
