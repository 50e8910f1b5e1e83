// Symbol `GAMESMENU_17`: the paged game menu, the root's `modes` on the "menu" frame: 17 pages of up to six
// games, each entry a play button (`btnN`), a best line (`bestN`) and a leaderboard button (`btnResN`), with
// next and previous buttons that page in a ring and a counter ("GAMES 5/17"). The page shown is handed to the
// root's `setPage`, so the menu opens on it again.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class GameMenu : public rt::MovieClip {
public:
    GameMenu();

    // One frame a page.
    enum Page { kFirstPage = 1, kLastPage = 17 };

    double total = std::numeric_limits<double>::quiet_NaN();  // entries the first page sets up
    rt::Value i;                                               // the first page's loop counter

    rt::DisplayObjectPtr btnNext() const { return getChildByName("btnNext"); }
    rt::DisplayObjectPtr btnPrev() const { return getChildByName("btnPrev"); }
    rt::TextFieldPtr tf_counter() const { return child<rt::TextField>("tf_counter"); }

    void setUpFirstPage();
    // Pages 2 to 17: the counter, then the page's entries in the order of the page table.
    void setUpPage(int page);
    // The paging buttons and the counter of `page`.
    void initButtons(int page);
    // One entry with its mode note.
    void initButton(double n);
    void showNext(rt::MouseEvent& e);
    void showPrev(rt::MouseEvent& e);

    // The game numbers of each page (index 0 is page 1), in the order the page sets them up.
    static const std::array<std::vector<int>, kLastPage>& pages();
    // The note a mode entry shows instead of its best ("3 MODES INCLUDED"), or "" for a plain entry.
    static const char* modeNote(double n);

private:
    // Steps of one entry: play button, best line (with the mode note when `notes`), leaderboard button.
    void setUpEntry(double n, bool notes);
};

}  // namespace lark
