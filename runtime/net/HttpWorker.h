// The one worker thread that runs every URL transfer (libcurl's multi interface, so a slow reply never holds
// up another). Callers on the main thread start a transfer with a completion; the completion runs later on
// the main thread, from MainQueue::drain in the frame loop, unless the transfer was cancelled first. The
// pending completion holds whatever it captures, which is how a loading object stays alive until its
// result is delivered. Every member is for the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/net/URLRequest.h"

namespace rt {

class HttpWorker {
public:
    enum class Purpose { Text, Image };

    struct Result {
        enum class Outcome {
            Ok,         // a reply with a status below 400 (and, for images, a decoded picture)
            HttpError,  // status 400 or above
            TooLarge,   // the reply passed the cap
            TimedOut,
            Failed,     // no connection, broken reply, undecodable picture
            Offline,    // no services address: nothing was sent
            Refused,    // not an http or https address: nothing was sent
        };
        Outcome outcome = Outcome::Failed;
        int status = 0;  // HTTP status of the final reply, 0 when none arrived
        std::string url;
        std::string body;
        std::shared_ptr<BitmapData> image;
        std::string message;  // why it failed, for the error event and the trace
    };
    using Completion = std::function<void(const Result&)>;

    static HttpWorker& instance();
    ~HttpWorker();

    // Resolves the request (NetSettings), sends it with the time-outs and the cap of `purpose`, and returns
    // an id for cancel(). A refused address or an offline program sends nothing; its failure still arrives
    // through the main queue, never inside this call.
    std::uint64_t start(const URLRequest& request, Purpose purpose, Completion done);
    // Drops the completion (it will never run) and stops the transfer. Unknown ids are ignored.
    void cancel(std::uint64_t id);
    // Stops every transfer, joins the thread and drops every pending completion. The next start() begins anew.
    void shutdown();

    std::size_t pending() const { return pending_.size(); }  // completions not yet delivered
    std::uint64_t transfersStarted() const { return started_.load(); }  // connections attempted, ever

    struct Transfer;  // worker-side state of one transfer

private:
    HttpWorker();
    struct Job {
        std::uint64_t id;
        std::string url, method, body, contentType;
        Purpose purpose;
        long connectTimeoutMs, totalTimeoutMs;
        std::size_t cap;
    };
    void deliverLater(std::uint64_t id, std::shared_ptr<Result> result);
    void complete(std::uint64_t id, const std::shared_ptr<Result>& result);
    bool ensureThread();
    void run();
    void begin(Job& job);
    void finish(void* easy, int code);
    void wake();

    // Main thread only.
    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, Completion> pending_;

    // Shared with the worker thread under mu_.
    std::mutex mu_;
    std::vector<Job> incoming_;
    std::vector<std::uint64_t> cancels_;
    bool stop_ = false;

    // Worker thread only (created before it starts, released after it is joined).
    void* multi_ = nullptr;
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;

    std::thread thread_;
    std::atomic<std::uint64_t> started_{0};
};

}  // namespace rt
