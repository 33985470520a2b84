#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The platform's open-URL call. Only web addresses (http, https) are handed on; anything else is
// refused with a warning, so an address from outside can never start another program. Each address
// handed on is logged and kept in order; it reaches the system's browser only once the window's
// back end has installed its opener, so headless runs and tests open nothing.
class UrlOpener {
public:
    // Returns whether the address was handed on.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& Opened();
    static void Reset();

    // What opens an address for real (SDL_OpenURL in the window); returns whether it worked.
    using Opener = std::function<bool(const std::string&)>;
    static void SetOpener(Opener opener);
};

}  // namespace engine
