/*
 * Runs a letter-chain board: the player drags through neighbouring tiles to spell an English word,
 * which is scored, removed and refilled from above. A frame-one script runs setUp, which may offer
 * a stored game. Main, called by name, builds the grid. Stage listeners then drive startDrawing,
 * drawing (once per frame) and stopDrawing. cells_ holds the grid as [column][row] and visited_
 * holds the current path. In game type 1 a one-second timer counts the clock down; type 4 counts
 * words instead. Either end sends the root to "over".
 */
#include "games/word_chain/WordChainBoard.h"

#include <cmath>
#include <cstdlib>

#include "games/word_chain/ParticleBurst.h"
#include "games/word_chain/WordChainClips.h"
#include "games/word_chain/WordChainHost.h"
#include "games/word_chain/WordChainTween.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/clips/Tile2.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/VowelRule.h"
#include "shared/letters/WordCheck.h"
#include "shared/sounds/Closed.h"
#include "shared/sounds/clickSound.h"
#include "shared/sounds/combo.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordChainBoard, "Game_354");

namespace {

constexpr double kBoardSeconds = 180;
constexpr double kBoardTimeBonus = 5;
constexpr double kBoardWarning = 5;
constexpr int kBoardShortestWord = 3;
constexpr int kBoardBonusTiles = 4;
constexpr double kBoardFallSeconds = 0.3;
constexpr std::uint32_t kBoardLetterWhite = 0xFFFFFF;

}  // namespace

WordChainBoard::WordChainBoard() : WordChainBoard("Game_354") {}

WordChainBoard::WordChainBoard(const std::string& symbol) : rt::MovieClip(symbol) {
    // The clock starts at 180 seconds. setTime and takeSavedGame later replace these objects, so a
    // pointer copied elsewhere keeps the old value.
    score = std::make_shared<EncodedDigits>(0);
    time = std::make_shared<EncodedDigits>(kBoardSeconds);
    explosionHolder = std::make_shared<rt::Sprite>();
    fairen = rt::Value::newArray();
    faircz = rt::Value::newArray();
    exposeMembers();
    // setUp stops the timeline on frame 1. The grid is built only when Main is called.
    addFrameScript(1, [this] { setUp(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &WordChainBoard::onLeftStage);
}

WordChainBoard::~WordChainBoard() {
    // The timer is stopped so it cannot tick into a destroyed board.
    if (tmLimit) tmLimit->stop();
}

void WordChainBoard::exposeMembers() {
    expose("fieldWidth", fieldWidth);
    expose("fieldHeight", fieldHeight);
    expose("tileSize", tileSize);
    expose("sensib", sensib);
    expose("word", word);
    expose("double", double_);
    expose("drawingnow", drawingnow);
    expose("paused", paused);
    expose("samohlasky", samohlasky);
    expose("score", score);
    expose("time", time);
    expose("tmLimit", tmLimit);
    expose("maxi", maxi);
    expose("playSave", playSave);
    expose("saved", saved);
    expose("saved_count", saved_count);
    expose("tosave", tosave);
    expose("explosionHolder", explosionHolder);
    expose("fairen", fairen);
    expose("faircz", faircz);
    expose("faircounter", faircounter);
    expose("wordsLimit", wordsLimit);
    // The grid and the path as the language's arrays, made when read: tileVector[column][row] is a cell
    // record (null while empty), visitedVector a list of points {x: column, y: row}.
    exposeGetSet(
        "tileVector",
        [this] {
            auto cols = rt::Array::make();
            for (const auto& column : cells_) {
                auto rows = rt::Array::make();
                for (const auto& c : column) rows->push(c ? rt::Value(c) : rt::Value(nullptr));
                cols->push(rt::Value(rows));
            }
            return rt::Value(cols);
        },
        [](const rt::Value&) {});
    exposeGetSet(
        "visitedVector",
        [this] {
            auto out = rt::Array::make();
            for (const auto& p : visited_) {
                rt::Value point = rt::Value::newObject();
                point.set("x", rt::Value(p.col));
                point.set("y", rt::Value(p.row));
                out->push(point);
            }
            return rt::Value(out);
        },
        [](const rt::Value&) {});
    // Called by name: the saved-game questions (Main, initGame, playSave), the root's exit and challenge stop
    // (removeListeners, score) and game 11's exit menu (saveGame).
    method("Main", [this](const rt::Args&) {
        Main();
        return rt::Value();
    });
    method("initGame", [this](const rt::Args&) {
        initGame();
        return rt::Value();
    });
    method("removeListeners", [this](const rt::Args&) {
        removeListeners();
        return rt::Value();
    });
    method("saveGame", [this](const rt::Args&) {
        // saveGame ignores its event argument, so it can be called here with no event.
        saveGame(nullptr);
        return rt::Value();
    });
}

// ---- host, root and draws ----

std::shared_ptr<WordChainHost> WordChainBoard::hostClip() const { return host<WordChainHost>(); }

MainTimeline* WordChainBoard::rootTimeline() const { return MainTimeline::of(*this); }

// Uses the injected draw when one is set, otherwise the runtime's Math.random. Every letter,
// colour and burst draw goes through here.
double WordChainBoard::random() const { return random_ ? random_() : rt::Math::random(); }

rt::Value WordChainBoard::savedData() const {
    auto* root = rootTimeline();
    // With no root or no saved-games store, this is an empty value, and reads from it give
    // nothing.
    return root && root->savedGames ? root->savedGames->dataValue() : rt::Value();
}

void WordChainBoard::flushSaved() const {
    if (auto* root = rootTimeline(); root && root->savedGames) root->savedGames->flush();
}

bool WordChainBoard::savingAllowed() const {
    auto* root = rootTimeline();
    // Saving is offered only in a single-player game that is neither a challenge nor in relax
    // mode.
    return root && !root->challenge && root->multiplayer == 0 && !root->getRelax();
}

std::string WordChainBoard::drawLetter() {
    auto h = hostClip();
    // A language with no frequency table draws from the English one. A missing host counts as
    // English.
    const auto* table = LetterFrequencyTable::forLanguage(h ? h->lang.toString() : "en");
    return (table ? *table : LetterFrequencyTable::english()).draw([this] { return random(); });
}

double WordChainBoard::letterPoints(const std::string& letter) const {
    auto h = hostClip();
    const auto* table = LetterPointsTable::forLanguage(h ? h->lang.toString() : "en");
    return (table ? *table : LetterPointsTable::english()).points(letter);
}

void WordChainBoard::setLetter(int col, int row, const std::string& letter) {
    if (auto c = cell(col, row)) showLetter(*c, letter, letterPoints(letter));
}

// ---- set-up ----

void WordChainBoard::setUp() {
    stop();
    auto h = hostClip();
    // Game type 4 counts words, not seconds: the time field shows the 25 words left.
    if (h && h->gameType == rt::Value(4)) {
        wordsLimit = 25;
        setTextIf(h->tf_time(), WordChainClips::number(wordsLimit));
    }
    // The save button stays hidden until the first scoring word, and then only where savingAllowed
    // holds.
    if (auto b = btnSave()) {
        b->setVisible(false);
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordChainBoard::saveGame);
    }
    playSave = rt::Value(false);
    showIf(dialogSave(), false);
    if (h) showIf(h->blocker(), false);

    auto* root = rootTimeline();
    // A stored game is offered only when offerableSavedScore finds a positive stored score on a
    // board that passes validation. An unsound store is wiped inside that call.
    if (root && root->multiplayer != 1 && !root->challenge && offerableSavedScore() > 0) {
        showIf(dialogSave(), true);
        if (h) {
            showIf(h->blocker(), true);
            WordChainClips::sendTo(h->lvlInfo(), 1);
        }
    }
}

rt::MovieClipPtr WordChainBoard::makeTile() const { return std::make_shared<Tile2>(); }

rt::TextFieldPtr WordChainBoard::letterField(const rt::MovieClipPtr& tile) const {
    return tile ? tile->child<rt::TextField>("tf_letter") : nullptr;
}

void WordChainBoard::addTileToBoard(const rt::MovieClipPtr& tile) {
    addChild(tile);
    // Adding the burst layer again after each tile moves it back to the top, so bursts draw over
    // the tiles.
    addChild(explosionHolder);
}

void WordChainBoard::Main() {
    const SaveKeys keys = saveKeys();
    // Only a sound stored board is rebuilt; anything else builds a new one.
    const bool resuming = playSave.toBoolean() && validBoard(saved, keys.values);
    // A resumed type 1 game keeps the clock that initGame restored; only a fresh type 1 game is
    // reset to 180 seconds.
    beforeBuild(resuming);
    // A second build replaces the first one's tiles.
    for (auto& column : cells_)
        for (auto& c : column)
            if (c && c->tile) removeChild(c->tile);
    // Every cell is emptied before the build. saved_count is reset so the stored values are read
    // from the start.
    cells_.assign(fieldWidth, std::vector<std::shared_ptr<WordChainCell>>(fieldHeight));
    saved_count = 0;
    for (int i = 0; i < fieldWidth; ++i)
        for (int j = 0; j < fieldHeight; ++j) cells_[i][j] = buildCell(i, j, resuming);
    afterBuild();
    listenOnStage();
}

void WordChainBoard::beforeBuild(bool resuming) {
    auto h = hostClip();
    const rt::Value type = h ? h->gameType : rt::Value(1);
    if (type == rt::Value(1) && !resuming) setTime(kBoardSeconds);
    if (type == rt::Value(4)) {
        wordsLimit = 25;
        if (h) setTextIf(h->tf_time(), WordChainClips::number(wordsLimit));
    }
}

rt::MovieClipPtr WordChainBoard::newTile(std::uint32_t letterColour, double x, double y) const {
    auto tile = makeTile();
    if (auto tf = letterField(tile)) tf->setTextColor(letterColour);
    tile->cacheAsBitmap = true;
    tile->buttonMode = true;
    tile->setWidth(tileSize);
    tile->setHeight(tileSize);
    tile->setX(x);
    tile->setY(y);
    return tile;
}

WordChainBoard::SavedTile WordChainBoard::nextSavedTile() {
    auto a = saved.asArray();
    // This reads four values per cell: letter, x, y, colour. The cursor must follow the same
    // column-major order as boardSnapshot and Main's loops. With fieldHeight 8, cell (1,0) reads
    // values 32 to 35. validBoard has already checked the length.
    const std::size_t at = static_cast<std::size_t>(saved_count);
    saved_count += 4;
    return {a->at(at).toString(), a->at(at + 1).toNumber(), a->at(at + 2).toNumber(), a->at(at + 3).toNumber()};
}

void WordChainBoard::showLetter(WordChainCell& c, const std::string& letter, double points) const {
    setTextIf(letterField(c.tile), letter);
    // The points field is blanked; the cell still keeps its points.
    if (c.tile) setTextIf(c.tile->child<rt::TextField>("tf_points"), "");
    c.setLetter(letter, points);
}

void WordChainBoard::dropInto(const rt::MovieClipPtr& tile, double y, double seconds) {
    // The tween moves the tile to y, and zarovnej then sets y exactly when it ends.
    WordChainTween::to(rt::Value(tile), {{"y", y}}, seconds, lifeToken(), [this, tile, y] { zarovnej(tile, y); }, true);
}

std::shared_ptr<WordChainCell> WordChainBoard::buildCell(int i, int j, bool resuming) {
    auto c = std::make_shared<WordChainCell>();
    c->val = std::ceil(random() * 4);
    c->tile = newTile(kBoardLetterWhite, i * tileSize, j * tileSize);
    std::string letter;
    // A resumed cell takes its colour, position and letter from the save instead of drawing them.
    if (resuming) {
        const SavedTile t = nextSavedTile();
        c->val = t.colour;
        c->tile->setX(t.x);
        c->tile->setY(t.y);
        letter = t.letter;
    } else {
        c->val = std::ceil(random() * 4);
        // New boards draw from the English frequency table and score with English points, while
        // refills use the host's language (drawLetter, letterPoints).
        letter = LetterFrequencyTable::english().draw([this] { return random(); });
    }
    // The vowel count kept here is what VowelRule uses when drawing refill letters.
    if (VowelRule::isVowel(letter)) samohlasky += 1;
    // The background clip's frame is the tile's colour, 1 to 4.
    WordChainClips::sendTo(c->tile->child<rt::MovieClip>("bc"), static_cast<int>(c->val));
    showLetter(*c, letter, LetterPointsTable::english().points(letter));
    addTileToBoard(c->tile);
    return c;
}

void WordChainBoard::afterBuild() {
    auto h = hostClip();
    const rt::Value type = h ? h->gameType : rt::Value(1);
    showHostTime();
    if (type == rt::Value(1)) {
        // Only type 1 runs the clock. Type 4 shows the words left, and other types blank the
        // field.
        startLimit();
    } else if (h) {
        setTextIf(h->tf_time(), type == rt::Value(4) ? WordChainClips::number(wordsLimit) : "");
    }
}

void WordChainBoard::listenOnStage() {
    auto s = stage();
    if (!s) return;
    // The stage is kept weakly so the listeners can be removed later without holding the stage.
    stage_ = s;
    s->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordChainBoard::startDrawing);
    s->addEventListener(rt::Event::ENTER_FRAME, this, &WordChainBoard::drawing);
}

void WordChainBoard::setTime(double seconds) { time = std::make_shared<EncodedDigits>(seconds); }

void WordChainBoard::showHostTime() {
    if (auto h = hostClip()) setTextIf(h->tf_time(), WordChainClips::number(time->value()));
}

// ---- the path ----

std::optional<WordChainBoard::Cell> WordChainBoard::cellUnderPointer() const {
    // For example, with tileSize 60 the pointer at (130, 45) is column 2, row 0. A tileSize of 0
    // gives a non-finite result, which is rejected.
    const double fx = std::floor(mouseX() / tileSize), fy = std::floor(mouseY() / tileSize);
    if (!std::isfinite(fx) || !std::isfinite(fy)) return std::nullopt;
    Cell at{static_cast<int>(fx), static_cast<int>(fy)};
    if (!onGrid(at.col, at.row) || cells_.empty()) return std::nullopt;
    return at;
}

// A tile shifted right by kParkedOffset can neither start nor join a path.
bool WordChainBoard::canStartOn(const WordChainCell& c) const { return c.tile && c.tile->x() < kParkedOffset; }

bool WordChainBoard::canJoin(const WordChainCell& c) const { return c.tile && c.tile->x() < kParkedOffset; }

void WordChainBoard::startDrawing(rt::Event*) {
    if (paused) return;
    if (auto h = hostClip()) {
        auto info = h->lvlInfo();
        // A drag starts only while the host's level-info clip stands on its "end" label. With no
        // host, this check is skipped.
        if (!info || info->currentLabel() != "end") return;
    }
    auto at = cellUnderPointer();
    if (!at) return;
    auto& c = cells_[at->col][at->row];
    if (!c || !canStartOn(*c)) return;
    if (auto s = stage_.lock()) s->addEventListener(rt::MouseEvent::MOUSE_UP, this, &WordChainBoard::stopDrawing);
    drawingnow = true;
    // A new drag throws away any earlier path and starts at this one cell.
    visited_.assign(1, *at);
    c->taken = true;
    onPathStarted(*c);
}

void WordChainBoard::drawing(rt::Event*) {
    if (!drawingnow) return;
    auto at = cellUnderPointer();
    if (!at) return;
    // The preview shows the path as it was before this frame's hit test: a cell that joins now gets its
    // colour and line next frame.
    rebuildPreview();
    hitTest(*at);
    showPoints();
}

void WordChainBoard::hitTest(const Cell& at) {
    const double dx = mouseX() - centreX(at.col), dy = mouseY() - centreY(at.row);
    // sensib is compared with the squared distance, so it is a squared radius: 400 accepts points
    // within 20 px of the cell centre. The negated test also rejects NaN.
    if (!(dx * dx + dy * dy < sensib) || visited_.empty()) return;
    const Cell last = visited_.back();
    if (at == last) return;
    // Only the eight neighbours of the last cell, diagonals included, can join.
    if (std::abs(at.col - last.col) > 1 || std::abs(at.row - last.row) > 1) return;
    auto& c = cells_[at.col][at.row];
    if (!c) return;
    // Moving back onto the second-to-last cell undoes the last step. It frees that cell, restores
    // its colour and drops its marker.
    if (visited_.size() >= 2 && at == visited_[visited_.size() - 2]) {
        visited_.pop_back();
        if (auto& l = cells_[last.col][last.row]) {
            l->taken = false;
            onLeft(*l);
            removePathMarker(*l);
        }
    } else if (!c->taken && canJoin(*c)) {
        visited_.push_back(at);
        c->taken = true;
        addPathMarker(*c, last);
        onJoined(*c);
    }
}

void WordChainBoard::addPathMarker(WordChainCell& c, const Cell& previous) {
    auto marker = std::make_shared<rt::MovieClip>();
    // The marker sits at the centre of the cell the path came from.
    marker->setX(centreX(previous.col));
    marker->setY(centreY(previous.row));
    addChild(marker);
    c.path = marker;
}

void WordChainBoard::removePathMarker(WordChainCell& c) {
    if (!c.path) return;
    removeChild(c.path);
    c.path = nullptr;
}

void WordChainBoard::onJoined(WordChainCell& c) {
    if (auto h = hostClip()) h->playSound(WordChainClips::sound<clickSound>(), rt::Value(1), rt::Value(0));
    auto bc = c.tile ? c.tile->child<rt::MovieClip>("bc") : nullptr;
    if (!bc) return;
    auto tile = c.tile;
    // A joined tile's background shrinks to 0.7 in 0.1 s, and scaleBack then grows it to 0.83.
    WordChainTween::to(rt::Value(bc), {{"scaleX", 0.7}, {"scaleY", 0.7}}, 0.1, lifeToken(),
                       [this, tile] { scaleBack(tile); });
}

void WordChainBoard::scaleBack(const rt::MovieClipPtr& tile) {
    auto bc = tile ? tile->child<rt::MovieClip>("bc") : nullptr;
    if (bc) WordChainTween::to(rt::Value(bc), {{"scaleX", 0.83}, {"scaleY", 0.83}}, 0.1);
}

void WordChainBoard::onLeft(WordChainCell& c) {
    // This restores the cell's own colour, which the preview had painted with the path's first
    // colour.
    if (c.tile) WordChainClips::sendTo(c.tile->child<rt::MovieClip>("bc"), static_cast<int>(c.val));
}

std::optional<std::uint32_t> WordChainBoard::pathColour(int frame) {
    // The line colour follows the first tile's face frame, 1 to 4. Any other frame gives no
    // colour: the line is drawn in 0 and the word field keeps its colour.
    switch (frame) {
    case 1: return 0x66B3FF;
    case 2: return 0xFF5EFF;
    case 3: return 0xFF9900;
    case 4: return 0x85B000;
    default: return std::nullopt;
    }
}

void WordChainBoard::clearPathLine() {
    if (auto c = canvas()) c->graphics().clear();
}

void WordChainBoard::rebuildPreview() {
    // The multiplier starts at 1 and gains 1 for each later path cell whose colour matches the
    // first tile's face frame.
    double_ = 1;
    word.clear();
    clearPathLine();
    auto cv = canvas();
    auto h = hostClip();
    std::optional<std::uint32_t> colour;
    int firstFrame = 0;
    for (std::size_t i = 0; i < visited_.size(); ++i) {
        const auto& c = cells_[visited_[i].col][visited_[i].row];
        if (!c || !c->tile) continue;
        word += c->letter;
        const auto& tile = c->tile;
        // A parked tile still adds its letter to the word but gets no line segment or recolouring.
        if (tile->x() >= kParkedOffset) continue;
        const double cx = tile->x() + tileSize / 2, cy = tile->y() + tileSize / 2;
        if (i == 0) {
            firstFrame = WordChainClips::faceFrame(tile);
            colour = pathColour(firstFrame);
            if (colour && h)
                if (auto tf = h->tf_word()) tf->setTextColor(*colour);
            if (cv) cv->graphics().moveTo(cx, cy);
        } else {
            if (c->val == firstFrame) double_ += 1;
            if (cv) cv->graphics().lineStyle(10, colour.value_or(0), 1, false, "normal", "", "", 3);
            // Each later tile is painted with the first tile's frame, so the whole path shows one
            // colour.
            WordChainClips::sendTo(tile->child<rt::MovieClip>("bc"), firstFrame);
            if (cv) cv->graphics().lineTo(cx, cy);
        }
    }
    if (h) {
        setTextIf(h->tf_double(), WordChainClips::number(double_));
        setTextIf(h->tf_word(), word);
    }
}

double WordChainBoard::pathPoints() const {
    double sum = 0;
    for (const auto& p : visited_)
        if (const auto& c = cells_[p.col][p.row]) sum += c->point;
    return sum;
}

void WordChainBoard::showPoints() {
    auto h = hostClip();
    auto tf = h ? h->tf_score() : nullptr;
    if (!tf) return;
    const double n = static_cast<double>(visited_.size());
    // Points are the cells' points times the multiplier, plus 10 per tile. Three 1-point tiles,
    // with both later ones matching the first tile's colour, give 3 × 3 + 30 = 39.
    const std::string points = WordChainClips::number(pathPoints() * double_ + 10 * n);
    // The "+" sign marks a scoring word; judgeRelease relies on it when it strips the first
    // character.
    if (checkWord() && n >= kBoardShortestWord) {
        tf->setText("+" + points);
        tf->setVisible(true);
    } else {
        tf->setText(points);
        tf->setVisible(false);
    }
}

bool WordChainBoard::checkWord() const {
    auto h = hostClip();
    // When the host language is not English, no word passes, so nothing can score.
    if (h && h->lang.toString() != "en") return false;
    return WordCheck::anyCase(word);
}

// ---- release ----

void WordChainBoard::stopDrawing(rt::Event*) {
    if (auto s = stage_.lock()) s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &WordChainBoard::stopDrawing);
    drawingnow = false;
    clearPathLine();
    // The path is judged as it stands now, whatever the last frame's preview showed.
    rebuildPreview();
    // rebuildPreview draws the line again, so it is cleared a second time. showPoints must run
    // before judgeRelease, which reads the text it writes.
    clearPathLine();
    showPoints();
    judgeRelease();
}

void WordChainBoard::hideMcScore() {
    if (auto h = hostClip()) {
        setTextIf(h->tf_word(), "");
        setTextIf(h->tf_score(), "");
    }
}

void WordChainBoard::judgeRelease() {
    const int n = static_cast<int>(visited_.size());
    // Three or more tiles that spell no word only reset the board.
    if (n >= kBoardShortestWord && !checkWord()) {
        resetTiles();
        setTextIf(tf_res(), "");
        clearPathLine();
        hideMcScore();
        return;
    }
    if (n < kBoardShortestWord) {
        resetTiles();
        hideMcScore();
    } else {
        auto h = hostClip();
        auto* root = rootTimeline();
        if (h) h->playSound(WordChainClips::sound<Closed>(), rt::Value(2), rt::Value(0));
        const std::string shown = h && h->tf_score() ? h->tf_score()->text() : "";
        // The score comes from the shown text minus its leading "+": "+39" adds 39.
        const std::string points = rt::str::substr(shown, 1);
        score->addValue(rt::stringToNumber(points));
        // The save button appears after a scoring word only where savingAllowed holds.
        if (savingAllowed()) showIf(btnSave(), true);
        if (h) {
            h->addWord(rt::Value(h->tf_word() ? h->tf_word()->text() : word), rt::Value(points));
            setTextIf(h->tf_total(), WordChainClips::number(score->value()));
        }
        // This must run before the bonus and the word count below, but after addWord has read the
        // word field.
        removeCollapseRefill();
        if (n >= kBoardBonusTiles) {
            // Four or more tiles add 5 seconds. In type 4 the time field is then overwritten with
            // the words left.
            time->addValue(kBoardTimeBonus);
            showHostTime();
        }
        if (h && h->gameType == rt::Value(4)) {
            wordsLimit -= 1;
            setTextIf(h->tf_time(), WordChainClips::number(wordsLimit));
            // The 25th word ends a type 4 game. The early return skips the tail cleanup, since the
            // listeners are already removed.
            if (wordsLimit <= 0) {
                removeListeners();
                h->score->setValue(score->value());
                if (root) {
                    root->score = score->value();
                    root->gotoAndStop(rt::Value("over"));
                }
                return;
            }
        }
    }
    hideMcScore();
    clearPathLine();
    setTextIf(tf_res(), "");
    // maxi is reset here so the next refill measures its drop height afresh.
    maxi = 0;
    resetTiles();
}

void WordChainBoard::removeCollapseRefill() {
    // Removal, last path cell first.
    for (std::size_t k = visited_.size(); k-- > 0;) {
        const Cell p = visited_[k];
        auto& c = cells_[p.col][p.row];
        if (!c) continue;
        if (c->tile) removeChild(c->tile);
        // The first path cell never got a marker; only joined cells carry one.
        if (k > 0) removePathMarker(*c);
        // The vowel count drops for each removed vowel, ready for the refill draws.
        if (VowelRule::isVowel(c->letter)) samohlasky -= 1;
        c = nullptr;
    }
    collapse(kBoardFallSeconds);
    // Refill from above: every new tile starts `maxi` rows above its cell, so they fall as one block.
    auto h = hostClip();
    const rt::Value type = h ? h->gameType : rt::Value(1);
    for (int j = fieldHeight - 1; j >= 0; --j) {
        for (int i = fieldWidth - 1; i >= 0; --i) {
            if (cells_[i][j]) continue;
            auto c = std::make_shared<WordChainCell>();
            c->val = std::ceil(random() * 4);
            // In game types other than 1 and 4, refilled tiles are parked off to the right, where
            // paths cannot use them.
            const bool parked = !(type == rt::Value(1) || type == rt::Value(4));
            c->tile = newTile(kBoardLetterWhite, i * tileSize + (parked ? kParkedOffset : 0), 0);
            auto tile = c->tile;
            WordChainClips::sendTo(tile->child<rt::MovieClip>("bc"), static_cast<int>(c->val));
            // VowelRule picks the refill letter using the current vowel count and the language's
            // letter draw.
            const std::string letter = VowelRule::drawRefillLetter(samohlasky, [this] { return drawLetter(); });
            showLetter(*c, letter, letterPoints(letter));
            // New tiles start maxi rows above their cells. If rows 0 to 2 of a column are empty,
            // the first hit (row 2) sets maxi to 3, and the tiles start at rows -1, -2 and -3. If
            // only row 0 is empty, maxi becomes 1.
            if (j > maxi) maxi = j + 1;
            if (maxi == 0) maxi = 1;
            tile->setY((j - maxi) * tileSize);
            dropInto(tile, j * tileSize, kBoardFallSeconds);
            addTileToBoard(tile);
            cells_[i][j] = c;
        }
    }
}

void WordChainBoard::collapse(double seconds) {
    // For each empty cell, working bottom-up, the nearest filled cell above it drops into it with
    // a tween. This leaves every gap at the top of its column for the refill.
    for (int j = fieldHeight - 1; j >= 1; --j) {
        for (int i = fieldWidth - 1; i >= 0; --i) {
            if (cells_[i][j]) continue;
            for (int k = j - 1; k >= 0; --k) {
                if (!cells_[i][k]) continue;
                if (cells_[i][k]->tile)
                    WordChainTween::to(rt::Value(cells_[i][k]->tile), {{"y", j * tileSize}}, seconds, {}, {}, true);
                cells_[i][j] = cells_[i][k];
                cells_[i][k] = nullptr;
                // A path point that names a moved cell follows it to its new row.
                for (auto& p : visited_)
                    if (p.col == i && p.row == k) p.row = j;
                break;
            }
        }
    }
}

void WordChainBoard::zarovnej(const rt::DisplayObjectPtr& clip, double y) {
    if (clip) clip->setY(y);
}

void WordChainBoard::resetTiles() {
    // Every cell gets its own colour back and loses its taken mark and marker, and the path is
    // emptied.
    for (int i = fieldWidth - 1; i >= 0 && i < static_cast<int>(cells_.size()); --i) {
        for (int j = fieldHeight - 1; j >= 0; --j) {
            auto& c = cells_[i][j];
            if (!c) continue;
            if (c->tile) WordChainClips::sendTo(c->tile->child<rt::MovieClip>("bc"), static_cast<int>(c->val));
            c->taken = false;
            removePathMarker(*c);
        }
    }
    visited_.clear();
}

// ---- the clock ----

void WordChainBoard::startLimit() {
    // Any earlier timer is stopped and unhooked first, so a second call never leaves two clocks
    // ticking.
    if (tmLimit) {
        tmLimit->removeEventListener(rt::TimerEvent::TIMER, this, &WordChainBoard::countdown);
        tmLimit->stop();
    }
    tmLimit = std::make_shared<rt::Timer>(1000, 0);
    tmLimit->addEventListener(rt::TimerEvent::TIMER, this, &WordChainBoard::countdown);
    auto h = hostClip();
    // The timer is created in every game type but started only in type 1, or when there is no
    // host.
    if (!h || h->gameType == rt::Value(1)) tmLimit->start();
}

void WordChainBoard::countdown(rt::Event*) {
    auto h = hostClip();
    auto* root = rootTimeline();
    // The clock does not tick while the host is pausing or the root is in relax mode.
    if ((h && h->pausing()) || (root && root->getRelax())) return;
    time->addValue(-1);
    showHostTime();
    if (time->value() <= 0) {
        endOnTimeOut();
    } else if (time->value() <= kBoardWarning && h) {
        h->playSound(WordChainClips::sound<combo>(), rt::Value(1), rt::Value(0));
    }
}

void WordChainBoard::endOnTimeOut() {
    removeListeners();
    // The final score is copied to the host and the root before the root goes to "over".
    if (auto h = hostClip(); h && h->score) h->score->setValue(score->value());
    if (auto* root = rootTimeline()) {
        root->score = score->value();
        root->gotoAndStop(rt::Value("over"));
    }
}

void WordChainBoard::removeListeners() {
    if (tmLimit) {
        tmLimit->stop();
        tmLimit->removeEventListener(rt::TimerEvent::TIMER, this, &WordChainBoard::countdown);
    }
    // The stage listeners are removed only while the stage still exists.
    if (auto s = stage_.lock()) {
        s->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordChainBoard::startDrawing);
        s->removeEventListener(rt::Event::ENTER_FRAME, this, &WordChainBoard::drawing);
        s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &WordChainBoard::stopDrawing);
    }
}

void WordChainBoard::stopTweens() {
    for (const auto& column : cells_)
        for (const auto& c : column)
            if (c && c->tile) {
                // Tweens on tiles and their backgrounds are removed so none run after the board
                // leaves the stage.
                TweenEngine::removeTweens(rt::Value(c->tile));
                if (auto bc = c->tile->child<rt::MovieClip>("bc")) TweenEngine::removeTweens(rt::Value(bc));
            }
}

void WordChainBoard::onLeftStage(rt::Event& e) {
    // Only the board's own departure (the event also passes on its way down to every child).
    if (e.target.get() != this) return;
    removeListeners();
    stopTweens();
}

// ---- saving and resuming ----

double WordChainBoard::savedColour(const WordChainCell& c) const { return WordChainClips::faceFrame(c.tile); }

rt::Value WordChainBoard::boardSnapshot() const {
    auto out = rt::Array::make();
    for (int i = 0; i < fieldWidth; ++i) {
        for (int j = 0; j < fieldHeight; ++j) {
            const auto& c = cells_[i][j];
            // Any empty or tileless cell gives an empty list, which validBoard rejects, so no
            // partial board is stored.
            if (!c || !c->tile) return rt::Value::newArray();  // a board with a hole is no board
            auto tf = letterField(c->tile);
            out->push(rt::Value(tf ? tf->text() : c->letter));
            // x is stored as the column position, plus kParkedOffset for a parked tile, and y as
            // the row position. A tile caught mid-fall is therefore stored in its cell.
            out->push(rt::Value(i * tileSize + (c->tile->x() >= kParkedOffset ? kParkedOffset : 0)));
            out->push(rt::Value(j * tileSize));
            out->push(rt::Value(savedColour(*c)));
        }
    }
    return rt::Value(out);
}

bool WordChainBoard::validBoard(const rt::Value& board, std::size_t values) {
    auto a = board.asArray();
    // The length must equal the expected count and be a multiple of 4, so nextSavedTile never
    // reads past the end.
    if (!a || a->length() != values || values % 4 != 0) return false;
    for (std::size_t k = 0; k < values; k += 4) {
        const rt::Value letter = a->at(k), x = a->at(k + 1), y = a->at(k + 2), colour = a->at(k + 3);
        if (!letter.isString()) return false;
        const int n = rt::str::length(letter.string());
        if (n < 1 || n > 2) return false;
        if (!x.isNumber() || !y.isNumber() || !std::isfinite(x.number()) || !std::isfinite(y.number())) return false;
        if (!colour.isNumber()) return false;
        const double f = colour.number();
        // The colour must be a whole number from 1 to 4, matching the face frames.
        if (!(f >= 1 && f <= 4) || f != std::floor(f)) return false;
    }
    return true;
}

bool WordChainBoard::savedGameSound(const rt::Value& data) const {
    // A save is sound only when both the board and the stored time limit pass their checks.
    return validBoard(data.get(saveKeys().board), saveKeys().values) && validSavedExtras(data);
}

void WordChainBoard::discardSaved() {
    const SaveKeys keys = saveKeys();
    rt::traceLine(std::string("saved board '") + keys.board + "' is not a board of this game; a new game starts");
    // Wiping the stored score to 0 keeps the unsound save from being offered again.
    savedData().set(keys.score, rt::Value(0));
    flushSaved();
}

double WordChainBoard::offerableSavedScore() {
    rt::Value data = savedData();
    const double stored = data.get(saveKeys().score).toNumber();
    // A stored score that is zero, negative or NaN offers nothing and leaves the store untouched.
    if (!(stored > 0)) return 0;
    if (savedGameSound(data)) return stored;
    discardSaved();
    return 0;
}

bool WordChainBoard::takeSavedGame() {
    rt::Value data = savedData();
    if (!savedGameSound(data)) {
        discardSaved();
        // With playSave false, Main builds a new board instead of resuming.
        playSave = rt::Value(0);
        return false;
    }
    saved = data.get(saveKeys().board);
    // The score object is replaced with the stored score, and the board's values are read later by
    // Main.
    score = std::make_shared<EncodedDigits>(data.get(saveKeys().score).toNumber());
    return true;
}

void WordChainBoard::storeAndLeave(double storedScore, const std::function<void(const rt::Value&)>& more) {
    tosave = boardSnapshot();
    rt::Value data = savedData();
    const SaveKeys keys = saveKeys();
    // The host-specific extras are written before the flush, so they land in the same save.
    data.set(keys.freshsave, rt::Value(1));
    data.set(keys.board, tosave);
    data.set(keys.score, rt::Value(storedScore));
    if (more) more(data);
    flushSaved();
    removeListeners();
    if (auto* root = rootTimeline()) root->gotoAndStop(rt::Value("menu"));
}

bool WordChainBoard::validSavedExtras(const rt::Value& data) const {
    // The stored time must be a finite positive number. A save made at 0 seconds would fail this
    // check.
    const rt::Value limit = data.get("wordconnect_limit");
    return limit.isNumber() && std::isfinite(limit.number()) && limit.number() > 0;
}

void WordChainBoard::saveGame(rt::Event*) {
    // The clock left at the moment of saving is stored as the limit that initGame restores.
    storeAndLeave(score->value(), [this](const rt::Value& data) { data.set("wordconnect_limit", rt::Value(time->value())); });
}

void WordChainBoard::initGame() {
    auto h = hostClip();
    if (h) showIf(h->blocker(), false);
    // The clock is restored only if the save passes validation; otherwise the fresh clock stays.
    if (takeSavedGame()) setTime(savedData().get("wordconnect_limit").toNumber());
    if (h) {
        setTextIf(h->tf_total(), WordChainClips::number(score->value()));
        showHostTime();
        if (auto info = h->lvlInfo()) info->gotoAndPlay(rt::Value(2));
    }
}

// ---- bursts and colour options ----

void WordChainBoard::explode(double x, double y, const std::string& letter) {
    auto h = hostClip();
    // A burst is made only when the host's "explosions" flag is on.
    if (!h || !h->get("explosions").toBoolean()) return;
    ParticleBurst::explode(*explosionHolder, x, y, letter, h->get("barva").toNumber(), h->get("fontColor").toUint(),
                           [this] { return random(); });
}

void WordChainBoard::changeColor(rt::Event*) {
    auto h = hostClip();
    if (!h) return;
    double barva = h->get("barva").toNumber() + 1;
    // The background colour cycles from 1 to barvy. With barvy 3, a colour of 3 becomes 4, which
    // equals barvy + 1, so it wraps to 1.
    if (barva == h->get("barvy").toNumber() + 1) barva = 1;
    h->set("barva", rt::Value(barva));
}

void WordChainBoard::changeFontColor(rt::Event*) {
    auto h = hostClip();
    if (!h) return;
    // The font colour is a random value up to 0xFFFFFF. It is applied to every tile's letter, then
    // passed to the host's saveFont.
    const double colour = random() * 16777215;
    h->set("fontColor", rt::Value(colour));
    for (const auto& column : cells_)
        for (const auto& c : column)
            if (c && c->tile)
                if (auto tf = letterField(c->tile)) tf->setTextColor(rt::toUint32(colour));
    h->call("saveFont", {rt::Value(colour)});
}

}  // namespace lark
