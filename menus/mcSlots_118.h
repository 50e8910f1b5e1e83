// The favourites panel, the root's `mcSlots`. So far it only opens its store "slotss" (field `slots`,
// with the defaults of the seven slots) when it is set up, which the menu reads to decide whether to show
// the favourites button, and offers `getName` with the full title set.
#pragma once

#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class mcSlots_118 : public rt::MovieClip {
public:
    mcSlots_118();

    bool allowSave = false;
    rt::SharedObjectPtr slots;

    void frame1();
    std::string getName(const rt::Value& n) const;
    std::string className() const override { return "mcSlots_118"; }
};

}  // namespace lark
