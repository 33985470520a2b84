#pragma once

#include <string>

namespace engine {

// Shader values shared by every material (a global time, say), set by game code and read by the
// renderer back end when it draws. Game thread only.
class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value);
    // 0 for a value never set, as a shader's unset input reads.
    static float GetGlobalFloat(const std::string& name);
};

}  // namespace engine
