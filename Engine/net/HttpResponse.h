#pragma once

#include <string>

namespace engine::net {

// What came back for one request. ok means a 2xx answer whose body arrived whole within the limits;
// otherwise error says why, in one line fit for the log.
struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

}  // namespace engine::net
