// Symbol `_42_Symbol26_894`: the refresh clip of game 42's list. It rests on frame 1; on its frame 3 its
// `btnRefresh` asks the list again for the page shown.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class DailyPuzzleRefresh : public rt::MovieClip {
public:
    DailyPuzzleRefresh();
    enum Frame { kResting = 1, kRefresh = 3 };
    void ref(rt::Event* e = nullptr);
};

}  // namespace lark
