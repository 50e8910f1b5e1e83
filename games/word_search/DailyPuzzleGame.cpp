/*
 * Drives game 42 across the frames of one clip. Frame 1 requests a page of puzzles from the
 * service and builds one row per puzzle, frame 2 plays the chosen row's words with a countdown
 * bonus, and frame 3 jumps back to the list. Data passes from the list to the puzzle through
 * `words42` and `level`, which `setWords` sets before the frame change. The store "wordsearch"
 * holds the page offset, each seen puzzle's record, each best bonus and the background. Each list
 * visit makes one loader, which `dropLoader` detaches; the timer is stopped on each way out of the
 * puzzle.
 */
#include "games/word_search/DailyPuzzleGame.h"

#include <algorithm>
#include <cmath>

#include "runtime/net/URLLoaderDataFormat.h"
#include "runtime/net/URLRequest.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/clips/CrossLine.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(DailyPuzzleGame, "g42_892");

namespace {

const char* const kPagingButtons[] = {"btnNext", "btnPrev", "btnNext5", "btnPrev1"};
constexpr double kOffScreen = 3000;

// A stored number that is not a whole number of 0 or more (an edited store) starts the list at its top.
double storedPage(const rt::Value& v) {
    const double p = v.toNumber();
    // A stored -3 or 2.5 gives 0, and a stored 16 stays 16.
    return std::isfinite(p) && p >= 0 && p == std::floor(p) ? p : 0;
}

}  // namespace

// Game 42 replaces most engine defaults: a 9 x 11 grid spaced 42 apart from (7, 166), fonts not
// embedded, and word labels from y 75 with 28 between rows.
WordSearchGrid::Settings DailyPuzzleGame::gridSettings() {
    WordSearchGrid::Settings s;
    s.puzzleSize = 9;
    s.puzzleSizeY = 11;
    s.spacing = 42;
    s.outlineSize = 30;
    s.offset = rt::Point(7, 166);
    s.letterFormat = WordSearchGrid::centred("Dince-medium", 34, 0x333333, false);
    s.letterFormat.italic = s.letterFormat.underline = false;
    s.letterFormat2 = s.letterFormat;
    s.letterFormat2.size = 14;
    s.letterFormat2.color = 0x000000;
    s.colors = {0xFF6600, 0x0099FF, 0x99CC00, 0xFF66FF, 0x999999, 0xFFCC00, 0x00CC66};
    s.attempts = 1500;
    s.filler = WordSearchGrid::Filler::Latin;
    s.letterColor.reset();
    s.letterEmbedFonts = false;
    s.bandAlpha = 0.6;
    s.bandPixelHinting = true;
    s.bandCaps = "square";
    s.bandShift = 0;
    s.labelY = 75;
    s.labelRowGap = 28;
    s.labelEmbedFonts = false;
    s.labelFilterSource.clear();
    return s;
}

DailyPuzzleGame::DailyPuzzleGame() {
    WordSearchGrid::Hooks hooks;
    hooks.over = [this](bool valid, const std::string& selection) { overCell(valid, selection); };
    hooks.found = [this](const std::string& word) { wordFound(word); };
    grid_ = std::make_shared<WordSearchGrid>(*this, gridSettings(), std::move(hooks));
    addFrameScript(kList, [this] { frame1(); });
    addFrameScript(kPuzzle, [this] { frame2(); });
    addFrameScript(kExit, [this] { frame3(); });
    addFrameScript(kUnused, [this] { frame4(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &DailyPuzzleGame::leftStage);
}

DailyPuzzleGame::~DailyPuzzleGame() {
    // Stops the countdown and detaches any pending request before the clip is destroyed.
    stopClock();
    dropLoader();
}

std::string DailyPuzzleGame::pageQuery(double p, bool first) {
    std::string q = "?s=" + rt::numberToString(p);
    // Only a visit's first request carries the random part; on later requests page 16 gives
    // "?s=16".
    if (first) q += "&rand" + rt::numberToString(rt::Math::random());
    return q;
}

std::string DailyPuzzleGame::pagesText(double p, double t) {
    // Offset 16 with total 20 gives "3/3"; with total 24 it gives "3/4", because the floor adds a
    // page when total is a multiple of 8.
    return rt::numberToString(p / kPageSize + 1) + "/" + rt::numberToString(std::floor(t / kPageSize) + 1);
}

// ---- the list (frame 1) ----

void DailyPuzzleGame::frame1() {
    stop();
    total = 0;
    sopic_words = rt::SharedObject::getLocal("wordsearch");
    // The offset is created as 0 only when the key was never written, so later visits resume at
    // the stored page.
    if (sopic_words->data()->get("page").isUndefined()) {
        sopic_words->data()->set("page", rt::Value(0));
        sopic_words->flush();
    }
    page = storedPage(sopic_words->data()->get("page"));
    showIf(mcOffline(), false);
    showIf(button("btnUp"), false);
    showIf(button("btnDown"), false);
    auto list = holder();
    if (list) list->setMask(getChildByName("offlinemask"));
    countClick = 0;
    offline = false;
    offline_count = 0;
    // `posY` keeps the list's resting y, the limit `moveUp` scrolls back to.
    posY = list ? list->y() : 0;
    spacerY = 0;
    entries.clear();
    allow = true;
    for (const char* name : kPagingButtons) {
        if (auto b = button(name)) {
            b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &DailyPuzzleGame::setPage);
            b->setMouseChildren(false);
        }
    }
    // On the first page the backward buttons become transparent and unclickable; `onResLoad` later
    // hides them.
    if (page == 0) {
        for (const char* name : {"btnPrev", "btnPrev1"}) {
            if (auto b = button(name)) {
                b->setMouseEnabled(false);
                b->setAlpha(0);
            }
        }
    }
    for (const char* name : kPagingButtons)
        if (auto b = button(name)) b->buttonMode = true;
    showIf(button("btnNext"), false);
    showIf(button("btnNext5"), false);
    words42.clear();
    level = 0;

    // The previous visit's loader is detached first, so its late reply or error cannot reach this
    // visit.
    dropLoader();
    myLoaderRes = std::make_shared<rt::URLLoader>();
    // The body is read as text and decoded here, so a body that is not name-value pairs counts as a failure.
    myLoaderRes->dataFormat = rt::URLLoaderDataFormat::TEXT;
    myLoaderRes->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &DailyPuzzleGame::errorHandler);
    myLoaderRes->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &DailyPuzzleGame::errorHandler);
    myLoaderRes->addEventListener(rt::Event::COMPLETE, this, &DailyPuzzleGame::onResLoad);
    request(true);

    if (auto b = button("btnMenu")) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleGame::exitMenu);
        b->buttonMode = true;
    }
    if (auto m = mcOffline()) m->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleGame::refresh);
    if (auto b = button("btnRes")) {
        if (auto* root = MainTimeline::of(*this))
            b->addEventListener(rt::MouseEvent::MOUSE_DOWN, root, &MainTimeline::showRes);
        // Carries 42, this game's number, on the button that the root's `showRes` handles.
        b->set("num", rt::Value(42));
        b->setMouseChildren(false);
        b->buttonMode = true;
    }
}

void DailyPuzzleGame::request(bool first) {
    if (myLoaderRes) myLoaderRes->load(rt::URLRequest("loadLarkspoon.php" + pageQuery(page, first)));
}

void DailyPuzzleGame::setPaging(const std::string& name, bool active) {
    if (auto b = button(name)) {
        b->setAlpha(active ? 1 : 0);
        b->setMouseEnabled(active);
    }
}

void DailyPuzzleGame::setPage(rt::Event* e) {
    // `allow` blocks a further page press until a reply has rebuilt the list.
    if (!allow) return;
    // Once `offline` is set, a press reloads the current page instead of changing it.
    if (offline) {
        loadEntries();
        return;
    }
    const std::string name = e && e->target ? e->target->get("name").toString() : "";
    // Next and previous move by 8 records, next5 by 64 and prev1 back to 0. Any result below 0 is
    // clamped to 0.
    if (name == "btnNext") page += kPageSize;
    else if (name == "btnPrev") page -= kPageSize;
    else if (name == "btnPrev1") page = 0;
    else if (name == "btnNext5") page += 8 * kPageSize;
    if (page <= 0) page = 0;
    setPaging("btnPrev", page > 0);
    setPaging("btnPrev1", page > 0);
    // Judged against the list as the last reply gave it.
    setPaging("btnNext", page + kPageSize < total);
    setPaging("btnNext5", page + kPageSize < total);
    setPaging("btnNext5", page + 8 * kPageSize < total);
    // Apart from a new visit to the list, only a successful reply in `onResLoad` sets `allow`
    // again.
    allow = false;
    loadEntries();
}

void DailyPuzzleGame::removeRows() {
    if (auto list = holder())
        for (const auto& row : entries) list->removeChild(row);
    entries.clear();
}

void DailyPuzzleGame::loadEntries() {
    // Requests only while the clip is on the list frame.
    if (currentFrame() != kList) return;
    removeRows();
    if (auto i = info()) {
        i->gotoAndStop(rt::Value(1));
        i->setVisible(true);
    }
    showIf(button("btnUp"), false);
    showIf(button("btnDown"), false);
    request(false);
}

void DailyPuzzleGame::onResLoad(rt::Event&) {
    // A reply that arrives after the list was left builds nothing.
    if (currentFrame() != kList || !myLoaderRes) return;
    // A body that does not decode is passed to `errorHandler` as an I/O error, so the offline
    // panel appears.
    auto reply = DailyPuzzleReply::decode(myLoaderRes->data.toString());
    if (!reply) {
        rt::IOErrorEvent failed(rt::IOErrorEvent::IO_ERROR, "not name-value pairs");
        errorHandler(failed);
        return;
    }
    // All paging buttons are shown, then the backward pair is hidden again on the first page.
    for (const char* name : kPagingButtons) showIf(button(name), true);
    if (!(page > 0)) {
        showIf(button("btnPrev"), false);
        showIf(button("btnPrev1"), false);
    }
    offline = false;
    removeRows();
    spacerY = 0;
    showIf(info(), false);
    for (std::size_t i = 0; i < reply->puzzles.size(); ++i) {
        const auto& puzzle = reply->puzzles[i];
        // A puzzle's record is stored only the first time its id is seen, under "c" plus the id.
        if (!sopic_words->data()->get("c" + puzzle.id).toBoolean())
            saveCategory(puzzle.id, puzzle.category, puzzle.mapCode);
        addRow(puzzle, i);
        // `total` is taken from the reply only when the reply lists at least one puzzle.
        total = reply->total;
    }
    // The offset is set only after a successful reply, with no flush here.
    sopic_words->data()->set("page", rt::Value(page));
    setTextIf(tf_pages(), pagesText(page, total));
    allow = true;
}

void DailyPuzzleGame::addRow(const DailyPuzzleReply::Puzzle& puzzle, std::size_t index) {
    auto list = holder();
    // Each row is a new "EntryMap" instance; if it or the holder is missing, the puzzle gets no
    // row.
    auto row = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create("EntryMap"));
    if (!list || !row) return;
    // `checkMap` gives -1 when no best is stored, which leaves the date plain and the done clip on
    // frame 1.
    const double best = checkMap(puzzle.id);
    if (auto f = row->child<rt::TextField>("tf_category"))
        f->setHtmlText("<b>" + DailyPuzzleReply::escapeHtml(rt::str::toUpperCase(puzzle.category)) + "</b>");
    std::string date = puzzle.date;
    if (best != -1) date += " | YOUR BEST: " + rt::numberToString(best) + " POINTS";
    setTextIf(row->child<rt::TextField>("tf_date"), date);
    // Row backgrounds cycle through five frames by position, so index 6 shows frame 2.
    if (auto b = row->child<rt::MovieClip>("bcc")) b->gotoAndStop(rt::Value(static_cast<int>(index % 5) + 1));
    if (auto d = row->child<rt::MovieClip>("done")) d->gotoAndStop(rt::Value(best != -1 ? 2 : 1));
    // The map code and id travel on the row, so `setWords` can read them from the pressed target.
    row->set("mapCode", rt::Value(puzzle.mapCode));
    row->set("id", rt::Value(puzzle.id));
    row->setY(spacerY);
    row->setMouseChildren(false);
    row->buttonMode = true;
    row->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleGame::setWords);
    list->addChild(row);
    entries.push_back(row);
    spacerY += row->height() + 12;
}

void DailyPuzzleGame::errorHandler(rt::Event&) {
    if (currentFrame() != kList) return;
    showIf(info(), false);
    // In offline mode the paging buttons give way to the offline panel and the up and down scroll
    // buttons.
    offline = true;
    for (const char* name : kPagingButtons) showIf(button(name), false);
    showIf(mcOffline(), true);
    if (auto b = button("btnUp")) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleGame::moveUp);
        b->setVisible(true);
    }
    if (auto b = button("btnDown")) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleGame::moveDown);
        b->setVisible(true);
    }
    setTextIf(tf_pages(), "");
}

void DailyPuzzleGame::moveDown(rt::Event*) {
    // Down is allowed while fewer than `offline_count - 8` steps have been taken. With
    // offline_count 10 that is two steps, each moving the list up by 58.6.
    if (countClick < offline_count - 8) {
        countClick += 1;
        if (auto list = holder()) list->setY(list->y() - kRowStep);
    }
}

void DailyPuzzleGame::moveUp(rt::Event*) {
    // The step count stays at 0 or above. The list moves down again only while it sits above its
    // resting `posY`.
    countClick -= 1;
    if (countClick <= 0) countClick = 0;
    if (auto list = holder())
        if (posY > list->y()) list->setY(list->y() + kRowStep);
}

// The jump to "exit" lets frame 3 return to frame 1, which reruns the list setup and makes a fresh
// request.
void DailyPuzzleGame::refresh(rt::Event*) { gotoAndStop(rt::Value("exit")); }

void DailyPuzzleGame::closeOffline() {
    if (auto m = mcOffline()) m->setX(2000);
}

void DailyPuzzleGame::exitMenu(rt::Event*) {
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

void DailyPuzzleGame::setWords(rt::Event* e) {
    if (!e || !e->target) return;
    // The words and id are read before the frame change because frame 2's script uses them.
    words42 = e->target->get("mapCode").toString();
    level = e->target->get("id").toNumber();
    // The list's request ends with the list: a late reply has nowhere to go.
    dropLoader();
    gotoAndStop(rt::Value(kPuzzle));
}

// ---- the store ----

void DailyPuzzleGame::saveCategory(const std::string& id, const std::string& category, const std::string& mapcode) {
    if (!sopic_words) return;
    auto data = sopic_words->data();
    // Each record is [id, category, map code]. The lowest and highest ids are tracked with the
    // runtime's comparison rules.
    data->set("c" + id, rt::Value::newArray({rt::Value(id), rt::Value(category), rt::Value(mapcode)}));
    const rt::Value idValue(id);
    if (rt::greaterThan(data->get("lowestoffline"), idValue)) data->set("lowestoffline", idValue);
    if (rt::lessThan(data->get("highestoffline"), idValue)) data->set("highestoffline", idValue);
    sopic_words->flush();
}

double DailyPuzzleGame::checkMap(const std::string& id) const {
    if (!sopic_words) return -1;
    const rt::Value best = sopic_words->data()->get("level" + id);
    // A stored best of 0 reads as false and counts as no best, so a puzzle solved with bonus 0 is
    // listed as unsolved.
    return best.toBoolean() ? best.toNumber() : -1;
}

void DailyPuzzleGame::saveGame(double id, double score) {
    if (!sopic_words) sopic_words = rt::SharedObject::getLocal("wordsearch");
    auto data = sopic_words->data();
    // The id is turned back into text for the key, so id 12 uses "level12", the key `checkMap`
    // reads.
    const std::string key = "level" + rt::numberToString(id);
    if (data->get(key).isUndefined()) data->set(key, rt::Value(0));
    // Only a higher score replaces the stored best: with 640 stored, a new 520 leaves 640.
    if (rt::lessThan(data->get(key), rt::Value(score))) data->set(key, rt::Value(score));
    sopic_words->flush();
}

// ---- the puzzle (frame 2) ----

void DailyPuzzleGame::frame2() {
    // The map code is split on commas, so "CAT,DOG" hides two words.
    grid_->wordList = rt::str::split(words42, ",");
    grid_->currColor = 0;
    grid_->startWordSearch();
    stop();
    // The bonus restarts at 1000, and the previous timer is detached before a new one is made.
    limit = kStartBonus;
    stopClock();
    // Ticks every 500 ms for at most 1000 ticks, so the bonus reaches 0 after 500 seconds.
    tm = std::make_shared<rt::Timer>(500, 1000);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &DailyPuzzleGame::countDown);
    tm->start();
    if (auto b = button("btnBc")) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleGame::changeBc);
        b->buttonMode = true;
    }
    if (!sopic_words) sopic_words = rt::SharedObject::getLocal("wordsearch");
    const rt::Value stored = sopic_words->data()->get("chosenBc");
    chosenBc = stored.isUndefined() ? kDefaultBc : stored.toNumber();
    if (auto b = button("btnExit")) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DailyPuzzleGame::exit);
        b->buttonMode = true;
    }
    if (auto b = bc()) b->gotoAndStop(rt::Value(chosenBc));
}

void DailyPuzzleGame::overCell(bool valid, const std::string& selection) {
    if (!valid) return;
    auto marker = h();
    // The marker is parked off screen first, so it disappears whenever the selection is not a
    // hidden word.
    if (marker) marker->setX(kOffScreen);
    const std::string word = rt::str::toUpperCase(selection);
    const auto& hidden = grid_->usedWords;
    if (!marker || std::find(hidden.begin(), hidden.end(), word) == hidden.end()) return;
    for (const auto& label : grid_->labelsFor(word)) {
        // Placed at the label offset by 47 and 10; when several labels match, the last one wins.
        marker->setX(label->x() + 47);
        marker->setY(label->y() + 10);
    }
}

void DailyPuzzleGame::wordFound(const std::string& word) {
    auto marks = holder();
    for (const auto& label : grid_->labelsFor(word)) {
        if (marks) {
            // Each found word gets a cross line in the holder at its label's position.
            auto line = std::make_shared<CrossLine>();
            line->setX(label->x() + 47);
            line->setY(label->y() + 10);
            marks->addChild(line);
        }
        if (auto marker = h()) marker->setX(kOffScreen);
    }
    if (!grid_->usedWords.empty()) return;
    if (auto* root = MainTimeline::of(*this)) root->soundComplete = true;
    endGame();
}

void DailyPuzzleGame::countDown(rt::Event*) {
    limit -= 1;
    // The bonus stops at 0, so ticks after it runs out change nothing; the field shows, for
    // example, "+640".
    if (!(limit > 0)) limit = 0;
    setTextIf(tf_limit(), "+" + rt::numberToString(limit));
}

void DailyPuzzleGame::stopClock() {
    if (!tm) return;
    // The listener is removed as well as the timer stopped, so a late tick cannot lower the bonus.
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &DailyPuzzleGame::countDown);
    tm->stop();
}

void DailyPuzzleGame::endGame() {
    stopClock();
    grid_->cleanUp();
    // The remaining bonus is saved as the puzzle's best and handed to the root as the score.
    saveGame(level, limit);
    if (auto* root = MainTimeline::of(*this)) {
        root->score = limit;
        root->gotoAndStop(rt::Value("over"));
    }
}

void DailyPuzzleGame::exit(rt::Event*) {
    stopClock();
    grid_->cleanUp();
    gotoAndStop(rt::Value("exit"));
}

void DailyPuzzleGame::changeBc(rt::Event*) {
    auto b = bc();
    if (!b) return;
    // Stored under "chosenBc" in the same store that frame 2 reads it from.
    chosenBc = WordSearchGrid::stepBackground(*b, chosenBc);
    if (!sopic_words) return;
    sopic_words->data()->set("chosenBc", rt::Value(chosenBc));
    sopic_words->flush();
}

// ---- frames 3 and 4, leaving ----

void DailyPuzzleGame::frame3() { gotoAndStop(rt::Value(kList)); }

// Nothing brings the game here; a daily submission does not exist.
void DailyPuzzleGame::frame4() { stop(); }

void DailyPuzzleGame::dropLoader() {
    if (!myLoaderRes) return;
    // Closing cancels a pending load, and removing the listeners keeps late events from reaching
    // this clip.
    myLoaderRes->close();
    myLoaderRes->removeEventListener(rt::IOErrorEvent::IO_ERROR, this, &DailyPuzzleGame::errorHandler);
    myLoaderRes->removeEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &DailyPuzzleGame::errorHandler);
    myLoaderRes->removeEventListener(rt::Event::COMPLETE, this, &DailyPuzzleGame::onResLoad);
    myLoaderRes.reset();
}

void DailyPuzzleGame::leftStage(rt::Event&) {
    // Leaving the stage stops the clock, drops the request and detaches the grid.
    stopClock();
    dropLoader();
    grid_->detach();
}

}  // namespace lark
