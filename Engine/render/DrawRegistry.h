#pragma once

#include <vector>

namespace engine::render {

class DrawList;

// Something that adds to the frame's draw list: mesh renderers, particle systems, canvases.
class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual void Draw(DrawList& list) = 0;
};

// Every drawable that is enabled now, in the order they were enabled. Components add themselves
// when enabled and remove themselves when disabled, so the frame never meets a destroyed one.
class DrawRegistry {
public:
    static void Add(IDrawable* drawable);
    static void Remove(IDrawable* drawable);
    // Asks every registered drawable to add to the list; safe when one adds or removes others.
    static void DrawAll(DrawList& list);
    static std::size_t Count();
};

}  // namespace engine::render
