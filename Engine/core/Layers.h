#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// The 32 named layers objects can be put on (for cameras and raycasts). Names are set in code; the
// first ones are named as in most engines: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI". Game thread only.
class Layers {
public:
    static constexpr int COUNT = 32;

    // The layer with this name, or -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    // The name of a layer; empty for an unnamed layer or an index out of range.
    static std::string LayerToName(int layer);
    // Names a layer; an index out of range throws std::out_of_range.
    static void SetName(int layer, std::string name);
    // The bit mask of the named layers (unknown names add nothing).
    static unsigned GetMask(std::initializer_list<const char*> names);
};

}  // namespace engine
