#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/core/Task.h"
#include "Engine/net/HttpRequest.h"
#include "Engine/net/HttpResponse.h"

namespace engine::net {

// The game's HTTP client: requests run on one worker thread of their own (libcurl, many at once) and
// each task completes on the game thread, through the queue of the application that sent it. Only
// http and https are spoken, redirects included; TLS certificates and host names are always verified.
class HttpClient {
public:
    // The client of the process; its worker starts with the first request.
    static HttpClient& Get();

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Stops the worker; requests still running end as failures that nobody receives.
    ~HttpClient();

    // Never throws for a bad address or a network failure: the response says what went wrong.
    Task<HttpResponse> Send(HttpRequest request);

    // Requests sent and not yet answered (for tests).
    std::size_t InFlight() const;

private:
    struct Transfer;

    void EnsureWorker();
    void Run();
    void Finish(Transfer& transfer, int curlCode);

    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::size_t inFlight = 0;
    bool stopping = false;
    void* multi = nullptr;
    std::thread worker;
};

}  // namespace engine::net
