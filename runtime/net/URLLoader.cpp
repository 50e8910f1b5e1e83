/*
 * Fetches text or form pairs through HttpWorker and delivers them as events on this dispatcher.
 * load() cancels any pending transfer and registers a completion. finish() fills data according to
 * dataFormat before COMPLETE. The destructor cancels a transfer that is still pending.
 */
#include "runtime/net/URLLoader.h"

#include "runtime/net/NetText.h"
#include "runtime/net/URLVariables.h"

namespace rt {

URLLoader::URLLoader() {
    expose("data", data);
    expose("dataFormat", dataFormat);
}

URLLoader::~URLLoader() {
    if (transfer_) HttpWorker::instance().cancel(transfer_);
}

void URLLoader::load(const URLRequest& request) {
    close();
    // Shared-owned loaders ride along with their completion; any other is only reported to while it lives.
    HttpWorker::Completion done;
    if (auto keep = std::static_pointer_cast<URLLoader>(self())) {
        done = [keep](const HttpWorker::Result& r) { keep->finish(r); };
    } else {
        std::weak_ptr<void> life = lifeToken();
        done = [this, life](const HttpWorker::Result& r) {
            if (!life.expired()) finish(r);
        };
    }
    transfer_ = HttpWorker::instance().start(request, HttpWorker::Purpose::Text, std::move(done));
}

void URLLoader::close() {
    // This is counted even with no transfer, so a close() from a listener ends the delivery in
    // progress.
    ++loads_;
    if (!transfer_) return;
    const std::uint64_t id = transfer_;
    transfer_ = 0;
    HttpWorker::instance().cancel(id);
}

void URLLoader::finish(const HttpWorker::Result& r) {
    transfer_ = 0;
    const std::uint64_t current = ++loads_;
    using Outcome = HttpWorker::Result::Outcome;
    if (r.status > 0) {
        dispatchEvent(HTTPStatusEvent(HTTPStatusEvent::HTTP_STATUS, r.status));
        // A listener that called load() or close() during HTTP_STATUS has moved loads_ on, so the
        // old result's COMPLETE or error is dropped.
        if (loads_ != current) return;
    }
    switch (r.outcome) {
        case Outcome::Ok:
            // dataFormat is read at delivery, so a change made after load() still applies. The
            // body is either parsed as name=value pairs or made into valid UTF-8.
            if (dataFormat == URLLoaderDataFormat::VARIABLES)
                data = Value(URLVariables::make(r.body));
            else
                data = Value(net::validUtf8(r.body));
            dispatchEvent(Event(Event::COMPLETE));
            break;
        case Outcome::Refused:
            dispatchEvent(SecurityErrorEvent(SecurityErrorEvent::SECURITY_ERROR, "refused " + net::printable(r.url) + ": " + r.message));
            break;
        default:
            dispatchEvent(IOErrorEvent(IOErrorEvent::IO_ERROR, "cannot load " + net::printable(r.url) + ": " + r.message));
            break;
    }
}

Value URLLoader::call(const std::string& name, const Args& args) {
    if (name == "close") {
        close();
        return Value();
    }
    return EventDispatcher::call(name, args);
}

}  // namespace rt
