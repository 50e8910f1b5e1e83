/*
 * Sets up the paged game menu, one frame per page. Each page frame's script arms the paging
 * buttons, writes the counter and sets up that page's entries. Page 1 counts games 1 to 6 through
 * the exposed fields `total` and `i`. Later pages walk their row of the page table. Paging wraps
 * around in a ring and reports the new page to the root before moving to it.
 */
#include "menus/GameMenu.h"

#include "shared/widgets/HostLink.h"
#include "runtime/display/TextField.h"

namespace lark {

RT_SYMBOL_AS(GameMenu, "GAMESMENU_17");

GameMenu::GameMenu() {
    expose("total", total);
    expose("i", i);
    addFrameScript(kFirstPage, [this] { setUpFirstPage(); });
    // Each script captures its own page number, which picks the page's row of the table.
    for (int page = kFirstPage + 1; page <= kLastPage; ++page) addFrameScript(page, [this, page] { setUpPage(page); });
}

const std::array<std::vector<int>, GameMenu::kLastPage>& GameMenu::pages() {
    static const std::array<std::vector<int>, kLastPage> table = {{
        {1, 2, 3, 4, 5, 6},
        {7, 8, 9, 10, 11, 12},
        {13, 14, 15, 16, 17, 18},
        {19, 20, 21, 22, 23, 24},
        {25, 26, 37, 38, 39, 41},
        {27, 34, 35, 36, 40, 42},
        {43, 44, 45, 46, 47, 48},
        {49, 52, 53, 54, 55, 58},
        {50, 51, 59, 60, 61, 62},
        {63, 64, 65, 67, 68, 69},
        {70, 76, 77, 78, 79, 80},
        {81, 82, 83, 84, 85, 86},
        {87, 88, 89, 90, 91, 92},
        {93, 94, 96, 97, 98, 99},
        {101, 102, 103, 104, 105, 106},
        {108, 109, 110, 111, 112, 113},
        {114, 115, 116, 117, 118},
    }};
    return table;
}

const char* GameMenu::modeNote(double n) {
    if (n == 70 || n == 55 || n == 27 || n == 25 || n == 26) return "3 MODES INCLUDED";
    if (n == 65 || n == 94 || n == 106) return "2 MODES INCLUDED";
    if (n == 118) return "6 MODES INCLUDED";
    return "";
}

void GameMenu::setUpFirstPage() {
    stop();
    initButtons(currentFrame());
    // Page 1 sets up games 1 to `total` by counting, so 6 here matches the six numbers of the
    // table's first row.
    total = 6;
    // Page 1 holds no mode entry, so its loop leaves the notes out.
    for (i = rt::Value(1); i.toNumber() <= total; i = rt::Value(i.toNumber() + 1)) setUpEntry(i.toNumber(), false);
}

void GameMenu::setUpPage(int page) {
    initButtons(currentFrame());
    // Row `page - 1` because index 0 is page 1. For example, page 5 sets up 25, 26, 37, 38, 39 and
    // 41, in that order.
    for (int n : pages()[static_cast<std::size_t>(page - 1)]) initButton(n);
}

void GameMenu::initButtons(int page) {
    if (auto next = btnNext()) next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GameMenu::showNext);
    if (auto prev = btnPrev()) prev->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GameMenu::showPrev);
    // The counter reads the current frame and the frame count, for example "GAMES 5/17" on frame 5
    // of 17.
    if (auto counter = tf_counter())
        counter->setText("GAMES " + std::to_string(page) + "/" + std::to_string(totalFrames()));
}

void GameMenu::initButton(double n) { setUpEntry(n, true); }

void GameMenu::setUpEntry(double n, bool notes) {
    std::string num = rt::numberToString(n);
    if (auto btn = getChildByName("btn" + num)) {
        HostLink::pressCallsRoot(*btn, "startGame");
        HostLink::makeButton(*btn, n);
    }
    if (auto best = child<rt::TextField>("best" + num)) {
        best->setHtmlText("<font color='#23868E'>YOUR BEST: </font>" + HostLink::storedBest(*this, n));
        // The note replaces the best line only when `notes` is set and the note is not empty. Game
        // 25 shows "3 MODES INCLUDED"; game 2 keeps its best.
        if (const char* note = modeNote(n); notes && *note) best->setHtmlText(note);
    }
    if (auto res = getChildByName("btnRes" + num)) {
        HostLink::pressCallsRoot(*res, "showRes");
        HostLink::makeButton(*res, n);
    }
}

void GameMenu::showNext(rt::MouseEvent&) {
    int p = currentFrame() + 1;
    // On frame 17 of 17, next gives 18, which wraps around to page 1.
    if (p > totalFrames()) p = kFirstPage;
    // The page is recorded before it is shown.
    HostLink::call(*this, "setPage", {rt::Value(p)});
    gotoAndStop(rt::Value(p));
}

void GameMenu::showPrev(rt::MouseEvent&) {
    int p = currentFrame() - 1;
    // On page 1, previous gives 0, which wraps around to the last frame (17).
    if (p == 0) p = totalFrames();
    HostLink::call(*this, "setPage", {rt::Value(p)});
    gotoAndStop(rt::Value(p));
}

}  // namespace lark
