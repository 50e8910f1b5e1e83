// Symbol `mcSlots_118`: the favourites panel, the root's `mcSlots`: seven slots kept in the store "slotss".
// Shown from the result screen it saves the game just played into the pressed slot (once per showing);
// shown from the menu (its `info` on its play-mode frame) a filled slot starts its game at once, without
// the help screen.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class FavouritesPanel : public rt::MovieClip {
public:
    FavouritesPanel();

    // The frames of the hint clip `info`: as placed, after a save, and play mode (the menu puts it there).
    enum InfoFrame { kInfoSaving = 1, kInfoSaved = 2, kInfoPlayMode = 3 };

    bool allowSave = false;    // a slot may still be written in this showing
    rt::SharedObjectPtr slots;  // the store "slotss": `s1` .. `s7`, a game number each (0: empty)

    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }
    rt::SpritePtr slot(int n) const { return child<rt::Sprite>("s" + std::to_string(n)); }

    void setUp();
    void setSlots();
    void saveMe(rt::MouseEvent& e);
    std::string getName(const rt::Value& n) const;
    // Arms the exit button; the shell calls it by name each time it shows the panel.
    void initExit();
    void closeSlots(rt::MouseEvent& e);

    // The slot's title: muted text for an empty slot, text colour for a kept game (on the slot's cream card).
    static constexpr std::uint32_t kEmptyColour = 0x5f6b73;
    static constexpr std::uint32_t kSavedColour = 0x2b2b2b;
    static constexpr int kSlots = 7;
};

}  // namespace lark
