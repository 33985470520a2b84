/*
 * Serves scripted HTTP responses over loopback sockets. The constructor binds, listens and starts
 * the accepting thread, which gives each connection its own thread; that thread reads requests in
 * a loop, records each one, looks up its route and answers. Routes, recorded requests and the
 * socket and thread lists are shared under one mutex, while sending and receiving happen outside
 * it. The destructor raises the stop flag, wakes blocked threads and joins them.
 */
#include "tests/support/LocalHttpServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// "/a?x=1" gives "/a"; without a '?' find returns npos and substr keeps the whole target.
std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool SendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop; MSG_NOSIGNAL makes a closed peer an
        // error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads one request; false when the peer went away first.
bool ReadRequest(int socket, LocalHttpServer::Request& request) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    // A request can arrive in pieces, so the whole buffer is searched again after each read until
    // the blank line ending the headers is there.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string head = data.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t space1 = requestLine.find(' ');
    const std::size_t space2 = requestLine.find(' ', space1 + 1);
    request.method = requestLine.substr(0, space1);
    request.target = requestLine.substr(space1 + 1, space2 - space1 - 1);
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        // lineEnd points at the "\r\n" before this header, so +2 skips it; the last header has no
        // "\r\n" after it in head and runs to the end.
        const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers[Lower(line.substr(0, colon))] = value;
        }
        lineEnd = next;
    }
    std::size_t length = 0;
    if (const auto found = request.headers.find("content-length"); found != request.headers.end())
        length = std::stoul(found->second);
    // The last read may have gone past the headers, so the body starts with those bytes; with a
    // length of 10 and 4 already here, the loop waits for 6 more.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < length) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) throw std::runtime_error("no socket for the test server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads back which.
    address.sin_port = 0;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0)
        throw std::runtime_error("the test server could not listen");
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { Accept(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Setting the flag under the mutex leaves Accept two cases: its socket is already listed
        // and is shut down here, or it sees the flag and closes the socket itself.
        std::lock_guard lock(mutex);
        stopping = true;
        for (int socket : openSockets) ::shutdown(socket, SHUT_RDWR);
    }
    stopped.notify_all();
    ::shutdown(listener, SHUT_RDWR);
    ::close(listener);
    // The acceptor goes first because it alone appends to connections, which must not grow while
    // being joined.
    acceptor.join();
    for (std::thread& connection : connections) connection.join();
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LocalHttpServer::Serve(const std::string& path, Response response) {
    std::lock_guard lock(mutex);
    routes[path] = std::move(response);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

int LocalHttpServer::CountFor(const std::string& path) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const Request& r) { return PathOf(r.target) == path; }));
}

void LocalHttpServer::Accept() {
    while (!stopping) {
        const int socket = ::accept(listener, nullptr, nullptr);
        if (socket < 0) return;
        std::lock_guard lock(mutex);
        if (stopping) {
            ::close(socket);
            return;
        }
        openSockets.push_back(socket);
        connections.emplace_back([this, socket] { Handle(socket); });
    }
}

bool LocalHttpServer::WaitOrStop(int delayMs) {
    std::unique_lock lock(mutex);
    // True when the full delay passed, false when the server is stopping; the wait releases the
    // mutex, so other connections carry on meanwhile.
    return !stopped.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return stopping.load(); });
}

void LocalHttpServer::Handle(int socket) {
    Request request;
    while (!stopping && ReadRequest(socket, request)) {
        Response response;
        {
            // The response is copied out under the lock, so a delay or slow send doesn't hold up
            // other threads, and a later Serve can't change it midway.
            std::lock_guard lock(mutex);
            requests.push_back(request);
            const auto found = routes.find(PathOf(request.target));
            if (found == routes.end())
                response = Response{404, "not found", "text/plain"};
            else
                response = found->second;
        }
        // A dropped request has already been recorded, so it still counts in CountFor.
        if (response.drop) break;
        if (response.delayMs > 0 && !WaitOrStop(response.delayMs)) break;
        const std::string head = "HTTP/1.1 " + std::to_string(response.status) + " Scripted\r\nContent-Type: " +
                                 response.contentType + "\r\nContent-Length: " + std::to_string(response.body.size()) +
                                 "\r\n\r\n";
        if (!SendAll(socket, head + response.body)) break;
        // ReadRequest only adds headers, so an old content-length would otherwise carry over to
        // the next request on this connection.
        request = Request();
    }
    // Unlisting and closing under one lock keeps the destructor from shutting down a descriptor
    // number the system has since reused.
    std::lock_guard lock(mutex);
    openSockets.erase(std::remove(openSockets.begin(), openSockets.end(), socket), openSockets.end());
    ::close(socket);
}
