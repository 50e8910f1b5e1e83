// Symbol `aaaa_470`: the menu's promotion icon tile: asks the services for a promotion, draws the promoted
// application's icon at 100 x 100 and opens its store page when pressed. Hidden until the icon is drawn, and
// whenever a load fails or the reply is not acceptable.
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"
#include "runtime/net/Loader.h"
#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class PromoIconTile : public rt::MovieClip {
public:
    PromoIconTile();
    ~PromoIconTile() override;

    // Fields, in declaration order (`bc` is the placeholder artwork child).
    rt::URLLoaderPtr myLoaderRes;  // the promotion request
    std::string link;              // the store page of the promoted application, once one has arrived
    rt::LoaderPtr imageLoader;     // the icon download
    rt::DisplayObjectPtr image;    // the drawn icon

    void showAd();
    void onResLoad(rt::Event* e);
    void loadComplete(rt::Event* e);
    void errorHandler(rt::Event* e);
    void openLink(rt::Event* e);

private:
    void setUp();
    void leftStage(rt::Event& e);
};

}  // namespace lark
