// The "about" button on the settings panel's pages: sends the root's `mcPrivacy` to its about page.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class KopieSymbol182_129 : public rt::MovieClip {
public:
    KopieSymbol182_129();

    void frame1();
    void openHelp(rt::MouseEvent& e);

    std::string className() const override { return "KopieSymbol182_129"; }
};

}  // namespace lark
