/*
 * Word crush on the tile-path engine, played on a 6 × 9 grid of covered letter tiles. Dragging
 * through three or more tiles of one kind scores n² × 5, plus a bonus when the chain bar is full;
 * the covered tiles on the path open and the open ones are crushed. Pressing an open tile types
 * its letter or applies its bonus; a submitted dictionary word scores its letter points × 5 times
 * the 2x multiplier, and a number tile cashes in its value. Releases and submissions both end with
 * a fall and a refill from makeTile. The clock runs only in mode 2.
 */
#include "games/tile_path/WordCrushGame.h"

#include <algorithm>
#include <cmath>

#include "games/tile_path/WordCrushHost.h"
#include "runtime/value/Strings.h"
#include "shared/clips/TileCrush.h"
#include "shared/clips/TileExplode.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"
#include "shared/sounds/ChainSound.h"
#include "shared/sounds/Closed.h"
#include "shared/sounds/StoneHit.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordCrushGame, "Game_313");

namespace {

constexpr int kTimedMode = 2;
constexpr double kChainStep = 0.125;     // the chain bar grows by an eighth per step
constexpr double kBarBonus = 200;        // a chain released with the bar full
constexpr std::uint32_t kLineColour = 0xFFFFFF;
constexpr double kPopupRise = 100;
constexpr double kPopupLeft = 40, kPopupRight = 350;
constexpr double kPieceRise = -10;       // the reveal piece's first speed up
constexpr double kPieceDrop = 100;       // how far below its start it falls before it goes
constexpr double kDim = 0.2;             // a button that does nothing yet

const char* const kVowels[] = {"A", "E", "I", "O", "U"};
const char* const kConsonants[] = {"T", "N", "S", "R", "H", "D", "L", "M"};

// These are the bonus texts a tile can carry besides 2x; they are written to tf_bonus, not
// tf_letter.
bool isNumberTile(const std::string& t) { return t == "50" || t == "75" || t == "100"; }
bool isVowel(const std::string& t) {
    return std::find(std::begin(kVowels), std::end(kVowels), t) != std::end(kVowels);
}
template <std::size_t N>
std::string pick(const char* const (&from)[N], double r) {
    // The index is floor(r × N) capped at N − 1, so a draw of exactly 1 still picks the last
    // entry.
    std::size_t k = static_cast<std::size_t>(std::floor(r * N));
    return from[std::min(k, N - 1)];
}

}  // namespace

WordCrushGame::WordCrushGame()
    : TilePathGame(Rules{.fieldWidth = 6, .fieldHeight = 9, .tileSize = 60, .pitchExtra = 1, .capture = 750}) {
    // A read-only copy of every letter drawn this game; writes from scripts are ignored.
    exposeGetSet(
        "used_letters",
        [this] {
            std::vector<rt::Value> v(used_letters.begin(), used_letters.end());
            return rt::Value::newArray(std::move(v));
        },
        [](const rt::Value&) {});
    expose("bonuses_2", bonuses_2);
    expose("current", current);
    expose("word", word);
    // Scripts read the multiplier under the name double.
    expose("double", multiplier);
    exposeGetSet(
        "visitedLetters",
        [this] {
            std::vector<rt::Value> v;
            for (const auto& rec : visitedLetters) v.push_back(rt::Value(rec));
            return rt::Value::newArray(std::move(v));
        },
        [](const rt::Value&) {});
    method("endGame", [this](const rt::Args&) {
        endGame();
        return rt::Value();
    });
    method("eraseWord", [this](const rt::Args&) {
        eraseWord();
        return rt::Value();
    });
    method("removeFinal", [this](const rt::Args&) {
        removeFinal();
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
}

std::shared_ptr<WordCrushHost> WordCrushGame::crushHost() const { return host<WordCrushHost>(); }

rt::MovieClipPtr WordCrushGame::chainBar() const {
    auto h = crushHost();
    return h ? h->scaler() : nullptr;
}

void WordCrushGame::playSound(const rt::Value& sound, double volume, double startTime) {
    if (auto h = crushHost()) h->playSound(sound, rt::Value(volume), rt::Value(0), rt::Value(startTime));
}

void WordCrushGame::showScore() { setTextIf(tf_score(), score->toString()); }

// ---- set-up ----

void WordCrushGame::frame1() {
    // Resets every slot for a new round. The grid and tile sizes are set again because the
    // engine's geometry (inGrid, pitch) reads these slots.
    stop();
    used_letters.clear();
    colorSelected = 0;
    bonuses_2 = 0;
    fieldWidth = 6;
    fieldHeight = 9;
    tileSize = 60;
    rand = 4;
    maxi = 0;
    explosionHolder = rt::make<rt::Sprite>();
    score = std::make_shared<EncodedDigits>(0);
    time = std::make_shared<EncodedDigits>(kClockSeconds);
    current = 0;
    word.clear();
    multiplier = 1;
    canvas = rt::make<rt::Sprite>();
    addChild(canvas);
    eggs.clear();
    if (auto bar = chainBar()) bar->setScaleX(0);
    auto r = mainRoot();
    // In relax mode the clock text is hidden, and countdown never ticks.
    if (r && r->getRelax()) showIf(tf_time(), false);
    setTextIf(tf_time(), convertToHHMMSS(kClockSeconds));
    Main();
    // The intro plays on to its frame 61, which starts the clock.
    if (auto h = crushHost())
        if (auto intro = h->lvlInfo()) intro->gotoAndPlay(rt::Value(2));
    paused = false;
    visitedLetters.clear();
    // Both buttons start dimmed; removeFinal refuses a submit while its button is not fully
    // opaque.
    for (auto [button, handler] : {std::pair{btnSub(), &WordCrushGame::removeFinal},
                                   std::pair{btnErase(), &WordCrushGame::eraseWord}}) {
        if (!button) continue;
        button->setAlpha(kDim);
        button->buttonMode = true;
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, handler);
    }
}

TilePathTilePtr WordCrushGame::makeTile(int col, int row) {
    auto rec = std::make_shared<TilePathTile>();
    // The kind takes each tile's first random draw, and getLetteren takes the ones after it.
    rec->val = drawKind(rand);
    auto tile = std::make_shared<TileCrush>();
    rec->tile = tile;
    showIf(tile->tick(), false);
    tile->setWidth(tileSize);
    tile->setHeight(tileSize);
    tile->setX(col * pitch());
    tile->setY(row * pitch());
    // sc keeps the scale that sizing the clip to tileSize produced.
    tile->set("sc", rt::Value(tile->scaleX()));
    tile->set("chosen", rt::Value(false));
    const std::string t = getLetteren();
    if (t == "2x" || isNumberTile(t)) {
        setTextIf(tile->tf_letter(), "");
        setTextIf(tile->tf_bonus(), t);
    } else {
        setTextIf(tile->tf_letter(), t);
    }
    // A bonus tile records an empty letter. isVowel does not count it, but it still raises the
    // total used by the vowel balance.
    used_letters.push_back(letterOf(*tile));
    tile->gotoAndStop(rt::Value(rec->val));
    tile->buttonMode = true;
    return rec;
}

void WordCrushGame::Main() {
    buildGrid([this](int col, int row) {
        auto rec = makeTile(col, row);
        // The tiles stay hidden, listed in eggs, until startLimit shows them.
        rec->tile->setVisible(false);
        eggs.push_back(rec->tile);
        return rec;
    });
    listenForPress();
}

std::string WordCrushGame::getLetteren() {
    // r runs from 1 to 20, or is 0 only on a draw of exactly 0. The values 9, 10 and 11 give bonus
    // tiles.
    const double r = std::ceil(random() * 20);
    // r = 10 gives 2x while fewer than kMaxMultipliers have been drawn, and gives 75 once that
    // many have.
    if (r == 10 && bonuses_2 < kMaxMultipliers) {
        bonuses_2 += 1;
        return "2x";
    }
    if (r == 9) return "50";
    if (r == 10) return "75";
    if (r == 11) return "100";
    const auto vowels = std::count_if(used_letters.begin(), used_letters.end(), isVowel);
    const auto n = static_cast<double>(used_letters.size());
    // The vowel balance counts every letter drawn so far. No vowel yet, or one vowel among five or
    // more letters, forces a vowel; a vowel count of at least half (floored) forces a consonant;
    // otherwise the frequency table picks. From an empty start this gives a vowel, then consonants
    // at 1, 2 and 3 letters drawn (1 ≥ 0, 1 ≥ 1, 1 ≥ 1), then the table at 4 letters (1 < 2).
    if (vowels == 0 || (vowels == 1 && n >= 5)) return pick(kVowels, random());
    if (vowels >= std::floor(n * 0.5)) return pick(kConsonants, random());
    return LetterFrequencyTable::english().letterFor(random() * 100);
}

// ---- press, move, release ----

void WordCrushGame::startDrawing(rt::Event*) {
    TilePathCell c;
    if (!pressedCell(c)) return;
    // A press does nothing once the word holds kMaxWordLetters letters.
    if (rt::str::length(word) >= kMaxWordLetters) return;
    auto rec = at(c);
    // Pressing an open tile types it instead of starting a path.
    if (isRevealed(*rec->tile)) {
        tapLetter(rec);
        return;
    }
    startPath(c);
    turnCover(rec->tile, 0.1);
}

void WordCrushGame::turnCover(const rt::MovieClipPtr& tile, double seconds) {
    auto crush = std::dynamic_pointer_cast<TileCrush>(tile);
    if (!crush) return;
    // A quarter turn of the cover, after which scaleBack turns it back; this is the pulse of a
    // tile joining the path.
    tween(crush->bc(), {{"rotation", 90}}, seconds, "linear", false,
          [tile](TilePathGame& g) { g.scaleBack(tile); });
}

void WordCrushGame::scaleBack(const rt::DisplayObjectPtr& tile) {
    // Only TileCrush tiles have a cover to turn back.
    if (auto crush = std::dynamic_pointer_cast<TileCrush>(tile)) tween(crush->bc(), {{"rotation", 0}}, 0.2, "linear");
}

void WordCrushGame::drawing(rt::Event*) {
    TilePathCell c;
    if (!pointerCell(c)) return;

    // The line and the bar show the chain as it was when the pointer moved.
    drawPath({.thickness = 6, .colour = kLineColour});
    // n counts the steps taken before this move. At 4 steps, current is 4² × 5 = 80 and the bar
    // stands at 0.5.
    const double n = static_cast<double>(visitedVector.size());
    current = n * n * 5;
    if (auto bar = chainBar()) {
        bar->setScaleX(n * kChainStep);
        // From eight steps the bar is clamped full, adds kBarBonus and plays; below that it rests
        // on frame 1.
        if (bar->scaleX() >= 1) {
            bar->setScaleX(1);
            current += kBarBonus;
            bar->play();
        } else {
            bar->gotoAndStop(rt::Value(1));
        }
    }
    setTextIf(tf_current(), "+" + rt::numberToString(current));

    // The line and the bar update on every move inside the grid, but a step is taken only within
    // the capture distance.
    if (!nearCentre(c)) return;
    if (approach(c) != Step::Open) return;
    auto rec = at(c);
    // Only tiles of the pressed tile's kind join, whether they are open or covered.
    if (rec->val != colorSelected) return;
    playSound(rt::Value(std::make_shared<ChainSound>()), 1);
    pushStep(c);
    turnCover(rec->tile, 0.2);
}

void WordCrushGame::stopDrawing(rt::Event*) {
    drawingnow = false;
    endDrag();
    canvas->graphics().clear();
    setTextIf(tf_bonus(), "");
    auto h = crushHost();
    if (h)
        if (auto chain = h->mchain()) chain->gotoAndStop(rt::Value(1));
    setTextIf(tf_current(), "");
    auto bar = chainBar();

    const double n = static_cast<double>(visitedVector.size());
    // A chain of three or more scores n² × 5, plus kBarBonus when the bar is full: 3 steps give
    // 45, and 8 give 320 + 200 = 520. A shorter path is dropped.
    if (n >= 3) {
        playSound(rt::Value(std::make_shared<StoneHit>()), 2);
        const bool full = bar && bar->scaleX() >= 1;
        const double gain = n * n * 5 + (full ? kBarBonus : 0);
        score->addValue(gain);
        showScore();
        setPopupText("tf_score", rt::numberToString(gain));
        if (full) setPopupText("tf_word", "BONUS");
        if (bar) bar->setScaleX(0);
        floatPopup(mouseX() + 26, mouseY() + 70);

        bool crushedSelection = false;
        // The steps are handled last first. Covered tiles open in place and throw a piece showing
        // their frame. Open tiles are crushed off the board, together with the marker of every
        // step but the first.
        for (std::size_t i = visitedVector.size(); i-- > 0;) {
            auto rec = at(visitedVector[i]);
            if (!rec || !rec->tile) continue;
            if (!isRevealed(*rec->tile)) {
                if (auto crush = std::dynamic_pointer_cast<TileCrush>(rec->tile)) showIf(crush->bc(), false);
                rec->tile->set("chosen", rt::Value(true));
                explode(rec->tile);
            } else {
                crushedSelection = crushedSelection || isSelected(*rec->tile);
                removeTileAt(visitedVector[i], i > 0);
            }
        }
        // A selection that lost a tile cannot be submitted as it was typed: it is cleared.
        if (crushedSelection) eraseWord();
        // Only the crushed open tiles leave gaps; the opened tiles keep their cells.
        fall();
        refill([this](int col, int row) { return makeTile(col, row); });
    } else {
        dropPath();
    }
    if (bar) bar->setScaleX(0);
    // maxi is reset so the next release's refill works out its own drop height.
    maxi = 0;
}

// ---- the score popup ----

void WordCrushGame::setPopupText(const char* field, const std::string& value) {
    if (auto h = crushHost())
        if (auto popup = h->mcScore()) setTextIf(popup->child<rt::TextField>(field), value);
}

// Places the popup and clamps it into the board's width. The popup then rises kPopupRise over one
// second, after which hideScore parks it.
void WordCrushGame::floatPopup(double x, double y) {
    auto h = crushHost();
    auto popup = h ? h->mcScore() : nullptr;
    if (!popup) return;
    popup->setX(x);
    popup->setY(y);
    clampPopup();
    tween(popup, {{"y", popup->y() - kPopupRise}}, 1, "linear", false, [](TilePathGame& g) {
        static_cast<WordCrushGame&>(g).hideScore();
    });
}

// Keeps the popup's x between 40 and 350; an x of 400 becomes 350.
void WordCrushGame::clampPopup() {
    auto h = crushHost();
    if (auto popup = h ? h->mcScore() : nullptr) popup->setX(std::clamp(popup->x(), kPopupLeft, kPopupRight));
}

void WordCrushGame::hideScore() {
    auto h = crushHost();
    // The popup is parked only while the host is on its game label; on any other label it stays
    // where it is.
    if (!h || h->currentLabel() != "game") return;
    // An x of −3000 parks the popup off screen.
    if (auto popup = h->mcScore()) popup->setX(-3000);
    setPopupText("tf_word", "");
}

// ---- the reveal piece ----

void WordCrushGame::explode(const rt::MovieClipPtr& tile) {
    // The piece copies the tile's frame and position, and its fall is measured from posY.
    auto piece = std::make_shared<TileExplode>();
    piece->setWidth(tileSize);
    piece->setHeight(tileSize);
    piece->set("yVelocity", rt::Value(kPieceRise));
    // For a draw in [0, 1), xVelocity lies in (−4, 4].
    piece->set("xVelocity", rt::Value(random() * (-8) + 4));
    explosionHolder->addChild(piece);
    piece->gotoAndStop(rt::Value(tile->currentFrame()));
    piece->setX(tile->x());
    piece->setY(tile->y());
    piece->set("posY", rt::Value(tile->y()));
    launchPiece(piece);
}

void WordCrushGame::ballBreaking(rt::Event& e) {
    auto piece = std::dynamic_pointer_cast<rt::MovieClip>(e.target);
    if (!piece) return;
    // Gravity is one per frame, starting from −10. The piece peaks 45 above its start after 10
    // frames, is back at its start at frame 19, and is removed at frame 27, when it is 108 below.
    const double vy = piece->get("yVelocity").toNumber() + 1;
    piece->set("yVelocity", rt::Value(vy));
    piece->setY(piece->y() + vy);
    piece->setX(piece->x() + piece->get("xVelocity").toNumber());
    if (piece->y() > piece->get("posY").toNumber() + kPieceDrop) landPiece(*piece);
}

// ---- clock and end ----

void WordCrushGame::startLimit() {
    // Shows the tiles that Main hid; the clock starts only in timed mode (2).
    for (const auto& egg : eggs) egg->setVisible(true);
    auto h = crushHost();
    if (h && h->gameMode.toNumber() == kTimedMode) startClock();
}

void WordCrushGame::countdown(rt::Event*) {
    auto r = mainRoot();
    if (r && r->getRelax()) return;
    time->addValue(-1);
    setTextIf(tf_time(), convertToHHMMSS(time->value()));
    // The game ends when the clock reaches exactly 0.
    if (time->value() == 0) endGame();
}

void WordCrushGame::endGame() { endWithScore(); }

void WordCrushGame::removeListeners() {
    // Returns the intro to frame 1 before the engine's own removal.
    if (auto h = crushHost())
        if (auto intro = h->lvlInfo()) intro->gotoAndStop(rt::Value(1));
    TilePathGame::removeListeners();
    TweenEngine::removeAllTweens();
}

void WordCrushGame::stopOwnEffects() {
    if (auto h = crushHost()) {
        // Stops the popup's rise and the intro, both of them host clips.
        if (auto popup = h->mcScore()) TweenEngine::removeTweens(rt::Value(popup));
        if (auto intro = h->lvlInfo()) intro->stop();
    }
}

// Minutes and seconds are always shown, hours only when nonzero: 75 gives 01:15, and 3725 gives
// 1:02:05.
std::string WordCrushGame::convertToHHMMSS(double seconds) {
    const double hours = std::floor(seconds / 3600);
    const double minutes = std::floor(std::fmod(seconds, 3600) / 60);
    const double secs = std::fmod(seconds, 60);
    std::string s = doubleDigitFormat(minutes) + ":" + doubleDigitFormat(secs);
    return hours != 0 ? rt::numberToString(hours) + ":" + s : s;
}

// Pads a number below 10 with a leading zero, so 5 becomes 05.
std::string WordCrushGame::doubleDigitFormat(double n) { return n < 10 ? "0" + rt::numberToString(n) : rt::numberToString(n); }

// ---- words ----

bool WordCrushGame::isRevealed(const rt::MovieClip& tile) { return tile.get("chosen").toBoolean(); }
// letterSelected marks a typed tile; tapLetter sets it and eraseWord clears it.
bool WordCrushGame::isSelected(const rt::MovieClip& tile) { return tile.get("letterSelected").toBoolean(); }

std::string WordCrushGame::letterOf(const rt::MovieClip& tile) {
    auto field = tile.child<rt::TextField>("tf_letter");
    return field ? field->text() : std::string();
}

std::string WordCrushGame::bonusOf(const rt::MovieClip& tile) {
    auto field = tile.child<rt::TextField>("tf_bonus");
    return field ? field->text() : std::string();
}

void WordCrushGame::tapLetter(const TilePathTilePtr& rec) {
    auto tile = std::dynamic_pointer_cast<TileCrush>(rec->tile);
    if (!tile) return;
    // Tapping a tile that is already typed clears the whole word.
    if (isSelected(*tile)) {
        eraseWord();
        return;
    }
    visitedLetters.push_back(rec);
    const std::string bonus = bonusOf(*tile);
    // Each 2x tile doubles the word's multiplier, so two give 4x.
    if (bonus == "2x") {
        multiplier *= 2;
        setTextIf(tf_bonus(), rt::numberToString(multiplier) + "x");
    } else if (isNumberTile(bonus)) {
        // A number tile cashes in at once. The submit button is made fully opaque and temp marks
        // the submit as a cash-in for removeFinal; both are reset afterwards.
        auto sub = btnSub();
        if (sub) {
            sub->setAlpha(1);
            sub->set("temp", rt::Value(1));
        }
        removeFinal();
        if (sub) sub->set("temp", rt::Value(0));
        refreshSubmit();
        return;
    } else {
        // A plain letter extends the word; a 2x tile is selected too but adds no letter.
        word += letterOf(*tile);
    }
    showIf(tile->tick(), true);
    setTextIf(tf_word(), word);
    playSound(rt::Value(std::make_shared<ChainSound>()), 1);
    refreshSubmit();
    if (auto erase = btnErase()) erase->setAlpha(1);
    tile->set("letterSelected", rt::Value(true));
}

// The submit button is fully opaque only while the word passes the dictionary check, which
// removeFinal requires.
void WordCrushGame::refreshSubmit() {
    if (auto sub = btnSub()) sub->setAlpha(checkWord() ? 1 : kDim);
}

bool WordCrushGame::checkWord() const { return WordCheck::anyCase(word); }

void WordCrushGame::eraseWord(rt::Event*) {
    // Clears the tick and mark of every typed tile, then resets the multiplier to 1 and dims both
    // buttons.
    for (auto it = visitedLetters.rbegin(); it != visitedLetters.rend(); ++it) {
        auto tile = std::dynamic_pointer_cast<TileCrush>((*it)->tile);
        if (!tile) continue;
        showIf(tile->tick(), false);
        tile->set("letterSelected", rt::Value(false));
    }
    multiplier = 1;
    setTextIf(tf_bonus(), "");
    visitedLetters.clear();
    word.clear();
    setTextIf(tf_word(), "");
    if (auto sub = btnSub()) sub->setAlpha(kDim);
    if (auto erase = btnErase()) erase->setAlpha(kDim);
}

void WordCrushGame::takeOffBoard(const TilePathTilePtr& rec) {
    TilePathCell c;
    if (cellOf(rec, c)) removeTileAt(c, true);
}

void WordCrushGame::removeFinal(rt::Event*) {
    auto sub = btnSub();
    auto h = crushHost();
    // The submit is refused when the button is dimmed or nothing is typed, and the host's exist
    // notice plays instead.
    if (!sub || sub->alpha() != 1 || visitedLetters.empty()) {
        if (h)
            if (auto notice = h->exist()) notice->gotoAndPlay(rt::Value(2));
        return;
    }
    playSound(rt::Value(std::make_shared<Closed>()), 3, 100);
    // Only tapLetter's cash-in sets temp.
    const bool cashing = sub->get("temp").toBoolean();
    setPopupText("tf_word", cashing ? "BONUS" : word);
    if (auto last = visitedLetters.back()->tile) floatPopup(last->x() + 45, last->y() + 90);

    double points = 0;
    // On a cash-in, the number tile and any 2x tiles leave the board and the typed list, while
    // letter tiles stay typed until the final eraseWord. Typing 2x and then 75 scores 75 × 2 =
    // 150.
    if (cashing) {
        std::string value = "0";
        for (std::size_t i = visitedLetters.size(); i-- > 0;) {
            auto rec = visitedLetters[i];
            const std::string t = rec->tile ? bonusOf(*rec->tile) : std::string();
            if (!isNumberTile(t) && t != "2x") continue;
            if (t != "2x") value = t;
            takeOffBoard(rec);
            visitedLetters.erase(visitedLetters.begin() + static_cast<std::ptrdiff_t>(i));
        }
        points = getPointsen(value);
    } else {
        // A submitted word scores its letters' points times five, so letters worth 2, 1 and 2 give
        // 25, or 50 after one 2x. Each 2x tile spent frees a slot for getLetteren's 2x draw.
        double sum = 0;
        for (std::size_t i = visitedLetters.size(); i-- > 0;) {
            auto rec = visitedLetters[i];
            if (!rec->tile) continue;
            if (bonusOf(*rec->tile) == "2x") bonuses_2 = std::max(0.0, bonuses_2 - 1);
            else sum += getPointsen(letterOf(*rec->tile));
            takeOffBoard(rec);
            visitedLetters.erase(visitedLetters.begin() + static_cast<std::ptrdiff_t>(i));
        }
        points = sum * 5;
    }
    const double gained = points * multiplier;
    setPopupText("tf_score", rt::numberToString(gained));
    clampPopup();
    score->addValue(gained);
    showScore();
    // The typed tiles were taken off the board above, so the board falls and refills before the
    // selection is cleared.
    fall();
    refill([this](int col, int row) { return makeTile(col, row); });
    eraseWord();
}

// A number tile is worth its own value; any other text is looked up in the English points table.
double WordCrushGame::getPointsen(const std::string& t) {
    if (isNumberTile(t)) return rt::str::parseInt(t);
    return LetterPointsTable::english().points(t);
}

}  // namespace lark
