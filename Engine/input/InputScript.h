#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::input {

// A replay of pointer and key events at given frames, read from lines such as "120 down 640 360",
// "121 up 640 360", "130 move 10 20", "140 key Escape" and "150 wheel -1". Points are window pixels
// from the TOP-left, as a person reads them off a screenshot. Blank lines and lines starting with
// '#' are skipped.
class InputScript {
public:
    enum class Kind : std::uint8_t { Down, Up, Move, Key, Wheel };

    struct Event {
        std::int64_t frame = 0;
        Kind kind = Kind::Move;
        glm::vec2 point{0.0f};  // down, up, move: from the top-left
        float wheel = 0.0f;
        std::string key;
    };

    // Reads a script; on the first bad line returns false with the line number and reason in error.
    static bool Parse(std::string_view text, InputScript& script, std::string& error);
    // Reads a script file; a missing or unreadable file is an error too.
    static bool Load(const std::string& path, InputScript& script, std::string& error);

    const std::vector<Event>& Events() const { return events; }

private:
    std::vector<Event> events;  // in frame order, ties in file order
};

}  // namespace engine::input
