/*
 * Provides the engine shared by the tile-path games. It keeps a column-major grid of tile records
 * (`tileVector[col][row]`), the current path (`visitedVector`), and stage listeners that switch
 * from press to move-and-release while a path is drawn. Games build the grid with a maker
 * function. After a release they empty cells with `removeTileAt`, then call `fall` and `refill`,
 * while `checkPuzzleEnd` flood-fills same-frame groups to detect a board with no move left. Burst
 * pieces fly under gravity on enter-frame events and are tracked weakly. Leaving the stage stops
 * the clock, input, pieces and tweens, and gives back the frame rate.
 */
#include "games/tile_path/TilePathGame.h"

#include <cmath>
#include <cstdlib>

#include "runtime/display/Stage.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

// A pause sets the stage's frame rate to 0, and a resume or leaving the stage sets it back to 40.
constexpr double kRunningFrameRate = 40;
constexpr double kPausedFrameRate = 0;
// Burst pieces leave once they fly out of this band across.
constexpr double kBurstLeft = -40;
constexpr double kBurstRight = 600;
constexpr double kBurstGravity = 3;

// Turns a cell into an {x: col, y: row} object for the exposed path.
rt::Value cellValue(const TilePathCell& c) {
    rt::Value p = rt::Value::newObject();
    p.set("x", c.col);
    p.set("y", c.row);
    return p;
}

}  // namespace

// The rules' board and tile sizes are copied into the exposed slots, which a game may set again
// later, as the hearts game does on its play frame.
TilePathGame::TilePathGame(const Rules& r)
    : rules(r),
      fieldWidth(r.fieldWidth),
      fieldHeight(r.fieldHeight),
      tileSize(r.tileSize),
      canvas(rt::make<rt::Sprite>()),
      explosionHolder(rt::make<rt::Sprite>()),
      score(std::make_shared<EncodedDigits>(0)),
      time(std::make_shared<EncodedDigits>(0)),
      limit(std::make_shared<EncodedDigits>(0)),
      level(std::make_shared<EncodedDigits>(0)),
      longest(std::make_shared<EncodedDigits>(0)),
      randomSource(rt::Math::random) {
    exposeSlots();
    // `leftStage` stops everything only when the game itself is the target of the removal.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &TilePathGame::leftStage);
}

TilePathGame::~TilePathGame() {
    // A running clock must not call into a game that is gone.
    if (tmLimit) tmLimit->stop();
}

void TilePathGame::exposeSlots() {
    expose("fieldWidth", fieldWidth);
    expose("fieldHeight", fieldHeight);
    expose("tileSize", tileSize);
    expose("colorSelected", colorSelected);
    expose("rand", rand);
    // The grid and the path are exposed read-only. Each read builds fresh arrays, with null for an
    // empty cell, and writes are ignored.
    exposeGetSet(
        "tileVector",
        [this] {
            std::vector<rt::Value> cols;
            for (const auto& column : tileVector) {
                std::vector<rt::Value> cells;
                for (const auto& rec : column) cells.push_back(rec ? rt::Value(rec) : rt::Value(nullptr));
                cols.push_back(rt::Value::newArray(std::move(cells)));
            }
            return rt::Value::newArray(std::move(cols));
        },
        [](const rt::Value&) {});
    exposeGetSet(
        "visitedVector",
        [this] {
            std::vector<rt::Value> steps;
            for (const auto& c : visitedVector) steps.push_back(cellValue(c));
            return rt::Value::newArray(std::move(steps));
        },
        [](const rt::Value&) {});
    expose("canvas", canvas);
    expose("explosionHolder", explosionHolder);
    expose("score", score);
    expose("time", time);
    expose("limit", limit);
    expose("level", level);
    expose("longest", longest);
    expose("tmLimit", tmLimit);
    expose("drawingnow", drawingnow);
    expose("paused", paused);
    expose("maxi", maxi);
    expose("maxk", maxk);
    method("removeListeners", [this](const rt::Args&) {
        removeListeners();
        return rt::Value();
    });
    method("startLimit", [this](const rt::Args&) {
        startLimit();
        return rt::Value();
    });
    method("pauseGame", [this](const rt::Args&) {
        pauseGame(nullptr);
        return rt::Value();
    });
}

MainTimeline* TilePathGame::mainRoot() const { return MainTimeline::of(*this); }

// ---- geometry ----

TilePathTilePtr TilePathGame::at(int col, int row) const {
    // Negative or out-of-range cells give null, and so does an emptied cell.
    if (col < 0 || row < 0 || col >= static_cast<int>(tileVector.size())) return nullptr;
    const auto& column = tileVector[col];
    if (row >= static_cast<int>(column.size())) return nullptr;
    return column[row];
}

bool TilePathGame::pointerCell(TilePathCell& out) const {
    const double mx = mouseX(), my = mouseY(), p = pitch();
    if (!std::isfinite(mx) || !std::isfinite(my)) return false;
    // Turns pixels into a cell by flooring over the pitch. A pointer left of or above the board
    // gives a negative cell and is refused, and so is one past the last column or row.
    const double col = std::floor(mx / p), row = std::floor(my / p);
    if (col < 0 || row < 0 || col > fieldWidth - 1 || row > fieldHeight - 1) return false;
    out = TilePathCell{static_cast<int>(col), static_cast<int>(row)};
    // When the rules ask for it, a parked tile under the pointer counts as no cell.
    if (rules.inputSkipsParked) {
        auto rec = at(out);
        if (rec && rec->tile && isParked(*rec->tile)) return false;
    }
    return true;
}

bool TilePathGame::nearCentre(const TilePathCell& c) const {
    const double half = tileSize / 2.0;
    const double dx = mouseX() - (c.col * pitch() + half);
    const double dy = mouseY() - (c.row * pitch() + half);
    // Squared distances are compared, so `capture` is the square of the picking radius.
    return dx * dx + dy * dy < rules.capture;
}

rt::Point TilePathGame::tileCentre(const TilePathCell& c) const {
    const double half = tileSize / 2.0;
    auto rec = at(c);
    // An empty cell falls back to its grid position. Otherwise the tile's current position is
    // used, so the line follows a tile that is still moving.
    if (!rec || !rec->tile) return rt::Point{c.col * double(pitch()) + half, c.row * double(pitch()) + half};
    return rt::Point{rec->tile->x() + half, rec->tile->y() + half};
}

int TilePathGame::drawKind(double kinds) {
    // `ceil(random × kinds)` gives 1 to `kinds`; for example 0.6 × 4 = 2.4 → 3. A random value of
    // exactly 0 would give 0, which is raised to 1.
    const double k = std::ceil(random() * kinds);
    return k < 1 ? 1 : static_cast<int>(k);
}

// ---- stage wiring ----

void TilePathGame::listenForPress() {
    auto st = stage();
    if (!st) return;
    // The stage is held weakly in `stage_`, so later calls can unhook from it after the game has
    // left the stage.
    stage_ = st;
    st->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TilePathGame::startDrawing);
}

void TilePathGame::beginDrag() {
    auto st = stage_.lock();
    if (!st) return;
    // During a drag the press listener is removed, so no second path starts. `endDrag` reverses
    // exactly these three listeners.
    st->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TilePathGame::startDrawing);
    st->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TilePathGame::drawing);
    st->addEventListener(rt::MouseEvent::MOUSE_UP, this, &TilePathGame::stopDrawing);
}

void TilePathGame::endDrag() {
    auto st = stage_.lock();
    if (!st) return;
    st->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TilePathGame::startDrawing);
    st->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TilePathGame::drawing);
    st->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &TilePathGame::stopDrawing);
}

// ---- the path ----

bool TilePathGame::pressedCell(TilePathCell& out) {
    if (paused) return false;
    // `drawingnow` is set on any unpaused press, even one off the board. A cell counts only when
    // it holds a record.
    drawingnow = true;
    return pointerCell(out) && at(out);
}

void TilePathGame::startPath(const TilePathCell& c) {
    auto rec = at(c);
    if (!rec) return;
    // A new path starts with just this cell, marked taken so the path cannot come back onto it.
    // Its `val` becomes the path's colour.
    visitedVector = {c};
    rec->taken = true;
    colorSelected = static_cast<int>(rec->val);
    beginDrag();
}

void TilePathGame::drawPath(const LineStyle& line) {
    auto& g = canvas->graphics();
    // The whole line is redrawn on each call. It moves to the first cell's centre, draws to each
    // later centre, skips parked tiles, and sets the style before each segment.
    g.clear();
    for (std::size_t i = 0; i < visitedVector.size(); ++i) {
        auto rec = at(visitedVector[i]);
        if (rec && rec->tile && isParked(*rec->tile)) continue;
        const rt::Point centre = tileCentre(visitedVector[i]);
        if (i == 0) {
            g.moveTo(centre.x, centre.y);
        } else {
            g.lineStyle(line.thickness, line.colour, 1, line.pixelHinting, "normal", line.caps, "", 3);
            g.lineTo(centre.x, centre.y);
        }
    }
}

TilePathGame::Step TilePathGame::approach(const TilePathCell& c) {
    if (visitedVector.empty()) return Step::None;
    const TilePathCell last = visitedVector.back();
    if (c == last) return Step::None;
    // Only a cell within one column and one row of the path's end counts, sides or corners. For
    // example, with the end at (2,2), (3,3) can be `Open` but (4,2) is `None`.
    if (std::abs(c.col - last.col) > 1 || std::abs(c.row - last.row) > 1) return Step::None;
    // Going back to the cell just before the end undoes the last step and reports `Back`.
    if (visitedVector.size() >= 2 && c == visitedVector[visitedVector.size() - 2]) {
        popStep();
        return Step::Back;
    }
    auto rec = at(c);
    return rec && !rec->taken ? Step::Open : Step::None;
}

void TilePathGame::pushStep(const TilePathCell& c) {
    auto rec = at(c);
    if (!rec || visitedVector.empty()) return;
    const TilePathCell prev = visitedVector.back();
    visitedVector.push_back(c);
    rec->taken = true;
    auto marker = rt::make<rt::MovieClip>();
    // The marker sits at the previous cell's centre and is stored on the new cell's record, so
    // popping that cell removes it.
    marker->setX(prev.col * pitch() + tileSize / 2.0);
    marker->setY(prev.row * pitch() + tileSize / 2.0);
    addChild(marker);
    rec->path = marker;
}

void TilePathGame::popStep() {
    if (visitedVector.empty()) return;
    const TilePathCell last = visitedVector.back();
    visitedVector.pop_back();
    if (auto rec = at(last)) {
        rec->taken = false;
        if (rec->path) removeChild(rec->path);
        rec->path = nullptr;
    }
}

void TilePathGame::dropPath() {
    for (auto& column : tileVector)
        for (auto& rec : column) {
            if (!rec) continue;
            rec->taken = false;
            if (rec->path) removeChild(rec->path);
            rec->path = nullptr;
        }
}

void TilePathGame::removeTileAt(const TilePathCell& c, bool withMarker) {
    auto rec = at(c);
    if (!rec) return;
    if (rec->tile) removeChild(rec->tile);
    if (withMarker && rec->path) {
        removeChild(rec->path);
        rec->path = nullptr;
    }
    // Emptying the cell is what lets `fall` and `refill` see a hole there.
    tileVector[c.col][c.row] = nullptr;
}

bool TilePathGame::cellOf(const TilePathTilePtr& record, TilePathCell& out) const {
    if (!record) return false;
    // A linear search over the whole grid. It is false for null and for a record no longer on the
    // grid.
    for (int col = 0; col < static_cast<int>(tileVector.size()); ++col)
        for (int row = 0; row < static_cast<int>(tileVector[col].size()); ++row)
            if (tileVector[col][row] == record) {
                out = TilePathCell{col, row};
                return true;
            }
    return false;
}

// ---- the board ----

void TilePathGame::buildGrid(const std::function<TilePathTilePtr(int, int)>& make) {
    // Every cell is reset first, so records from an earlier build are dropped. The burst holder is
    // re-added after each tile so it stays above all of them.
    tileVector.assign(fieldWidth, std::vector<TilePathTilePtr>(fieldHeight));
    for (int col = 0; col < fieldWidth; ++col)
        for (int row = 0; row < fieldHeight; ++row) {
            auto rec = make(col, row);
            if (rec && rec->tile) addChild(rec->tile);
            addChild(explosionHolder);
            tileVector[col][row] = rec;
        }
}

void TilePathGame::fall() {
    const int p = pitch();
    // Scans from the bottom row up and right to left, and each hole takes the nearest record above
    // it in its column. With rows 0–2 filled and rows 3–4 empty on a 5-row board, each of the
    // three tiles falls two rows. Holes left in row 0 are for `refill`.
    for (int row = fieldHeight - 1; row >= 1; --row)
        for (int col = fieldWidth - 1; col >= 0; --col) {
            if (at(col, row)) continue;
            for (int k = row - 1; k >= 0; --k) {
                auto rec = at(col, k);
                if (!rec) continue;
                if (rec->tile)
                    tween(rec->tile, {{"y", rec->tile->y() + (row - k) * p}}, rules.fallTime, rules.fallTransition, true);
                tileVector[col][row] = rec;
                tileVector[col][k] = nullptr;
                break;
            }
        }
}

void TilePathGame::refill(const std::function<TilePathTilePtr(int, int)>& make,
                          const std::function<void(int, int)>& afterCell) {
    // Fills every empty cell, bottom-up and right to left, with a made tile that starts above the
    // board and tweens down to its row. `afterCell` runs for every cell, filled or not.
    for (int row = fieldHeight - 1; row >= 0; --row)
        for (int col = fieldWidth - 1; col >= 0; --col) {
            if (!at(col, row)) {
                auto rec = make(col, row);
                if (rec && rec->tile) {
                    // `maxi` becomes one past the first filled row and then only grows. With holes
                    // in rows 0 and 1, row 1 is filled first and `maxi` becomes 2, so the two
                    // tiles start at y −1 × size and −2 × size, each two tile sizes above its row.
                    if (row > maxi) maxi = row + 1;
                    if (maxi == 0) maxi = 1;
                    auto tile = rec->tile;
                    const double target = row * pitch();
                    tile->setY(row * tileSize - maxi * tileSize);
                    tween(tile, {{"y", target}}, rules.dropTime, rules.dropTransition, true,
                          [tile, target](TilePathGame& g) { g.zarovnej(tile, target); });
                    addChild(tile);
                    tileVector[col][row] = rec;
                    // Each new tile is added on top, so the overlays are raised again after it.
                    raiseOverlays();
                }
            }
            if (afterCell) afterCell(col, row);
        }
}

void TilePathGame::zarovnej(const rt::DisplayObjectPtr& mc, double y) {
    if (mc) mc->setY(y);
}

void TilePathGame::raiseOverlays() { addChild(explosionHolder); }

// ---- flood fill and the no-move test ----

std::vector<TilePathTilePtr> TilePathGame::testBlock(int x, int y, double type) {
    std::vector<TilePathTilePtr> a;
    // Flood fill over all eight neighbours. A cell joins when its `type` is nonzero, its frame
    // equals the group's frame and it isn't parked. Setting its `type` to 0 marks it visited, so
    // no cell is counted twice and the recursion ends.
    if (getBlockType(x, y) == 0) return a;
    auto rec = at(x, y);
    if (rec->tile->currentFrame() != type) return a;
    if (isParked(*rec->tile)) return a;
    a.push_back(rec);
    rec->tile->set("type", rt::Value(0));
    static constexpr int kNeighbours[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    for (const auto& d : kNeighbours) {
        auto more = testBlock(x + d[0], y + d[1], type);
        a.insert(a.end(), more.begin(), more.end());
    }
    return a;
}

double TilePathGame::getBlockType(int x, int y) const {
    // Gives 0 alike for an empty cell, a missing tile and a cell already visited.
    auto rec = at(x, y);
    if (!rec || !rec->tile) return 0;
    return rec->tile->get("type").toNumber();
}

bool TilePathGame::checkPuzzleEnd() {
    // Stamps each tile's `type` with its current frame first, so the flood fill starts from
    // unvisited values. A cell already taken into a group gives size 0 when tried as a start.
    for (int col = fieldWidth - 1; col >= 0; --col)
        for (int row = fieldHeight - 1; row >= 0; --row)
            if (auto rec = at(col, row); rec && rec->tile) rec->tile->set("type", rt::Value(rec->tile->currentFrame()));
    bool found = false;
    for (int col = fieldWidth - 1; col >= 0; --col)
        for (int row = fieldHeight - 1; row >= 0; --row) {
            auto rec = at(col, row);
            if (!rec || !rec->tile) continue;
            if (testBlock(col, row, rec->tile->currentFrame()).size() > 1) {
                found = true;
                break;  // the rest of this column; the next column is scanned all the same
            }
        }
    if (found) return true;
    // With no two touching tiles of one frame left, input and clock stop, the banner jumps to
    // "gameOver", and the board's tiles fade to half alpha while parked tiles keep theirs.
    removeListeners();
    if (auto r = mainRoot())
        if (auto banner = r->clip("lvlInfo")) banner->gotoAndStop(rt::Value("gameOver"));
    for (auto& column : tileVector)
        for (auto& rec : column)
            if (rec && rec->tile && !isParked(*rec->tile)) rec->tile->setAlpha(0.5);
    return false;
}

// ---- the burst ----

void TilePathGame::explode(double x, double y, const rt::Value& look, double) {
    auto piece = newPiece();
    // A game that makes no piece shows no burst.
    if (!piece) return;
    // For a random value from 0 to 1, the piece starts with a vertical speed between −20 and −12
    // (upward) and a sideways speed between 4 and −4.
    piece->set("yVelocity", rt::Value(random() * 8 - 4 - 16));
    piece->set("xVelocity", rt::Value(random() * (-8) + 4));
    explosionHolder->addChild(piece);
    dressPiece(*piece, look);
    piece->setX(x);
    piece->setY(y);
    launchPiece(piece);
}

void TilePathGame::dressPiece(rt::MovieClip& piece, const rt::Value& look) { piece.gotoAndStop(look); }

void TilePathGame::launchPiece(const rt::MovieClipPtr& piece) {
    piece->setMouseEnabled(false);
    piece->cacheAsBitmap = true;
    piece->addEventListener(rt::Event::ENTER_FRAME, this, &TilePathGame::ballBreaking);
    // Expired entries are pruned on each launch, so the weak list doesn't grow with every burst.
    std::erase_if(pieces_, [](const std::weak_ptr<rt::MovieClip>& w) { return w.expired(); });
    pieces_.push_back(piece);
}

void TilePathGame::ballBreaking(rt::Event& e) {
    auto piece = std::dynamic_pointer_cast<rt::MovieClip>(e.target);
    if (!piece) return;
    double vy = piece->get("yVelocity").toNumber();
    const double vx = piece->get("xVelocity").toNumber();
    piece->setY(piece->y() + vy);
    piece->setX(piece->x() + vx);
    // After each move, 3 is added to the vertical speed. A piece launched at −20 rises 20, 17, 14,
    // 11, 8, 5 and 2, then turns after seven frames.
    vy += kBurstGravity;
    piece->set("yVelocity", rt::Value(vy));
    // A piece lands once it leaves the band from −40 to 600 across or drops past
    // `rules.burstFloor`.
    if (piece->x() > kBurstRight || piece->x() < kBurstLeft || piece->y() > rules.burstFloor) landPiece(*piece);
}

void TilePathGame::landPiece(rt::MovieClip& piece) {
    piece.set("xVelocity", rt::Value(0));
    piece.set("yVelocity", rt::Value(0));
    // Removing the listener is what makes `livePieces` count the piece as gone.
    piece.removeEventListener(rt::Event::ENTER_FRAME, this, &TilePathGame::ballBreaking);
    if (auto holder = piece.parent()) holder->removeChild(&piece);
}

std::size_t TilePathGame::livePieces() const {
    std::size_t n = 0;
    auto* owner = const_cast<TilePathGame*>(this);  // listener keys name the owner without const
    for (const auto& w : pieces_)
        if (auto p = w.lock(); p && p->hasListener(rt::Event::ENTER_FRAME, owner, &TilePathGame::ballBreaking)) ++n;
    return n;
}

// ---- hooks, clock and end ----

void TilePathGame::scaleBack(const rt::DisplayObjectPtr& mc) {
    // Brings a pulsed tile back to normal size over 0.1 s.
    tween(mc, {{"scaleX", 1}, {"scaleY", 1}}, 0.1, "linear");
}

void TilePathGame::pauseGame(rt::Event*) {
    // Toggles the pause through the stage's frame rate. The stage is refreshed first whenever the
    // game is on one.
    if (auto on = stage()) stage_ = on;  // where the pace is given back when the game leaves
    auto st = std::dynamic_pointer_cast<rt::Stage>(stage_.lock());
    if (paused) {
        if (st) st->setFrameRate(kRunningFrameRate);
        paused = false;
    } else {
        if (st) st->setFrameRate(kPausedFrameRate);
        paused = true;
    }
}

void TilePathGame::removeListeners() { stopClockAndInput(); }

void TilePathGame::stopClockAndInput() {
    // Stops the clock and unhooks all three stage listeners, whichever phase the game is in.
    if (tmLimit) {
        tmLimit->stop();
        tmLimit->removeEventListener(rt::TimerEvent::TIMER, this, &TilePathGame::countdown);
    }
    if (auto st = stage_.lock()) {
        st->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TilePathGame::startDrawing);
        st->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &TilePathGame::drawing);
        st->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &TilePathGame::stopDrawing);
    }
}

void TilePathGame::startClock() {
    // A second start never leaves the first clock ticking beside it.
    if (tmLimit) {
        tmLimit->stop();
        tmLimit->removeEventListener(rt::TimerEvent::TIMER, this, &TilePathGame::countdown);
    }
    // A repeating one-second timer (a count of 0) that calls `countdown` on each tick.
    tmLimit = std::make_shared<rt::Timer>(1000, 0);
    tmLimit->addEventListener(rt::TimerEvent::TIMER, this, &TilePathGame::countdown);
    tmLimit->start();
}

void TilePathGame::endWithScore() {
    // Input and the clock stop before the root takes the score and moves to its "over" frame.
    removeListeners();
    if (auto r = mainRoot()) {
        r->score = score->value();
        r->gotoAndStop(rt::Value("over"));
    }
}

void TilePathGame::tween(const rt::DisplayObjectPtr& target,
                         std::initializer_list<std::pair<const char*, double>> props, double seconds,
                         const char* transition, bool rounded, std::function<void(TilePathGame&)> done) {
    // Builds the tween engine's property object from the pairs, the time, the transition and
    // optional rounding. The completion holds the game weakly and is skipped if the game is gone.
    if (!target) return;
    rt::Value p = rt::Value::newObject();
    for (const auto& [name, value] : props) p.set(name, rt::Value(value));
    p.set("time", rt::Value(seconds));
    p.set("transition", rt::Value(transition));
    if (rounded) p.set("rounded", rt::Value(true));
    if (done) {
        std::weak_ptr<rt::Object> weak = self();
        p.set("onComplete", rt::Value::function([weak, done](const rt::Args&) {
                  if (auto g = std::dynamic_pointer_cast<TilePathGame>(weak.lock())) done(*g);
                  return rt::Value();
              }));
    }
    TweenEngine::addTween(rt::Value(target), p);
}

// ---- leaving the stage ----

void TilePathGame::leftStage(rt::Event& e) {
    // Only the game's own removal counts, not an event whose target is some other object.
    if (e.target.get() == this) stopEverything();
}

void TilePathGame::stopEverything() {
    // The order is input and clock first, then the pace is given back, then every tracked piece is
    // landed and the tweens on the game and all its descendants are removed.
    stopClockAndInput();
    stopOwnEffects();
    // A pause slows the whole program: leaving the game gives the stage its pace back.
    if (paused) {
        if (auto st = std::dynamic_pointer_cast<rt::Stage>(stage_.lock())) st->setFrameRate(kRunningFrameRate);
        paused = false;
    }
    for (const auto& w : pieces_)
        if (auto piece = w.lock()) landPiece(*piece);
    pieces_.clear();
    removeTweensBelow(*this);
}

void TilePathGame::removeTweensBelow(rt::DisplayObjectContainer& clip) {
    // Recurses through containers. A leaf child's tweens are removed directly, and a container's
    // own tweens only when `sharedIfOwned` gives a pointer for it.
    if (auto owned = clip.sharedIfOwned()) TweenEngine::removeTweens(rt::Value(owned));
    for (const auto& c : clip.children()) {
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(c)) removeTweensBelow(*box);
        else TweenEngine::removeTweens(rt::Value(c));
    }
}

}  // namespace lark
