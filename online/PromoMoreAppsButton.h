// Symbol `btnPhoneMore_2260`: the menu's "more apps" button: visible from the start, it asks the services for
// a promotion and opens the promoted application's store page once one has arrived. Hidden when the request
// fails or the reply names no acceptable application.
#pragma once

#include "online/PromoClip.h"

namespace lark {

class PromoMoreAppsButton : public PromoClip {
public:
    void onResLoad(rt::Event* e) override;
};

}  // namespace lark
