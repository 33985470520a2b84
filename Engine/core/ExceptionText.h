#pragma once

#include <exception>
#include <string>

namespace engine {

// The text of a caught exception for the log: its what(), or a fixed text for non-standard throws.
std::string ExceptionText(const std::exception_ptr& error);

}  // namespace engine
