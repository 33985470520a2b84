#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/common.h>

namespace spdlog {
class logger;
}

namespace engine {

// For tests: while it lives, every line logged through spdlog's default logger is also recorded
// here (from any thread), so a test can assert the exact messages. Lines still reach the old sinks.
class LogCapture {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<Line> Lines() const;
    // How many lines at this level read exactly text.
    std::size_t Count(spdlog::level::level_enum level, std::string_view text) const;
    bool Contains(spdlog::level::level_enum level, std::string_view text) const { return Count(level, text) > 0; }
    // How many lines at this level contain the fragment.
    std::size_t CountContaining(spdlog::level::level_enum level, std::string_view fragment) const;
    // How many lines at this level or above.
    std::size_t CountAtLeast(spdlog::level::level_enum level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink;
    std::shared_ptr<spdlog::logger> previous;
};

}  // namespace engine
