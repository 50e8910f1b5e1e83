// The menu's "more apps" button: visible from the start, it asks the services for a promotion and opens the
// promoted application's store page once one has arrived. Hidden when the request fails or the reply names
// no acceptable application.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/net/Loader.h"
#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class btnPhoneMore_2260 : public rt::MovieClip {
public:
    btnPhoneMore_2260();
    ~btnPhoneMore_2260() override;

    // Fields, in declaration order.
    rt::URLLoaderPtr myLoaderRes;
    std::string link;
    rt::LoaderPtr imageLoader;  // never used: this button keeps its own artwork

    void showAd();
    void onResLoad(rt::Event* e);
    void errorHandler(rt::Event* e);
    void openLink(rt::Event* e);

    std::string className() const override { return "btnPhoneMore_2260"; }

private:
    void frame1();
    void leftStage(rt::Event& e);
};

}  // namespace lark
