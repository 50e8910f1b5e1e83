// The menu's promotion icon tile: asks the services for a promotion, draws the promoted application's icon
// at 100 x 100 and opens its store page when pressed. Hidden until the icon is drawn, and whenever a load
// fails or the reply is not acceptable.
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"
#include "runtime/net/Loader.h"
#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class aaaa_470 : public rt::MovieClip {
public:
    aaaa_470();
    ~aaaa_470() override;

    // Fields, in declaration order (`bc` is the placeholder artwork child).
    rt::URLLoaderPtr myLoaderRes;
    std::string link;
    rt::LoaderPtr imageLoader;
    rt::DisplayObjectPtr image;

    void showAd();
    void onResLoad(rt::Event* e);
    void loadComplete(rt::Event* e);
    void errorHandler(rt::Event* e);
    void openLink(rt::Event* e);

    std::string className() const override { return "aaaa_470"; }

private:
    void frame1();
    void leftStage(rt::Event& e);
};

}  // namespace lark
