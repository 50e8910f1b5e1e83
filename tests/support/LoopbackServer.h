// A small HTTP service on 127.0.0.1 (a free port) for tests of URL loading and of the online panels.
// Tests set a reply or a handler per path, can delay a reply, hold it back for good or cut it off halfway,
// and read back every request that arrived. Paths without a handler answer 404.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace larktest {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;    // without the query
        std::string target;  // as sent: path and raw query
        std::string body;
        std::string contentType;
        std::multimap<std::string, std::string> params;  // query and form fields, decoded by the server library
        std::string param(const std::string& name) const;  // "" when absent
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        int delayMs = 0;          // wait this long before answering
        bool hang = false;        // never answer (until the service stops)
        bool breakOff = false;    // send the headers and half the body, then drop the connection
        bool chunked = false;     // send the body in chunks, without announcing its length
    };
    using Handler = std::function<Reply(const Request&)>;

    enum class Scheme { Http, HttpsSelfSigned };
    // Starts listening. HttpsSelfSigned serves TLS with a certificate made up on the spot, which no
    // verifying client accepts.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();  // stops, releasing held-back replies
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;  // "http://127.0.0.1:<port>" (https for TLS)

    void on(const std::string& path, Handler handler);
    void reply(const std::string& path, Reply fixed);  // the same reply every time
    void reply(const std::string& path, const std::string& body, int status = 200);

    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    // True when at least `n` requests have arrived within `timeout`.
    bool waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const;

    void stop();

private:
    void serve(const Request& request, Reply& reply);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    Scheme scheme_;

    mutable std::mutex mu_;
    mutable std::condition_variable cv_;
    std::map<std::string, Handler> handlers_;
    std::vector<Request> log_;
    bool stopping_ = false;
};

}  // namespace larktest
