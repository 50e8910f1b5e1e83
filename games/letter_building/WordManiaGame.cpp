/*
 * Runs game 10 as levels on the timeline: `firstValues` sets what lasts all game, each visit to
 * `kLevel` runs `setUpLevel`, and `nextLevel` returns there with the level raised. Tiles set up by
 * `initLetter` are tapped into `pushed`, the word field and `word`, and each change redoes the
 * combo, the shown value and the letter colours. Submitting books a dictionary word and marks its
 * tiles as used. Once `done` reaches `kLevelTiles`, the game moves on with a time bonus. `paused`
 * stops `countdown`, and the clock `tm` is made anew each level and stopped by `stopClock`.
 */
#include "games/letter_building/WordManiaGame.h"

#include <cmath>

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/Closed.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/EraseSound.h"
#include "shared/sounds/Tick.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

RT_SYMBOL_AS(WordManiaGame, "g10_475");

namespace {
constexpr double kManiaStartMs = 20;
constexpr double kManiaLevelBonus = 10;
// From this many seconds left, each clock step and each refresh plays the tick sound.
constexpr double kManiaTickFrom = 5;
// The shown word value slides to this x before `BackPos` puts it back.
constexpr double kManiaScoreX = 30;
constexpr double kManiaScoreSeconds = 0.2;
constexpr std::uint32_t kManiaWhite = 0xFFFFFF;
// Tiles whose face is on this frame never add to a combo.
constexpr int kNoComboFrame = 6;
}  // namespace

WordManiaGame::WordManiaGame() {
    expose("level", level);
    expose("count", count);
    expose("origLimit", origLimit);
    expose("ref", ref);
    expose("limit", limit);
    expose("done", done);
    expose("combo", combo);
    expose("paused", paused);
    expose("gameMode", gameMode);
    addFrameScript(kFirstValues, [this] { firstValues(); });
    addFrameScript(kLevel, [this] { setUpLevel(); });
    addFrameScript(kNextLevel, [this] { nextLevel(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &WordManiaGame::onRemovedFromStage);
}

int WordManiaGame::faceFrame(const rt::MovieClipPtr& tile) {
    return LetterGameClips::frameOf(tile ? tile->child<rt::MovieClip>("bc") : nullptr);
}

std::uint32_t WordManiaGame::letterColour(int frame) {
    switch (frame) {
    case 1: return 0xFFCC00;
    case 2: return 0xBBF900;
    case 3: return 0x00CCFF;
    case 4: return 0xFFFFFF;
    // Faces 1 to 4 each have their own letter colour; any other frame gets the fallback.
    default: return 0xFF0000;
    }
}

void WordManiaGame::firstValues() {
    level = 1;
    count = 0;
    score = 0;
    a_words.clear();
    // These values last across levels: used-up tiles lower `origLimit`, and refreshes spend `ref`.
    origLimit = kFirstLimit;
    ref = kRefreshes;
}

void WordManiaGame::setUpLevel() {
    pushed.clear();
    word.clear();
    done = 0;
    if (auto tf = tf_word()) tf->setMouseEnabled(false);
    setTextIf(tf_score(), LetterGameClips::number(score));
    combo = 1;
    letters.clear();
    // The value field's x is kept so that `BackPos` can return the field after the score slide.
    if (auto tf = tf_current()) posX = tf->x();
    stop();
    // A relaxed game hides the time, and `countdown` then takes nothing off.
    if (relaxed()) {
        showIf(tf_time(), false);
        showIf(tt(), false);
    }
    auto wire = [this](const rt::MovieClipPtr& b, void (TypedLettersGame::*handler)(rt::Event*)) {
        if (!b) return;
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(this), handler);
        b->buttonMode = true;
    };
    if (auto b = btnBack()) {
        // `btnBack` takes off the last letter, while `btnBack2` clears the whole word.
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(this), &TypedLettersGame::erase);
        b->buttonMode = true;
    }
    if (auto b = btnBack2()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordManiaGame::eraseAll);
        b->buttonMode = true;
    }
    LetterGameClips::sendTo(btnSubmit(), rt::Value(kNoWord));
    wire(btnSubmit(), &TypedLettersGame::submitWord);
    wire(btnExit(), &TypedLettersGame::exit);
    wire(btnEnd(), &TypedLettersGame::finish);
    if (auto b = btnRefresh()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordManiaGame::refreshMe);
        b->buttonMode = true;
    }
    wire(btnPause(), &TypedLettersGame::pauseGame);
    setTextIf(tf_count(), "WORDS: " + LetterGameClips::number(count));
    setTextIf(tf_level(), "LEVEL: " + LetterGameClips::number(level));
    // Each level starts from `origLimit`, which used-up tiles have lowered.
    limit = origLimit;
    // The previous level's clock is stopped before a new one replaces it, so only one clock counts
    // down.
    stopClock();
    tm = std::make_shared<rt::Timer>(1000, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &WordManiaGame::countdown);
    tm->start();
    setTextIf(tf_time(), LetterGameClips::number(limit));
    LetterGameClips::sendTo(mcEnd(), rt::Value(kPanelRest));
    LetterGameClips::play<Ding>(*this, 1, kManiaStartMs);
    LetterGameClips::playFrom(mcLevel(), rt::Value(2));
    if (auto b = btnRefresh()) {
        if (auto tf = b->child<rt::TextField>("tf_count")) {
            tf->setText(LetterGameClips::number(ref) + "X");
            tf->setMouseEnabled(false);
        }
        if (ref == 0) b->setVisible(false);
    }
    paused = 0;
}

void WordManiaGame::nextLevel() {
    level += 1;
    // Going to the level frame runs `setUpLevel` again.
    gotoAndStop(rt::Value(kLevel));
}

void WordManiaGame::dealLetter(const rt::MovieClipPtr& tile) {
    const std::string l = getLetteren();
    auto tf = tile->child<rt::TextField>("tf_letter");
    setTextIf(tf, l);
    // The stored letter is read back from the field when the field exists, so it matches what is
    // shown.
    tile->set("letter", rt::Value(tf ? tf->text() : l));
    const double points = getPointsen(tile->get("letter").toString());
    setTextIf(tile->child<rt::TextField>("tf_count"), LetterGameClips::number(points));
    tile->set("point", rt::Value(points));
}

void WordManiaGame::initLetter(const rt::MovieClipPtr& tile) {
    if (!tile) return;
    dealLetter(tile);
    // `count` 1 marks a tile not yet used in a booked word. `lives` 3 means the tile's second
    // booking hides it.
    tile->set("count", rt::Value(1));
    tile->set("lives", rt::Value(3));
    tile->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(this), &TypedLettersGame::typeLetter);
    tile->buttonMode = true;
    tile->setMouseChildren(false);
    // A draw of exactly 0 would give frame 0: the colours are frames 1 to 4.
    const double colour = std::max(1.0, std::ceil(rt::Math::random() * 4));
    LetterGameClips::sendTo(tile->child<rt::MovieClip>("bc"), rt::Value(colour));
    letters.push_back(tile);
}

void WordManiaGame::colourWord() {
    auto tf = tf_word();
    if (!tf) return;
    // Letter i of the field takes the colour of the i-th tile's face, and the loop stops at the
    // shorter of the two.
    for (std::size_t i = 0; i < pushed.size() && static_cast<int>(i) < tf->length(); ++i) {
        rt::TextFormat f;
        f.color = letterColour(faceFrame(pushed[i]));
        tf->setTextFormat(f, static_cast<int>(i), static_cast<int>(i) + 1);
    }
}

void WordManiaGame::typeLetter(rt::Event* e) {
    auto t = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->target) : nullptr;
    if (!t || rt::str::length(word) == kLongestWord) return;
    // Tapping the last tile of the word takes it back out.
    if (!pushed.empty() && pushed.back() == t) {
        erase(e);
        return;
    }
    LetterGameClips::play<clickSound>(*this, 1);
    showSubmit(false);
    // A tile already in the word is not added again.
    if (t->get("pushed") == rt::Value(1)) return;
    t->set("pushed", rt::Value(1));
    if (auto tf = tf_word()) tf->appendText(t->get("letter").toString());
    t->setScaleX(kInWordScale);
    t->setScaleY(kInWordScale);
    pushed.push_back(t);
    word = tf_word() ? tf_word()->text() : word;
    const bool accepted = checkWord();
    checkCombo();
    setCurrentScore();
    colourWord();
    showSubmit(accepted);
}

void WordManiaGame::checkCombo() {
    combo = 1;
    // Example: faces 2, 2, 3, 2 give combo 3. Only tiles matching the first tile's face count, and
    // a first tile on the no-combo frame leaves combo at 1.
    const int first = pushed.empty() ? 0 : faceFrame(pushed.front());
    for (std::size_t i = 1; i < pushed.size(); ++i) {
        const int f = faceFrame(pushed[i]);
        if (f == first && f != kNoComboFrame) combo += 1;
    }
    setTextIf(tf_combo(), combo > 1 ? LetterGameClips::number(combo) + "X COMBO" : "");
}

void WordManiaGame::setCurrentScore() {
    double sum = 0;
    for (const auto& t : pushed) sum += t->get("point").toNumber();
    // Example: points 1, 2 and 3 with combo 3 show +18; a zero sum blanks the field.
    setTextIf(tf_current(), sum == 0 ? "" : "+" + LetterGameClips::number(sum * combo));
}

void WordManiaGame::erase(rt::Event*) {
    // The submit button is reset even when there is nothing to erase.
    showSubmit(false);
    if (pushed.empty()) return;
    LetterGameClips::play<EraseSound>(*this, 1);
    if (auto tf = tf_word()) {
        const int n = tf->length();
        // The field loses its last character, and `word` is then read back from the field.
        tf->setText(rt::str::substring(tf->text(), 0, n - 1));
    }
    auto last = pushed.back();
    last->setScaleX(kRestScale);
    last->setScaleY(kRestScale);
    last->set("pushed", rt::Value(0));
    pushed.pop_back();
    word = tf_word() ? tf_word()->text() : std::string();
    colourWord();
    showSubmit(checkWord());
    if (word.empty()) setTextIf(tf_current(), "");
    checkCombo();
    setCurrentScore();
}

void WordManiaGame::eraseAll(rt::Event*) {
    if (!pushed.empty()) LetterGameClips::play<EraseSound>(*this, 1);
    for (const auto& t : pushed) {
        t->setScaleX(kRestScale);
        t->setScaleY(kRestScale);
        t->set("pushed", rt::Value(0));
    }
    setTextIf(tf_combo(), "");
    pushed.clear();
    word.clear();
    setTextIf(tf_word(), "");
    showSubmit(false);
    setTextIf(tf_current(), "");
}

void WordManiaGame::submitWord(rt::Event*) {
    // Only a word the dictionary accepted is booked (the button shows it on frame 2).
    if (LetterGameClips::frameOf(btnSubmit()) != kWord || pushed.empty()) return;
    auto info = btnSubmit()->child<rt::MovieClip>("info");
    // When the button's `info` clip is on `kInfoFound`, the word is cleared and nothing is booked.
    if (LetterGameClips::frameOf(info) == kInfoFound) {
        eraseAll();
        return;
    }
    for (const auto& t : pushed) {
        t->setScaleX(kRestScale);
        t->setScaleY(kRestScale);
        t->set("pushed", rt::Value(0));
        LetterGameClips::sendTo(t->child<rt::MovieClip>("bc"), rt::Value("dead"));
        if (auto tf = t->child<rt::TextField>("tf_letter")) tf->setTextColor(kManiaWhite);
        if (auto tf = t->child<rt::TextField>("tf_count")) tf->setTextColor(kManiaWhite);
        // A tile's first booking counts towards `done`; later bookings do not.
        if (t->get("count").toNumber() > 0) {
            t->set("count", rt::Value(0));
            done += 1;
        }
        const double lives = t->get("lives").toNumber() - 1;
        t->set("lives", rt::Value(lives));
        // Lives go 3, 2, 1: a tile's second booking hides it and takes `kUsedUpCost` off the time
        // of every later level.
        if (lives == 1) {
            t->setVisible(false);
            origLimit -= kUsedUpCost;
        }
    }
    pushed.clear();
    a_words.push_back(word);
    // The score added is the value shown, parsed from text such as "+18"; a non-finite result adds
    // nothing.
    const double shown = tf_current() ? rt::stringToNumber(tf_current()->text()) : 0;
    if (std::isfinite(shown)) score += shown;
    setTextIf(tf_score(), LetterGameClips::number(score));
    word.clear();
    setTextIf(tf_word(), "");
    count += 1;
    setTextIf(tf_count(), "WORDS: " + LetterGameClips::number(count));
    showSubmit(false);
    // At the level end, each second left is worth 10 points, so 12 seconds add 120. `tf_score` is
    // not rewritten here, and the rest of this method still runs after the frame change.
    if (done >= kLevelTiles) {
        stopClock();
        if (limit > 0) score += limit * kManiaLevelBonus;
        gotoAndStop(rt::Value("next"));
    }
    setTextIf(tf_combo(), "");
    LetterGameClips::play<Closed>(*this, 3, kManiaStartMs);
    if (auto tf = tf_current()) {
        std::weak_ptr<void> alive = lifeToken();
        // When the slide ends, `BackPos` blanks the value and returns the field to `posX`.
        LetterGameTween::to(rt::Value(tf), {{"x", kManiaScoreX}}, kManiaScoreSeconds, alive, [this] { BackPos(); });
    }
}

void WordManiaGame::BackPos() {
    if (auto tf = tf_current()) {
        tf->setText("");
        tf->setX(posX);
    }
}

void WordManiaGame::refreshMe(rt::Event*) {
    // A refresh clears the word and deals new letters onto the same tiles; faces, lives and use
    // counts stay as they are.
    eraseAll();
    for (const auto& t : letters) dealLetter(t);
    ref -= 1;
    if (auto b = btnRefresh()) {
        setTextIf(b->child<rt::TextField>("tf_count"), LetterGameClips::number(ref) + "X");
        if (ref == 0) b->setVisible(false);
    }
    LetterGameClips::play<EraseSound>(*this, 1);
    // Each refresh also costs `kRefreshCost` seconds, which can end a timed game; in a relaxed
    // game the time may fall to zero or below without ending it.
    limit -= kRefreshCost;
    setTextIf(tf_time(), LetterGameClips::number(limit));
    if (limit <= 0 && !relaxed()) {
        finish();
        return;
    }
    if (limit <= kManiaTickFrom) LetterGameClips::play<Tick>(*this, 3);
}

void WordManiaGame::countdown(rt::Event*) {
    if (relaxed() || paused == 1) return;
    limit -= 1;
    setTextIf(tf_time(), LetterGameClips::number(limit));
    if (limit <= kManiaTickFrom) LetterGameClips::play<Tick>(*this, 3);
    if (limit <= 0) finish();
}

void WordManiaGame::pauseGame(rt::Event*) {
    auto panel = mcEnd();
    if (!panel) return;
    // From any frame other than rest, the end frame included, a press returns the panel to rest
    // and resumes the game.
    if (panel->currentFrame() == kPanelRest) {
        panel->gotoAndStop(rt::Value(kPanelPause));
        paused = 1;
    } else {
        panel->gotoAndStop(rt::Value(kPanelRest));
        paused = 0;
    }
}

void WordManiaGame::endGame(rt::Event*) {
    LetterGameClips::play<clickSound>(*this, 1);
    paused = 1;
    // The end frame shows with the game paused, so the clock keeps running but `countdown` takes
    // nothing off.
    LetterGameClips::sendTo(mcEnd(), rt::Value(kPanelEnd));
}

void WordManiaGame::stopClock() {
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &WordManiaGame::countdown);
    tm->stop();
}

void WordManiaGame::finish(rt::Event*) {
    stopClock();
    handOver();
}

void WordManiaGame::exit(rt::Event*) {
    // Leaving by exit hands no score over and sends the game to its "exit" label.
    stopClock();
    gotoAndStop(rt::Value("exit"));
}

void WordManiaGame::onRemovedFromStage(rt::Event& e) {
    if (e.target.get() != this) return;
    // Only the game's own removal counts; it then stops the clock and the value slide.
    stopClock();
    if (auto tf = tf_current()) TweenEngine::removeTweens(rt::Value(tf));
}

}  // namespace lark
