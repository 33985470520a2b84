/*
 * Rebuilds the icon list from scratch on each Bind, reading the time left from the game clock at
 * that moment.
 */
#include "Source/ui/buffs/BuffRowController.h"

#include <algorithm>
#include <utility>

#include "Source/data/GlobalDataStore.h"

void BuffRowController::Bind(const std::map<BuffType, BuffLinkedList>& buffs)
{
    icons.clear();
    const double now = GlobalDataStore::ds.elapsedGameTime;
    for (const auto& [type, stacks] : buffs) {
        // First and Last are dereferenced below, so a kind without stacks must be skipped.
        if (stacks.IsEmpty()) continue;
        BuffIcon icon;
        icon.buffType = type;
        icon.stacks = static_cast<int>(stacks.Count());
        const auto key = descriptionKeys.find(type);
        const std::string descriptionKey = key == descriptionKeys.end() ? std::string() : key->second;
        icon.tooltip = stacks.Last()->GetTooltipDescription(descriptionKey, icon.stacks);
        const auto& newest = stacks.First();
        icon.durationSeconds = newest->GetDuration();
        // A 5 second stack started at 100 has 3 left at 102; at 106 the result would be -1 and is
        // held at 0.
        icon.remainingSeconds =
            std::max(0.0f, newest->GetDuration() - static_cast<float>(now - newest->StartTime()));
        icons.push_back(std::move(icon));
    }
}
