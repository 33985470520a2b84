#include "Engine/render/DrawRegistry.h"

#include <algorithm>

namespace engine::render {

namespace {

struct RegistryState {
    std::vector<IDrawable*> drawables;
    int drawing = 0;
    bool hasGaps = false;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

void DrawRegistry::Add(IDrawable* drawable) {
    if (!drawable) return;
    auto& drawables = State().drawables;
    if (std::find(drawables.begin(), drawables.end(), drawable) == drawables.end()) drawables.push_back(drawable);
}

void DrawRegistry::Remove(IDrawable* drawable) {
    RegistryState& state = State();
    const auto found = std::find(state.drawables.begin(), state.drawables.end(), drawable);
    if (found == state.drawables.end()) return;
    // While the frame is walking the list, leave a gap so that no index it holds moves.
    if (state.drawing > 0) {
        *found = nullptr;
        state.hasGaps = true;
    } else {
        state.drawables.erase(found);
    }
}

void DrawRegistry::DrawAll(DrawList& list) {
    RegistryState& state = State();
    ++state.drawing;
    // Drawables added during the walk draw from the next frame on.
    const std::size_t count = state.drawables.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IDrawable* drawable = state.drawables[i]) drawable->Draw(list);
    }
    if (--state.drawing == 0 && state.hasGaps) {
        std::erase(state.drawables, nullptr);
        state.hasGaps = false;
    }
}

std::size_t DrawRegistry::Count() {
    const auto& drawables = State().drawables;
    return static_cast<std::size_t>(std::count_if(drawables.begin(), drawables.end(), [](IDrawable* d) { return d; }));
}

}  // namespace engine::render
