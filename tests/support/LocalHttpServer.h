#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server for tests, on 127.0.0.1 at a free port the system picks: each path answers
// with a scripted response (a body, a status, a stall or a dropped connection), and every request is
// recorded. One thread accepts, one thread serves each connection; all stop with the server.
class LocalHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        // Waits this long before answering (a stalled server), cut short when the server stops.
        int delayMs = 0;
        // Closes the connection without answering.
        bool drop = false;
    };
    struct Request {
        std::string method;
        std::string target;  // path and query
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer();

    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(const std::string& path) const;

    // What a path answers (the query is ignored when matching); unknown paths answer 404.
    void Serve(const std::string& path, Response response);

    std::vector<Request> Requests() const;
    // How many requests had this path.
    int CountFor(const std::string& path) const;

private:
    void Accept();
    void Handle(int socket);
    bool WaitOrStop(int delayMs);

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::condition_variable stopped;
    std::map<std::string, Response> routes;
    std::vector<Request> requests;
    std::vector<int> openSockets;
    std::vector<std::thread> connections;
    std::thread acceptor;
};
