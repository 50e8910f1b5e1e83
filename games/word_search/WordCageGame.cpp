/*
 * Runs the letter-cage game. Frame 1 resets the round, builds the 77 letter buttons inside holder
 * and opens the input gate after a 600 ms timer. While no word is started, rollMe moves the window
 * and fills the cage preview. pressTlacitko locks the window on the first tap and passes later
 * taps to writeChar, which appends the letter and grows tempScore. After each tap, checkRes lights
 * or dims submit, and submit banks tempScore into score and renews or removes the used buttons. A
 * button's state is its bc frame (idle 1, used 2, lit 3) plus its "letter" and "point" properties.
 */
#include "games/word_search/WordCageGame.h"

#include <algorithm>
#include <cmath>

#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/clips/Tlacitko.h"
#include "shared/dictionary/Dictionary.h"
#include "shared/sounds/PlaceSound.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordCageGame, "g45_933");

namespace {

// Bounds of the letter draw, tested in this order: a letter is drawn when 100 x random is not above its bound.
struct LetterBound {
    const char* letter;
    double bound;
};
// The bounds must rise, because the scan returns the first bound not below the draw. A draw of 25
// passes E (12.2) and T (21.12) and stops at A (29.24). Any draw above 99.92 falls through to "Z".
constexpr LetterBound kLetterFrequencyTable[] = {
    {"E", 12.2},  {"T", 21.12}, {"A", 29.24}, {"O", 36.92}, {"I", 44.23}, {"N", 51.18}, {"S", 57.46},
    {"R", 63.48}, {"H", 69.4},  {"D", 73.72}, {"L", 77.7},  {"U", 80.58}, {"C", 83.29}, {"M", 85.9},
    {"F", 88.2},  {"Y", 90.31}, {"W", 92.4},  {"G", 94.43}, {"P", 96.25}, {"B", 97.74}, {"V", 98.85},
    {"K", 99.54}, {"X", 99.71}, {"Q", 99.82}, {"J", 99.92},
};

// The letter points of the letter games.
double cagePoints(const std::string& letter) {
    // Matching is exact, so only the listed upper-case letters score their entry; anything else,
    // such as "-" or a lower-case letter, scores 8.
    static const std::pair<const char*, double> table[] = {
        {"E", 1}, {"T", 2}, {"A", 2}, {"O", 3}, {"I", 4}, {"N", 5}, {"S", 5}, {"R", 6}, {"H", 6},
        {"D", 7}, {"L", 7}, {"U", 8}, {"C", 8}, {"M", 8}, {"F", 8}, {"Y", 9}, {"W", 9}, {"G", 9},
        {"P", 9}, {"B", 9}, {"V", 9}, {"K", 10}, {"X", 10}, {"Q", 10}, {"J", 10}, {"Z", 10},
    };
    for (const auto& [l, p] : table)
        if (letter == l) return p;
    return 8;
}

// The game's own sound routine, at volume 1: no mute test (the global volume silences it).
void playOwn(const std::shared_ptr<rt::Sound>& sound) {
    // The channel is null-checked because play may return no channel; the transform is applied
    // only to a channel that was returned.
    if (auto channel = sound->play(0, 0)) channel->setSoundTransform(rt::SoundTransform(1));
}

// The state is the frame of the button's bc child. A button without bc reads as 0, which matches
// none of idle, used or lit.
int keyState(const Tlacitko& b) {
    auto bc = b.bc();
    return bc ? bc->currentFrame() : 0;
}
void setKeyState(const Tlacitko& b, int frame) {
    if (auto bc = b.bc()) bc->gotoAndStop(rt::Value(frame));
}
void setErase(const Tlacitko& b, int frame) {
    if (auto e = b.erase()) e->gotoAndStop(rt::Value(frame));
}

// Every tween built here runs linearly; the caller's properties are copied first, then
// "transition" is added.
rt::Value tweenParams(std::initializer_list<std::pair<const char*, rt::Value>> props) {
    rt::Value p = rt::Value::newObject();
    for (const auto& [k, v] : props) p.set(k, v);
    p.set("transition", "linear");
    return p;
}

}  // namespace

// allowed, score and removeListeners are exposed by name so script outside this class can read the
// gate and score and stop the timers.
WordCageGame::WordCageGame() {
    expose("allowed", allowed);
    expose("score", score);
    method("removeListeners", [this](const rt::Args&) { removeListeners(); return rt::Value(); });
    addFrameScript(1, [this] { frame1(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &WordCageGame::leftStage);
}

// Stops every gate timer so none fires on a destroyed game. The timer callbacks also hold only a
// weak reference.
WordCageGame::~WordCageGame() {
    for (const auto& t : gates_) t->stop();
}

rt::MovieClipPtr WordCageGame::sablona() const {
    auto h = holder();
    return h ? h->child<rt::MovieClip>("sablona") : nullptr;
}

rt::MovieClipPtr WordCageGame::bonus() const {
    auto h = holder();
    return h ? h->child<rt::MovieClip>("bonus") : nullptr;
}

// allowed starts false and is opened only by setAllowement's 600 ms timer at the end of this
// frame. bonuscore 20 is the fourth letter's bonus, and retez 5 is the renewal threshold used by
// submit.
void WordCageGame::frame1() {
    arr_letters.clear();
    score = 0;
    tempScore = 0;
    chosen = 0;
    allowed = false;
    if (auto w = sablona()) w->setMouseEnabled(false);
    if (auto c = cage()) {
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
    }
    if (auto b = bonus()) {
        b->setMouseEnabled(false);
        b->setMouseChildren(false);
    }
    bonuscore = 20;
    if (auto b = btnSubmit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordCageGame::submit);
        b->setAlpha(0.5);
        b->gotoAndStop(rt::Value(1));
        b->buttonMode = true;
    }
    retez = 5;
    if (auto b = btnErase()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordCageGame::erase);
    buildTlacitka();
    if (auto a = mcAdd()) {
        a->setMouseEnabled(false);
        a->setMouseChildren(false);
    }
    wordlist.clear();
    foundWords.clear();
    if (auto e = efekt()) e->gotoAndPlay(rt::Value("fadeout"));
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &WordCageGame::exit);
        b->buttonMode = true;
        b->setMouseChildren(false);
    }
    if (auto b = btnScore()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordCageGame::over);
        b->addEventListener(rt::MouseEvent::MOUSE_OVER, this, &WordCageGame::rollInfo);
        b->addEventListener(rt::MouseEvent::MOUSE_OUT, this, &WordCageGame::eraseInfo);
        b->buttonMode = true;
        b->setMouseChildren(false);
    }
    if (auto dialog = mcOver()) {
        if (auto yes = dialog->child<rt::MovieClip>("btnYes")) {
            yes->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordCageGame::closeGame);
            yes->buttonMode = true;
            yes->setMouseChildren(false);
        }
        if (auto no = dialog->child<rt::MovieClip>("btnNo")) {
            no->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordCageGame::closeDialog);
            no->buttonMode = true;
            no->setMouseChildren(false);
        }
    }
    setAllowement();
}

// ---- the board ----

void WordCageGame::buildTlacitka() {
    auto h = holder();
    if (!h) return;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            auto b = std::dynamic_pointer_cast<Tlacitko>(rt::SymbolRegistry::instance().create("Tlacitko"));
            if (!b) return;
            h->addChild(b);
            b->setX(c * kSpacer);
            b->setY(r * kSpacer);
            b->setName("t" + std::to_string(c) + "_" + std::to_string(r));
            // The middle of column 3 stays on the board but can never be tapped.
            if (c == 3 && r >= 4 && r <= 6) b->setVisible(false);
            b->gotoAndStop(rt::Value(1));
            // Fresh buttons answer on mouse up; setHandler switches only the buttons under a
            // locked window to mouse down.
            setHandler(*b, false);
            b->addEventListener(rt::MouseEvent::MOUSE_OVER, this, &WordCageGame::rollMe);
            b->addEventListener(rt::MouseEvent::MOUSE_OUT, this, &WordCageGame::rollMeOut);
            b->setMouseChildren(false);
            const std::string letter = getLetteren();
            setTextIf(b->tf_letter(), letter);
            // The letter and its points are stored on the button itself; writeChar and rollMe read
            // them back from there.
            b->set("letter", rt::Value(letter));
            b->set("point", rt::Value(getPointsen(letter)));
            arr_letters.push_back(b);
            b->buttonMode = true;
        }
    }
    // The window and the bonus label lie above the buttons.
    if (auto w = sablona()) h->addChild(w);
    if (auto b = bonus()) h->addChild(b);
}

std::string WordCageGame::getLetteren() {
    const double x = 100 * rt::Math::random();
    for (const auto& row : kLetterFrequencyTable)
        if (x <= row.bound) return row.letter;
    return "Z";
}

double WordCageGame::getPointsen(const std::string& letter) { return cagePoints(letter); }

// The opposite handler is removed first, so a button never answers on both down and up.
void WordCageGame::setHandler(Tlacitko& b, bool onDown) {
    if (onDown) {
        b.removeEventListener(rt::MouseEvent::MOUSE_UP, this, &WordCageGame::pressTlacitko);
        b.addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordCageGame::pressTlacitko);
    } else {
        b.removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordCageGame::pressTlacitko);
        b.addEventListener(rt::MouseEvent::MOUSE_UP, this, &WordCageGame::pressTlacitko);
    }
}

std::shared_ptr<Tlacitko> WordCageGame::keyOf(rt::Event* e) const {
    if (!e) return nullptr;
    return std::dynamic_pointer_cast<Tlacitko>(e->currentTarget);
}

// Tests the button's 48 x 48 layout cell at its holder position against the window's bounds in
// holder coordinates. For example, button t2_2 spans (100, 100) to (148, 148).
bool WordCageGame::underWindow(const Tlacitko& b) const {
    auto w = sablona();
    auto h = holder();
    if (!w || !h) return false;
    const rt::Rectangle cell(b.x(), b.y(), kButtonSize, kButtonSize);
    return cell.intersects(w->getBounds(h.get()));
}

// The window moves only while chosen is 0. It is clamped to x 50 to 280 and y 50 to 440, so
// hovering t0_0 at (0, 0) puts it at (50, 50). A hidden button, or one shrunk to scaleX 0 by
// submit, still lights because its cell counts, but shows "-" in the cage.
void WordCageGame::rollMe(rt::Event* e) {
    auto t = keyOf(e);
    if (!allowed || !t) return;
    if (chosen == 0) {
        auto h = holder();
        auto w = sablona();
        auto c = cage();
        showIf(c, true);
        if (w) {
            w->setX(t->x());
            w->setY(t->y());
        }
        if (c && h) {
            c->setX(t->x() + h->x());
            c->setY(t->y() + h->y() - 15);
        }
        if (w) {
            w->setX(std::clamp(w->x(), 50.0, 280.0));
            w->setY(std::clamp(w->y(), 50.0, 440.0));
        }
        int n = 1;
        for (const auto& b : arr_letters) {
            if (!underWindow(*b)) continue;
            setKeyState(*b, kLit);
            const std::string shown = b->scaleX() > 0 && b->visible() ? b->get("letter").toString() : "-";
            if (c) setTextIf(c->child<rt::TextField>("c" + std::to_string(n)), shown);
            ++n;
        }
    }
    // Hovering a used button turns every used button's erase mark to frame 2; writeChar triggers
    // the same path after each letter.
    if (keyState(*t) == kUsed)
        for (const auto& b : arr_letters)
            if (keyState(*b) == kUsed) setErase(*b, 2);
}

// The nine preview fields are cleared on every exit. Lit buttons return to idle only when no
// window is locked.
void WordCageGame::rollMeOut(rt::Event* e) {
    auto t = keyOf(e);
    if (t) setTextIf(t->tf_point(), "");
    if (auto c = cage()) {
        c->setVisible(false);
        for (int n = 1; n <= 9; ++n) setTextIf(c->child<rt::TextField>("c" + std::to_string(n)), "");
    }
    if (chosen == 0)
        for (const auto& b : arr_letters) setKeyState(*b, kIdle);
}

// Regrows the shrunken button to full scale over 0.2 s and gives it a fresh random letter and its
// points, clearing the erase mark and the point text.
void WordCageGame::showNewLetter(const std::shared_ptr<Tlacitko>& b) {
    if (!b) return;
    TweenEngine::addTween(rt::Value(b), tweenParams({{"scaleX", 1}, {"scaleY", 1}, {"time", 0.2}}));
    const std::string letter = getLetteren();
    setTextIf(b->tf_letter(), letter);
    b->set("letter", rt::Value(letter));
    setErase(*b, 1);
    b->set("point", rt::Value(getPointsen(letter)));
    setTextIf(b->tf_point(), "");
}

// ---- play ----

void WordCageGame::pressTlacitko(rt::Event* e) {
    auto t = keyOf(e);
    if (!allowed || !t) return;
    if (keyState(*t) == kLit) {
        if (!underWindow(*t)) return;
        if (chosen == 0) {
            showIf(cage(), false);
            playClick();
            for (const auto& b : arr_letters) {
                if (!underWindow(*b)) b->setAlpha(0.5);
                else setHandler(*b, true);
            }
            writeChar(t);
        } else {
            setKeyState(*t, kUsed);
            t->setAlpha(0.5);
            writeChar(t);
        }
    } else {
        erase(e);
    }
    checkRes();
}

// From chosen 2 on, each call appends a letter and records its 1-based position as "i". From the
// fourth letter a bonus is added and then raised by 10: a four-letter word with points 1 + 2 + 2 +
// 3 scores 8 + 20 = 28, as wordValue(8, 4) gives. The synthetic MOUSE_OVER makes rollMe mark the
// erase frames of the used buttons.
void WordCageGame::writeChar(const std::shared_ptr<Tlacitko>& t) {
    chosen += 1;
    if (chosen < 2) return;
    playClick();
    word += t->get("letter").toString();
    setTextIf(tf_res(), word);
    const int length = rt::str::length(word);
    t->set("i", rt::Value(length));
    if (length > 3) {
        addTempScore(bonuscore);
        if (auto b = bonus()) {
            setTextIf(b->child<rt::TextField>("tf_bonus"), "+" + rt::numberToString(bonuscore));
            // Old tweens on the label are removed and it is re-added to the top of holder before
            // the new rise of 100 pixels over 1 s. hideBonus then parks it at y 3000.
            TweenEngine::removeTweens(rt::Value(b));
            if (auto h = holder()) h->addChild(b);
            b->setX(t->x());
            b->setY(t->y());
            b->gotoAndPlay(rt::Value(2));
            std::weak_ptr<rt::Object> self = weak_from_this();
            rt::Value p = tweenParams({{"y", b->y() - 100}, {"time", 1}});
            p.set("onComplete", rt::Value::function([self](const rt::Args&) {
                      if (auto g = std::dynamic_pointer_cast<WordCageGame>(self.lock())) g->hideBonus();
                      return rt::Value();
                  }));
            TweenEngine::addTween(rt::Value(b), p);
        }
        bonuscore += 10;
    }
    addTempScore(t->get("point").toNumber());
    rt::MouseEvent again(rt::MouseEvent::MOUSE_OVER);
    again.currentTarget = t;
    rollMe(&again);
}

void WordCageGame::hideBonus() {
    if (auto b = bonus()) b->setY(kParked);
}

void WordCageGame::addTempScore(double n) {
    tempScore += n;
    setTextIf(tf_tempscore(), "+" + rt::numberToString(tempScore));
}

// wordValue(8, 5) adds 20 for k = 4 and 30 for k = 5, giving 58. Any length below 4 returns the
// points unchanged.
double WordCageGame::wordValue(double points, int length) {
    double value = points, bonusStep = 20;
    for (int k = 4; k <= length; ++k, bonusStep += 10) value += bonusStep;
    return value;
}

// Called from btnErase, or on an idle button, this does a full reset: everything goes idle,
// handlers return to mouse up and chosen returns to 0, freeing the window. Called from a used or
// lit button, it is partial: lit and used buttons return to lit, and the window and chosen stay as
// they are. In both cases the word and tempScore are cleared. The bc test keeps a button without
// bc, which reads 0, out of the partial case.
void WordCageGame::erase(rt::Event* e) {
    dimSubmit();
    bonuscore = 20;
    auto t = keyOf(e);
    const bool partial = t && t->bc() && keyState(*t) != kIdle;
    for (const auto& b : arr_letters) {
        const int state = keyState(*b);
        if (!partial) {
            b->setAlpha(1);
            if (state == kLit || state == kUsed) {
                setKeyState(*b, kIdle);
                setErase(*b, 1);
                setHandler(*b, false);
            }
        } else if (state == kUsed || state == kLit) {
            setKeyState(*b, kLit);
            b->setAlpha(1);
            setErase(*b, 1);
        }
    }
    tempScore = 0;
    setTextIf(tf_tempscore(), "0");
    word.clear();
    setTextIf(tf_res(), "");
    if (!partial) chosen = 0;
}

// Length is taken from the original word. An empty word fails both tests, and any word containing
// a comma is refused before lookup.
bool WordCageGame::isWord(const std::string& w) {
    const std::string probe = rt::str::toLowerCase(w);
    const int length = rt::str::length(w);
    if (probe.find(',') != std::string::npos) return false;
    if (Dictionary::words1()->contains(probe) && length > 2) return true;
    return Dictionary::words2()->contains(probe) && length > 3;
}

// A non-word also turns the word line white and disables submit.
void WordCageGame::checkRes() {
    if (isWord(word)) {
        lightSubmit();
    } else {
        if (auto line = tf_res()) line->setTextColor(0xFFFFFF);
        dimSubmit();
    }
}

void WordCageGame::lightSubmit() {
    if (auto b = btnSubmit()) {
        b->setAlpha(1);
        b->gotoAndPlay(rt::Value(2));
        b->setMouseEnabled(true);
    }
}

void WordCageGame::dimSubmit() {
    if (auto b = btnSubmit()) {
        b->setAlpha(0.5);
        b->gotoAndStop(rt::Value(1));
        b->setMouseEnabled(false);
    }
}

// Alpha 1 serves as the enabled test, and only lightSubmit sets it. For "CAT" (3 < 5) the used
// buttons shrink to 0 and stay used. For "HOUSE" (5) they go idle, shrink over 0.2 s, then regrow
// through showNewLetter with new letters. The window is parked at x 3000 until the next rollMe
// moves it.
void WordCageGame::submit(rt::Event*) {
    auto button = btnSubmit();
    if (!button || button->alpha() != 1) return;
    playOwn(std::make_shared<PlaceSound>());
    chosen = 0;
    if (auto w = sablona()) w->setX(kParked);
    const int length = rt::str::length(word);
    std::weak_ptr<rt::Object> self = weak_from_this();
    for (const auto& b : arr_letters) {
        b->setAlpha(1);
        setHandler(*b, false);
        const int state = keyState(*b);
        if (state == kLit) {
            setKeyState(*b, kIdle);
        } else if (state == kUsed && length < retez) {
            TweenEngine::addTween(rt::Value(b), tweenParams({{"scaleX", 0}, {"scaleY", 0}, {"time", 0.5}}));
        } else if (state == kUsed) {
            setKeyState(*b, kIdle);
            rt::Value p = tweenParams({{"scaleX", 0}, {"scaleY", 0}, {"time", 0.2}});
            std::weak_ptr<rt::Object> key = b;
            p.set("onComplete", rt::Value::function([self, key](const rt::Args&) {
                      auto g = std::dynamic_pointer_cast<WordCageGame>(self.lock());
                      if (g) g->showNewLetter(std::dynamic_pointer_cast<Tlacitko>(key.lock()));
                      return rt::Value();
                  }));
            TweenEngine::addTween(rt::Value(b), p);
        }
    }
    addWord(word, tempScore);
    bonuscore = 20;
    word.clear();
    setTextIf(tf_res(), "");
    dimSubmit();
    // score grows on every submission. addWord only skips recording a word that is already listed.
    score += tempScore;
    if (auto a = mcAdd()) {
        if (auto mc = a->child<rt::MovieClip>("mc")) setTextIf(mc->child<rt::TextField>("tf_add"), "+" + rt::numberToString(tempScore));
        a->gotoAndPlay(rt::Value(2));
    }
    setTextIf(tf_score(), rt::numberToString(score));
    tempScore = 0;
    setTextIf(tf_tempscore(), "0");
}

// Duplicates are skipped by exact string match, so wordlist and foundWords keep one entry per
// different word, in first-submission order.
void WordCageGame::addWord(const std::string& w, double value) {
    if (std::find(wordlist.begin(), wordlist.end(), w) != wordlist.end()) return;
    rt::trace(w, value);
    wordlist.push_back(w);
    foundWords.emplace_back(value, w);
}

// ---- the end dialog, the exit and the hint line ----

void WordCageGame::playClick() { playOwn(std::make_shared<clickSound>()); }

// The dialog is shown at x 185, and the letter gate closes at once.
void WordCageGame::over(rt::Event*) {
    playClick();
    if (auto d = mcOver()) d->setX(kDialogShown);
    allowed = false;
}

// Input does not return immediately; setAllowement reopens the gate only when its 600 ms timer
// fires.
void WordCageGame::closeDialog(rt::Event*) {
    playClick();
    setAllowement();
    if (auto d = mcOver()) d->setX(kDialogHidden);
}

// Each call starts a one-shot timer and keeps it in gates_ so removeListeners can stop it. gates_
// keeps growing until leftStage clears it.
void WordCageGame::setAllowement() {
    auto t = std::make_shared<rt::Timer>(kGateMs, 1);
    std::weak_ptr<rt::Object> self = weak_from_this();
    t->addEventListener(rt::TimerEvent::TIMER, "allowPlay", [self](rt::Event&) {
        if (auto g = std::dynamic_pointer_cast<WordCageGame>(self.lock())) g->allowed = true;
    });
    t->start();
    gates_.push_back(t);
}

void WordCageGame::closeGame(rt::Event*) {
    playClick();
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

// Leaves for the menu without handing the score to the root.
void WordCageGame::exit(rt::Event*) {
    playClick();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

void WordCageGame::rollInfo(rt::Event*) { setTextIf(tf_res(), "SUBMIT SCORE!"); }

// The word line shows the kept word again: the hint never replaces the word.
void WordCageGame::eraseInfo(rt::Event*) { setTextIf(tf_res(), word); }

// Stops the timers but keeps them; only leftStage empties the list.
void WordCageGame::removeListeners() {
    for (const auto& t : gates_) t->stop();
}

// Removing the tweens on the buttons and the bonus label keeps their onComplete callbacks,
// showNewLetter and hideBonus, from running after the clip has left the stage.
void WordCageGame::leftStage(rt::Event&) {
    removeListeners();
    gates_.clear();
    for (const auto& b : arr_letters) TweenEngine::removeTweens(rt::Value(b));
    if (auto b = bonus()) TweenEngine::removeTweens(rt::Value(b));
}

}  // namespace lark
