// Symbol `aaaa_470`: the menu's promotion icon tile: asks the services for a promotion, draws the promoted
// application's icon at 100 x 100 and opens its store page when pressed. Hidden until the icon is drawn, and
// whenever a load fails or the reply is not acceptable.
#pragma once

#include "online/PromoClip.h"
#include "runtime/display/DisplayObject.h"

namespace lark {

class PromoIconTile : public PromoClip {
public:
    // The fields after those of every promotion clip (`bc` is the placeholder artwork child).
    rt::DisplayObjectPtr image;  // the drawn icon

    void onResLoad(rt::Event* e) override;
    void loadComplete(rt::Event* e);

protected:
    void setUp() override;
};

}  // namespace lark
