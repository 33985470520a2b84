#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

// One HTTP request as the game sends it: the address, the method, headers and body, and the limits
// that keep a slow or hostile server from holding the request or flooding memory.
struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The whole exchange must end within this time; connecting must within the shorter one.
    long timeoutMs = 20000;
    long connectTimeoutMs = 8000;
    // A response body longer than this fails the request instead of being kept.
    std::size_t maxBodyBytes = 1u << 20;

    static HttpRequest Get(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }
    static HttpRequest PostJson(std::string url, std::string json) {
        HttpRequest request;
        request.url = std::move(url);
        request.method = Method::Post;
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = std::move(json);
        return request;
    }
};

}  // namespace engine::net
