#include "Engine/core/Material.h"

namespace engine {

Color Material::GetColor(const std::string& property) const {
    const auto found = colors.find(property);
    return found == colors.end() ? Color(0.0f) : found->second;
}

float Material::GetFloat(const std::string& property) const {
    const auto found = floats.find(property);
    return found == floats.end() ? 0.0f : found->second;
}

}  // namespace engine
