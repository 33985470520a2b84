#pragma once

#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Source/characters/BuffType.h"

// One buff kind's look: its emblem (a glyph on a coloured tile) and its localization keys.
struct BuffInfo {
    BuffType buffType = BuffType::ArcaneHex;
    std::string glyph;
    engine::Color color{1.0f};
    std::string nameLocalizationKey;
    std::string descriptionLocalizationKey;
};

// The look of every buff kind, built once.
class BuffData {
public:
    static const std::vector<BuffInfo>& BuffInfos();
    // The first row of the kind, or null.
    static const BuffInfo* GetBuffInfo(BuffType buffType);
};
