#pragma once

#include <string_view>

namespace engine::net {

// Whether an address is one the game may fetch or hand to the browser: http or https (any letter
// case), with a host part, and nothing in it that a shell or a URL parser could read two ways
// (spaces, control characters).
bool IsWebAddress(std::string_view url);

}  // namespace engine::net
