/*
 * Plays a word-path game on a 7 by 11 grid inside its parent, the level screen, which supplies the
 * letters (`toPlayWith`), the bonus positions (`bonuses`) and the store (`sopicc`) for the chosen
 * background. Frame 1 builds the grid through `makeLevelTile`, each tile taking the next letter in
 * build order. Pressing starts a path, moving lengthens or shortens it while previewing its word
 * and value, and releasing judges it. An accepted word of three or more letters scores and its
 * tiles burst and are removed, the rest fall, and `makeParkedTile` refills with random letters.
 * `fcount` counts level tiles up while building and down with each refill, and reaching 0 gives
 * the completion bonus.
 */
#include "games/tile_path/ChampionGridGame.h"

#include <cmath>

#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/clips/TileChamp.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"
#include "shared/sounds/ClickSoundWS.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/StoneHitWS.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ChampionGridGame, "Game_tch_1459");

namespace {

constexpr double kBackingAlpha = 0.3;
constexpr int kFactorTwoTiles = 3;  // the first three bonus tiles in board order; the later ones count 3
constexpr int kPlain = 1, kInPath = 2;
constexpr int kNoWord = 1, kWord = 2;

TileChamp* champ(const rt::MovieClipPtr& tile) { return dynamic_cast<TileChamp*>(tile.get()); }

}  // namespace

ChampionGridGame::ChampionGridGame()
    : TilePathGame(Rules{.fieldWidth = 7,
                         .fieldHeight = 11,
                         .tileSize = 54,
                         .capture = 700,
                         .fallTime = 0.2,
                         .fallTransition = "linear",
                         .dropTime = 0.2,
                         .dropTransition = "linear"}) {
    expose("fairplay", fairplay);
    expose("bonuses", bonuses);
    expose("fcount", fcount);
    expose("currBonus", currBonus);
    expose("word", word);
    expose("currentScore", currentScore);
    // Members callable by name, each ignoring its arguments.
    method("showEnd", [this](const rt::Args&) {
        showEnd(nullptr);
        return rt::Value();
    });
    method("setBc", [this](const rt::Args&) {
        setBc(nullptr);
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
}

rt::Value ChampionGridGame::levelScreen() const {
    // The level screen is this game's parent; without one the Value is empty.
    auto p = parent();
    return p ? rt::Value(p) : rt::Value();
}

rt::MovieClipPtr ChampionGridGame::background() const { return levelScreen().get("bc").as<rt::MovieClip>(); }

void ChampionGridGame::playSound(const rt::Value& sound, double volume) {
    // Without a root the sound is skipped.
    if (auto r = mainRoot()) r->playSound(sound, rt::Value(volume), rt::Value(0));
}

void ChampionGridGame::showScore() { setTextIf(tf_score(), score->toString()); }

// ---- set-up ----

void ChampionGridGame::frame1() {
    stop();
    fieldWidth = 7;
    fieldHeight = 11;
    tileSize = 54;
    colorSelected = 0;
    maxi = 0;
    explosionHolder = rt::make<rt::Sprite>();
    canvas = rt::make<rt::Sprite>();
    score = std::make_shared<EncodedDigits>(0);
    word.clear();
    // `fcount` and `currBonus` must be 0 before `Main` builds the grid, so the first tile takes
    // letter 0 and the first bonus tiles count 2.
    fcount = 0;
    const rt::Value screen = levelScreen();
    fairplay = screen.get("toPlayWith");
    bonuses = screen.get("bonuses");
    currBonus = 0;
    paused = false;
    if (auto exit = btnExit()) {
        exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChampionGridGame::showEnd);
        exit->buttonMode = true;
    }
    currentScore = 0;
    Main();
    startLimit();
    // Pressing the bar cycles the background through `setBc`.
    if (auto b = bar()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChampionGridGame::setBc);
        b->buttonMode = true;
    }
    if (auto bc = background())
        bc->gotoAndStop(rt::Value(backgroundFrame(screen.get("sopicc").get("data").get("bc_champ"), bc->totalFrames())));
}

int ChampionGridGame::backgroundFrame(const rt::Value& stored, int frames) {
    // Only a whole number from 1 to the frame count is used. Anything else, for example 4.5, the
    // string "2" or 5 with 4 frames, gives frame 1.
    const double n = stored.isNumber() ? stored.number() : NAN;
    if (std::isfinite(n) && n == std::floor(n) && n >= 1 && n <= frames) return static_cast<int>(n);
    return 1;
}

TilePathTilePtr ChampionGridGame::makeLevelTile(int col, int row) {
    auto rec = std::make_shared<TilePathTile>();
    rec->val = 1;
    auto tile = std::make_shared<TileChamp>();
    rec->tile = tile;
    tile->setWidth(tileSize);
    tile->setHeight(tileSize);
    tile->setX(col * pitch());
    tile->setY(row * pitch());
    // A level screen without a whole level leaves the missing tiles blank.
    const rt::Value letter = fairplay.isArray() ? fairplay[static_cast<int>(fcount)] : rt::Value();
    // A missing letter leaves the field empty.
    setTextIf(tile->tf_letter(), letter.isNullish() ? std::string() : letter.toString());
    // `fcount` now holds the tile's 1-based position in build order, which is what the `bonuses`
    // entries are compared with.
    fcount += 1;
    double factor = 1;
    bool isBonus = false;
    if (auto list = bonuses.asArray())
        for (const rt::Value& p : list->items()) isBonus = isBonus || p.toNumber() == fcount;
    // Bonus tiles count 2 while fewer than three have been placed and 3 after that. With bonuses
    // [5, 9, 20, 40], tiles 5, 9 and 20 count 2 and tile 40 counts 3. The combo clip shows the
    // factor as its frame.
    if (isBonus) {
        factor = currBonus < kFactorTwoTiles ? 2 : 3;
        if (auto combo = tile->combo()) combo->gotoAndStop(rt::Value(factor == 2 ? 2 : 3));
        currBonus += 1;
    }
    tile->set("numcombo", rt::Value(factor));
    // Letter and points come from what the field shows, so a tile without a letter field has an
    // empty letter.
    const std::string shown = tile->tf_letter() ? tile->tf_letter()->text() : std::string();
    tile->set("letter", rt::Value(shown));
    tile->set("point", rt::Value(getPointsen(shown)));

    // Each tile gets a faint, empty backing tile at the same place in `holder`.
    if (auto backs = holder()) {
        auto backing = std::make_shared<TileChamp>();
        backing->setWidth(tileSize);
        backing->setHeight(tileSize);
        backing->setX(col * pitch());
        backing->setY(row * pitch());
        backing->setAlpha(kBackingAlpha);
        setTextIf(backing->tf_letter(), "");
        backs->addChild(backing);
    }
    tile->buttonMode = true;
    return rec;
}

void ChampionGridGame::Main() {
    // The canvas is added after the grid, so the path lines draw above the tiles.
    buildGrid([this](int col, int row) { return makeLevelTile(col, row); });
    addChild(canvas);
    listenForPress();
}

// ---- press, move, release ----

void ChampionGridGame::setMarks(const TilePathCell& c, int mark, int wordMark) {
    // A 0 for `mark` or `wordMark` leaves that part unchanged. `mark` frames 1 and 2 show plain
    // and in-path, and frames 1 and 2 of its inner `bc` show no word and word.
    auto rec = at(c);
    auto tile = rec ? champ(rec->tile) : nullptr;
    if (!tile) return;
    if (auto m = tile->mark()) {
        if (mark) m->gotoAndStop(rt::Value(mark));
        if (wordMark)
            if (auto bc = m->child<rt::MovieClip>("bc")) bc->gotoAndStop(rt::Value(wordMark));
    }
}

void ChampionGridGame::startDrawing(rt::Event*) {
    TilePathCell c;
    // A press outside the grid starts nothing.
    if (!pressedCell(c)) return;
    setMarks(c, kInPath, 0);
    startPath(c);
}

std::string ChampionGridGame::pathWord() const {
    std::string w;
    for (const auto& c : visitedVector)
        if (auto rec = at(c); rec && rec->tile) w += rec->tile->get("letter").toString();
    return w;
}

double ChampionGridGame::pathValue() const {
    const double n = static_cast<double>(visitedVector.size());
    double points = 0, factor = 1;
    for (const auto& c : visitedVector)
        if (auto rec = at(c); rec && rec->tile) {
            points += rec->tile->get("point").toNumber();
            factor *= rec->tile->get("numcombo").toNumber();
        }
    // Twice the square of the length plus the letter points, times every factor on the path. Four
    // tiles with 7 points and one factor-2 tile give (32 + 7) × 2 = 78.
    return (2 * n * n + points) * factor;
}

void ChampionGridGame::drawing(rt::Event*) {
    TilePathCell c;
    if (!pointerCell(c)) return;

    // The preview shows the path as it was when the pointer moved.
    drawPath({.thickness = 3, .colour = 0xFFFFFF, .pixelHinting = true, .caps = "square"});
    // Path tiles show "no word" first and switch to "word" only when the path spells an accepted
    // word of three or more letters.
    for (const auto& step : visitedVector) setMarks(step, 0, kNoWord);
    word = pathWord();
    setTextIf(tf_word(), word);
    currentScore = 0;
    if (checkWord() && visitedVector.size() >= 3) {
        currentScore = pathValue();
        for (const auto& step : visitedVector) setMarks(step, 0, kWord);
        setTextIf(tf_word(), word + " (+" + rt::numberToString(currentScore) + ")");
    }

    // The path changes only near a tile's centre; elsewhere only the preview is redrawn.
    if (!nearCentre(c)) return;
    // `last` is taken before `approach`, so on a step back it is the tile being left, which is set
    // back to plain.
    const TilePathCell last = visitedVector.empty() ? c : visitedVector.back();
    const Step step = approach(c);
    if (step == Step::Back) {
        setMarks(last, kPlain, kNoWord);
        return;
    }
    if (step != Step::Open) return;
    auto rec = at(c);
    // Only a tile whose `val` equals `colorSelected` joins the path.
    if (rec->val != colorSelected) return;
    pushStep(c);
    setMarks(c, kInPath, 0);
    playSound(rt::Value(std::make_shared<ClickSoundWS>()), 0.5);
}

void ChampionGridGame::stopDrawing(rt::Event*) {
    drawingnow = false;
    endDrag();
    canvas->graphics().clear();
    setTextIf(tf_word(), "");

    // The whole path is judged, whatever the last preview saw.
    word = pathWord();
    // `checkWord` reads the `word` field, so that field is set first.
    const bool accepted = visitedVector.size() >= 3 && checkWord();
    currentScore = accepted ? pathValue() : 0;
    if (accepted) {
        playSound(rt::Value(std::make_shared<StoneHitWS>()), 1);
        score->addValue(currentScore);
        showScore();
        checkChain(1);
        // Walks the path from its last tile to its first. Each tile bursts with its letter, and
        // `mcScore` is raised above the burst before the tile is removed.
        for (std::size_t i = visitedVector.size(); i-- > 0;) {
            auto rec = at(visitedVector[i]);
            if (!rec || !rec->tile) continue;
            explode(rec->tile->x(), rec->tile->y(), rec->tile->get("letter"), 1);
            if (auto top = mcScore()) addChild(top);
            removeTileAt(visitedVector[i], i > 0);
        }
        // Tiles above the gaps fall, then the empty cells get random letters.
        fall();
        refill([this](int col, int row) { return makeParkedTile(col, row); });
    } else {
        // A rejected path sets every tile back to plain, drops the path and moves `mcScore` out to
        // x -3000.
        for (int col = 0; col < fieldWidth; ++col)
            for (int row = 0; row < fieldHeight; ++row) setMarks({col, row}, kPlain, 0);
        dropPath();
        if (auto top = mcScore()) top->setX(-3000);
    }
    maxi = 0;
    maxk = 0;
}

TilePathTilePtr ChampionGridGame::makeParkedTile(int col, int row) {
    auto rec = std::make_shared<TilePathTile>();
    rec->val = 1;
    auto tile = std::make_shared<TileChamp>();
    rec->tile = tile;
    tile->buttonMode = true;
    tile->setWidth(tileSize);
    tile->setHeight(tileSize);
    // Refill tiles are placed `parkedX` beside their column.
    tile->setX(col * pitch() + rules.parkedX);
    // The frequency table is indexed by a number from 0 up to, but not including, 100.
    const std::string letter = getLetteren();
    setTextIf(tile->tf_letter(), letter);
    tile->set("letter", rt::Value(letter));
    tile->set("point", rt::Value(getPointsen(letter)));
    // Once as many refills as level tiles have been made, the count reaches 0 and the bonus is
    // given. Later refills take it below 0, so the bonus comes once.
    fcount -= 1;
    if (fcount == 0) {
        levelScreen().get("mcComplete").set("visible", rt::Value(true));
        score->addValue(kCompletionBonus);
        playSound(rt::Value(std::make_shared<Ding>()), 1);
        showScore();
    }
    return rec;
}

// Any letter case is accepted.
bool ChampionGridGame::checkWord() const { return WordCheck::anyCase(word); }

std::string ChampionGridGame::getLetteren() { return LetterFrequencyTable::english().letterFor(100 * random()); }

// The letter is compared in capitals.
double ChampionGridGame::getPointsen(const std::string& letter) {
    return LetterPointsTable::english().points(rt::str::toUpperCase(letter));
}

// ---- the burst ----

rt::MovieClipPtr ChampionGridGame::newPiece() { return std::make_shared<TileChamp>(); }

void ChampionGridGame::dressPiece(rt::MovieClip& piece, const rt::Value& look) {
    if (auto tile = dynamic_cast<TileChamp*>(&piece)) setTextIf(tile->tf_letter(), look.toString());
}

void ChampionGridGame::raiseOverlays() {
    // Adding a child that is already present moves it to the top, so the burst and then `mcScore`
    // draw above the tiles.
    addChild(explosionHolder);
    if (auto top = mcScore()) addChild(top);
}

void ChampionGridGame::hideMcScore() {
    if (auto top = mcScore()) top->setX(-300);
}

// ---- background and end ----

void ChampionGridGame::setBc(rt::Event*) {
    auto bc = background();
    if (!bc) return;
    const rt::Value store = levelScreen().get("sopicc");
    const rt::Value data = store.get("data");
    // Steps to the next background frame and wraps round: with 3 frames, a stored 3 gives 1.
    int n = backgroundFrame(data.get("bc_champ"), bc->totalFrames()) + 1;
    if (n > bc->totalFrames()) n = 1;
    data.set("bc_champ", rt::Value(n));
    // Written out at once: the choice is there at the next start even if the program ends first.
    store.call("flush", {});
    bc->gotoAndStop(rt::Value(n));
}

// The exit button and the call by name both end the game with its score.
void ChampionGridGame::showEnd(rt::Event*) { endWithScore(); }

}  // namespace lark
