#pragma once

#include <stdexcept>
#include <string>

// A save's bytes cannot be read as a game state: malformed, truncated, or of the wrong shape.
class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& message) : std::runtime_error(message) {}
};
