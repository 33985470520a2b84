/*
 * Filters addresses through IsWebAddress, records the accepted ones in shared state and passes
 * them to the installed opener, if there is one.
 */
#include "Engine/platform/UrlOpener.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/net/WebAddress.h"

namespace engine {

namespace {

struct OpenerState {
    std::vector<std::string> opened;
    UrlOpener::Opener opener;
};

OpenerState& State() {
    static OpenerState state;
    return state;
}

}  // namespace

bool UrlOpener::OpenURL(const std::string& url) {
    if (!net::IsWebAddress(url)) {
        spdlog::warn("Refused to open an address that is not http or https: {:.200}", url);
        return false;
    }
    spdlog::info("Open URL: {}", url);
    State().opened.push_back(url);
    // The opener's failure is only logged; the address stays recorded and the result is still
    // true.
    if (State().opener && !State().opener(url)) spdlog::warn("The system could not open {}", url);
    return true;
}

const std::vector<std::string>& UrlOpener::Opened() { return State().opened; }

// The installed opener survives a reset.
void UrlOpener::Reset() { State().opened.clear(); }

void UrlOpener::SetOpener(Opener opener) { State().opener = std::move(opener); }

}  // namespace engine
