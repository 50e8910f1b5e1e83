// Loads text or name=value pairs from an address. Events, always on the main thread from the frame loop:
// HTTP_STATUS when a reply arrived (before anything else), then COMPLETE with `data` set, or IO_ERROR (no
// connection, time-out, reply too large, status 400 or above, offline), or SECURITY_ERROR (an address that
// is not http or https). A second load() abandons the first: its reply is never delivered. While a load is
// pending the loader keeps itself alive, so a loader nobody else holds still reports back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpWorker.h"
#include "runtime/net/URLLoaderDataFormat.h"
#include "runtime/net/URLRequest.h"

namespace rt {

class URLLoader : public EventDispatcher {
public:
    URLLoader();
    ~URLLoader() override;

    void load(const URLRequest& request);
    void close();  // abandons a pending load; nothing more is dispatched for it
    bool loading() const { return transfer_ != 0; }

    Value data;  // String for TEXT, a URLVariables object for VARIABLES
    std::string dataFormat = URLLoaderDataFormat::TEXT;

    Value call(const std::string& name, const Args& args) override;  // close
    std::string className() const override { return "URLLoader"; }

private:
    void finish(const HttpWorker::Result& result);
    std::uint64_t transfer_ = 0;
    std::uint64_t loads_ = 0;  // changes on every load() and close(): a listener may start anew mid-delivery
};

using URLLoaderPtr = std::shared_ptr<URLLoader>;

}  // namespace rt
