// The paged game menu, the root's `modes` on the "menu" frame: 17 pages of up to six games, each entry a
// play button (`btnN`), a best line (`bestN`) and a leaderboard button (`btnResN`), with next and previous
// buttons that page in a ring and a counter ("GAMES 5/17"). The page shown is handed to the root's
// `setPage`, so the menu opens on it again.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class GAMESMENU_17 : public rt::MovieClip {
public:
    GAMESMENU_17();

    double total = std::numeric_limits<double>::quiet_NaN();  // entries frame 1 sets up
    rt::Value i;                                               // frame 1's loop counter

    void frame1();
    // Frames 2 to 17: the counter, then the page's entries in the order of the page table.
    void pageScript(int page);
    void initButtons(int page);
    void initButton(double n);
    void showNext(rt::MouseEvent& e);
    void showPrev(rt::MouseEvent& e);

    // The game numbers of each page (index 0 is page 1), in the order the page sets them up.
    static const std::array<std::vector<int>, 17>& pages();
    // The note a mode entry shows instead of its best ("3 MODES INCLUDED"), or "" for a plain entry.
    static const char* modeNote(double n);

    std::string className() const override { return "GAMESMENU_17"; }

private:
    // Steps of one entry: play button, best line (with the mode note when `notes`), leaderboard button.
    void setUpEntry(double n, bool notes);
};

}  // namespace lark
