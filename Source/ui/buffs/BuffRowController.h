#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/core/Component.h"
#include "Source/characters/BuffLinkedList.h"
#include "Source/characters/BuffType.h"
#include "Source/ui/buffs/BuffIcon.h"

// The row of buff icons over the jester: one icon per kind that has stacks, in kind order.
class BuffRowController : public engine::Component {
public:
    // The description key of each kind's tooltip.
    std::map<BuffType, std::string> descriptionKeys = {
        {BuffType::ArcaneHex, "BUFF_ARCANE_HEX_DESCRIPTION"},
        {BuffType::BallisticMark, "BUFF_BALLISTIC_MARK_DESCRIPTION"},
        {BuffType::CrushingWound, "BUFF_CRUSHING_WOUND_DESCRIPTION"},
        {BuffType::IncendiaryBurn, "BUFF_INCENDIARY_BURN_DESCRIPTION"},
        {BuffType::FracturingGale, "BUFF_FRACTURING_GALE_DESCRIPTION"},
        {BuffType::CycloneEmpowerment, "BUFF_CYCLONE_EMPOWERMENT_DESCRIPTION"},
    };

    // Brings the icons in line with the jester's stacks: each tooltip describes the kind's oldest
    // stack with the stack count, and the time left is the newest stack's.
    void Bind(const std::map<BuffType, BuffLinkedList>& buffs);

    const std::vector<BuffIcon>& GetIcons() const { return icons; }

private:
    std::vector<BuffIcon> icons;
};
