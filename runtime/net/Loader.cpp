/*
 * Shows a downloaded picture as this container's child and reports the transfer through info_.
 * load() abandons any pending transfer, detaches the old picture and hands HttpWorker a
 * completion. finish() then adds a Bitmap child and dispatches events on info_. loads_ is bumped
 * by every close() and every delivery, so a listener can cut a delivery short.
 */
#include "runtime/net/Loader.h"

#include "runtime/display/Bitmap.h"
#include "runtime/net/NetText.h"

namespace rt {

Loader::Loader() : info_(std::make_shared<LoaderInfo>()) {}

Loader::~Loader() {
    if (transfer_) HttpWorker::instance().cancel(transfer_);
}

void Loader::load(const URLRequest& request) {
    close();
    if (info_->content_) {
        removeChild(info_->content_);
        info_->content_.reset();
    }
    // self() is null unless the loader is shared-owned. When it is, the completion holds a strong
    // reference until delivery. Otherwise the completion checks a weak life token and drops the
    // result once the loader is gone.
    auto keep = std::static_pointer_cast<Loader>(self());
    info_->loader_ = keep;
    HttpWorker::Completion done;
    if (keep) {
        done = [keep](const HttpWorker::Result& r) { keep->finish(r); };
    } else {
        std::weak_ptr<void> life = lifeToken();
        done = [this, life](const HttpWorker::Result& r) {
            if (!life.expired()) finish(r);
        };
    }
    transfer_ = HttpWorker::instance().start(request, HttpWorker::Purpose::Image, std::move(done));
}

void Loader::close() {
    // This is counted even when nothing is pending, so a close() from inside a listener also ends
    // the delivery in progress.
    ++loads_;
    if (!transfer_) return;
    const std::uint64_t id = transfer_;
    transfer_ = 0;
    HttpWorker::instance().cancel(id);
}

void Loader::finish(const HttpWorker::Result& r) {
    transfer_ = 0;
    const std::uint64_t current = ++loads_;
    const LoaderInfoPtr info = info_;  // listeners see the same dispatcher even if they drop the loader
    using Outcome = HttpWorker::Result::Outcome;
    if (r.status > 0) {
        info->dispatchEvent(HTTPStatusEvent(HTTPStatusEvent::HTTP_STATUS, r.status));
        // Example: the delivery sets loads_ to 5, and a listener then calls close(), making it 6.
        // The picture and error events are then skipped.
        if (loads_ != current) return;
    }
    switch (r.outcome) {
        case Outcome::Ok: {
            auto bitmap = std::make_shared<Bitmap>(r.image);
            info->content_ = bitmap;
            addChild(bitmap);
            info->dispatchEvent(Event(Event::COMPLETE));
            break;
        }
        case Outcome::Refused:
            info->dispatchEvent(
                SecurityErrorEvent(SecurityErrorEvent::SECURITY_ERROR, "refused " + net::printable(r.url) + ": " + r.message));
            break;
        default:
            info->dispatchEvent(
                IOErrorEvent(IOErrorEvent::IO_ERROR, "cannot load " + net::printable(r.url) + ": " + r.message));
            break;
    }
}

Value Loader::get(const std::string& name) const {
    if (name == "content") {
        auto c = content();
        return c ? Value(c) : Value(nullptr);
    }
    if (name == "contentLoaderInfo") return Value(info_);
    return DisplayObjectContainer::get(name);
}

Value Loader::call(const std::string& name, const Args& args) {
    if (name == "close") {
        close();
        return Value();
    }
    return DisplayObjectContainer::call(name, args);
}

}  // namespace rt
