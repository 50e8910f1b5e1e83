#include "tests/support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <stdexcept>

namespace larktest {

std::string LoopbackServer::Request::param(const std::string& name) const {
    // With a repeated field, find yields one of that name's values.
    auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

namespace {

// A TLS service whose certificate (for 127.0.0.1, signed by its own key) no certificate store trusts.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("loopback service: cannot make a key");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The certificate is valid from a minute before now until an hour after.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer equals subject, so the certificate is signed only by its own key.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);  // takes its own references
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid()) throw std::runtime_error("loopback service: TLS set-up failed");
    return server;
}

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme)
    : server_(scheme == Scheme::Http ? std::make_unique<httplib::Server>() : makeSelfSignedServer()),
      scheme_(scheme) {
    // One request per connection: no idle keep-alive connection can hold up stop().
    server_->set_keep_alive_max_count(1);
    auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        Request r;
        r.method = in.method;
        r.path = in.path;
        r.target = in.target;
        r.body = in.body;
        r.contentType = in.get_header_value("Content-Type");
        r.params.insert(in.params.begin(), in.params.end());
        Reply reply;
        serve(r, reply);
        out.status = reply.status;
        // The full size is announced but half is written, e.g. 5 of 10 bytes. The next call comes
        // with offset 5 and returns false, which makes the library drop the connection.
        if (reply.breakOff) {
            auto body = std::make_shared<std::string>(reply.body);
            out.set_content_provider(body->size(), reply.contentType,
                                     [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write(body->data(), body->size() / 2);
                                         return true;
                                     });
        } else if (reply.chunked) {
            auto body = std::make_shared<std::string>(reply.body);
            out.set_chunked_content_provider(reply.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
                // Sends at most 4096 bytes per call, e.g. 10000 bytes go as 4096, 4096 and 1808;
                // an empty body ends at once.
                const std::size_t n = std::min<std::size_t>(4096, body->size() - offset);
                if (n > 0) sink.write(body->data() + offset, n);
                if (offset + n >= body->size()) sink.done();
                return true;
            });
        } else {
            out.set_content(reply.body, reply.contentType.c_str());
        }
    };
    // The pattern matches every path, so unknown paths still reach serve() and get its 404.
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback service: cannot bind 127.0.0.1");
    // The constructor only returns once the listener runs, so a test may send requests right away.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    stop();
}

// Setting the flag and notifying first frees handler threads held by hang or delay. A second call
// finds the thread joined and only sets the flag again.
void LoopbackServer::stop() {
    {
        std::lock_guard<std::mutex> lock(mu_);
        stopping_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

std::string LoopbackServer::baseUrl() const {
    return (scheme_ == Scheme::Http ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port_);
}

void LoopbackServer::on(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(mu_);
    handlers_[path] = std::move(handler);
}

void LoopbackServer::reply(const std::string& path, Reply fixed) {
    on(path, [fixed](const Request&) { return fixed; });
}

void LoopbackServer::reply(const std::string& path, const std::string& body, int status) {
    Reply r;
    r.body = body;
    r.status = status;
    reply(path, r);
}

void LoopbackServer::serve(const Request& request, Reply& reply) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mu_);
        log_.push_back(request);
        auto it = handlers_.find(request.path);
        if (it != handlers_.end()) handler = it->second;
    }
    cv_.notify_all();
    if (!handler) {
        reply.status = 404;
        reply.body = "no handler for " + request.path;
        return;
    }
    // The handler runs without the lock held, so it may call on() or requests() on this server
    // without deadlocking.
    reply = handler(request);
    // Both waits end early once stop() sets the flag.
    std::unique_lock<std::mutex> lock(mu_);
    if (reply.hang)
        cv_.wait(lock, [this] { return stopping_; });
    else if (reply.delayMs > 0)
        cv_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping_; });
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> lock(mu_);
    return log_;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mu_);
    return log_.size();
}

bool LoopbackServer::waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mu_);
    // wait_for with a predicate returns the predicate's last value, so this is false only when
    // fewer than n requests arrived in time.
    return cv_.wait_for(lock, timeout, [&] { return log_.size() >= n; });
}

}  // namespace larktest
