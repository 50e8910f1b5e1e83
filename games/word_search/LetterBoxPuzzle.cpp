/*
 * Builds the letter-box word search. `lookOf` picks a grid look per difficulty and `settingsOf`
 * turns it into WordSearchGrid settings. `buildLevel` filters and shuffles the word list, fills
 * the grid, wires the hint button and starts the bonus countdown. Grid hooks record each placed
 * word's cell in `hints`, park the hint marker on a valid selection, and accept a dragged word
 * only when it is hidden and has a list row. A hint costs bonus and points the marker at a hidden
 * word's letter. Leaving the stage stops both timers, the grid and the row tweens.
 */
#include "games/word_search/LetterBoxPuzzle.h"

#include <algorithm>

#include "games/word_search/LevelDonePanel.h"
#include "games/word_search/WordSearchLists.h"
#include "games/word_search/WordSearchSounds.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/SuccessSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

const std::vector<std::uint32_t>& LetterBoxPuzzle::boxColours() {
    // Seven colours, indexed by the grid's `currColor`, which wraps modulo this size.
    static const std::vector<std::uint32_t> colours{0xFF6600, 0x0099FF, 0x99CC00, 0xFF66FF, 0x999999, 0xFFCC00, 0x00CC66};
    return colours;
}

// Any name other than MEDIUM or HARD, EASY included, keeps the Look defaults.
LetterBoxPuzzle::Look LetterBoxPuzzle::lookOf(const std::string& d) {
    Look l;
    if (d == "MEDIUM") {
        // MEDIUM: 7 x 7 cells at 50 px from (20, 220), words of up to 7 letters, at most 4 of
        // them.
        l.size = 7, l.spacing = 50, l.outlineSize = 30, l.offset = rt::Point(20, 220), l.letterSize = 28;
        l.lengthLimit = 7, l.wordLimit = 4, l.given = 1, l.lineShift = -9;
        l.markerScale = 0.7, l.markerDx = 1, l.markerDy = -5;
    } else if (d == "HARD") {
        // HARD: 9 x 9 cells at 38 px from (24, 218), words of up to 9 letters, at most 5 of them.
        l.size = 9, l.spacing = 38, l.outlineSize = 28, l.offset = rt::Point(24, 218), l.letterSize = 25;
        l.lengthLimit = 9, l.wordLimit = 5, l.given = 0, l.lineShift = -4;
        l.markerScale = 0.6, l.markerDx = -1, l.markerDy = -3;
    }
    return l;
}

WordSearchGrid::Settings LetterBoxPuzzle::settingsOf(const Look& look) {
    WordSearchGrid::Settings s;
    // The grid is square: both dimensions come from `look.size`.
    s.puzzleSize = s.puzzleSizeY = look.size;
    s.spacing = look.spacing;
    s.outlineSize = look.outlineSize;
    s.offset = look.offset;
    s.letterFormat = WordSearchGrid::centred("Dince-medium", look.letterSize, 0x333333, false);
    s.letterFormat2 = WordSearchGrid::centred("Dince-medium", 20, 0x000000, false);
    s.colors = boxColours();
    s.lineColor = kLineColor;
    s.attempts = 1500;
    // `wordLimit` caps how many words the grid places.
    s.wordCap = static_cast<std::size_t>(look.wordLimit);
    s.filler = WordSearchGrid::Filler::Latin;
    s.letterColor = 0x000000;
    s.letterEmbedFonts = false;
    s.letterShiftY = -2;
    s.bandAlpha = 0.6;
    s.bandPixelHinting = true;
    s.bandShift = look.lineShift;
    s.listWords = false;
    return s;
}

LetterBoxPuzzle::LetterBoxPuzzle() {
    WordSearchGrid::Hooks hooks;
    // Records the cell and word for each placed word; `showHint` later finds the letter field by
    // these coordinates.
    hooks.placed = [this](int x, int y, const std::string& word) { hints.push_back({x, y, word}); };
    hooks.over = [this](bool valid, const std::string&) {
        if (!valid) return;
        // A valid selection parks the hint marker at kParked, which `showHint` reads as no hint
        // showing.
        if (auto marker = h()) marker->setX(kParked);
    };
    hooks.takeOnOver = [this](const std::string& selection) { return takeOnOver(selection); };
    hooks.pressed = [this] { pressed(); };
    hooks.released = [this] { released(); };
    hooks.found = [this](const std::string& word) { wordFound(word); };
    // The grid starts from the default look, which `lookOf` returns for EASY.
    grid_ = std::make_shared<WordSearchGrid>(*this, settingsOf(lookOf("EASY")), std::move(hooks));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &LetterBoxPuzzle::leftStage);
}

LetterBoxPuzzle::~LetterBoxPuzzle() {
    // Stops both timers so that neither fires into a destroyed puzzle.
    if (tm) tm->stop();
    if (endTimer_) endTimer_->stop();
}

std::shared_ptr<LevelDonePanel> LetterBoxPuzzle::mcDone() const { return child<LevelDonePanel>("mcDone"); }

rt::TextFieldPtr LetterBoxPuzzle::hintLabel() const {
    auto b = btnHint();
    return b ? b->child<rt::TextField>("tf") : nullptr;
}

void LetterBoxPuzzle::initWords() {
    std::vector<std::string> shuffled = wordlist1;
    WordSearchLists::shuffle(shuffled);
    std::vector<std::string> kept;
    for (const auto& w : shuffled) {
        // Example: with `lengthLimit` 7, "cat" and "letters" stay, "at" and "elephants" go, and a
        // second "cat" is dropped.
        const int n = rt::str::length(w);
        if (n >= 3 && n <= lengthLimit && std::find(kept.begin(), kept.end(), w) == kept.end()) kept.push_back(w);
    }
    WordSearchLists::shuffle(kept);
    // Sort and unique drop any repeat that is left; the final shuffle sets the order the grid
    // receives.
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    WordSearchLists::shuffle(kept);
    grid_->wordList = kept;
}

void LetterBoxPuzzle::startWordSearch() {
    // Hints and rows are cleared before the grid fills again, since the placed hook adds one entry
    // per word.
    hints.clear();
    allwords.clear();
    grid_->startWordSearch();
    // No hint for the last word; a level without words has none at all.
    hints_nr = std::max(0.0, static_cast<double>(grid_->usedWords.size()) - 1);
    setTextIf(hintLabel(), "USE HINT (" + rt::numberToString(hints_nr) + ")");
    layOutWordList();
}

// The tween carries only `time` and `onComplete`, so it acts as a delay of `seconds` before the
// row is shown. The weak references skip a puzzle or row that is gone by then.
void LetterBoxPuzzle::revealLater(const rt::MovieClipPtr& row, double seconds) {
    rt::Value p = rt::Value::newObject();
    p.set("time", seconds);
    std::weak_ptr<rt::Object> self = weak_from_this();
    std::weak_ptr<rt::MovieClip> weakRow = row;
    p.set("onComplete", rt::Value::function([self, weakRow](const rt::Args&) {
              auto puzzle = std::dynamic_pointer_cast<LetterBoxPuzzle>(self.lock());
              if (auto r = weakRow.lock(); puzzle && r) puzzle->showW(r);
              return rt::Value();
          }));
    TweenEngine::addTween(rt::Value(row), p);
}

void LetterBoxPuzzle::showW(const rt::MovieClipPtr& row) {
    if (row) row->setVisible(true);
}

rt::MovieClipPtr LetterBoxPuzzle::rowFor(const std::string& word) const {
    for (const auto& row : allwords)
        if (rt::str::toUpperCase(row->get("word").toString()) == word) return row;
    return nullptr;
}

bool LetterBoxPuzzle::takeOnOver(const std::string& selection) {
    const auto& hidden = grid_->usedWords;
    // Refuses a selection that is not among the hidden words (compared in upper case) or that has
    // no list row.
    if (std::find(hidden.begin(), hidden.end(), rt::str::toUpperCase(selection)) == hidden.end()) return false;
    if (!rowFor(selection)) return false;
    WordSearchSounds::onRoot(*this, std::make_shared<SuccessSound>(), 1);
    // The accepted word's band comes after this step and the found word's own, so words found by dragging
    // take every second colour.
    grid_->currColor = (grid_->currColor + 1) % boxColours().size();
    return true;
}

void LetterBoxPuzzle::showLimit() { setTextIf(tf_limit(), "+" + rt::numberToString(limit)); }

void LetterBoxPuzzle::showHint(rt::Event*) {
    auto marker = h();
    // Refuses while a marker is already out, that is when x is not kParked, or when no hints
    // remain.
    if (!marker || marker->x() != kParked || hints_nr == 0) return;
    playClick();
    hints_nr -= 1;
    // At zero the button fades but keeps its listener; the `hints_nr` check above refuses later
    // presses.
    if (hints_nr == 0) {
        if (auto b = btnHint()) b->setAlpha(0.5);
    }
    setTextIf(hintLabel(), "USE HINT (" + rt::numberToString(hints_nr) + ")");
    const Look look = markerLook();
    // Every match overwrites the one before: the marker ends on the latest placed word still hidden.
    for (const auto& word : grid_->usedWords) {
        for (const auto& hint : hints) {
            if (hint.word != word) continue;
            auto field = grid_->letterField(hint.x, hint.y);
            if (!field) continue;
            // A `markerScale` of 0 or less leaves the marker's scale as it is.
            if (look.markerScale > 0) {
                marker->setScaleX(look.markerScale);
                marker->setScaleY(look.markerScale);
            }
            // Both offsets use half the marker's width, so the marker sits that far right of and
            // below the field's origin, plus the look's nudge.
            const double w = marker->width();
            marker->setX(field->x() + w / 2 + look.markerDx);
            marker->setY(field->y() + w / 2 + look.markerDy);
        }
    }
    // Each hint takes kHintCost from the bonus, which may go negative here; the next `countDown`
    // tick floors it at 0.
    limit -= kHintCost;
    showLimit();
}

void LetterBoxPuzzle::buildLevel(double bonus) {
    initWords();
    hints.clear();
    // Band colours restart from the first one for each level.
    grid_->currColor = 0;
    startWordSearch();
    wireHint();
    if (auto marker = h()) marker->setX(kParked);
    // Stops this clip's own timeline on the level frame.
    stop();
    startBonus(bonus);
}

void LetterBoxPuzzle::wireHint() {
    if (auto b = btnHint()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LetterBoxPuzzle::showHint);
        b->setMouseChildren(false);
    }
}

void LetterBoxPuzzle::startBonus(double start) {
    // The bonus starts at `start` and drops by one every kTickMs; any earlier timer is unhooked
    // and stopped first.
    limit = start;
    stopBonus();
    tm = std::make_shared<rt::Timer>(kTickMs, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &LetterBoxPuzzle::countDown);
    tm->start();
}

void LetterBoxPuzzle::countDown(rt::Event*) {
    // Never goes below 0.
    limit = std::max(0.0, limit - 1);
    showLimit();
}

void LetterBoxPuzzle::stopBonus() {
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &LetterBoxPuzzle::countDown);
    tm->stop();
}

void LetterBoxPuzzle::scheduleCompletion() {
    // A second call replaces a pending completion instead of adding one; the one-shot timer calls
    // `showCompl` after kCompletionDelayMs.
    if (endTimer_) endTimer_->stop();
    endTimer_ = std::make_shared<rt::Timer>(kCompletionDelayMs, 1);
    endTimer_->addEventListener(rt::TimerEvent::TIMER, this, &LetterBoxPuzzle::completionDue);
    endTimer_->start();
}

void LetterBoxPuzzle::completionDue(rt::Event&) { showCompl(); }

// Only the grid is cleaned here; the timers are stopped by `stopEverything`.
void LetterBoxPuzzle::cleanUp() { grid_->cleanUp(); }

void LetterBoxPuzzle::stopEverything() {
    stopBonus();
    if (endTimer_) endTimer_->stop();
    grid_->detach();
    // Removes the pending reveal tweens, so that no row reveal waits on a puzzle that has left the
    // stage.
    for (const auto& row : allwords) TweenEngine::removeTweens(rt::Value(row));
}

void LetterBoxPuzzle::leftStage(rt::Event&) { stopEverything(); }

}  // namespace lark
