/*
 * Records log lines by swapping in a default logger that writes to the previous logger's sinks
 * plus one that stores lines in memory. The queries work on a copy of those lines, and the
 * destructor puts the previous logger back, so nested captures must end in reverse order.
 */
#include "Engine/core/LogCapture.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace engine {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<Line> Snapshot() {
        // The base class holds this same mutex while it calls sink_it_, so reading cannot overlap
        // a write from another thread.
        std::lock_guard lock(mutex_);
        return lines;
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        lines.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view into the logger's buffer, so it is copied. It is the bare message,
        // without the time and level that a pattern adds.
        lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<Line> lines;
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()), previous(spdlog::default_logger()) {
    std::vector<spdlog::sink_ptr> sinks = previous->sinks();
    sinks.push_back(sink);
    auto logger = std::make_shared<spdlog::logger>("capture", sinks.begin(), sinks.end());
    // A new logger would start at its own default level; copying this one means lines the old
    // logger would filter out are not recorded either.
    logger->set_level(previous->level());
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture() { spdlog::set_default_logger(previous); }

std::vector<LogCapture::Line> LogCapture::Lines() const { return sink->Snapshot(); }

std::size_t LogCapture::Count(spdlog::level::level_enum level, std::string_view text) const {
    std::size_t n = 0;
    for (const Line& line : sink->Snapshot())
        if (line.level == level && line.text == text) ++n;
    return n;
}

std::size_t LogCapture::CountContaining(spdlog::level::level_enum level, std::string_view fragment) const {
    std::size_t n = 0;
    for (const Line& line : sink->Snapshot())
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

std::size_t LogCapture::CountAtLeast(spdlog::level::level_enum level) const {
    std::size_t n = 0;
    for (const Line& line : sink->Snapshot())
        if (line.level >= level) ++n;
    return n;
}

void LogCapture::Clear() { sink->Reset(); }

}  // namespace engine
