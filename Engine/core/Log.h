#pragma once

#include <spdlog/common.h>

namespace engine {

// Sets up the process log: spdlog's default logger writing "[time] [level] message" lines to
// standard output, at the given level and above. Game code logs through spdlog::info/warn/error.
class Log {
public:
    static void Setup(spdlog::level::level_enum level = spdlog::level::info);
};

}  // namespace engine
