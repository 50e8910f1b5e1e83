/*
 * Runs the words-everywhere board on the shared WordChainBoard machinery. setUp sizes the field
 * and has WordsEverywhereGrid hide words into newwords, and buildCell then reads each tile's
 * letter from that grid or from the save. The path hooks rebuildPreview, showPoints and
 * judgeRelease preview, price and judge a dragged path. A scored path is kept as its pathKey in
 * visited, which does three jobs: it refuses the same path again, it lets afterBuild redraw scored
 * lines after a resume, and it is saved under kFoundKey. currColor steps through the four colors
 * as paths are scored.
 */
#include "games/word_chain/WordsEverywhereBoard.h"

#include <cmath>

#include "games/word_chain/WordChainClips.h"
#include "games/word_chain/WordChainTween.h"
#include "games/word_chain/WordsEverywhereGrid.h"
#include "games/word_chain/WordsEverywhereHost.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/clips/TileEverywhere.h"
#include "shared/letters/BasicEnglishList.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordsEverywhereBoard, "Game_eevrywhere_1430");

namespace {

// 150 seconds, which convertToHHMMSS shows as "02:30".
constexpr double kEverywhereSeconds = 150;
// The shortest scoring path; validKey also takes its minimum key length from it, 2 × 3 = 6
// characters.
constexpr int kEverywhereShortest = 3;
// The score pop rises 100 pixels over 0.7 seconds, then hideMcTf parks it.
constexpr double kPopRise = 100;
constexpr double kPopSeconds = 0.7;

}  // namespace

WordsEverywhereBoard::WordsEverywhereBoard() : WordChainBoard("Game_eevrywhere_1430") {
    expose("tloustka", tloustka);
    expose("alfa", alfa);
    expose("currColor", currColor);
    expose("wordlist1", wordlist1);
    expose("wordList", wordList);
    expose("usedWords", usedWords);
    expose("newwords", newwords);
    expose("visited", visited);
    expose("all_tiles", all_tiles);
    expose("bonus", bonus);
    expose("alphaValue", alphaValue);
    expose("bcValue", bcValue);
    expose("sizeValue", sizeValue);
}

std::shared_ptr<WordsEverywhereHost> WordsEverywhereBoard::everywhereHost() const { return host<WordsEverywhereHost>(); }

rt::MovieClipPtr WordsEverywhereBoard::makeTile() const { return std::make_shared<TileEverywhere>(); }

rt::TextFieldPtr WordsEverywhereBoard::letterField(const rt::MovieClipPtr& tile) const {
    auto letter = tile ? tile->child<rt::MovieClip>("mcLetter") : nullptr;
    return letter ? letter->child<rt::TextField>("tf_letter") : nullptr;
}

// ---- set-up ----

void WordsEverywhereBoard::setUp() {
    // The list is copied into a runtime Array because WordsEverywhereGrid::placeLetters shuffles
    // the Array it is given in place.
    auto list = rt::Array::make();
    for (const auto& w : BasicEnglishList::words()) list->push(rt::Value(w));
    wordlist1 = rt::Value(list);
    stop();
    // The size must be set before placeLetters below, which builds a grid of fieldHeight rows by
    // fieldWidth columns.
    fieldWidth = 8;
    fieldHeight = 8;
    tileSize = 55;
    sensib = 600;
    setTime(kEverywhereSeconds);
    double_ = 1;
    currColor = 0;
    word.clear();
    paused = false;
    playSave = rt::Value(false);
    visited = rt::Value::newArray();
    all_tiles = rt::Value::newArray();
    bonus = 0;
    if (auto b = btnSave()) {
        b->setVisible(false);
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordChainBoard*>(this), &WordChainBoard::saveGame);
    }
    showIf(dialogSave(), false);
    auto h = everywhereHost();
    if (h) showIf(h->blocker(), false);
    // buildCell reads newwords during the build, so the grid must exist first.
    newwords = placeLetters();
    alphaValue = bcValue = sizeValue = 1;
    if (auto b = btnAlpha()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsEverywhereBoard::setAlpha);
    if (auto b = btnBc()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsEverywhereBoard::setBc);
    if (auto b = btnSize()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsEverywhereBoard::setSize);

    // A board this game saved is offered back, as game 4 offers its own.
    auto* root = rootTimeline();
    // A save is offered only outside multiplayer and challenge, and only when
    // offerableSavedScore() is positive; the dialog and blocker then cover the board and the
    // countdown clip is held on frame 1.
    if (root && root->multiplayer != 1 && !root->challenge && offerableSavedScore() > 0) {
        showIf(dialogSave(), true);
        if (h) {
            showIf(h->blocker(), true);
            WordChainClips::sendTo(h->lvlInfo(), 1);
        }
    }
}

rt::Value WordsEverywhereBoard::placeLetters() {
    wordList = wordlist1;
    // The board's own random() drives the shuffle, the placement and the filler letters.
    auto result = WordsEverywhereGrid::placeLetters(wordlist1, fieldWidth, fieldHeight, [this] { return random(); });
    auto used = rt::Array::make();
    for (const auto& w : result.usedWords) used->push(rt::Value(w));
    usedWords = rt::Value(used);
    // Rows become an Array of Arrays so that buildCell can read newwords[row][column].
    auto rows = rt::Array::make();
    for (const auto& r : result.rows) {
        auto row = rt::Array::make();
        for (const auto& letter : r) row->push(rt::Value(letter));
        rows->push(rt::Value(row));
    }
    return rt::Value(rows);
}

// ---- the build ----

void WordsEverywhereBoard::beforeBuild(bool resuming) {
    auto h = hostClip();
    // Only game type 1 restarts the 150-second clock, and never on a resume, so a resumed board's
    // time is left untouched.
    if (h && h->gameType == rt::Value(1) && !resuming) setTime(kEverywhereSeconds);
    // Emptied so that the letter-size option scales only the tiles of this build.
    if (auto tiles = all_tiles.asArray()) tiles->setLength(0);
}

std::shared_ptr<WordChainCell> WordsEverywhereBoard::buildCell(int i, int j, bool resuming) {
    auto c = std::make_shared<WordChainCell>();
    c->val = std::ceil(random() * 4);
    c->tile = newTile(0x000000, i * tileSize, j * tileSize);
    // The tile's letter clip is kept here for setSize.
    if (auto tiles = all_tiles.asArray()) tiles->push(rt::Value(c->tile->child<rt::MovieClip>("mcLetter")));
    std::string letter;
    if (resuming) {
        const SavedTile t = nextSavedTile();
        c->tile->setX(t.x);
        c->tile->setY(t.y);
        letter = t.letter;
    } else {
        c->val = std::ceil(random() * 4);
        // newwords is keyed by row first: the tile at column 5, row 2 reads newwords["2"]["5"].
        letter = newwords.get(std::to_string(j)).get(std::to_string(i)).toString();
    }
    // Letter points always come from the English points table.
    showLetter(*c, letter, LetterPointsTable::english().points(letter));
    addTileToBoard(c->tile);
    return c;
}

void WordsEverywhereBoard::afterBuild() {
    auto h = hostClip();
    if (h) setTextIf(h->tf_time(), convertToHHMMSS(time->value()));
    // startLimit runs only without a host or in game type 1; its ticks then return early in
    // countdown while the host's relax field is 1.
    if (!h || h->gameType == rt::Value(1)) startLimit();
    // A resumed board shows its scored paths again, each in its colour.
    auto keys = visited.asArray();
    if (!keys) return;
    for (std::size_t k = 0; k < keys->length(); ++k)
        drawPathLine(canvas(), cellsOfKey(keys->at(k).toString()), colors[k % colors.size()]);
    currColor = static_cast<double>(keys->length() % colors.size());
}

// ---- the path ----

void WordsEverywhereBoard::clearPathLine() {
    if (auto c = canvas2()) c->graphics().clear();
}

void WordsEverywhereBoard::drawPathLine(const rt::MovieClipPtr& layer, const std::vector<Cell>& path,
                                        std::uint32_t colour) const {
    // A missing layer or an empty path draws nothing.
    if (!layer || path.empty()) return;
    auto& g = layer->graphics();
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Cells off the grid or without a tile are skipped, so a saved key never indexes outside
        // cells_.
        const auto& c = onGrid(path[i].col, path[i].row) ? cells_[path[i].col][path[i].row] : nullptr;
        if (!c || !c->tile) continue;
        const double cx = c->tile->x() + tileSize / 2, cy = c->tile->y() + tileSize / 2;
        // The first cell only moves the pen; each later on-board cell sets the line style and
        // draws a segment, and cells at kParkedOffset or beyond add no segment.
        if (i == 0) {
            g.moveTo(cx, cy);
        } else if (c->tile->x() < kParkedOffset) {
            g.lineStyle(tloustka, colour, alfa, true, "normal", "square", "", 3);
            g.lineTo(cx, cy);
        }
    }
}

// Runs on every path change: the word is rebuilt from the letters of all path cells, and the
// preview on canvas2 is replaced by one in the current colour.
void WordsEverywhereBoard::rebuildPreview() {
    double_ = 1;
    word.clear();
    clearPathLine();
    for (const auto& p : visited_)
        if (const auto& c = cells_[p.col][p.row]) word += c->letter;
    drawPathLine(canvas2(), visited_, colors[static_cast<std::size_t>(currColor) % colors.size()]);
    if (auto h = hostClip()) setTextIf(h->tf_word(), word);
}

// Two characters per cell are enough because columns and rows run 0 to 7; the path (3,0), (4,1),
// (5,2) gives "304152", which cellsOfKey splits back into cells.
std::string WordsEverywhereBoard::pathKey() const {
    std::string key;
    for (const auto& p : visited_) key += std::to_string(p.col) + std::to_string(p.row);
    return key;
}

// Prices the path as pathPoints() plus 10 per tile, flags a path that was already scored, and
// shows "+points" only for a dictionary word of three tiles or more.
void WordsEverywhereBoard::showPoints() {
    auto h = everywhereHost();
    auto tf = h ? h->tf_score() : nullptr;
    if (!tf) return;
    const double n = static_cast<double>(visited_.size());
    // For example, 4 tiles whose pathPoints() is 9 show 49.
    const std::string points = WordChainClips::number(pathPoints() + 10 * n);
    tf->setText(points);
    auto banner = h->mcBonus();
    auto extra = banner ? banner->child<rt::TextField>("tf_extra") : nullptr;
    bool scored = false;
    if (auto keys = visited.asArray()) {
        const std::string key = pathKey();
        for (std::size_t k = 0; k < keys->length() && !scored; ++k) scored = keys->at(k).toString() == key;
    }
    if (scored) {
        setTextIf(extra, "ALREADY FOUND!");
    } else if (extra) {
        extra->setText("");
        banner->gotoAndStop(rt::Value(1));
    }
    if (checkWord() && n >= kEverywhereShortest) {
        // scoreWord relies on this leading "+": it drops the first character before parsing the
        // number.
        tf->setText("+" + points);
        tf->setVisible(true);
    } else {
        tf->setVisible(false);
    }
}

bool WordsEverywhereBoard::checkWord() const { return WordCheck::lowerCaseFirst(word); }

// Clears every cell's taken flag and path marker and empties the path; scored lines live on canvas
// and are left alone.
void WordsEverywhereBoard::resetTiles() {
    for (auto& column : cells_)
        for (auto& c : column)
            if (c) {
                c->taken = false;
                removePathMarker(*c);
            }
    visited_.clear();
}

// ---- release ----

std::pair<double, std::string> WordsEverywhereBoard::lengthBonus(int letters) {
    // Examples: 9 letters give 200; 6 give 75 with "6+ LETTERS +75"; 4 or fewer give 0 and an
    // empty banner, which scoreWord does not show.
    if (letters >= 8) return {200, "8+ LETTERS +200"};
    if (letters == 7) return {125, "7+ LETTERS +125"};
    if (letters == 6) return {75, "6+ LETTERS +75"};
    if (letters == 5) return {30, "5 LETTERS +30"};
    return {0, ""};
}

// A release has three outcomes: a path that is too short or not a word is dropped; an already
// scored path is dropped and its banner text cleared; any other path is scored.
void WordsEverywhereBoard::judgeRelease() {
    auto h = everywhereHost();
    const int n = static_cast<int>(visited_.size());
    auto emptyTexts = [&] {
        if (h) {
            setTextIf(h->tf_word(), "");
            setTextIf(h->tf_score(), "");
        }
        setTextIf(tf_res(), "");
    };
    bool scored = false;
    if (auto keys = visited.asArray()) {
        const std::string key = pathKey();
        for (std::size_t k = 0; k < keys->length() && !scored; ++k) scored = keys->at(k).toString() == key;
    }
    if (n < kEverywhereShortest || !checkWord()) {
        resetTiles();
        emptyTexts();
    } else if (scored) {
        if (h)
            if (auto banner = h->mcBonus()) setTextIf(banner->child<rt::TextField>("tf_extra"), "");
        emptyTexts();
        resetTiles();
    } else {
        scoreWord();
    }
}

// Scores the current path from what showPoints left in the host's fields, then clears the path.
void WordsEverywhereBoard::scoreWord() {
    auto h = everywhereHost();
    // The key is stored first, so this path is refused from now on.
    if (auto keys = visited.asArray()) keys->push(rt::Value(pathKey()));
    const std::string shown = h && h->tf_score() ? h->tf_score()->text() : "";
    // showPoints wrote "+points", so dropping the first character and parsing turns "+49" into 49;
    // a missing field gives empty text.
    const std::string points = rt::str::substr(shown, 1);
    const double pointsValue = rt::stringToNumber(points);
    const std::string letters = h && h->tf_word() ? h->tf_word()->text() : word;
    // The bonus depends on the shown word's length: "PLANET", with 6 letters, adds 75.
    const auto [extraPoints, banner] = lengthBonus(rt::str::length(letters));
    bonus = extraPoints;
    if (h && !banner.empty())
        if (auto b = h->mcBonus()) {
            setTextIf(b->child<rt::TextField>("tf_extra"), banner);
            b->gotoAndPlay(rt::Value(2));
        }
    score->addValue(bonus);
    score->addValue(pointsValue);

    if (auto pop = mcTf()) {
        setTextIf(pop->child<rt::TextField>("tf"), "+" + WordChainClips::number(pointsValue + bonus));
        pop->setX(mouseX());
        pop->setY(mouseY());
        addChild(pop);
        // The pop floats up from the pointer, and hideMcTf parks it when the tween ends.
        WordChainTween::to(rt::Value(pop), {{"y", pop->y() - kPopRise}}, kPopSeconds, lifeToken(),
                           [this] { hideMcTf(); });
    }
    if (savingAllowed()) showIf(btnSave(), true);
    if (h) {
        // The host's word list gets the points without the bonus.
        h->addWord(rt::Value(letters), rt::Value(points));
        setTextIf(h->tf_total(), WordChainClips::number(score->value()));
    }
    // The scored path is drawn for good on canvas, then the colour advances, so a currColor of 3
    // wraps to 0.
    drawPathLine(canvas(), visited_, colors[static_cast<std::size_t>(currColor) % colors.size()]);
    currColor = std::fmod(currColor + 1, static_cast<double>(colors.size()));
    if (h) {
        setTextIf(h->tf_word(), "");
        setTextIf(h->tf_score(), "");
    }
    // The preview on canvas2 is cleared now that canvas holds the path.
    clearPathLine();
    setTextIf(tf_res(), "");
    resetTiles();
}

void WordsEverywhereBoard::hideMcTf() {
    // The pop is moved far below rather than removed, so mcTf() still finds it for the next word.
    if (auto pop = mcTf()) pop->setY(3000);
}

// ---- the clock that never counts ----

void WordsEverywhereBoard::countdown(rt::Event* e) {
    auto h = everywhereHost();
    // The host sets its relax field to 1 on its first frame, so the base countdown never runs on
    // this board; pausing also stops it while the exit question is open.
    if (h && (h->pausing() || h->relaxField() == rt::Value(1))) return;
    WordChainBoard::countdown(e);
}

std::string WordsEverywhereBoard::doubleDigitFormat(double n) {
    const std::string digits = WordChainClips::number(n);
    // 7 gives "07" and 12 gives "12".
    return n < 10 ? "0" + digits : digits;
}

std::string WordsEverywhereBoard::convertToHHMMSS(double seconds) {
    // Minutes are what remains past whole hours: 3599 gives h 0, m 59, s 59, shown as "59:59";
    // hours appear only when nonzero.
    const double s = std::trunc(std::fmod(seconds, 60));
    const double m = std::trunc(std::floor(std::fmod(seconds, 3600) / 60));
    const double h = std::trunc(std::floor(seconds / 3600));
    return (h != 0 ? doubleDigitFormat(h) + ":" : std::string()) + doubleDigitFormat(m) + ":" + doubleDigitFormat(s);
}

// ---- display options ----

void WordsEverywhereBoard::setAlpha(rt::Event*) {
    // Steps through 1, 0.75, 0.5, 0.25 and 0, then back to 1, and applies the value to canvas, the
    // layer of scored lines.
    alphaValue -= 0.25;
    if (alphaValue < 0) alphaValue = 1;
    if (auto c = canvas()) c->setAlpha(alphaValue);
}

void WordsEverywhereBoard::setBc(rt::Event*) {
    bcValue += 1;
    WordChainClips::sendTo(lines(), bcValue == 2 ? 2 : 1);
    auto background = bc();
    if (background && bcValue > background->totalFrames()) bcValue = 1;
    WordChainClips::sendTo(background, static_cast<int>(bcValue));
}

// Cycles 1 → 2 → 3 → 1, giving the scales 1.2, 0.9 and 1 to every stored letter clip; the tiles
// themselves keep their size.
void WordsEverywhereBoard::setSize(rt::Event*) {
    sizeValue += 1;
    if (sizeValue > 3) sizeValue = 1;
    const double scale = sizeValue == 2 ? 1.2 : sizeValue == 3 ? 0.9 : 1;
    if (auto tiles = all_tiles.asArray())
        for (std::size_t k = 0; k < tiles->length(); ++k)
            if (auto clip = tiles->at(k).as<rt::DisplayObject>()) {
                clip->setScaleX(scale);
                clip->setScaleY(scale);
            }
}

// ---- saving and resuming, under this game's own keys ----

bool WordsEverywhereBoard::validKey(const rt::Value& key) {
    // Checks a saved path key: it must be a string of even length from 6 to 128 characters (3 to
    // 64 cells) using only the digits 0 to 7. "304152" passes, "3041" is too short and "304182"
    // holds an 8.
    if (!key.isString()) return false;
    const std::string& k = key.string();
    if (k.size() < 2 * kEverywhereShortest || k.size() % 2 != 0 || k.size() > 128) return false;
    for (char ch : k)
        if (ch < '0' || ch > '7') return false;
    return true;
}

std::vector<WordChainBoard::Cell> WordsEverywhereBoard::cellsOfKey(const std::string& key) {
    std::vector<Cell> out;
    // Each pair is read as column then row; an odd trailing character is ignored.
    for (std::size_t i = 0; i + 1 < key.size(); i += 2) out.push_back({key[i] - '0', key[i + 1] - '0'});
    return out;
}

// A save is usable only if kFoundKey holds an Array and every entry in it passes validKey.
bool WordsEverywhereBoard::validSavedExtras(const rt::Value& data) const {
    auto keys = data.get(kFoundKey).asArray();
    if (!keys) return false;
    for (std::size_t k = 0; k < keys->length(); ++k)
        if (!validKey(keys->at(k))) return false;
    return true;
}

void WordsEverywhereBoard::saveGame(rt::Event*) {
    // The base stores the board and the score; this callback adds a copy of the scored keys under
    // kFoundKey.
    storeAndLeave(score->value(), [this](const rt::Value& data) {
        auto found = rt::Array::make();
        if (auto keys = visited.asArray())
            for (std::size_t k = 0; k < keys->length(); ++k) found->push(keys->at(k));
        data.set(kFoundKey, rt::Value(found));
    });
}

void WordsEverywhereBoard::initGame() {
    auto h = everywhereHost();
    if (h) showIf(h->blocker(), false);
    // When a save is taken, the scored keys are copied back into visited, so those paths are
    // refused again and can be redrawn.
    if (takeSavedGame()) {
        auto keys = rt::Array::make();
        auto stored = savedData().get(kFoundKey).asArray();
        for (std::size_t k = 0; stored && k < stored->length(); ++k) keys->push(stored->at(k));
        visited = rt::Value(keys);
    }
    if (h) {
        setTextIf(h->tf_total(), WordChainClips::number(score->value()));
        // The start countdown plays from frame 2.
        if (auto info = h->lvlInfo()) info->gotoAndPlay(rt::Value(2));
    }
}

void WordsEverywhereBoard::stopTweens() {
    WordChainBoard::stopTweens();
    // The base does not know about the score pop, so its rise tween is removed here.
    if (auto pop = mcTf()) TweenEngine::removeTweens(rt::Value(pop));
}

}  // namespace lark
