// Loads a PNG or JPEG picture (decoded off the main thread) and shows it as its one Bitmap child. The
// events go to contentLoaderInfo(). A new load() abandons the pending one and removes the old picture.
// While a load is pending the loader keeps itself alive.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/net/HttpWorker.h"
#include "runtime/net/LoaderInfo.h"
#include "runtime/net/URLRequest.h"

namespace rt {

class Loader : public DisplayObjectContainer {
public:
    Loader();
    ~Loader() override;

    void load(const URLRequest& request);
    void close();
    bool loading() const { return transfer_ != 0; }

    DisplayObjectPtr content() const { return info_->content(); }
    const LoaderInfoPtr& contentLoaderInfo() const { return info_; }

    Value get(const std::string& name) const override;  // content, contentLoaderInfo
    Value call(const std::string& name, const Args& args) override;  // close
    std::string className() const override { return "Loader"; }

private:
    void finish(const HttpWorker::Result& result);
    LoaderInfoPtr info_;
    std::uint64_t transfer_ = 0;
    std::uint64_t loads_ = 0;
};

using LoaderPtr = std::shared_ptr<Loader>;

}  // namespace rt
