/*
 * Plays the tile-row word game. `buildMap` lays tiles from `map` into `holder`, and `clickTile`
 * grows or shrinks the word held in `retez`, `word` and the letter boxes. `testWord` switches a
 * tap on the word display between `erase` and `submit` as the word becomes valid or not.
 * `AddComboPoints` and `RemoveComboPoints` keep `currentScore` equal to the tiles' points times
 * `combo`. `submit` books that value into `score`, `clearWord` resets the word, and the subclass
 * decides each cell's letter and what a booked tile becomes.
 */
#include "games/letter_building/TileRowWordGame.h"

#include <cmath>

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "games/letter_building/LetterWordsHolder.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/clips/scoreLetter53.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/StoneHit.h"
#include "shared/sounds/bombSound.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

namespace {
// The letter boxes' rest y inside the word display; a new box starts at kRowBoxStartY and slides
// up to it.
constexpr double kRowBoxRestY = 0.35;
constexpr double kRowBoxStartY = 140;
constexpr double kRowBoxSeconds = 0.3;
// Scale the valid word display pulses to, alternating with 1.
constexpr double kRowPulse = 1.1;
constexpr double kRowPulseSeconds = 0.3;
// How far a "+N" label rises before it is removed.
constexpr double kRowLabelRise = 80;
constexpr double kRowLabelSeconds = 1;
constexpr double kRowLeaveSeconds = 0.3;
// Added to `score` once every tile is off the board.
constexpr double kRowClearedBonus = 500;
constexpr unsigned kSpaceKey = 32;
}  // namespace

// Exposes the fields to timeline scripts by name and listens for its own removal, so it can drop
// its listeners and tweens.
TileRowWordGame::TileRowWordGame() {
    expose("removed", removed);
    expose("spacer", spacer);
    expose("word", word);
    expose("currentScore", currentScore);
    expose("combo", combo);
    expose("bColor", bColor);
    expose("score", score);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &TileRowWordGame::onRemovedFromStage);
}

// Letter box n of the word display, `c1` to `c9`; null when the display or the box is missing.
rt::MovieClipPtr TileRowWordGame::box(int n) const {
    auto w = mcWord();
    return w ? w->child<rt::MovieClip>("c" + std::to_string(n)) : nullptr;
}

std::string TileRowWordGame::letterOf(const rt::MovieClipPtr& tile) {
    auto tf = tile ? tile->child<rt::TextField>("tf_letter") : nullptr;
    return tf ? tf->text() : std::string();
}

// The `point` property and the shown points both come from the English points table, so they stay
// in step with the letter.
void TileRowWordGame::setLetter(const std::shared_ptr<Tile53>& tile, const std::string& letter) {
    setTextIf(tile->tf_letter(), letter);
    tile->set("point", rt::Value(getPointsen(letter)));
    setTextIf(tile->tf_point(), LetterGameClips::number(getPointsen(letter)));
}

double TileRowWordGame::getPointsen(const std::string& letter) { return LetterPointsTable::english().points(letter); }

std::string TileRowWordGame::getLetteren() { return LetterFrequencyTable::english().draw(); }

// `ceil(4 * r)` maps a draw r to 1 to 4; for example 0.6 gives ceil(2.4) = 3. `max` turns the 0
// from a draw of exactly 0 into 1.
double TileRowWordGame::drawColour() { return std::max(1.0, std::ceil(4 * rt::Math::random())); }

// Off the stage counts as single player.
bool TileRowWordGame::multiplayer() const {
    auto* root = MainTimeline::of(*this);
    return root && root->multiplayer == 1;
}

// ---- the board ----

void TileRowWordGame::buildMap() {
    auto h = holder();
    if (!h) return;
    // The column count comes from the first row. A shorter row is padded with code 0, so its
    // missing cells become empty tiles.
    grid.assign(map.size(), {});
    const std::size_t columns = map.empty() ? 0 : map[0].size();
    for (std::size_t row = 0; row < map.size(); ++row) {
        for (std::size_t col = 0; col < columns; ++col) {
            const rt::Value code = col < map[row].size() ? map[row][col] : rt::Value(0);
            auto t = std::make_shared<Tile53>();
            h->addChild(t);
            t->setScaleX(kTileScale);
            t->setScaleY(kTileScale);
            // The step is read after scaling, so it is the scaled height plus `spacer`; a scaled
            // height of 40 puts column 3 at x = 126.
            const double step = t->height() + spacer;
            t->setX(static_cast<double>(col) * step);
            t->setY(static_cast<double>(row) * step);
            t->set("posX", rt::Value(static_cast<double>(col)));
            t->set("posY", rt::Value(static_cast<double>(row)));
            // A code 0 cell still gets a tile, so the grid stays rectangular. The tile is shrunk
            // to nothing and counted in `removed`, so the end test in submit treats it as cleared.
            if (code.isNumber() && code.number() == 0) {
                t->setScaleX(0);
                t->setScaleY(0);
                removed += 1;
            }
            fillCell(t, static_cast<int>(row), static_cast<int>(col), code);
            // Set after `fillCell`, because that call gives the tile its letter.
            t->set("point", rt::Value(getPointsen(letterOf(t))));
            t->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TileRowWordGame::clickTile);
            t->buttonMode = true;
            t->setMouseChildren(false);
            t->setName("t_" + std::to_string(row) + std::to_string(col));
            LetterGameClips::sendTo(t->bc(), rt::Value(colourOf(t)));
            setTextIf(t->tf_point(), LetterGameClips::number(t->get("point").toNumber()));
            grid[row].push_back(t);
            all.push_back(t);
            if (row == 0) showIf(t->mclock(), false);
        }
    }
    // The holder is scaled after the tiles are placed, so tile positions stay in unscaled holder
    // coordinates; submit maps them back with this scale.
    h->setScaleX(kHolderScale);
    h->setScaleY(kHolderScale);
    // Two toggles leave `btnHide` on its starting frame, with the tiles' points shown or hidden to
    // match it. Starting on kPointsHidden, the first call shows the points and the second hides
    // them again.
    hidePoints();
    hidePoints();
}

// ---- the word ----

void TileRowWordGame::clickTile(rt::Event* e) {
    // A tap whose target is not a board tile (no `t_` in its name) is a tap on the background and
    // clears the whole word.
    auto t = e ? std::dynamic_pointer_cast<Tile53>(e->target) : nullptr;
    if (!t || t->name().find("t_") == std::string::npos) {
        erase();
        return;
    }
    // Locked tiles take no taps.
    if (auto lock = t->mclock(); lock && lock->visible()) return;
    // A selected tile can only be taken back when it is the last one tapped; other selected tiles
    // ignore the tap.
    if (t->bc() && t->bc()->currentLabel() == "selected") {
        if (t != lastMc) return;
        showIf(t->tf_letter(), true);
        LetterGameClips::sendTo(t->carka(), rt::Value(kMarkOff));
        LetterGameClips::play<clickSound>(*this, 1);
        word = rt::str::substring(word, 0, rt::str::length(word) - 1);
        if (auto w = mcWord()) setTextIf(w->child<rt::TextField>("tf_word"), word);
        retez.pop_back();
        // The new last tile shows its `mcX` again, which setX hid when the next tile was added.
        if (!retez.empty())
            if (auto bc = retez.back()->bc()) showIf(bc->getChildByName("mcX"), true);
        LetterGameClips::sendTo(lastMc->bc(), rt::Value(colourOf(lastMc)));
        lastMc = retez.empty() ? nullptr : retez.back();
        const int n = static_cast<int>(retez.size());
        // Box n + 1 held the removed letter. Hiding it and shifting the row right by half a step
        // keeps the remaining boxes centred.
        auto gone = box(n + 1);
        showIf(gone, false);
        if (gone) setTextIf(gone->child<rt::TextField>("tf_combo"), "");
        moveKostkyRight();
        const double points = t->get("point").toNumber();
        // The removed tile counted towards the multiplier when its box's colour frame equals the
        // word's first colour.
        const bool matching = gone && LetterGameClips::frameOf(gone->child<rt::MovieClip>("bc")) == bColor;
        // Trace with two tiles of colour 2 worth 3 and 4, scoring 14 at multiplier 2. Taking back
        // the 4 gives 14 - 2 * 4 = 6, then RemoveComboPoints takes off the remaining sum 3 and
        // lowers combo, leaving 3. Taking back the only tile uses the else path, since nothing is
        // left to multiply.
        if (matching && !retez.empty() && combo > 1) {
            currentScore -= combo * points;
            RemoveComboPoints();
        } else {
            currentScore -= points;
        }
        showWordValue();
        testWord();
        return;
    }
    // Nine boxes make the longest word; further taps are ignored.
    if (retez.size() == kBoxes) return;
    bool matching = false;
    // The first tile sets the colour; each later tile of that colour raises the multiplier by one.
    if (retez.empty()) {
        bColor = colourOf(t);
    } else if (colourOf(t) == bColor) {
        combo += 1;
        matching = true;
    }
    LetterGameClips::play<clickSound>(*this, 1);
    lastMc = t;
    showIf(t->tf_letter(), false);
    LetterGameClips::sendTo(t->carka(), rt::Value(kMarkOn));
    LetterGameClips::sendTo(t->bc(), rt::Value("selected"));
    word += letterOf(t);
    if (auto w = mcWord()) setTextIf(w->child<rt::TextField>("tf_word"), word);
    // setX runs before the push, so it hides `mcX` on every earlier tile and leaves it only on the
    // new one.
    setX();
    retez.push_back(t);
    if (auto b = box(static_cast<int>(retez.size()))) {
        setTextIf(b->child<rt::TextField>("tf_letter"), letterOf(t));
        setTextIf(b->child<rt::TextField>("tf_point"), t->tf_point() ? t->tf_point()->text() : "");
        LetterGameClips::sendTo(b->child<rt::MovieClip>("bc"), rt::Value(colourOf(t)));
        b->setVisible(true);
        b->set("posY", rt::Value(kRowBoxRestY));
        b->setY(kRowBoxStartY);
        // A null transition gives the engine's default easing. The box rises from y 140 to its
        // rest y in 0.3 s, with no end call.
        LetterGameTween::to(rt::Value(b), {{"y", kRowBoxRestY}}, kRowBoxSeconds, {}, {}, nullptr);
    }
    // Each new box shifts the whole row left by half a step, keeping it centred.
    moveKostkyLeft();
    currentScore += t->get("point").toNumber();
    setTextIf(tf_score(), "+" + LetterGameClips::number(currentScore));
    // Adding the points first and then recomputing keeps currentScore equal to the sum times
    // combo. Tiles worth 3 and 4 of one colour give 7, then 7 * 2 = 14.
    if (matching) AddComboPoints();
    testWord();
}

void TileRowWordGame::setX() {
    for (const auto& t : retez)
        if (auto bc = t->bc()) showIf(bc->getChildByName("mcX"), false);
}

void TileRowWordGame::moveKostkyLeft() {
    for (int n = 1; n <= kBoxes; ++n)
        if (auto b = box(n)) b->setX(b->x() - kBoxShift);
}

void TileRowWordGame::moveKostkyRight() {
    for (int n = 1; n <= kBoxes; ++n)
        if (auto b = box(n)) b->setX(b->x() + kBoxShift);
}

// Box n returns to (n - 1) * 48 + 24, so box 1 sits at 24 and box 9 at 408, undoing any shifts.
void TileRowWordGame::moveKostkyBack() {
    for (int n = 1; n <= kBoxes; ++n)
        if (auto b = box(n)) b->setX((n - 1) * kBoxStep + kBoxShift);
}

void TileRowWordGame::removeKostky() {
    for (int n = 1; n <= kBoxes; ++n) {
        if (auto b = box(n)) {
            b->setVisible(false);
            setTextIf(b->child<rt::TextField>("tf_combo"), "");
        }
    }
    moveKostkyBack();
}

// Points of the first `tiles` word tiles, stopping early if the word is shorter.
double TileRowWordGame::sumOf(std::size_t tiles) const {
    double s = 0;
    for (std::size_t i = 0; i < tiles && i < retez.size(); ++i) s += retez[i]->get("point").toNumber();
    return s;
}

void TileRowWordGame::showWordValue() {
    setTextIf(tf_score(), currentScore == 0 ? std::string() : "+" + LetterGameClips::number(currentScore));
}

// Labels every box with the multiplier and resets currentScore to the sum of the word's points
// times it.
void TileRowWordGame::AddComboPoints() {
    for (std::size_t n = 1; n <= retez.size(); ++n)
        if (auto b = box(static_cast<int>(n))) setTextIf(b->child<rt::TextField>("tf_combo"), LetterGameClips::number(combo) + "x");
    currentScore = sumOf(retez.size()) * combo;
    setTextIf(tf_score(), "+" + LetterGameClips::number(currentScore));
}

void TileRowWordGame::RemoveComboPoints() {
    // The label shows the multiplier after the decrease, and "1x" is shown as empty.
    const std::string label = LetterGameClips::number(combo - 1) + "x";
    for (std::size_t n = 1; n <= retez.size(); ++n)
        if (auto b = box(static_cast<int>(n))) setTextIf(b->child<rt::TextField>("tf_combo"), label == "1x" ? "" : label);
    // Since currentScore was the sum times combo, taking off one sum leaves the sum times combo -
    // 1. The floor at 0 keeps it from going negative.
    currentScore = std::max(0.0, currentScore - sumOf(retez.size()));
    combo -= 1;
    showWordValue();
}

bool TileRowWordGame::checkWord() const {
    // The game's words1 list sits on the board holder. Without that holder, or before its frame 1,
    // the empty list is used.
    auto h = std::dynamic_pointer_cast<LetterWordsHolder>(holder());
    const WordList& words1 = h && h->words1 ? *h->words1 : LetterGameClips::noWords();
    return WordCheck::lowerCaseFirst(word, words1, LetterGameClips::words2(*this));
}

void TileRowWordGame::testWord() {
    auto w = mcWord();
    if (!w) return;
    // A valid word pulses and a tap on the display books it; otherwise a tap on the display clears
    // the word.
    if (checkWord()) {
        scaleC();
        w->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TileRowWordGame::erase);
        w->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TileRowWordGame::submit);
        w->buttonMode = true;
        w->setMouseChildren(false);
    } else {
        disableSubmit();
    }
}

void TileRowWordGame::scaleC() {
    auto w = mcWord();
    if (!w) return;
    showIf(w->getChildByName("info"), true);
    // Alternates between 1 and 1.1. Each tween's end call starts the next one, so the pulse runs
    // until stopScale removes the display's tweens. The `==` relies on the tween reaching 1
    // exactly.
    const double to = w->scaleX() == 1 ? kRowPulse : 1;
    // The guard stops the end call once this game is gone.
    std::weak_ptr<void> alive = lifeToken();
    LetterGameTween::to(rt::Value(w), {{"scaleX", to}, {"scaleY", to}}, kRowPulseSeconds, alive, [this] { scaleC(); });
}

void TileRowWordGame::stopScale() {
    auto w = mcWord();
    if (!w) return;
    showIf(w->getChildByName("info"), false);
    TweenEngine::removeTweens(rt::Value(w));
    // Reset after removing the tweens, so the next pulse starts from 1 and a stopped pulse does
    // not leave the display enlarged.
    w->setScaleX(1);
    w->setScaleY(1);
}

void TileRowWordGame::disableSubmit() {
    auto w = mcWord();
    if (!w) return;
    stopScale();
    w->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TileRowWordGame::submit);
    w->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TileRowWordGame::erase);
    w->buttonMode = false;
    w->setMouseChildren(false);
}

void TileRowWordGame::submitKey(rt::Event* e) {
    auto* k = dynamic_cast<rt::KeyboardEvent*>(e);
    // Space books a word only when the dictionary accepts it, whatever listener the display has.
    if (k && k->keyCode == kSpaceKey && checkWord()) submit();
}

void TileRowWordGame::submit(rt::Event*) {
    auto h = holder();
    for (const auto& t : retez) {
        auto label = std::make_shared<scoreLetter53>();
        // Each label is placed in this clip's coordinates by scaling the tile's position in the
        // holder and adding the holder's offset. Without a holder, the tile position is used as
        // is.
        const double sx = h ? h->scaleX() : 1, sy = h ? h->scaleY() : 1;
        label->setX(sx * t->x() + (h ? h->x() : 0));
        label->setY(sy * t->y() + (h ? h->y() : 0));
        // Each label shows the tile's points times the multiplier, for example "+8" for a 4-point
        // tile at 2x.
        setTextIf(label->tf_letter(), "+" + LetterGameClips::number(combo * t->get("point").toNumber()));
        addChild(label);
        std::weak_ptr<void> alive = lifeToken();
        LetterGameTween::to(rt::Value(label), {{"y", label->y() - kRowLabelRise}}, kRowLabelSeconds, alive,
                            [this, label] { removeChild(label); });
        LetterGameClips::sendTo(t->bc(), rt::Value(colourOf(t)));
        t->stopLimit();
        showIf(t->tf_letter(), true);
        if (combo == 1) {
            // Without a multiplier the tile shrinks away and the subclass takes it off the board.
            LetterGameTween::to(rt::Value(t), {{"scaleX", 0}, {"scaleY", 0}}, kRowLeaveSeconds);
            tileTaken(t);
            removed += 1;
        } else {
            // With a multiplier the tile jumps to y 0 and falls back to its saved y while it gets
            // a new colour and letter.
            const double py = t->y();
            t->set("py", rt::Value(py));
            t->setY(0);
            LetterGameTween::to(rt::Value(t), {{"y", py}}, kRowLeaveSeconds);
            t->set("f", rt::Value(drawColour()));
            LetterGameClips::sendTo(t->bc(), rt::Value(colourOf(t)));
            renewLetter(t);
            LetterGameClips::sendTo(t->carka(), rt::Value(kMarkOff));
        }
    }
    if (combo == 1) {
        LetterGameClips::play<bombSound>(*this, 1);
    } else {
        LetterGameClips::play<ComboSound>(*this, 1);
        LetterGameClips::play<StoneHit>(*this, 1);
    }
    // The word's value, multiplier included, goes into the total before clearWord zeroes it.
    score += currentScore;
    if (!multiplayer()) showIf(btnSave(), true);
    setTextIf(tf_total(), LetterGameClips::number(score));
    if (auto cur = mcCurrent()) {
        setTextIf(cur->child<rt::TextField>("tf_score"), "+" + LetterGameClips::number(currentScore));
        cur->gotoAndPlay(rt::Value(2));
    }
    clearWord();
    // `removed` counts empty cells too, so the bonus comes when every tile, empty or taken, is off
    // the board.
    if (removed == static_cast<double>(all.size())) showEnd();
}

void TileRowWordGame::erase(rt::Event*) {
    for (const auto& t : retez) {
        LetterGameClips::sendTo(t->bc(), rt::Value(colourOf(t)));
        LetterGameClips::sendTo(t->carka(), rt::Value(kMarkOff));
        showIf(t->tf_letter(), true);
    }
    disable();
    clearWord();
}

void TileRowWordGame::clearWord() {
    retez.clear();
    lastMc = nullptr;
    disableSubmit();
    word.clear();
    if (auto w = mcWord()) setTextIf(w->child<rt::TextField>("tf_word"), "");
    currentScore = 0;
    setTextIf(tf_score(), "");
    combo = 1;
    removeKostky();
}

void TileRowWordGame::disable() {
    for (const auto& t : retez) LetterGameClips::sendTo(t->bc(), rt::Value(colourOf(t)));
    if (auto w = mcWord()) showIf(w->getChildByName("info"), false);
}

void TileRowWordGame::showEnd() {
    score += kRowClearedBonus;
    setTextIf(tf_total(), LetterGameClips::number(score));
    LetterGameClips::playFrom(mcCombo(), rt::Value("complete"));
}

void TileRowWordGame::hidePoints(rt::Event*) {
    LetterGameClips::play<clickSound>(*this, 1);
    auto b = btnHide();
    // When the button is on the shown frame, the tap hides the points. Any other frame, or no
    // button (frame 0), shows them.
    const bool hide = LetterGameClips::frameOf(b) == kPointsShown;
    LetterGameClips::sendTo(b, rt::Value(hide ? kPointsHidden : kPointsShown));
    for (const auto& t : all) showIf(t->tf_point(), !hide);
}

void TileRowWordGame::listenForKeys() {
    auto st = stage();
    if (!st) return;
    st->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &TileRowWordGame::submitKey);
    // Kept weakly, so the game does not keep the stage alive but can still remove its listener
    // later.
    keys_ = st;
}

void TileRowWordGame::stopListening() {
    // Drops the background tap and the space key. If the key listener was never added, `keys_` is
    // empty and nothing is removed.
    if (auto b = bc()) b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TileRowWordGame::erase);
    if (auto st = keys_.lock()) st->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &TileRowWordGame::submitKey);
}

void TileRowWordGame::submitGame(rt::Event*) {
    stopListening();
    endMe();
}

void TileRowWordGame::endMe() {
    // The pulse is stopped before leaving, so no tween keeps calling back into the display.
    stopScale();
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

void TileRowWordGame::onRemovedFromStage(rt::Event& e) {
    // Acts only when this clip itself is the target. The label tweens need no removal, because
    // their end calls are guarded.
    if (e.target.get() != this) return;
    if (auto st = keys_.lock()) st->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &TileRowWordGame::submitKey);
    if (auto w = mcWord()) TweenEngine::removeTweens(rt::Value(w));
    for (const auto& t : all) TweenEngine::removeTweens(rt::Value(t));
}

}  // namespace lark
