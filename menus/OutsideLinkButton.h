// A small button on the settings panel's pages that opens one outside web page when pressed. It arms itself
// in its frame 1 (the panel does not wire it) and does not stop there. The address is a setting of the
// program, read at the press; nothing is waited for and nothing is reported back.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class OutsideLinkButton : public rt::MovieClip {
public:
    OutsideLinkButton();

    void arm();
    void open(rt::MouseEvent& e);

protected:
    virtual std::string address() const = 0;
};

}  // namespace lark
