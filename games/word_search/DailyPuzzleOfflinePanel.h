// Symbol `_42_Symbol32_901`: game 42's offline panel (`mcOffline`). A press on the panel reloads the list
// (the game's listener); its close button only moves the panel off the screen.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class DailyPuzzleOfflinePanel : public rt::MovieClip {
public:
    DailyPuzzleOfflinePanel();
    void closeOffline(rt::Event* e = nullptr);
};

}  // namespace lark
