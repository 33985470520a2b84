/*
 * Keeps shader inputs by property name, in a material's own maps and in one process-wide pair
 * behind Globals(). Reads use find rather than operator[], so asking for an unset name gives zero
 * and adds no entry, which keeps HasColor and HasFloat truthful. Colours and floats sit in
 * separate maps, so one name can hold both.
 */
#include "Engine/core/Material.h"

namespace engine {

namespace {

struct GlobalValues {
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
};

GlobalValues& Globals() {
    // Built on first use, so static initialisers in other source files can set globals whatever
    // order they run in.
    static GlobalValues globals;
    return globals;
}

}  // namespace

Color Material::GetColor(const std::string& property) const {
    const auto found = colors.find(property);
    return found == colors.end() ? Color(0.0f) : found->second;
}

float Material::GetFloat(const std::string& property) const {
    const auto found = floats.find(property);
    return found == floats.end() ? 0.0f : found->second;
}

void Material::SetGlobalFloat(const std::string& property, float value) { Globals().floats[property] = value; }

float Material::GetGlobalFloat(const std::string& property) {
    const auto& floats = Globals().floats;
    const auto found = floats.find(property);
    return found == floats.end() ? 0.0f : found->second;
}

void Material::SetGlobalColor(const std::string& property, const Color& value) { Globals().colors[property] = value; }

Color Material::GetGlobalColor(const std::string& property) {
    const auto& colors = Globals().colors;
    const auto found = colors.find(property);
    return found == colors.end() ? Color(0.0f) : found->second;
}

void Material::ResetGlobals() {
    Globals().colors.clear();
    Globals().floats.clear();
}

}  // namespace engine
