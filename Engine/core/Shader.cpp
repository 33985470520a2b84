/*
 * Keeps named floats in one process-wide map; reading an unset name adds no entry.
 */
#include "Engine/core/Shader.h"

#include <map>

namespace engine {

namespace {

// Built on first use, so static initialisers elsewhere can call it too.
std::map<std::string, float, std::less<>>& GlobalFloats() {
    static std::map<std::string, float, std::less<>> values;
    return values;
}

}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) { GlobalFloats()[name] = value; }

float Shader::GetGlobalFloat(const std::string& name) {
    const auto& values = GlobalFloats();
    const auto it = values.find(name);
    return it == values.end() ? 0.0f : it->second;
}

}  // namespace engine
