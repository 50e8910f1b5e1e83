/*
 * Runs the grammar test as a three-frame timeline. The constructor ties frames 1, 2 and 3 to
 * `setUp`, `startQuestion` and `betweenQuestions`. `setUp` resets the counters, shuffles the bank
 * and grows the intro bar, whose end calls `goStart` to enter the frame "game". Each question
 * builds its two options, starts a fresh one-second clock and waits for `chooseOption`; `showNext`
 * then leaves for the frame "next", where `betweenQuestions` either goes to the next question or
 * ends the game. `ended_` is set by the end and by leaving the stage, and it stops every later
 * handler from moving the timeline.
 */
#include "games/grammar/GrammarTestGame.h"

#include <cmath>
#include <functional>

#include "games/grammar/GrammarBanks.h"
#include "games/grammar/GrammarTween.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

// Ties the class to the symbol name `GameGrammar_809` under which it is created.
RT_SYMBOL_AS(GrammarTestGame, "GameGrammar_809");

namespace {

constexpr double kGrammarIntroWidth = 175;
constexpr double kOptionFadeSeconds = 0.5;
// The clock ticks once per 1000 ms and `countdown` takes 1 from `limit` per tick, so `limit`
// counts whole seconds.
constexpr double kGrammarClockMs = 1000;

}  // namespace

// Frame numbers come from `Frame`: 1 runs `setUp`, 2 runs `startQuestion` and 3 runs
// `betweenQuestions`.
GrammarTestGame::GrammarTestGame() {
    addFrameScript(kSetUp, [this] { setUp(); });
    addFrameScript(kQuestion, [this] { startQuestion(); });
    addFrameScript(kBetween, [this] { betweenQuestions(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &GrammarTestGame::leftStage);
}

// Stops and detaches the clock so no tick reaches `countdown` after the game is destroyed.
GrammarTestGame::~GrammarTestGame() { removeListeners(); }

// The instances are found by prefix plus number, for example option(2) looks up the child "o2" and
// heart(3) looks up "l3".
rt::MovieClipPtr GrammarTestGame::option(int n) const { return child<rt::MovieClip>("o" + std::to_string(n)); }
rt::MovieClipPtr GrammarTestGame::mark(int n) const { return child<rt::MovieClip>("t" + std::to_string(n)); }
rt::MovieClipPtr GrammarTestGame::heart(int n) const { return child<rt::MovieClip>("l" + std::to_string(n)); }
rt::TextFieldPtr GrammarTestGame::wordOf(const rt::MovieClipPtr& option) {
    return option ? option->child<rt::TextField>("tf_word") : nullptr;
}

// For example, a draw of 0.3 gives floor(0.6) = 0, so side 1, and a draw of 0.7 gives floor(1.4) =
// 1, so side 2.
int GrammarTestGame::correctSide(double draw) { return 1 + static_cast<int>(std::floor(2 * draw)); }

// Short text moves down more and tall text moves up. A height of 25 gives 22, 50 gives 12, 75
// gives 0 and 95 gives -12.
double GrammarTestGame::textOffset(double textHeight) {
    double offset = 12;
    if (textHeight < 30) offset += 10;
    else if (textHeight >= 90) offset -= 24;
    else if (textHeight >= 70) offset -= 12;
    return offset;
}

// Is false when there is no root timeline.
bool GrammarTestGame::relaxed() const {
    auto* root = MainTimeline::of(*this);
    return root && root->getRelax();
}

// ---- frame 1 ----

void GrammarTestGame::setUp() {
    limit = kQuestionSeconds;
    score = 0;
    current = 0;
    level = 1;
    maxLevels = kQuestions;
    lives = kLives;
    // Each bank entry is a pair: index 0 holds the wrong sentence and index 1 the correct one.
    a1 = GrammarBanks::makeGrammarTest();
    initWords();
    // The timeline stays on frame 1 while the intro bar grows; only `goStart` moves it on.
    stop();
    // The callback only runs while this game still exists, and it casts the clip back to reach
    // `goStart`.
    GrammarTween::growIntroBar(*this, scaler(), kGrammarIntroWidth, [](rt::MovieClip& game) {
        static_cast<GrammarTestGame&>(game).goStart();
    });
}

void GrammarTestGame::initWords() {
    // Sorting with a comparator that answers at random reorders the bank in place. An empty or
    // non-array value is left as it is.
    if (auto bank = a1.asArray())
        bank->sort(std::function<double(const rt::Value&, const rt::Value&)>(
            [](const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1.0 : 1.0; }));
    a_words = a1;
}

void GrammarTestGame::goStart() {
    // The tween can finish after the game has ended or left the stage, and the jump is skipped in
    // that case.
    if (ended_ || !onStage()) return;
    gotoAndStop(rt::Value("game"));
}

// ---- a question ----

void GrammarTestGame::startQuestion() {
    total = 2;
    limit = kQuestionSeconds;
    rt::trace("score:" + rt::numberToString(score));
    setTextIf(tf_score(), rt::numberToString(score));
    // All hearts are hidden first, then the first `lives` are shown again. With 2 lives, l1 and l2
    // show and l3 stays hidden.
    for (int n = 1; n <= kLives; ++n) showIf(heart(n), false);
    for (int n = 1; n <= lives; ++n) showIf(heart(n), true);
    allow = true;
    // The continue button stays hidden until an answer is given. Its press ends the question
    // through `showNext`.
    if (auto next = btnNext()) {
        next->setVisible(false);
        next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GrammarTestGame::showNext);
    }
    initOptions();
    // Stops and detaches the previous question's clock before `tm` is replaced, so only one clock
    // drives `countdown`.
    removeListeners();
    tm = std::make_shared<rt::Timer>(kGrammarClockMs, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &GrammarTestGame::countdown);
    tm->start();
    // Each option starts transparent and fades to alpha 1 in 0.5 s. `chooseOption` ignores presses
    // until the alpha is exactly 1.
    for (int n = 1; n <= total; ++n) {
        if (auto o = option(n)) {
            o->setAlpha(0);
            TweenEngine::addTween(rt::Value(o), GrammarTween::linear("alpha", 1, kOptionFadeSeconds));
        }
    }
    if (auto exit = btnExit()) {
        exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GrammarTestGame::exitOver);
        exit->buttonMode = true;
    }
    showIf(mark(1), false);
    showIf(mark(2), false);
    auto* root = MainTimeline::of(*this);
    if (root) showIf(root->getChildByName("btnMute"), true);
    // In relax mode the countdown and the score are hidden, and the hearts are moved far off
    // screen to y = -3000.
    if (relaxed()) {
        showIf(mcTimer(), false);
        for (int n = 1; n <= kLives; ++n)
            if (auto h = heart(n)) h->setY(kHeartsParkedY);
        showIf(tf_score(), false);
    }
}

void GrammarTestGame::initOptions() {
    setTextIf(tf_level(), rt::numberToString(level) + "/" + rt::numberToString(maxLevels));
    const int right = correctSide(rt::Math::random());
    // `current` indexes the shuffled questions. The correct sentence goes onto the randomly chosen
    // side.
    const rt::Value entry = a_words[static_cast<int>(current)];
    setTextIf(wordOf(option(right)), entry[1].toString());
    // Holds the pair's wrong sentence, which the loop gives to the option that is not the right
    // one.
    std::vector<std::string> wrongOnes{entry[0].toString()};
    std::size_t nextWrong = 0;
    rt::TextFormat size;
    size.size = kOptionTextSize;
    // Each option gets the press handler and a `correct` flag of 1 or 0, and its mark is set to
    // the right or wrong frame.
    for (int n = 1; n <= total; ++n) {
        auto o = option(n);
        if (!o) continue;
        o->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GrammarTestGame::chooseOption);
        o->buttonMode = true;
        o->setMouseChildren(false);
        auto tf = wordOf(o);
        if (tf) {
            tf->setAutoSize("center");
            tf->setTextFormat(size);
        }
        if (n == right) {
            if (auto m = mark(n)) m->gotoAndStop(rt::Value(kMarkRight));
            o->set("correct", rt::Value(1));
        } else {
            if (auto m = mark(n)) m->gotoAndStop(rt::Value(kMarkWrong));
            o->set("correct", rt::Value(0));
            if (tf && nextWrong < wrongOnes.size()) {
                tf->setText(wrongOnes[nextWrong++]);
                tf->setTextFormat(size);
            }
        }
        // The offset is applied after the text and format are final, so `textHeight` measures the
        // wrapped text.
        if (tf) tf->setY(tf->y() + textOffset(tf->textHeight()));
    }
}

void GrammarTestGame::chooseOption(rt::Event& e) {
    auto o = std::dynamic_pointer_cast<rt::MovieClip>(e.target);
    if (!o || o->alpha() != 1 || !allow || ended_) return;  // still fading in, or answered
    // Stopping the clock here freezes `limit` at the value the answer earns.
    removeListeners();
    if (o->get("correct") == rt::Value(1)) {
        rt::trace("correct");
        // A right answer with 42 seconds left adds 42, and in relax mode it always adds the full
        // 60.
        score += limit;
        setTextIf(tf_score(), rt::numberToString(score));
        if (auto t = mcTimer()) t->gotoAndStop(rt::Value(kTimerRight));
        playSound(std::make_shared<ComboSound>(), 3);
    } else {
        // The score never drops below 0: a score of 10 minus 15 gives 0.
        score = std::max(0.0, score - kWrongPoints);
        setTextIf(tf_score(), rt::numberToString(score));
        if (auto t = mcTimer()) t->gotoAndStop(rt::Value(kTimerWrong));
        playSound(std::make_shared<wrong>(), 1);
        // Hides the heart numbered by the current `lives`, the last one shown, before `lives`
        // drops. At 3 lives that is l3.
        showIf(heart(static_cast<int>(lives)), false);
        if (!relaxed()) lives -= 1;
        // After the last life the marks and continue button are skipped and the game goes straight
        // to the frame "next", which ends it.
        if (lives == 0) {
            rt::trace("konec");
            showNext();
            return;
        }
    }
    // Blocks any second answer, then reveals both marks and the continue button.
    allow = false;
    showIf(mark(1), true);
    showIf(mark(2), true);
    showIf(btnNext(), true);
}

void GrammarTestGame::countdown(rt::Event*) {
    // In relax mode the clock keeps ticking but the count stands still.
    if (ended_ || relaxed()) return;
    // At 0 the clock is stopped. The question can still be answered, and a right answer then earns
    // 0.
    limit = std::max(0.0, limit - 1);
    if (auto t = mcTimer()) setTextIf(t->child<rt::TextField>("tf_time"), rt::numberToString(limit));
    if (limit <= 0) {
        limit = 0;
        removeListeners();
    }
}

// Touches only the clock: it stops `tm` and detaches `countdown`. `tm` is kept, so a repeated call
// finds it again.
void GrammarTestGame::removeListeners() {
    if (!tm) return;
    tm->stop();
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &GrammarTestGame::countdown);
}

void GrammarTestGame::showNext(rt::Event*) {
    if (ended_) return;
    removeListeners();
    // Moves on to the next question of the shuffled bank before the frame "next" runs
    // `betweenQuestions`.
    current += 1;
    gotoAndStop(rt::Value("next"));
}

// ---- between questions ----

void GrammarTestGame::betweenQuestions() {
    showIf(mcPractice(), false);
    // Ends after the tenth question (`level` reaches `maxLevels`) or when no lives are left;
    // otherwise the game goes on.
    if (level == maxLevels || lives == 0) endPractice();
    else goNext();
}

void GrammarTestGame::goNext() {
    // Re-entering the frame "game" runs `startQuestion` again for the new question.
    level += 1;
    gotoAndStop(rt::Value("game"));
}

void GrammarTestGame::endPractice() {
    // `ended_` is set first so that presses and ticks arriving during the switch are ignored.
    ended_ = true;
    removeListeners();
    if (auto* root = MainTimeline::of(*this)) {
        // The root receives the score reached and moves to its frame "over".
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

void GrammarTestGame::exitOver(rt::Event*) {
    if (ended_) return;
    endPractice();
}

// A `nullptr` sound plays nothing. `loops` is truncated to an int, and without a channel the
// volume is not applied.
void GrammarTestGame::playSound(const std::shared_ptr<rt::Sound>& sound, double volume, double loops, double startTime) {
    if (!sound) return;
    auto channel = sound->play(startTime, static_cast<int>(loops));
    if (channel) channel->setSoundTransform(rt::SoundTransform(volume));
}

void GrammarTestGame::leftStage(rt::Event& e) {
    // The event can come from a child; only the game's own removal ends it.
    if (e.target.get() != this) return;
    ended_ = true;
    removeListeners();
    // Removes the running tweens of the intro bar and the options so none of them completes on a
    // clip that has left.
    if (auto bar = scaler()) TweenEngine::removeTweens(rt::Value(bar));
    for (int n = 1; n <= total; ++n)
        if (auto o = option(n)) TweenEngine::removeTweens(rt::Value(o));
}

}  // namespace lark
