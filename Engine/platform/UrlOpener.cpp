#include "Engine/platform/UrlOpener.h"

namespace engine {

namespace {

std::vector<std::string>& OpenedUrls() {
    static std::vector<std::string> urls;
    return urls;
}

}  // namespace

void UrlOpener::OpenURL(const std::string& url) { OpenedUrls().push_back(url); }

const std::vector<std::string>& UrlOpener::Opened() { return OpenedUrls(); }

void UrlOpener::Reset() { OpenedUrls().clear(); }

}  // namespace engine
