// The event side of a Loader: COMPLETE when the picture is shown, IO_ERROR when it cannot be loaded or
// decoded, SECURITY_ERROR for an address that is not http or https, HTTP_STATUS when a reply arrived.
#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class Loader;

class LoaderInfo : public EventDispatcher {
public:
    // The loaded picture (a Bitmap), null until a load completes.
    DisplayObjectPtr content() const { return content_; }
    std::shared_ptr<Loader> loader() const { return loader_.lock(); }

    Value get(const std::string& name) const override;  // content, loader
    std::string className() const override { return "LoaderInfo"; }

private:
    friend class Loader;
    DisplayObjectPtr content_;
    std::weak_ptr<Loader> loader_;
};

using LoaderInfoPtr = std::shared_ptr<LoaderInfo>;

}  // namespace rt
