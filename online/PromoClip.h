// What the menu's two promotion clips share (the icon tile and the "more apps" button): each asks the
// services for a promotion once it is placed, opens the promoted application's store page when pressed once
// one has arrived, hides itself when a load fails, and takes no late reply once it has left the stage.
#pragma once

#include <optional>
#include <string>

#include "online/PromoRequest.h"
#include "runtime/events/Event.h"
#include "runtime/net/Loader.h"
#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class PromoClip : public rt::MovieClip {
public:
    PromoClip();
    ~PromoClip() override;

    // Fields, in declaration order.
    rt::URLLoaderPtr myLoaderRes;  // the promotion request
    std::string link;              // the store page of the promoted application, once one has arrived
    rt::LoaderPtr imageLoader;     // the icon download (the "more apps" button keeps its own artwork)

    void showAd();
    // The reply to the promotion request.
    virtual void onResLoad(rt::Event* e) = 0;
    void errorHandler(rt::Event* e);
    void openLink(rt::Event* e);

protected:
    virtual void setUp();
    // The reply's offer while this clip is still on the stage; nothing otherwise.
    std::optional<PromoRequest::Offer> arrivedOffer() const;
    // Takes the store page of `offer`; from now on a press opens it.
    void offerStore(const std::string& store);

private:
    void leftStage(rt::Event& e);
};

}  // namespace lark
