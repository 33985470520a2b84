#pragma once

#include <string>
#include <vector>

namespace engine {

// The stand-in for the platform's open-URL call: addresses are kept in order instead of opened.
class UrlOpener {
public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& Opened();
    static void Reset();
};

}  // namespace engine
