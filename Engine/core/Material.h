#pragma once

#include <map>
#include <string>

#include "Engine/core/Color.h"

namespace engine {

// A material's shader inputs by name: colour and float properties. Renderers share one by pointer
// until an owner copies it to change it alone; drawing it is the renderer back end's part.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    const std::string& GetName() const { return name; }

    void SetColor(const std::string& property, const Color& value) { colors[property] = value; }
    // Black with zero alpha for a property never set, as a shader's unset input reads.
    Color GetColor(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors.count(property) > 0; }

    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    float GetFloat(const std::string& property) const;
    bool HasFloat(const std::string& property) const { return floats.count(property) > 0; }

    // Shader values shared by every material of the process, such as "_UseUnscaledTime"; unset
    // ones read as zero like a material's own.
    static void SetGlobalFloat(const std::string& property, float value);
    static float GetGlobalFloat(const std::string& property);
    static void SetGlobalColor(const std::string& property, const Color& value);
    static Color GetGlobalColor(const std::string& property);
    // Back to the state of a new process: no global values.
    static void ResetGlobals();

private:
    std::string name;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
};

}  // namespace engine
