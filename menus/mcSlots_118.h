// The favourites panel, the root's `mcSlots`: seven slots kept in the store "slotss". Shown from the result
// screen it saves the game just played into the pressed slot (once per showing); shown from the menu (its
// `info` on frame 3) a filled slot starts its game at once, without the help screen.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class mcSlots_118 : public rt::MovieClip {
public:
    mcSlots_118();

    bool allowSave = false;
    rt::SharedObjectPtr slots;

    void setSlots();
    void saveMe(rt::MouseEvent& e);
    std::string getName(const rt::Value& n) const;
    void initExit();
    void closeSlots(rt::MouseEvent& e);
    void frame1();
    std::string className() const override { return "mcSlots_118"; }

    static constexpr std::uint32_t kEmptyColour = 0x999999;
    static constexpr std::uint32_t kSavedColour = 0xFFFFFF;
    static constexpr int kSlots = 7;
};

}  // namespace lark
