// Symbol `btnPhoneMore_2260`: the menu's "more apps" button: visible from the start, it asks the services for
// a promotion and opens the promoted application's store page once one has arrived. Hidden when the request
// fails or the reply names no acceptable application.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/net/Loader.h"
#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class PromoMoreAppsButton : public rt::MovieClip {
public:
    PromoMoreAppsButton();
    ~PromoMoreAppsButton() override;

    // Fields, in declaration order.
    rt::URLLoaderPtr myLoaderRes;  // the promotion request
    std::string link;              // the store page of the promoted application, once one has arrived
    rt::LoaderPtr imageLoader;     // never used: this button keeps its own artwork

    void showAd();
    void onResLoad(rt::Event* e);
    void errorHandler(rt::Event* e);
    void openLink(rt::Event* e);

private:
    void setUp();
    void leftStage(rt::Event& e);
};

}  // namespace lark
