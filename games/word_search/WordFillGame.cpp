/*
 * Runs the word-fill game on a WordSearchGrid whose hooks it supplies. The grid places the words
 * and forwards press, hover and release, while this class builds and marks the selection tile by
 * tile, judges it against the hidden words and strikes found ones in the list. Frame 1 starts a
 * round and a one-second timer that lowers the bonus. The last find stops the timer, detaches the
 * grid from the stage and sends the root to "over" with the bonus. `current` holds the live
 * selection's tiles, shared by the marking, judging and found steps, and leaving the stage or
 * exiting also stops the timer and detaches the grid.
 */
#include "games/word_search/WordFillGame.h"

#include <cmath>

#include "games/word_search/WordSearchLists.h"
#include "games/word_search/WordSearchSounds.h"
#include "runtime/value/Strings.h"
#include "shared/clips/Ctverec.h"
#include "shared/clips/Skrt.h"
#include "shared/sounds/comboSound_lower.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordFillGame, "game8_444");

namespace {

// Direction of one step along an axis: 1, -1 or 0. A diagonal walk therefore moves one cell on
// each axis per letter.
int stepOf(double d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// The `over` child lights a found tile while it is selected again; null for a null tile.
rt::MovieClipPtr overOf(const rt::MovieClipPtr& tile) { return tile ? tile->child<rt::MovieClip>("over") : nullptr; }

}  // namespace

WordSearchGrid::Settings WordFillGame::gridSettings() {
    WordSearchGrid::Settings s;
    s.puzzleSize = 9;
    s.puzzleSizeY = 13;
    // With spacing 61 from offset (25, 215), cell (8, 12) starts at (513, 947).
    s.spacing = 61;
    s.outlineSize = 1;
    s.offset = rt::Point(25, 215);
    s.letterFormat = WordSearchGrid::centred("Arial", 45, 0x0099FF, false);
    // The list's type is 28 on this 600-wide board, so that it stays 16 pixels high on the stage.
    s.letterFormat2 = WordSearchGrid::centred("Arial Bold", 28, 0xFFFFFF, true);
    // No colour list: the one line colour, drawn transparent (the tiles show the selection).
    s.colors = {0x66FF00};
    s.lineColor = 0x66FF00;
    s.attempts = 3000;
    s.wordCap = 20;
    // Blank filler leaves every square no word uses a blank tile, so the words stand alone like a
    // crossword.
    s.filler = WordSearchGrid::Filler::Blank;
    s.letterColor = 0x000000;
    s.letterShiftY = 5;
    // Alpha 0 makes the selection band invisible, so only the tile frames show the selection.
    s.bandAlpha = 0;
    s.bandShift = 0;
    s.labelX = 0;
    s.labelY = 50;
    s.labelWidth = 150;
    s.labelRowGap = 29;
    s.labelFilterSource = "ex";
    return s;
}

// The hooks capture `this`. The grid's presses, hovers and releases reach this clip's own
// selection, judging and found handling instead of the grid's defaults.
WordFillGame::WordFillGame() {
    WordSearchGrid::Hooks hooks;
    // Each cell gets a Ctverec tile as its first child, which tileAt relies on.
    hooks.tile = [] { return std::make_shared<Ctverec>(); };
    hooks.select = [this] { return getSelectedWord(); };
    hooks.pressed = [this] { pressed(); };
    hooks.released = [this] { released(); };
    hooks.judge = [this](const std::string& selection) { return judge(selection); };
    hooks.found = [this](const std::string& word) { wordFound(word); };
    grid_ = std::make_shared<WordSearchGrid>(*this, gridSettings(), std::move(hooks));
    addFrameScript(1, [this] { frame1(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &WordFillGame::leftStage);
}

WordFillGame::~WordFillGame() { stopClock(); }

// The round is laid out before the bonus is set and the timer started. Any earlier timer is
// stopped first, so a replay never leaves two ticking.
void WordFillGame::frame1() {
    stop();
    foundwords = totalwords = 0;
    current.clear();
    startWordSearch();
    score = kStartBonus;
    stopClock();
    tm = std::make_shared<rt::Timer>(1000, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &WordFillGame::countDown);
    tm->start();
    auto* root = MainTimeline::of(*this);
    // In relax mode the bonus field is hidden, and countDown leaves the bonus at kStartBonus.
    if (root && root->getRelax()) showIf(tf_score(), false);
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &WordFillGame::exit);
        b->setMouseChildren(false);
        b->buttonMode = true;
    }
    sopic = rt::SharedObject::getLocal("crosswordsssSs");
    // Restores the saved background frame, or 1 when nothing is stored.
    chosenBc = WordSearchGrid::showStoredBackground(*sopic, bc());
    if (auto b = btnBc()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordFillGame::changeBc);
        b->buttonMode = true;
    }
}

// Up to kCandidates words are drawn from the list of the player's language. The grid hides only as
// many as fit, so totalwords counts the placed words, which can be fewer than the cap of 20.
void WordFillGame::startWordSearch() {
    const double lang = WordSearchGrid::listLanguage(*this);
    const auto words = WordSearchLists::candidates(WordSearchLists::list(static_cast<int>(lang)), kCandidates, 7, true);
    wordlist1.clear();
    for (std::size_t i = 0; i < words.size(); ++i) wordlist1 += (i ? "," : "") + words[i];
    grid_->wordList = words;
    foundwords = 0;
    // Strikes from an earlier round go before the new board is built.
    removeSkrty();
    grid_->startWordSearch();
    // The strike marks lie above the board.
    mcSkrty = rt::make<rt::Sprite>();
    mcSkrty->setName("mcSkrty");
    addChild(mcSkrty);
    totalwords = static_cast<double>(grid_->usedWords.size());
    setTextIf(tf_count(), rt::numberToString(foundwords) + "/" + rt::numberToString(totalwords));
}

// Cells are indexed column first (grid[x][y]). The tile is the cell's first child because makeCell
// adds it before the letter field.
rt::MovieClipPtr WordFillGame::tileAt(int x, int y) const {
    const auto& g = grid_->grid;
    if (x < 0 || y < 0 || x >= static_cast<int>(g.size()) || y >= static_cast<int>(g[x].size())) return nullptr;
    return std::dynamic_pointer_cast<rt::MovieClip>(g[x][y]->getChildAt(0));
}

// A found tile keeps its found frame and lights only its `over` mark, so a crossing letter stays
// green while selected again. Any other tile turns to the selected frame.
void WordFillGame::markTile(const rt::MovieClipPtr& tile) {
    if (!tile) return;
    if (tile->currentFrame() == kFoundTile) {
        if (auto o = overOf(tile)) o->gotoAndStop(rt::Value(kOverOn));
    } else {
        tile->gotoAndStop(rt::Value(kSelectedTile));
    }
}

// Undoes markTile: a found tile only dims its `over` mark, and any other tile goes back to the
// plain letter frame.
void WordFillGame::resetTile(const rt::MovieClipPtr& tile) {
    if (!tile) return;
    if (tile->currentFrame() == kFoundTile) {
        if (auto o = overOf(tile)) o->gotoAndStop(rt::Value(kOverOff));
    } else {
        tile->gotoAndStop(rt::Value(kLetterTile));
    }
}

void WordFillGame::resetSelection() {
    for (const auto& tile : current) resetTile(tile);
    current.clear();
}

// Runs after the grid set startPoint from the pressed cell. That tile starts the selection, and
// its letter shows in tf_res.
void WordFillGame::pressed() {
    const auto& p = grid_->startPoint;
    if (!p) return;
    auto tile = tileAt(static_cast<int>(p->x), static_cast<int>(p->y));
    markTile(tile);
    if (tile) current.push_back(tile);
    setTextIf(tf_res(), grid_->letterAt(static_cast<int>(p->x), static_cast<int>(p->y)));
}

// Each hover rebuilds the selection, resetting the earlier tiles first. Example: start (2, 3) and
// end (5, 0) give dx 3, dy -3 and length 4, so the cells are (2, 3), (3, 2), (4, 1), (5, 0). A
// blank at (4, 1) would return only the two letters before it.
std::string WordFillGame::getSelectedWord() {
    const auto& a = grid_->startPoint;
    const auto& b = grid_->endPoint;
    resetSelection();
    if (!a || !b) return "";
    const double dx = b->x - a->x, dy = b->y - a->y;
    const int length = static_cast<int>(std::max(std::abs(dx), std::abs(dy))) + 1;
    std::string word;
    for (int i = 0; i < length; ++i) {
        const int x = static_cast<int>(a->x) + stepOf(dx) * i, y = static_cast<int>(a->y) + stepOf(dy) * i;
        auto tile = tileAt(x, y);
        if (!tile || tile->currentFrame() == kBlankTile) return word;
        word += grid_->letterAt(x, y);
        markTile(tile);
        current.push_back(tile);
        // Called after each letter, so the list marker follows the prefix as it grows.
        highlightWord(word);
    }
    return word;
}

// Moves the `high` marker over each label equal to the word. Labels before the first match park it
// at x 3000, and later ones leave it alone. With labels A, B, C and the word B: A parks it, B
// places it, C leaves it.
void WordFillGame::highlightWord(const std::string& word) {
    auto marker = high();
    bool matched = false;
    for (const auto& entry : grid_->labels) {
        if (rt::str::toUpperCase(entry->text()) == word) {
            if (marker) {
                marker->setX(entry->x() + entry->width() * 0.5);
                marker->setY(entry->y() + entry->height() * 0.25);
                marker->setWidth(entry->textWidth() + 10);
            }
            matched = true;
        } else if (!matched && marker) {
            marker->setX(kParked);
        }
    }
}

void WordFillGame::unhighlightWords() {
    for (const auto& entry : grid_->labels) entry->setTextColor(0xFFFFFF);
    if (auto marker = high()) marker->setX(kParked);
}

void WordFillGame::released() {
    // A release that ends no straight selection lets the selected tiles go.
    if (!WordSearchGrid::isValidRange(grid_->startPoint, grid_->endPoint)) deselect();
}

// Erases the first hidden word equal to the selection, so a word counts only while it is still in
// usedWords. Returning true makes the grid raise numFound and call wordFound. A miss resets the
// tiles and parks the marker.
bool WordFillGame::judge(const std::string& selection) {
    auto& hidden = grid_->usedWords;
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        if (rt::str::toUpperCase(hidden[i]) != selection) continue;
        hidden.erase(hidden.begin() + static_cast<std::ptrdiff_t>(i));
        markAsFound();
        return true;
    }
    resetSelection();
    if (auto marker = high()) marker->setX(kParked);
    return false;
}

// Only tiles in the selected frame change; tiles already found keep their frame.
void WordFillGame::markAsFound() {
    for (const auto& tile : current)
        if (tile->currentFrame() == kSelectedTile) tile->gotoAndStop(rt::Value(kFoundTile));
}

void WordFillGame::deselect() {
    resetSelection();
    unhighlightWords();
}

// Runs after the grid raised numFound, so the count shown already includes this word. Each label
// of the word gets a star burst and a strike sized to its text.
void WordFillGame::wordFound(const std::string& word) {
    WordSearchSounds::onRoot(*this, std::make_shared<comboSound>(), 1);
    for (const auto& tile : current) {
        tile->gotoAndStop(rt::Value(kFoundTile));
        if (auto o = overOf(tile)) o->gotoAndStop(rt::Value(kOverOff));
    }
    current.clear();
    for (const auto& entry : grid_->labelsFor(word)) {
        if (auto s = star()) {
            s->gotoAndPlay(rt::Value(kStarBurst));
            s->setX(entry->x() + entry->width() * 0.5);
            s->setY(entry->y());
        }
        if (!mcSkrty) continue;
        auto strike = std::make_shared<Skrt>();
        strike->setWidth(entry->textWidth());
        strike->setX(entry->x() + entry->width() * 0.5);
        strike->setY(entry->y() + entry->height() * 0.25);
        mcSkrty->addChild(strike);
    }
    foundwords += 1;
    unhighlightWords();
    setTextIf(tf_count(), rt::numberToString(grid_->numFound) + "/" + rt::numberToString(totalwords));
    // Ends the round when the grid's count reaches the placed total, for example the 20th find of
    // 20 words.
    if (grid_->numFound == static_cast<int>(totalwords)) {
        if (auto* root = MainTimeline::of(*this)) root->soundComplete = true;
        endGame();
    }
}

// Each tick lowers the bonus by 1 but never below 0, so from 250 it reaches 0 after 250 ticks.
// Relax mode skips the tick.
void WordFillGame::countDown(rt::Event*) {
    auto* root = MainTimeline::of(*this);
    if (root && root->getRelax()) return;
    score = std::max(0.0, score - 1);
    setTextIf(tf_score(), "+" + rt::numberToString(score));
}

// Unhooks and stops the timer but keeps `tm`, so a repeated call changes nothing and frame1 can
// replace it.
void WordFillGame::stopClock() {
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &WordFillGame::countDown);
    tm->stop();
}

// Stops the clock and the stage listener before the root leaves for the result screen, so no later
// tick or release changes the bonus handed over.
void WordFillGame::endGame() {
    stopClock();
    grid_->detach();
    if (auto s = star()) s->gotoAndStop(rt::Value(kStarResting));
    removeSkrty();
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

void WordFillGame::exit(rt::Event*) {
    stopClock();
    // The exit may be the release of a drag: with the stage listener gone, that release reads no board.
    grid_->detach();
    // Removes the strikes and the grid's sprites. With no cells left in the grid, a pending
    // release only ends the drag.
    cleanUp();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

void WordFillGame::cleanUp() {
    removeSkrty();
    grid_->cleanUp();
}

void WordFillGame::removeSkrty() {
    if (!mcSkrty) return;
    removeChild(mcSkrty);
    mcSkrty.reset();
}

// Steps to the next background, wrapping to 1 after the last frame, and saves the choice so frame1
// shows it next time.
void WordFillGame::changeBc(rt::Event*) {
    auto b = bc();
    if (!b) return;
    chosenBc = WordSearchGrid::stepBackground(*b, chosenBc);
    if (sopic) {
        sopic->data()->set("chosenBc", rt::Value(chosenBc));
        sopic->flush();
    }
}

// When the clip leaves the stage, the timer and the grid's stage listener stop, but the board
// stays.
void WordFillGame::leftStage(rt::Event&) {
    stopClock();
    grid_->detach();
}

}  // namespace lark
