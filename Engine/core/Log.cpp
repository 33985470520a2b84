/*
 * Replaces spdlog's default logger with a console logger that flushes at once from warnings
 * upward.
 */
#include "Engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

void Log::Setup(spdlog::level::level_enum level) {
    // Creating a logger under a registered name throws, so dropping it first lets Setup run again.
    spdlog::drop("game");
    auto logger = spdlog::stdout_color_mt("game");
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(level);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

}  // namespace engine
