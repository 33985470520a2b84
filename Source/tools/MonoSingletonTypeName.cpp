/*
 * Turns a type's C++ name into a dotted one and, from that, its last part: "game::ui::Panel" gives
 * "game.ui.Panel" and "Panel".
 */
#include "Source/tools/MonoSingletonTypeName.h"

#include "Engine/core/TypeName.h"

std::string MonoSingletonTypeName::Full(const std::type_info& type) {
    const std::string raw = engine::TypeName(type);
    std::string name;
    name.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw.compare(i, 2, "::") == 0) {
            name += '.';
            // Skips the second colon; the loop's own step passes the first.
            ++i;
        } else {
            name += raw[i];
        }
    }
    return name;
}

std::string MonoSingletonTypeName::Short(const std::type_info& type) {
    const std::string full = Full(type);
    const std::size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}
