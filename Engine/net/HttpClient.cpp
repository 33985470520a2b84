/*
 * Runs HTTP requests through one libcurl multi handle driven by a single worker thread. Send
 * prepares a Transfer on the caller's thread and puts it in the incoming list; Run takes it over,
 * drives it and passes the outcome to Finish, which builds the response and completes the task.
 * The mutex guards the incoming list, the in-flight count and the stop flag. Other threads only
 * wake the multi handle while the worker runs; the handle is cleaned up after the worker has been
 * joined.
 */
#include "Engine/net/HttpClient.h"

#include <map>
#include <string>
#include <utility>

#include <curl/curl.h>

#include "Engine/core/GameThreadQueue.h"
#include "Engine/core/TaskCompletionSource.h"
#include "Engine/net/WebAddress.h"

namespace engine::net {

namespace {

// How long the worker sleeps between looks at its transfers when nothing wakes it.
constexpr int POLL_MS = 500;
// A long because curl_easy_setopt is variadic and reads this option as a long.
constexpr long MAX_REDIRECTS = 5;

}  // namespace

// One request with all that libcurl points into while it runs: this object, its error buffer,
// header list and post body. It is held by unique_ptr so that its address stays the same as
// ownership moves from Send to the worker.
struct HttpClient::Transfer {
    HttpRequest request;
    TaskCompletionSource<HttpResponse> source;
    std::shared_ptr<GameThreadQueue> queue;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string body;
    bool overflowed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    // libcurl calls this for each piece of the body. With a limit of 1048576 bytes, 1048000
    // already held and 1000 arriving, the sum is over the limit, so the piece is refused and the
    // flag lets Finish name the cause.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.request.maxBodyBytes) {
            transfer.overflowed = true;
            return 0;  // fails the transfer with a write error
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    // Builds the easy handle; false when libcurl refuses one.
    bool Prepare() {
        easy = curl_easy_init();
        if (!easy) return false;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirect targets have their own protocol list, so a server cannot redirect the request
        // to another scheme.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for timeouts, which do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
        // Stops early when the server announces a length over the limit; OnBody catches bodies
        // whose length was not announced.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        for (const auto& [name, value] : request.headers)
            headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
        if (headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
        if (request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy the post body, so request.body must stay unchanged until the
            // transfer ends. The explicit size lets it contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        return true;
    }

    // Hands the answer to the game thread of the sender.
    void Complete(HttpResponse response) {
        // Without a queue the result is set at once on the calling thread, which is the worker
        // when Finish calls this.
        if (queue)
            queue->Post([source = source, response = std::move(response)] { source.SetResult(response); });
        else
            source.SetResult(std::move(response));
    }
};

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

// The order matters: raise the flag, wake the worker from its poll, and join it before touching
// what it uses. Transfers it had not picked up are then dropped, and the multi handle goes last.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    if (multi) curl_multi_wakeup(static_cast<CURLM*>(multi));
    if (worker.joinable()) worker.join();
    incoming.clear();
    if (multi) curl_multi_cleanup(static_cast<CURLM*>(multi));
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    // Taken here because Current is asked on the sender's thread; the worker could not find that
    // queue later.
    transfer->queue = GameThreadQueue::Current();
    // The task is fetched before the transfer is handed over, since the worker may finish and
    // destroy the transfer before Send returns.
    Task<HttpResponse> task = transfer->source.GetTask();
    if (!IsWebAddress(transfer->request.url)) {
        transfer->Complete(HttpResponse{false, 0, "", "only http and https addresses are fetched"});
        return task;
    }
    if (!multi || !transfer->Prepare()) {
        transfer->Complete(HttpResponse{false, 0, "", "the HTTP client could not start a request"});
        return task;
    }
    {
        std::lock_guard lock(mutex);
        incoming.push_back(std::move(transfer));
        ++inFlight;
        EnsureWorker();
    }
    // Cuts short the worker's poll, which could otherwise delay the new request by up to POLL_MS.
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    return task;
}

std::size_t HttpClient::InFlight() const {
    std::lock_guard lock(mutex);
    return inFlight;
}

// Call with the mutex held, so that two senders cannot both start a thread.
void HttpClient::EnsureWorker() {
    if (!worker.joinable()) worker = std::thread([this] { Run(); });
}

void HttpClient::Run() {
    auto* handle = static_cast<CURLM*>(multi);
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> arrived;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // Swapping the whole list out keeps the lock short; senders do not wait while libcurl
            // works.
            arrived.swap(incoming);
        }
        for (auto& transfer : arrived) {
            // Read before the transfer is moved into the map, which is keyed by this handle.
            CURL* easy = transfer->easy;
            if (curl_multi_add_handle(handle, easy) != CURLM_OK) {
                Finish(*transfer, CURLE_FAILED_INIT);
                continue;
            }
            active.emplace(easy, std::move(transfer));
        }
        int running = 0;
        curl_multi_perform(handle, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(handle, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = active.find(message->easy_handle);
            if (found == active.end()) continue;
            curl_multi_remove_handle(handle, message->easy_handle);
            Finish(*found->second, message->data.result);
            active.erase(found);
        }
        curl_multi_poll(handle, nullptr, 0, POLL_MS, nullptr);
    }
    // Handles must leave the multi handle before they are cleaned up, which happens when the map
    // is destroyed on return. These tasks get no result.
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(handle, easy);
}

// The size limit is tested first because libcurl would report a refused piece only as a write
// error. A completed exchange with status 404 gives ok false and the error "HTTP 404", but still
// keeps its body.
void HttpClient::Finish(Transfer& transfer, int curlCode) {
    HttpResponse response;
    if (curlCode != CURLE_OK) {
        if (transfer.overflowed || curlCode == CURLE_FILESIZE_EXCEEDED)
            response.error = "the response is larger than " + std::to_string(transfer.request.maxBodyBytes) + " bytes";
        else if (transfer.errorText[0] != '\0')
            response.error = transfer.errorText;
        else
            response.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok) response.error = "HTTP " + std::to_string(response.status);
        response.body = std::move(transfer.body);
    }
    // Completed outside the lock: without a queue, code resumed here may call Send or InFlight,
    // which take the same mutex. The count therefore drops just after the answer is handed over.
    transfer.Complete(std::move(response));
    std::lock_guard lock(mutex);
    --inFlight;
}

}  // namespace engine::net
