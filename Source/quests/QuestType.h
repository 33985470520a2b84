#pragma once

#include <cstdint>

// Whether a slot holds a quest or an achievement tier built for display. Stored by number.
enum class QuestType : std::int32_t {
    Quest = 0,
    Achievement = 1,
};

inline constexpr std::int32_t QUEST_TYPE_MAX = 1;
