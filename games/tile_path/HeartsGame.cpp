/*
 * Runs THE HEARTS on the shared tile-path engine. Frame 1 grows an intro bar, and that tween's
 * completion moves to frame 2, where the board, score, clock and move count are reset and built. A
 * press starts a path in the pressed heart's colour. Each pointer move redraws the line, fills the
 * bonus bar by an eighth per heart and previews the score, then adds the heart under the pointer
 * when it touches the path's end, is untaken and has that colour. The release scores a path of two
 * or more, bursts its hearts, lets the rest fall and refills, then ends the game or tests the
 * board, depending on the mode.
 */
#include "games/tile_path/HeartsGame.h"

#include <algorithm>

#include "shared/clips/Heart.h"
#include "shared/clips/Heart_color.h"
#include "shared/sounds/LevelSound.h"
#include "shared/sounds/StoneHit.h"
#include "shared/sounds/Tick.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(HeartsGame, "Gamecopy2_755");

namespace {

// The intro bar grows from width 0 to this width over `kIntroSeconds`, and its tween's completion
// calls `ready`, so frame 2 follows the end of the tween.
constexpr double kIntroBarWidth = 200;
constexpr double kIntroSeconds = 0.75;
constexpr double kBarStep = 0.125;  // the bonus bar fills in eight steps
// A heart added to the path is tweened to 1.3 times its size over 0.1 s, then `scaleBack` returns
// it to 1.
constexpr double kPulse = 1.3;
constexpr double kReturnSeconds = 0.2;
// Game 32's clock ticks audibly for each of the last seconds, at 5, 4, 3, 2 and 1 left.
constexpr double kLastTicks = 5;

}  // namespace

// The rules fix a 5 × 5 board of 65-unit tiles. `capture` is compared with a squared distance in
// `nearCentre`, so 880 means the pointer must come within about 29.7 units of a heart's centre.
HeartsGame::HeartsGame() : TilePathGame(Rules{.fieldWidth = 5, .fieldHeight = 5, .tileSize = 65, .capture = 880}) {
    // `moves` and `exitGame` are exposed by name, so script code can read the moves left and end
    // the game.
    expose("moves", moves);
    method("exitGame", [this](const rt::Args&) {
        exitGame(nullptr);
        return rt::Value();
    });
    addFrameScript(kIntro, [this] { frame1(); });
    addFrameScript(kPlay, [this] { frame2(); });
}

rt::MovieClipPtr HeartsGame::bonusGlow() const {
    // Null when the bar or its `bc` child is absent.
    auto bar = scaler();
    return bar ? bar->child<rt::MovieClip>("bc") : nullptr;
}

double HeartsGame::gameNumber() const {
    auto r = mainRoot();
    // Gives 0 with no main timeline, which matches no mode, so every mode-specific branch is
    // skipped.
    return r ? r->gameMode : 0;
}

void HeartsGame::playSound(const rt::Value& sound, double volume) {
    if (auto r = mainRoot()) r->playSound(sound, rt::Value(volume), rt::Value(0));
}

std::uint32_t HeartsGame::lineColour(int colour) {
    switch (colour) {
    // Gives the line colour for heart colours 1 to 4. `colorSelected` is 0 before any path starts,
    // and 0 here gives 0.
    case 1: return 0xAEC611;
    case 2: return 0xFF8C00;
    case 3: return 0xE8538B;
    case 4: return 0x00C6C8;
    default: return 0;
    }
}

// ---- intro and set-up ----

void HeartsGame::frame1() {
    stop();
    // The mute button stays hidden during the intro, and frame 2 shows it again.
    auto r = mainRoot();
    if (r) showIf(r->clip("btnMute"), false);
    if (auto bar = scaler()) {
        bar->setWidth(0);
        tween(bar, {{"width", kIntroBarWidth}}, kIntroSeconds, "linear", false,
              [](TilePathGame& g) { static_cast<HeartsGame&>(g).ready(); });
    }
}

void HeartsGame::ready() { gotoAndStop(rt::Value(kPlay)); }

void HeartsGame::frame2() {
    stop();
    if (auto quit = btnQuit()) quit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &HeartsGame::exitGame);
    if (auto r = mainRoot()) showIf(r->clip("btnMute"), true);
    // Resets everything a previous round could have changed before building: score 0, 60 seconds,
    // 25 moves, a fresh canvas and burst holder, and the drop heights `maxi`/`maxk` at 0.
    fieldWidth = 5;
    fieldHeight = 5;
    tileSize = 65;
    colorSelected = 0;
    rand = 4;
    score = std::make_shared<EncodedDigits>(0);
    time = std::make_shared<EncodedDigits>(kSeconds);
    moves = kMoves;
    canvas = rt::make<rt::Sprite>();
    explosionHolder = rt::make<rt::Sprite>();
    drawingnow = false;
    paused = false;
    maxi = maxk = 0;
    addChild(canvas);
    // The bonus bar is driven by `scaleX` from here on, so it starts empty after the intro tweened
    // its width.
    if (auto bar = scaler()) bar->setScaleX(0);
    // `Main` builds the board and listens for presses. `startLimit` then plays the banner and
    // starts the clock only in game 32.
    Main();
    startLimit();
}

rt::MovieClipPtr HeartsGame::newHeart() const {
    auto r = mainRoot();
    const bool colourBlind = r && r->stored("colorblind").looseEquals(rt::Value(1));
    if (colourBlind) return std::make_shared<Heart_color>();
    return std::make_shared<Heart>();
}

TilePathTilePtr HeartsGame::makeHeart(int col, int row, bool parked) {
    auto rec = std::make_shared<TilePathTile>();
    // A colour from 1 to `rand` (4) is drawn and shown as the heart's frame, so a heart's current
    // frame is its colour, which the flood fill compares. A parked heart sits `rules.parkedX`
    // further right, at its row's height.
    rec->val = drawKind(rand);
    rec->tile = newHeart();
    rec->tile->setWidth(tileSize);
    rec->tile->setHeight(tileSize);
    rec->tile->setX(col * pitch() + (parked ? rules.parkedX : 0));
    rec->tile->setY(row * pitch());
    rec->tile->gotoAndStop(rt::Value(rec->val));
    rec->tile->buttonMode = true;
    return rec;
}

void HeartsGame::Main() {
    const double game = gameNumber();
    // Only game 32 resets the clock here. The time field then shows 60, is blanked for game 33 and
    // shows the moves left for game 31.
    if (game == kClockGame) time->setValue(kSeconds);
    buildGrid([this](int col, int row) { return makeHeart(col, row, false); });
    setTextIf(tf_time(), time->toString());
    if (game == kChallengeGame) {
        setTextIf(tf_time(), "");
        showIf(mcLimit(), false);
    }
    if (game == kMovesGame) setTextIf(tf_time(), rt::numberToString(moves));
    listenForPress();
}

void HeartsGame::startLimit() {
    if (auto r = mainRoot())
        if (auto banner = r->clip("lvlInfo")) banner->gotoAndPlay(rt::Value(2));
    playSound(rt::Value(std::make_shared<LevelSound>()), 1);
    if (gameNumber() == kClockGame) startClock();
}

void HeartsGame::countdown(rt::Event*) {
    // Each tick takes a second off. From 5 down to 1 left it plays a louder tick, and at 0 the
    // game ends with its score; for example 6 → 5 ticks, and 1 → 0 ends.
    time->addValue(-1);
    setTextIf(tf_time(), time->toString());
    if (time->value() > 0) {
        if (time->value() <= kLastTicks) playSound(rt::Value(std::make_shared<Tick>()), 1.5);
    } else {
        exitGame(nullptr);
    }
}

void HeartsGame::exitGame(rt::Event*) { endWithScore(); }

// ---- press, move, release ----

void HeartsGame::startDrawing(rt::Event*) {
    TilePathCell c;
    // A press on a paused game or off the board starts nothing. Otherwise the pressed heart's
    // colour becomes the path's colour and the drag listeners take over.
    if (pressedCell(c)) startPath(c);
}

void HeartsGame::drawing(rt::Event*) {
    TilePathCell c;
    if (!pointerCell(c)) return;
    const double n = static_cast<double>(visitedVector.size());

    drawPath({.thickness = 4, .colour = lineColour(colorSelected)});

    // The bar and the preview show the path as it was when the pointer moved.
    bool full = false;
    if (auto bar = scaler()) {
        // Each heart fills an eighth of the bar, capped at full. A 5-heart path gives scale 0.625,
        // and 8 hearts fill it, which earns the 750 bonus on release.
        bar->setScaleX(std::min(n * kBarStep, 1.0));
        full = bar->scaleX() >= 1;
        auto glow = bonusGlow();
        // The glow starts only while it rests on frame 1, so later moves with a full bar don't
        // restart its loop. Dropping below full stops the glow and clears the preview.
        if (full && glow && glow->currentFrame() == 1) glow->gotoAndPlay(rt::Value(2));
        if (!full && glow && glow->currentFrame() != 1) {
            glow->gotoAndStop(rt::Value(1));
            setTextIf(tf_bonus(), "");
        }
    }
    // The preview is n × n × 10, plus the bar bonus: 3 hearts show 90, and 8 hearts show 640 + 750
    // = 1390.
    setTextIf(tf_bonus(), rt::numberToString(n * n * 10 + (full ? kBarBonus : 0)));

    // `approach` may itself pop the last heart when the pointer returns to the one before it. Only
    // an open neighbour of the path's colour is added.
    if (!nearCentre(c)) return;
    if (approach(c) != Step::Open) return;
    auto rec = at(c);
    if (rec->val != colorSelected) return;
    pushStep(c);
    tween(rec->tile, {{"scaleX", kPulse}, {"scaleY", kPulse}}, 0.1, "linear", false,
          [tile = rec->tile](TilePathGame& game) { game.scaleBack(tile); });
}

void HeartsGame::stopDrawing(rt::Event*) {
    // `endDrag` swaps the move and release listeners back for the press listener, so this runs
    // once per drag.
    drawingnow = false;
    endDrag();
    canvas->graphics().clear();
    if (auto glow = bonusGlow()) glow->gotoAndStop(rt::Value(1));
    setTextIf(tf_bonus(), "");
    if (auto bar = scaler()) {
        // The bar is full only after a move made with 8 or more hearts on the path. Its 750 is
        // added before the path's own score.
        if (bar->scaleX() >= 1) score->addValue(kBarBonus);
        bar->setScaleX(0);
    }
    setTextIf(tf_bonus(), "");

    const double len = static_cast<double>(visitedVector.size());
    const double game = gameNumber();
    if (len >= 2) {
        playSound(rt::Value(std::make_shared<StoneHit>()), 2);
        // A path scores len × len × 10, so 2 hearts give 40 and 5 hearts give 250.
        score->addValue(len * len * 10);
        setTextIf(tf_score(), score->toString());
        // The order matters. `burst` empties the path's cells, `fall` moves hearts down into them,
        // and `refill` fills what is still empty at the top, calling `bringBack` after each cell.
        burst();
        fall();
        int returned = 0;
        // In game 33 new hearts are made parked, off to the side, and only `bringBack` can return
        // them to the board.
        const bool parks = game == kChallengeGame;
        refill([this, parks](int col, int row) { return makeHeart(col, row, parks); },
               [this, &returned, len](int col, int row) { bringBack(col, row, returned, len); });
        if (game == kMovesGame) {
            moves -= 1;
            setTextIf(tf_time(), rt::numberToString(moves));
            // The 25th accepted path ends game 31 at once, before the `maxi`/`maxk` reset.
            if (moves == 0) {
                endWithScore();
                return;
            }
        }
    } else {
        // A single heart is no path. Every taken mark and marker is cleared, and nothing scores.
        dropPath();
    }
    // Resetting these gives the next refill and the next return fresh drop heights.
    maxk = maxi = 0;
    if (game == kChallengeGame) {
        auto r = mainRoot();
        auto banner = r ? r->clip("lvlInfo") : nullptr;
        // Game 33 looks for a remaining pair only while the banner is not on its "gameOver" label
        // yet.
        if (!banner || banner->currentLabel() != "gameOver") checkPuzzleEnd();
    }
}

void HeartsGame::burst() {
    // Walks the path from its end back to its first heart. Each heart becomes a burst piece at its
    // place and frame, the score clip is raised above it, and the heart's cell is emptied. Only
    // the first heart, which never got a marker, is removed without marker handling.
    for (std::size_t i = visitedVector.size(); i-- > 0;) {
        auto rec = at(visitedVector[i]);
        if (!rec || !rec->tile) continue;
        explode(rec->tile->x(), rec->tile->y(), rt::Value(rec->tile->currentFrame()), 0);
        if (auto top = mcScore()) addChild(top);
        removeTileAt(visitedVector[i], i > 0);
    }
}

// Game 33: a long enough path brings parked hearts back, the lowest and rightmost first.
void HeartsGame::bringBack(int col, int row, int& returned, double len) {
    auto r = mainRoot();
    if (!r || gameNumber() != kChallengeGame) return;
    // Returns stop once as many hearts are back as the path removed. None return when the path is
    // shorter than the root's `retez`.
    if (!(returned < len) || !(len >= r->retez.toNumber())) return;
    auto rec = at(col, row);
    if (!rec || !rec->tile || !isParked(*rec->tile)) return;
    auto tile = rec->tile;
    tile->setX(col * pitch());
    // `maxk` becomes one past the first returned row and then only grows for deeper rows. A first
    // return at row 3 sets 4, so that heart starts 4 pitches above its place. A first return at
    // row 0 sets 1.
    if (row > maxk) maxk = row + 1;
    if (maxk == 0) maxk = 1;
    const double target = row * pitch();
    tile->setY(target - maxk * pitch());
    tween(tile, {{"y", target}}, kReturnSeconds, "linear", true,
          [tile, target](TilePathGame& g) { g.zarovnej(tile, target); });
    ++returned;
}

// Burst pieces are the same kind of heart as the board's, so colour-blind mode shows in them too.
rt::MovieClipPtr HeartsGame::newPiece() { return newHeart(); }

void HeartsGame::raiseOverlays() {
    // After each refilled heart, the burst holder and then the score clip are put back on top.
    addChild(explosionHolder);
    if (auto top = mcScore()) addChild(top);
}

}  // namespace lark
