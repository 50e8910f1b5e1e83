/*
 * Runs URL transfers on one worker thread and hands their results back to the main thread. start
 * registers the completion in pending_, builds a Job, queues it under mu_ and wakes the worker.
 * Each pass of the worker's loop takes queued jobs and cancels, starts libcurl easy handles,
 * collects finished ones through finish, and posts each Result to MainQueue. complete then runs on
 * the main thread and looks the id up in pending_, so a cancelled id finds nothing and its result
 * is dropped.
 */
#include "runtime/net/HttpWorker.h"

#include <curl/curl.h>

#include "runtime/clock/Clock.h"
#include "runtime/net/ImageDecode.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/NetText.h"
#include "runtime/net/URLVariables.h"
#include "runtime/value/Trace.h"

namespace rt {

// Worker-side state of one transfer. body collects the reply, overCap records that onData refused
// data, headers is freed with the handle, and error receives libcurl's message text.
struct HttpWorker::Transfer {
    std::uint64_t id = 0;
    Job job;
    std::string body;
    bool overCap = false;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

using Outcome = HttpWorker::Result::Outcome;

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpWorker::Transfer*>(user);
    const std::size_t n = size * count;
    // Example: with a cap of 1000, a body of 900 and a chunk of 200, 1100 > 1000, so the transfer
    // stops. finish checks overCap first and reports TooLarge rather than a plain failure.
    if (t->body.size() + n > t->job.cap) {
        t->overCap = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

std::string payloadOf(const Value& data) {
    if (auto vars = data.as<URLVariables>()) return vars->toString();
    // Null or undefined data gives an empty payload, so a GET URL is left without a query
    // separator.
    if (data.isNullish()) return "";
    return data.toString();
}

}  // namespace

HttpWorker& HttpWorker::instance() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::HttpWorker() {
    // The queue must outlive the worker: completions are posted to it until the thread is joined.
    MainQueue::instance();
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpWorker::~HttpWorker() {
    shutdown();
    curl_global_cleanup();
}

std::uint64_t HttpWorker::start(const URLRequest& request, Purpose purpose, Completion done) {
    const std::uint64_t id = nextId_++;
    // The completion is registered before any check, so even a refused or offline request reports
    // through complete.
    pending_.emplace(id, std::move(done));
    const NetSettings& settings = NetSettings::instance();
    const NetSettings::Target target = settings.resolve(request.url);

    if (target.kind != NetSettings::Target::Allowed) {
        auto r = std::make_shared<Result>();
        r->url = request.url;
        if (target.kind == NetSettings::Target::Refused) {
            r->outcome = Outcome::Refused;
            r->message = "only http and https addresses may be loaded";
        } else {
            r->outcome = Outcome::Offline;
            r->message = "no services address is set (offline)";
        }
        deliverLater(id, std::move(r));
        return id;
    }

    Job job;
    job.id = id;
    job.url = target.url;
    job.method = request.method == URLRequestMethod::POST ? "POST" : "GET";
    const std::string payload = payloadOf(request.data);
    if (job.method == "POST") {
        job.body = payload;
        job.contentType = request.contentType;
    } else if (!payload.empty()) {
        // Example: "a" becomes "a?" + payload, "a?x=1" becomes "a?x=1&" + payload, and "a?" or
        // "a?x=1&" get the payload directly.
        const char last = job.url.back();
        if (job.url.find('?') == std::string::npos)
            job.url += '?';
        else if (last != '?' && last != '&')
            job.url += '&';
        job.url += payload;
    }
    job.url = net::escapeUrl(job.url);
    job.purpose = purpose;
    job.connectTimeoutMs = settings.connectTimeoutMs;
    job.totalTimeoutMs = settings.totalTimeoutMs;
    // Images and text each get their own size cap from the settings.
    job.cap = purpose == Purpose::Image ? settings.imageCap : settings.textCap;

    if (!ensureThread()) {
        auto r = std::make_shared<Result>();
        r->url = request.url;
        // outcome keeps its default, Failed.
        r->message = "cannot start the transfer thread";
        deliverLater(id, std::move(r));
        return id;
    }
    {
        std::lock_guard<std::mutex> lock(mu_);
        incoming_.push_back(std::move(job));
    }
    wake();
    return id;
}

void HttpWorker::cancel(std::uint64_t id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    Completion dropped = std::move(it->second);  // released after the table is consistent again
    pending_.erase(it);
    // With no worker thread running there is no transfer to stop, and dropping the completion is
    // enough.
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mu_);
            cancels_.push_back(id);
        }
        wake();
    }
}

void HttpWorker::shutdown() {
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mu_);
            // stop_ is set under the lock because the worker reads it at the top of each pass.
            stop_ = true;
        }
        wake();
        thread_.join();
        // The multi handle is freed only after join, because the worker uses it until its loop
        // ends.
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
        multi_ = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(mu_);
        incoming_.clear();
        cancels_.clear();
        // Clearing stop_ lets the next start() launch a fresh thread.
        stop_ = false;
    }
    // Completions may own loaders whose destructors call cancel(): empty the table before they run.
    auto dropped = std::move(pending_);
    pending_.clear();
    dropped.clear();
}

void HttpWorker::deliverLater(std::uint64_t id, std::shared_ptr<Result> result) {
    // The closure carries only data; the completion and what it owns never leave the main thread.
    MainQueue::instance().post([id, result = std::move(result)] { HttpWorker::instance().complete(id, result); });
}

void HttpWorker::complete(std::uint64_t id, const std::shared_ptr<Result>& result) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;  // cancelled meanwhile
    Completion done = std::move(it->second);
    pending_.erase(it);
    // Only failures are traced. A missing completion is skipped, but the result is still consumed.
    if (result->outcome != Outcome::Ok)
        traceLine("net: " + net::printable(result->url) + ": " + result->message);
    if (done) done(*result);
}

bool HttpWorker::ensureThread() {
    if (thread_.joinable()) return true;
    // multi_ exists before the thread starts, so the worker reads it without the lock.
    multi_ = curl_multi_init();
    if (!multi_) return false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void HttpWorker::wake() {
    // curl_multi_wakeup cuts short the worker's curl_multi_poll wait.
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpWorker::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::vector<Job> jobs;
        std::vector<std::uint64_t> cancels;
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (stop_) break;
            jobs.swap(incoming_);
            cancels.swap(cancels_);
        }
        // Jobs start before cancels are applied, so a job queued and cancelled in the same pass is
        // torn down at once.
        for (Job& job : jobs) begin(job);
        for (std::uint64_t id : cancels) {
            for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
                if (it->second->id != id) continue;
                curl_multi_remove_handle(multi, static_cast<CURL*>(it->first));
                curl_easy_cleanup(static_cast<CURL*>(it->first));
                curl_slist_free_all(it->second->headers);
                transfers_.erase(it);
                break;
            }
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
        }
        // Waits up to one second, or less when a socket is active or wake() is called.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Transfers still running at stop are torn down and post no result.
    for (auto& [easy, t] : transfers_) {
        curl_multi_remove_handle(multi, static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
        curl_slist_free_all(t->headers);
    }
    transfers_.clear();
}

void HttpWorker::begin(Job& job) {
    auto t = std::make_unique<Transfer>();
    t->id = job.id;
    t->job = std::move(job);
    CURL* easy = curl_easy_init();
    if (!easy) {
        auto r = std::make_shared<Result>();
        r->url = t->job.url;
        // outcome keeps its default, Failed. The Transfer is freed when this function returns.
        r->message = "cannot start a transfer";
        deliverLater(t->id, std::move(r));
        return;
    }
    const Job& j = t->job;
    curl_easy_setopt(easy, CURLOPT_URL, j.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only http and https are allowed, for the first request and for each of up to 5 redirects.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, j.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, j.totalTimeoutMs);
    // libcurl can refuse a reply whose announced size is over the cap before any data arrives,
    // which gives CURLE_FILESIZE_EXCEEDED.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(j.cap));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Larkspoon");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onData);
    // The Transfer's address stays fixed after it moves into transfers_, because only the
    // unique_ptr moves.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
    if (j.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(j.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, j.body.c_str());  // the Job outlives the transfer
        t->headers = curl_slist_append(nullptr, ("Content-Type: " + net::printable(j.contentType)).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.emplace(easy, std::move(t));
    ++started_;
}

void HttpWorker::finish(void* easyHandle, int codeValue) {
    auto* easy = static_cast<CURL*>(easyHandle);
    const auto code = static_cast<CURLcode>(codeValue);
    // extract removes the entry from the map, and the node keeps the Transfer alive until this
    // function returns.
    auto node = transfers_.extract(easyHandle);
    if (node.empty()) return;
    Transfer& t = *node.mapped();

    auto r = std::make_shared<Result>();
    r->url = t.job.url;
    long status = 0;
    // The status is read before the handle is cleaned up.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r->status = static_cast<int>(status);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(t.headers);

    // Checks run from the most specific to the least: size, time-out, other libcurl errors, HTTP
    // status, then image decoding. Example: a 404 reply with CURLE_OK is reported as HttpError.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        r->outcome = Outcome::TooLarge;
        r->message = "reply larger than " + std::to_string(t.job.cap) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r->outcome = Outcome::TimedOut;
        r->message = "timed out";
    } else if (code != CURLE_OK) {
        r->outcome = Outcome::Failed;
        r->message = t.error[0] ? t.error : curl_easy_strerror(code);
    } else if (status >= 400) {
        r->outcome = Outcome::HttpError;
        r->message = "HTTP status " + std::to_string(status);
    } else if (t.job.purpose == Purpose::Image) {
        std::string why;
        r->image = ImageDecode::decode(t.body, &why);
        // A picture that fails to decode is reported as Failed, with the decoder's reason as the
        // message.
        r->outcome = r->image ? Outcome::Ok : Outcome::Failed;
        r->message = why;
    } else {
        r->outcome = Outcome::Ok;
        r->body = std::move(t.body);
    }
    deliverLater(t.id, std::move(r));
}

}  // namespace rt
