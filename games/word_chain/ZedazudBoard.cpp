/*
 * Runs a 7 by 11 board where a path may join only tiles with the first tile's val, prices words
 * with a colour combo and removes accepted words tile by tile. rebuildPreview counts the combo and
 * draws the line, showPoints prices the path, and judgeRelease books the points, nulls the path's
 * cells and queues a ZedazudWordExit in exits_. explode schedules each tile and showDestructEffect
 * bursts it, showing the word banner on the first tile and calling showNew on the last to collapse
 * and refill the board. finishExits forces every pending exit to complete, which saveGame needs
 * before storing.
 */
#include "games/word_chain/ZedazudBoard.h"

#include <algorithm>
#include <cmath>

#include "games/word_chain/WordChainClips.h"
#include "games/word_chain/WordChainTween.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/clips/Tile.h"
#include "shared/clips/comboMc.h"
#include "shared/clips/scoreLetter.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/PopSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ZedazudBoard, "Gamecopy_507");

namespace {

constexpr int kZedazudShortest = 3;
// Seconds that tiles take to fall, both in the collapse and in every refill drop.
constexpr double kZedazudFall = 0.2;
constexpr double kExitGap = 0.1;     // one tile leaves every tenth of a second
// Durations for the shard flight, the score label rise, the word banner rise and the combo badge
// pulse.
constexpr double kShardSeconds = 0.7;
constexpr double kLabelSeconds = 1;
constexpr double kBannerSeconds = 1.8;
constexpr double kPulseSeconds = 0.3;
// The combo at which a refill also calls in parked tiles, in game type 3 only.
constexpr int kCallInCombo = 3;

}  // namespace

ZedazudBoard::ZedazudBoard() : WordChainBoard("Gamecopy_507") {
    fieldWidth = 7;
    fieldHeight = 11;
    tileSize = 60;
    sensib = 700;
    double_ = 0;
    // The path line gets its own sprite, exposed as "canvas", with mouse events off so it never
    // takes presses meant for the tiles beneath it.
    line_ = std::make_shared<rt::Sprite>();
    line_->setName("canvas");
    line_->setMouseEnabled(false);
    expose("rand", rand);
    expose("initBarva", initBarva);
    expose("colorSelected", colorSelected);
    expose("globpoints", globpoints);
    expose("bestpoints", bestpoints);
    expose("comboR", comboR);
    expose("step", step);
    expose("currentstep", currentstep);
    expose("maxk", maxk);
    expose("canvas", line_);
}

std::string ZedazudBoard::rootLang() const {
    auto* root = rootTimeline();
    // Without a root the board plays as English.
    return root ? root->lang.toString() : "en";
}

// Letters follow the root language's frequency table, or the English table when that language has
// none; letterPoints does the same for points.
std::string ZedazudBoard::drawLetter() {
    const auto* table = LetterFrequencyTable::forLanguage(rootLang());
    return (table ? *table : LetterFrequencyTable::english()).draw([this] { return random(); });
}

double ZedazudBoard::letterPoints(const std::string& letter) const {
    const auto* table = LetterPointsTable::forLanguage(rootLang());
    return (table ? *table : LetterPointsTable::english()).points(letter);
}

rt::MovieClipPtr ZedazudBoard::makeTile() const { return std::make_shared<Tile>(); }

// Raises a clip by adding it again; the save dialog, when shown, is added again last so it stays
// on top.
void ZedazudBoard::putOnTop(const rt::DisplayObjectPtr& clip) {
    if (clip) addChild(clip);
    // The open dialog stays above everything the game raises while a word leaves.
    if (auto dialog = dialogSave(); dialog && dialog->visible() && clip != dialog) addChild(dialog);
}

// ---- set-up ----

void ZedazudBoard::setUp() {
    // Repeats the constructor's sizes, starts a fresh score at 0 and starts the combo badge pulse.
    stop();
    fieldWidth = 7;
    fieldHeight = 11;
    tileSize = 60;
    sensib = 700;
    rand = 1;
    colorSelected = 0;
    maxi = maxk = 0;
    score = std::make_shared<EncodedDigits>(0);
    initBarva = 1;
    comboR = 0;
    word.clear();
    saved_count = 0;
    double_ = 0;
    globpoints = bestpoints = step = currentstep = 0;
    showIf(mcL(), false);
    scaleC();
    if (auto b = btnSave()) {
        b->setVisible(false);
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordChainBoard*>(this), &WordChainBoard::saveGame);
    }
    playSave = rt::Value(false);
    showIf(dialogSave(), false);

    // With a save to offer, the board shows the dialog on frame 1, hides the root's child "h" and
    // returns without calling Main; initGame calls Main after the choice.
    auto* root = rootTimeline();
    if (root && root->multiplayer != 1 && !root->challenge && offerableSavedScore() > 0) {
        if (auto dialog = dialogSave()) {
            dialog->setVisible(true);
            dialog->gotoAndStop(rt::Value(1));
        }
        if (auto h = root->getChildByName("h")) h->setVisible(false);
        return;
    }
    Main();
}

// ---- the build ----

void ZedazudBoard::colourTile(WordChainCell& c, double colour) {
    if (c.tile) WordChainClips::sendTo(c.tile->child<rt::MovieClip>("bc"), static_cast<int>(colour));
    c.setBarva(colour);
}

std::shared_ptr<WordChainCell> ZedazudBoard::buildCell(int i, int j, bool resuming) {
    auto c = std::make_shared<WordChainCell>();
    // With rand at 1, val is 1 for any draw above 0.
    c->val = std::ceil(random() * rand);
    c->tile = newTile(0xFFFFFF, i * tileSize, j * tileSize);
    auto tile = c->tile;
    if (auto bc = tile->child<rt::MovieClip>("bc")) WordChainClips::sendTo(bc->child<rt::MovieClip>("barva"), 2);
    double colour = 0;
    std::string letter;
    if (resuming) {
        const SavedTile t = nextSavedTile();
        // A resumed tile gets val 1, and its colour comes from the save.
        c->val = 1;
        colour = t.colour;
        tile->setX(t.x);
        tile->setY(t.y);
        letter = t.letter;
    } else {
        letter = drawLetter();
    }
    showLetter(*c, letter, letterPoints(letter));
    tile->setMouseChildren(false);
    // New tiles get a colour from 1 to 4 for any draw above 0.
    if (!resuming) colour = std::ceil(4 * random());
    colourTile(*c, colour);
    addTileToBoard(tile);
    // mcScore is raised after every tile so it stays above the board.
    putOnTop(mcScore());
    return c;
}

// This board shows no clock.
void ZedazudBoard::afterBuild() { setTextIf(tf_time(), ""); }

// ---- the path ----

void ZedazudBoard::clearPathLine() { line_->graphics().clear(); }

// A tile may join only if its val matches the path's first tile and it stands on the board, not
// parked at kParkedOffset or beyond.
bool ZedazudBoard::canJoin(const WordChainCell& c) const {
    return c.val == colorSelected && c.tile && c.tile->x() < kParkedOffset;
}

// The first tile fixes the path's val and its colour, initBarva; adding line_ again puts the line
// above the tiles.
void ZedazudBoard::onPathStarted(WordChainCell& c) {
    if (auto s = mcScore()) TweenEngine::removeTweens(rt::Value(s));
    if (c.tile) WordChainClips::sendTo(c.tile->child<rt::MovieClip>("efekt"), kMarkOnPath);
    colorSelected = static_cast<int>(c.val);
    initBarva = c.barva;
    addChild(line_);
}

void ZedazudBoard::onJoined(WordChainCell& c) {
    if (c.tile) WordChainClips::sendTo(c.tile->child<rt::MovieClip>("efekt"), kMarkOnPath);
}

void ZedazudBoard::onLeft(WordChainCell& c) {
    if (!c.tile) return;
    c.tile->setAlpha(1);
    WordChainClips::sendTo(c.tile->child<rt::MovieClip>("efekt"), kMarkOff);
}

// Example: for a path of colours 2, 2, 3, 2 with initBarva 2, counting from the last tile gives
// double_ 1, then 2 (badge "2x"), skips the 3, then 3 ("3x").
void ZedazudBoard::rebuildPreview() {
    // The combo: path tiles in the first tile's colour, counted last to first.
    double_ = 0;
    auto badge = mcc() ? mcc()->child<rt::TextField>("tf_combo") : nullptr;
    for (std::size_t k = visited_.size(); k-- > 0;) {
        const auto& c = cells_[visited_[k].col][visited_[k].row];
        if (!c || c->barva != initBarva) continue;
        double_ += 1;
        if (double_ > 1) setTextIf(badge, WordChainClips::number(double_) + "x");
    }
    word.clear();
    clearPathLine();
    auto& g = line_->graphics();
    for (std::size_t i = 0; i < visited_.size(); ++i) {
        const auto& c = cells_[visited_[i].col][visited_[i].row];
        if (!c || !c->tile) continue;
        word += c->letter;
        // A parked tile adds its letter but no line segment.
        if (c->tile->x() >= kParkedOffset) continue;
        const double cx = c->tile->x() + tileSize / 2, cy = c->tile->y() + tileSize / 2;
        if (i == 0) {
            g.moveTo(cx, cy);
        } else {
            g.lineStyle(8, 0xFFFFFF, 1, true, "none", "round", "round", 100);
            g.lineTo(cx, cy);
        }
    }
    if (auto s = mcScore()) setTextIf(s->child<rt::TextField>("tf_word"), word);
}

// 3 or fewer tiles give 0, 4 give 10, 5 give 25, 6 give 50, and 7 or more give 80.
double ZedazudBoard::lengthBonus(int tiles) {
    if (tiles >= 7) return 80;
    switch (tiles) {
    case 4: return 10;
    case 5: return 25;
    case 6: return 50;
    default: return 0;
    }
}

// The price is the length bonus plus each tile's points times the combo: 5 tiles of 2 points at
// combo 3 give 25 + 10 × 3 = 55. It is shown in tf_score and appended to tf_word as "WORD (55)",
// and judgeRelease later parses the tf_score text.
void ZedazudBoard::showPoints() {
    double points = lengthBonus(static_cast<int>(visited_.size()));
    for (const auto& p : visited_)
        if (const auto& c = cells_[p.col][p.row]) points += c->point * double_;
    const std::string text = WordChainClips::number(points);
    if (auto s = mcScore()) {
        setTextIf(s->child<rt::TextField>("tf_score"), text);
        if (auto tf = s->child<rt::TextField>("tf_word")) tf->setText(tf->text() + " (" + text + ")");
    }
    const bool isWord = checkWord() && visited_.size() >= kZedazudShortest;
    // The light shows whether releasing now would accept the word.
    WordChainClips::sendTo(mcH(), isWord ? kLightWord : kLightOff);
}

bool ZedazudBoard::checkWord() const {
    // Only English is checked, so in any other language no word is ever accepted.
    if (rootLang() != "en") return false;
    return WordCheck::lowerCaseFirst(word);
}

// ---- release ----

void ZedazudBoard::resetTiles() {
    // Walks the grid from the last column and row, restoring alpha, clearing the mark, the taken
    // flag and the path marker.
    for (int i = fieldWidth - 1; i >= 0 && i < static_cast<int>(cells_.size()); --i) {
        for (int j = fieldHeight - 1; j >= 0; --j) {
            auto& c = cells_[i][j];
            if (!c) continue;
            if (c->tile) {
                c->tile->setAlpha(1);
                WordChainClips::sendTo(c->tile->child<rt::MovieClip>("efekt"), kMarkOff);
            }
            c->taken = false;
            removePathMarker(*c);
        }
    }
    visited_.clear();
}

void ZedazudBoard::showSaveButtons() {
    auto* root = rootTimeline();
    // The board's save button appears only in single-player, non-challenge play.
    if (root && !root->challenge && root->multiplayer == 0) showIf(btnSave(), true);
    // The dialog's save button too, from the first accepted word on (in every mode).
    if (auto dialog = dialogSave()) showIf(dialog->getChildByName("btnSave"), true);
}

void ZedazudBoard::judgeRelease() {
    auto scoreClip = mcScore();
    auto scoreWordField = scoreClip ? scoreClip->child<rt::TextField>("tf_word") : nullptr;
    auto scorePointsField = scoreClip ? scoreClip->child<rt::TextField>("tf_score") : nullptr;
    // Read before the fields are cleared, since it holds the price showPoints gave the path.
    const std::string pointsText = scorePointsField ? scorePointsField->text() : "";
    setTextIf(scoreWordField, "");
    if (auto m = mcc()) setTextIf(m->child<rt::TextField>("tf_combo"), "");
    WordChainClips::sendTo(mcH(), kLightOff);
    clearPathLine();

    const int n = static_cast<int>(visited_.size());
    if (n < kZedazudShortest || !checkWord()) {
        resetTiles();
    } else {
        // The booked points are exactly the shown price, so "55" books 55.
        globpoints = rt::stringToNumber(pointsText);
        if (auto add = mcAdd()) {
            putOnTop(add);
            if (auto mc = add->child<rt::MovieClip>("mc")) setTextIf(mc->child<rt::TextField>("tf_add"), "+" + pointsText);
            add->gotoAndPlay(rt::Value(2));
            add->setMouseChildren(false);
            add->setMouseEnabled(false);
        }
        score->addValue(globpoints);
        showSaveButtons();
        setTextIf(tf_score(), WordChainClips::number(score->value()));

        // Each accepted word gets its own exit record, so several words can be leaving at once.
        auto exit = std::make_shared<ZedazudWordExit>();
        exit->word = word;
        exit->combo = double_;
        exit->length = n;
        exit->points = globpoints;
        exits_.push_back(exit);
        step = currentstep = 0;
        for (std::size_t k = 0; k < visited_.size(); ++k) {
            const Cell p = visited_[k];
            auto& c = cells_[p.col][p.row];
            if (!c) continue;
            // explode raises the exit's scheduled count, which sets this tile's delay.
            explode(c->tile, c->tile->x(), c->tile->y(), exit);
            putOnTop(mcScore());
            if (k > 0) removePathMarker(*c);
            // showNew refills this emptied slot later.
            c = nullptr;
        }
        visited_.clear();
    }
    setTextIf(scoreWordField, "");
    setTextIf(scorePointsField, "");
    setTextIf(tf_res(), "");
    clearPathLine();
    maxi = maxk = 0;
}

// ---- the exit of an accepted word ----

void ZedazudBoard::explode(const rt::MovieClipPtr& tile, double x, double y,
                           const std::shared_ptr<ZedazudWordExit>& exit) {
    // The n-th tile of a word waits n × 0.1 s, so a 4-tile word leaves at 0.1, 0.2, 0.3 and 0.4 s.
    exit->scheduled += 1;
    currentstep = exit->scheduled;
    exit->waiting.push_back(tile);
    // The tile is opaque already: the tween only waits, n tenths of a second for the word's n-th tile.
    WordChainTween::to(rt::Value(tile), {{"alpha", 1}}, exit->scheduled * kExitGap, lifeToken(),
                       [this, x, y, tile, exit] { showDestructEffect(x, y, tile, exit); });
}

void ZedazudBoard::showDestructEffect(double x, double y, const rt::MovieClipPtr& tile,
                                      const std::shared_ptr<ZedazudWordExit>& exit) {
    // A tile that finishExits has already handled is not burst twice.
    auto at = std::find(exit->waiting.begin(), exit->waiting.end(), tile);
    if (at == exit->waiting.end()) return;  // gone already
    exit->waiting.erase(at);
    exit->done += 1;
    step = exit->done;
    // The label shows the tile's points times the word's combo, so 2 points at combo 3 show 6.
    const double points = tile->get("point").toNumber();
    auto layer = holder();

    const int face = WordChainClips::faceFrame(tile);
    const std::string letter = tile->get("letter").toString();
    // Two copies of the tile fly to random points up to 150 pixels away and are removed when they
    // land.
    for (int k = 0; k < 2 && layer; ++k) {
        auto shard = std::make_shared<Tile>();
        shard->setX(x);
        shard->setY(y);
        WordChainClips::sendTo(shard->bc(), face);
        setTextIf(shard->tf_letter(), letter);
        shard->setAlpha(0.8);
        shard->cacheAsBitmap = true;
        shard->setMouseEnabled(false);
        shard->setMouseChildren(false);
        layer->addChild(shard);
        WordChainTween::to(rt::Value(shard),
                           {{"x", generujNahodneCislo(x - 150, x + 150)}, {"y", generujNahodneCislo(y - 150, y + 150)}},
                           kShardSeconds, lifeToken(), [this, shard] { removeEffect2(shard); });
    }
    removeChild(tile);
    if (auto* root = rootTimeline()) root->playSound(WordChainClips::sound<PopSound>(), rt::Value(1), rt::Value(0));
    if (layer) {
        auto label = std::make_shared<scoreLetter>();
        label->setX(x + 30);
        label->setY(y);
        setTextIf(label->tf_letter(), WordChainClips::number(points * exit->combo));
        layer->addChild(label);
        putOnTop(layer);
        WordChainTween::to(rt::Value(label), {{"y", y - 50}}, kLabelSeconds, lifeToken(),
                           [this, label] { removeEffect2(label); });
    }
    // The last tile refills the board and drops the record, and the first shows the banner; with
    // at least three tiles the two never fall on the same tile.
    if (exit->done == exit->length) {
        showNew(*exit);
        exits_.remove(exit);
    } else if (exit->done == 1) {
        showWordBanner(x, y, *exit);
    }
    putOnTop(mcAdd());
    putOnTop(comborecord());
}

void ZedazudBoard::showWordBanner(double x, double y, const ZedazudWordExit& exit) {
    auto banner = std::make_shared<comboMc>();
    setTextIf(banner->tf_word(), exit.word);
    showIf(banner->combo(), false);
    auto* root = rootTimeline();
    // A score equal to the best word so far does not count as a new best.
    const bool bestWord = exit.points > bestpoints;
    if (bestWord) {
        bestpoints = exit.points;
        if (auto panel = inter()) setTextIf(panel->child<rt::TextField>("tf_bw"), WordChainClips::number(exit.points));
    }
    auto playRecord = [this](const rt::Value& from) {
        if (auto record = comborecord()) {
            putOnTop(record);
            record->gotoAndPlay(from);
        }
    };
    // A combo of 2 or more shows on the banner and plays the combo sound; a new combo record plays
    // the record clip from kRecordCombo, otherwise a new best word plays it from "word". Without a
    // combo, only a new best word plays the sound and the clip.
    if (exit.combo >= 2) {
        if (comboR < exit.combo) {
            comboR = exit.combo;
            if (root) root->comboR = comboR;
            if (auto panel = inter()) setTextIf(panel->child<rt::TextField>("tf_bc"), WordChainClips::number(comboR) + "x");
            playRecord(rt::Value(kRecordCombo));
        } else if (bestWord) {
            playRecord(rt::Value("word"));
        }
        if (root) root->playSound(WordChainClips::sound<ComboSound>(), rt::Value(3), rt::Value(0));
        setTextIf(banner->tf_combo(), WordChainClips::number(exit.combo) + "x");
        showIf(banner->combo(), true);
    } else if (bestWord) {
        if (root) root->playSound(WordChainClips::sound<ComboSound>(), rt::Value(3), rt::Value(0));
        playRecord(rt::Value("word"));
    }
    banner->setX(x);
    banner->setY(y);
    if (auto layer = holder()) {
        layer->addChild(banner);
        putOnTop(layer);
        WordChainTween::to(rt::Value(banner), {{"y", y - 150}}, kBannerSeconds, lifeToken(),
                           [this, banner] { removeEffect2(banner); });
    }
}

void ZedazudBoard::showNew(const ZedazudWordExit& exit) {
    auto* root = rootTimeline();
    maxi = maxk = 0;  // each refill measures its own drop heights
    // The collapse runs first, and the loop then makes a tile for every slot that is still null.
    collapse(kZedazudFall);
    // Fill and call-in: new tiles wait off the board; a combo of 3 or more calls in up to the word's length
    // of waiting tiles, the lowest first and, within a row, the rightmost first.
    const bool callIns = exit.combo >= kCallInCombo && root && root->gameType == 3;
    int called = 0;
    // New letters use the root's font colour, or white without a root.
    const std::uint32_t letterColour = root ? rt::toUint32(root->fontColor) : 0xFFFFFF;
    for (int r = fieldHeight - 1; r >= 0; --r) {
        for (int c = fieldWidth - 1; c >= 0; --c) {
            if (!cells_[c][r]) {
                auto cell = std::make_shared<WordChainCell>();
                cell->val = std::ceil(random() * rand);
                // Outside game type 1, new tiles are parked kParkedOffset to the right, where
                // canJoin refuses them, until a call-in brings them back.
                const bool parked = !(root && root->gameType == 1);
                cell->tile = newTile(letterColour, c * tileSize + (parked ? kParkedOffset : 0), 0);
                auto tile = cell->tile;
                tile->setMouseChildren(false);
                const std::string letter = drawLetter();
                showLetter(*cell, letter, letterPoints(letter));
                colourTile(*cell, std::ceil(4 * random()));
                // Rows run bottom up, so maxi is fixed by the lowest empty row. If row 2 is the
                // lowest gap, maxi is 3: row 2 starts at 2×60 − 180 = −60 and row 0 at −180, so
                // every tile falls the same 3 rows. A gap only in row 0 leaves maxi at 0, which is
                // then raised to 1.
                if (r > maxi) maxi = r + 1;
                if (maxi == 0) maxi = 1;
                tile->setY(r * tileSize - tileSize * maxi);
                dropInto(tile, r * tileSize, kZedazudFall);
                // The tile shows the frame of its val.
                tile->gotoAndStop(rt::Value(static_cast<int>(cell->val)));
                addTileToBoard(tile);
                putOnTop(mcScore());
                cells_[c][r] = cell;
            }
            auto& cell = *cells_[c][r];
            // Only tiles still standing exactly at their parked position are called in, up to the
            // word's length; maxk measures their drop the same way maxi does.
            if (callIns && called < exit.length && cell.tile && cell.tile->x() == c * tileSize + kParkedOffset) {
                auto tile = cell.tile;
                tile->setX(c * tileSize);
                const std::string letter = drawLetter();
                showLetter(cell, letter, letterPoints(letter));
                if (r > maxk) maxk = r + 1;
                if (maxk == 0) maxk = 1;
                tile->setY(r * tileSize - tileSize * maxk);
                colourTile(cell, std::ceil(4 * random()));
                dropInto(tile, r * tileSize, kZedazudFall);
                ++called;
            }
        }
    }
    // The effects layer ends above the refill.
    putOnTop(holder());
}

void ZedazudBoard::removeEffect2(const rt::DisplayObjectPtr& clip) {
    if (!clip) return;
    if (auto layer = holder()) layer->removeChild(clip);
}

// Uniform in [low, high), from the board's random().
double ZedazudBoard::generujNahodneCislo(double low, double high) { return low + (high - low) * random(); }

void ZedazudBoard::scaleC() {
    auto badge = mcc();
    if (!badge) return;
    // Each pulse tweens the badge to the other scale, between 1 and 1.5 over 0.3 s, and calls
    // itself on completion, so the loop runs until its tween is removed.
    const double to = badge->scaleX() != 1 ? 1 : 1.5;
    WordChainTween::to(rt::Value(badge), {{"scaleX", to}, {"scaleY", to}}, kPulseSeconds, lifeToken(),
                       [this] { scaleC(); });
}

void ZedazudBoard::finishExits() {
    while (!exits_.empty()) {
        auto exit = exits_.front();
        // Every waiting tile is burst at once, and each burst erases that tile from waiting, hence
        // the copy.
        const auto tiles = exit->waiting;
        for (const auto& tile : tiles) {
            TweenEngine::removeTweens(rt::Value(tile));
            showDestructEffect(tile->x(), tile->y(), tile, exit);
        }
        // A word whose count cannot be reached any more still refills its cells.
        if (!exits_.empty() && exits_.front() == exit) {
            showNew(*exit);
            exits_.pop_front();
        }
    }
}

// ---- leaving, saving and resuming ----

void ZedazudBoard::removeListeners() {
    WordChainBoard::removeListeners();
    // The score clip's tweens are removed as well.
    if (auto s = mcScore()) TweenEngine::removeTweens(rt::Value(s));
}

void ZedazudBoard::stopTweens() {
    // Also stops the delays of waiting tiles, the mcc pulse (which ends the scaleC loop) and every
    // effect in holder().
    WordChainBoard::stopTweens();
    for (const auto& exit : exits_)
        for (const auto& tile : exit->waiting) TweenEngine::removeTweens(rt::Value(tile));
    for (const auto& clip : {mcc(), mcScore()})
        if (clip) TweenEngine::removeTweens(rt::Value(clip));
    if (auto layer = holder())
        for (const auto& piece : layer->children()) TweenEngine::removeTweens(rt::Value(piece));
}

double ZedazudBoard::savedColour(const WordChainCell& c) const { return WordChainClips::faceFrame(c.tile); }

void ZedazudBoard::saveGame(rt::Event*) {
    // Pending exits are finished first so the grid is full again before storing, and resetTiles
    // drops any path in progress.
    finishExits();
    resetTiles();
    // The stored score is the number parsed from the tf_score text.
    storeAndLeave(rt::stringToNumber(tf_score() ? tf_score()->text() : ""));
}

void ZedazudBoard::initGame() {
    // After a taken save the score field shows the restored score; Main runs either way.
    if (takeSavedGame()) setTextIf(tf_score(), WordChainClips::number(score->value()));
    Main();
}

}  // namespace lark
