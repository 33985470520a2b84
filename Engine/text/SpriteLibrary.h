#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/text/Sprite.h"

namespace engine::render {
class RenderDevice;
}

namespace engine::text {

// The named sprites of the game: the icons rich text shows inline ("gold", "chip", "rune") and
// the rounded panel ("panel", "panel-border") the interface is drawn from, all painted from
// shapes at first use on the current render device, plus any the game registers.
class SpriteLibrary {
public:
    static SpriteLibrary& Shared();

    // Null when no sprite has the name.
    const Sprite* Find(std::string_view name);
    void Register(const std::string& name, const Sprite& sprite);

private:
    void EnsureCurrent();

    std::map<std::string, Sprite, std::less<>> sprites;
    render::RenderDevice* device = nullptr;
};

}  // namespace engine::text
