/*
 * Holds the table of buff looks and finds a kind's row by searching it from the top.
 */
#include "Source/ui/runes/BuffData.h"

const std::vector<BuffInfo>& BuffData::BuffInfos() {
    // Built on the first call and kept until the program ends, so the references and row pointers
    // given out stay valid. A new buff kind needs a row here, or its icon has no emblem and its
    // tooltip no title.
    static const std::vector<BuffInfo> rows = {
        {BuffType::ArcaneHex, "\u2726", {0.62f, 0.36f, 0.95f, 1.0f}, "BUFF_ARCANE_HEX_NAME", "BUFF_ARCANE_HEX_DESCRIPTION"},
        {BuffType::BallisticMark, "\u25CE", {0.30f, 0.70f, 0.95f, 1.0f}, "BUFF_BALLISTIC_MARK_NAME",
         "BUFF_BALLISTIC_MARK_DESCRIPTION"},
        {BuffType::CrushingWound, "\u2716", {0.85f, 0.25f, 0.25f, 1.0f}, "BUFF_CRUSHING_WOUND_NAME",
         "BUFF_CRUSHING_WOUND_DESCRIPTION"},
        {BuffType::IncendiaryBurn, "\u2668", {0.95f, 0.55f, 0.15f, 1.0f}, "BUFF_INCENDIARY_BURN_NAME",
         "BUFF_INCENDIARY_BURN_DESCRIPTION"},
        {BuffType::FracturingGale, "\u2742", {0.55f, 0.85f, 0.80f, 1.0f}, "BUFF_FRACTURING_GALE_NAME",
         "BUFF_FRACTURING_GALE_DESCRIPTION"},
        {BuffType::CycloneEmpowerment, "\u21BB", {0.45f, 0.90f, 0.45f, 1.0f}, "BUFF_CYCLONE_EMPOWERMENT_NAME",
         "BUFF_CYCLONE_EMPOWERMENT_DESCRIPTION"},
    };
    return rows;
}

const BuffInfo* BuffData::GetBuffInfo(BuffType buffType) {
    for (const BuffInfo& info : BuffInfos())
        if (info.buffType == buffType) return &info;
    // Callers have to check for this before reading the row.
    return nullptr;
}
