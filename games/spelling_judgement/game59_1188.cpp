/*
 * Runs the timed spelling judgement. Frame 1 opens the local store and offers to continue a saved
 * level. Frame 2 sets up a level whose words come one at a time, each against a shrinking bar.
 * After a start fill, `resetScaler` shows each word and starts its bar, which ends in `tapMe` on a
 * press of btn1 or btn0, or in `decreaseLife` when the bar runs out. Both lead back to
 * `resetScaler` until the level's words are used up (`levelComplete`) or the lives reach 0
 * (`showEnd`), and the bar tweens are cleared before moving on so a stale bar end cannot cost a
 * life on the next word.
 */
#include "games/spelling_judgement/game59_1188.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>

#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/endSound.h"
#include "shared/sounds/wrong.h"
#include "shared/tween/TweenEngine.h"
#include "shared/widgets/HostLink.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL(game59_1188);

namespace {

using rt::Value;

constexpr const char* kStore = "spellingfast";
// The bar never runs faster than this.
constexpr double kFastest = 1.6;
constexpr double kStartFillSeconds = 1.5;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Reads argument i of a call by name; a call with fewer arguments gets an empty Value in its
// place.
rt::Value spellingFastArg(const rt::Args& a, std::size_t i) { return i < a.size() ? a[i] : rt::Value(); }

}  // namespace

game59_1188::game59_1188() {
    exposeMembers();
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
    addFrameScript(3, [this] { frame3(); });
    addFrameScript(4, [this] { frame4(); });
}

// Publishes the fields by name and wraps members so they can be called by name; `plain` adapts a
// member without arguments to that call signature and returns an empty Value.
void game59_1188::exposeMembers() {
    expose("score", score);
    expose("level", level);
    expose("bcc", bcc);
    expose("save59", save59);
    expose("a", a);
    expose("counter", counter);
    expose("correct", correct);
    expose("lives", lives);
    expose("speed", speed);
    expose("started", started);
    expose("currentScore", currentScore);
    expose("gameMode", gameMode);
    expose("i", i);
    expose("konec", konec);
    expose("words", words);
    auto plain = [this](const std::string& name, std::function<void()> fn) {
        method(name, [fn = std::move(fn)](const rt::Args&) {
            fn();
            return Value();
        });
    };
    method("saveLast", [this](const rt::Args& x) {
        saveLast(spellingFastArg(x, 0).toNumber(), spellingFastArg(x, 1).toNumber());
        return Value();
    });
    method("getLevel", [this](const rt::Args&) { return Value(getLevel()); });
    method("getScore", [this](const rt::Args&) { return Value(getScore()); });
    plain("realStart", [this] { realStart(); });
    plain("loadLevel", [this] { loadLevel(); });
    plain("exit", [this] { exit(); });
    plain("resetScaler", [this] { resetScaler(); });
    plain("levelComplete", [this] { levelComplete(); });
    plain("decreaseLife", [this] { decreaseLife(); });
    plain("showEnd", [this] { showEnd(); });
    plain("setWord", [this] { setWord(); });
    method("saveWord", [this](const rt::Args& x) {
        saveWord(spellingFastArg(x, 0));
        return Value();
    });
    method("randomSort", [this](const rt::Args& x) { return Value(randomSort(spellingFastArg(x, 0), spellingFastArg(x, 1))); });
}

// Seconds of the word bar, 0.15 less per level from 6: level 1 gives 5.85 and level 20 gives 3.
// From level 30, which would give 1.5, it is held at 1.6.
double game59_1188::speedFor(double lvl) {
    double s = 6 - 0.15 * lvl;
    return s <= kFastest ? kFastest : s;
}

// Lives use the same formula, unclamped: while it stays above 1.6 there are 3 (level 29 gives
// 1.65, so 3), level 30 gives 2 and each later level 1.
double game59_1188::livesFor(double lvl) {
    if (6 - 0.15 * lvl > kFastest) return 3;
    return lvl == 30 ? 2 : 1;
}

// ---- frames ----

void game59_1188::frame1() {
    // Entering the game starts a fresh run at level 1 with score 0; a continued run comes only
    // through `loadLevel`.
    score = 0;
    level = 1;
    bcc = 2;
    save59 = rt::SharedObject::getLocal(kStore);
    // A store without a score gets 0 written, so `getScore` has a number to read later.
    if (save59->data()->get("lastscore").isNullish()) {
        save59->data()->set("lastscore", Value(0));
        save59->flush();  // a failure is reported by the store; there is nothing saved to lose yet
    }
    auto dialog = getChildByName("mcSaved");
    // A saved level above 1 holds the timeline on frame 1 behind the continue dialog; otherwise
    // the dialog is hidden and, with no stop here, the timeline carries on.
    if (getLevel() > 1) {
        stop();
        if (dialog) dialog->setVisible(true);
    } else if (dialog) {
        dialog->setVisible(false);
    }
}

void game59_1188::frame3() {
    // Reached after a completed level: the set-up on frame 2 then derives speed and lives from the
    // raised level.
    level += 1;
    gotoAndStop(Value("game"));
}

void game59_1188::frame4() {
    // `currentScore` was taken at set-up, so the points won and lost in the failed attempt are
    // dropped.
    score = currentScore;
    gotoAndStop(Value("game"));
}

void game59_1188::setUpLevel(int mode) {
    stop();
    if (auto btn = child<rt::MovieClip>("btnOver")) {
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game59_1188::exit);
        btn->buttonMode = true;
    }
    a = Value(MisspellingList::copyOrEmpty(58));
    // Each level starts with counter 0, so the first `resetScaler` shows word 1, and with
    // `started` 0, so presses are ignored until the start fill ends.
    counter = 0;
    correct = 1;
    // From level 30 the bar is held at its fastest and the level costs lives instead.
    speed = speedFor(level);
    lives = livesFor(level);
    started = 0;
    // The score at the start of the level, restored by frame 4 when the level is repeated.
    currentScore = score;
    gameMode = mode;

    auto hearts = child<rt::MovieClip>("mcLives");
    // Hides all three hearts, then shows those with an index below `lives`: with 2 lives, l0 and
    // l1 show and l2 stays hidden.
    for (i = 0; i < 3; ++i) {
        auto heart = hearts ? hearts->getChildByName("l" + std::to_string(i)) : nullptr;
        if (!heart) continue;
        heart->setVisible(false);
        if (i <= lives - 1) heart->setVisible(true);
    }

    auto tfWord = child<rt::TextField>("tf_word");
    auto tfCount = child<rt::TextField>("tf_count");
    auto tfScore = child<rt::TextField>("tf_score");
    if (tfWord) tfWord->setText("GET READY");
    showScore();
    auto scaler = getChildByName("scaler");
    if (scaler) scaler->setScaleX(0);
    if (auto tff = getChildByName("tff")) tff->setVisible(false);
    konec = false;

    // btn1 answers "spelled right" and btn0 "misspelled"; `tapMe` reads the number from `num`, and
    // with mouse children off a press on a label inside still reports the button itself as the
    // target.
    for (int n : {1, 0}) {
        auto btn = child<rt::MovieClip>("btn" + std::to_string(n));
        if (!btn) continue;
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game59_1188::tapMe);
        btn->setMouseChildren(false);
        btn->set("num", Value(n));
    }
    words = Value(rt::Array::make());
    // Frame 1 sets `bcc` to 2; with that value the word, count and score fields are drawn white.
    if (bcc == 2) {
        for (const auto& tf : {tfWord, tfCount, tfScore})
            if (tf) tf->setTextColor(kWhite);
    }

    if (practice()) {
        // Practice shows the first word at once, with a full bar that does not run and no score or lives.
        if (hearts) hearts->setVisible(false);
        if (tfScore) tfScore->setVisible(false);
        if (scaler) scaler->setScaleX(1);
        resetScaler();
        return;
    }
    // The start fill: answers count only once it has run and the first word is shown.
    startBar(0, 1, kStartFillSeconds, &game59_1188::resetScaler);
}

// ---- store ----

void game59_1188::saveLast(double lvl, double sc) {
    // Opens the store if frame 1 has not, so a call by name still has somewhere to save.
    if (!save59) save59 = rt::SharedObject::getLocal(kStore);
    save59->data()->set("lastlevel", Value(lvl));
    save59->data()->set("lastscore", Value(sc));
    rt::trace("saving:", lvl, sc);
    // The store reports a failed write on the trace and standard error; the game plays on, but remembers
    // it so that the level panel does not claim a save that did not happen.
    saveFlushed = save59->flush() == "flushed";
}

double game59_1188::getLevel() const {
    // With no store open the level is NaN, which fails every comparison, so frame 1's continue
    // test does not pass.
    return save59 ? save59->data()->get("lastlevel").toNumber() : std::nan("");
}

double game59_1188::getScore() const {
    // A stored score that is not a number (a store edited by hand) starts the continued game at 0.
    double s = save59 ? save59->data()->get("lastscore").toNumber() : 0;
    return std::isfinite(s) ? s : 0;
}

// ---- dialog and leaving ----

void game59_1188::realStart(rt::Event*) {
    // The store is reset to level 1 and score 0 as well, so a later visit no longer offers the old
    // level.
    level = 1;
    score = 0;
    saveLast(1, 0);
    gotoAndStop(Value("game"));
}

void game59_1188::loadLevel(rt::Event*) {
    level = getLevel();
    score = getScore();
    gotoAndStop(Value("game"));
}

void game59_1188::exit(rt::Event*) {
    // Clearing every tween first keeps a running bar from calling `decreaseLife` or `resetScaler`
    // after the game has been left.
    TweenEngine::removeAllTweens();
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(Value("over"));
    }
}

// ---- play ----

void game59_1188::resetScaler() {
    if (auto tff = getChildByName("tff")) tff->setVisible(true);
    started = 1;
    // The counter includes the word in hand. In normal play words 1 to 8 are shown, and the call
    // that raises it to 9 completes the level. Every word counts, whether answered right, wrong or
    // not at all.
    counter += 1;
    if (counter < wordsPerLevel() + 1) {
        setWord();
        auto scaler = getChildByName("scaler");
        if (scaler) scaler->setScaleX(1);
        // The word bar runs from full to empty over `speed` seconds, and running out calls
        // `decreaseLife`; in practice it stays full and still.
        if (!practice()) startBar(1, 0, speed, &game59_1188::decreaseLife);
    } else {
        levelComplete();
    }
}

void game59_1188::setWord() {
    if (auto tf = child<rt::TextField>("tf_count"))
        tf->setText(rt::numberToString(counter) + "/" + std::to_string(wordsPerLevel()));
    auto list = a.asArray();
    // An empty or missing list leaves the word field and `correct` as they were.
    if (!list || list->length() == 0) return;
    // The tolerant sort: a comparator answering at random still gives a permutation, and the list keeps it.
    list->sort([this](const Value& x, const Value& y) { return randomSort(x, y); });
    // The word is taken from the whole reordered list and nothing is removed, so a word can come
    // up again within a level.
    Value entry = list->at(0);
    // 0 or 1 with equal chance: 1 shows the correct spelling, 0 the misspelling at index 1. The
    // review records the correct spelling either way.
    correct = std::floor(rt::Math::random() * 2);
    saveWord(entry[0]);
    if (auto tf = child<rt::TextField>("tf_word"))
        tf->setText(rt::str::toUpperCase((correct == 1 ? entry[0] : entry[1]).toString()));
}

void game59_1188::saveWord(const Value& word) {
    if (auto list = words.asArray()) list->push(word);
    auto review = getChildByName("mcWords");
    auto tf = review ? review->get("tf_words").as<rt::TextField>() : nullptr;
    if (tf) tf->setText(tf->text() + rt::str::toUpperCase(word.toString()) + "\n");
}

// Answers -1 or 1 with equal chance, never 0.
double game59_1188::randomSort(const Value&, const Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

void game59_1188::tapMe(rt::Event& e) {
    if (started == 0) return;
    // A press without a target gives NaN, which matches neither button and counts as wrong.
    double n = e.target ? e.target->get("num").toNumber() : std::nan("");
    auto tick = child<rt::MovieClip>("mcTick");
    bool right = (correct == 1 && n == 1) || (correct == 0 && n == 0);
    if (right) {
        if (tick) tick->gotoAndStop(Value("correct"));
        playSound(Value(std::make_shared<ComboSound>()), 3);
        if (!practice()) {
            auto scaler = getChildByName("scaler");
            // Points are the part of the bar left, in hundredths: a bar at 0.637 of its width
            // gives 63.
            score += std::floor((scaler ? scaler->scaleX() : 0) * 100);
            showScore();
        }
        // The running bar is cleared before the next word, so its end cannot also call
        // `decreaseLife`.
        TweenEngine::removeAllTweens();
        resetScaler();
        return;
    }
    if (tick) tick->gotoAndStop(Value("wrong"));
    playSound(Value(std::make_shared<wrong>()), 1);
    // In practice the word stays until it is judged right.
    if (practice()) return;
    // A wrong press costs 10 points, floored at 0, and a heart. After the decrement `lives` is the
    // index of the heart to hide, so going from 3 to 2 hides l2.
    score -= 10;
    if (score < 0) score = 0;
    lives -= 1;
    hideHeart(lives);
    if (lives == 0) {
        // The score field keeps the score from before the deduction; the booked score has it.
        showEnd();
        return;
    }
    showScore();
    TweenEngine::removeAllTweens();
    resetScaler();
}

// Called when a word's bar runs out. It has the same cost as a wrong press, but the score field is
// updated before the end panel.
void game59_1188::decreaseLife() {
    playSound(Value(std::make_shared<wrong>()), 1);
    if (auto tick = child<rt::MovieClip>("mcTick")) tick->gotoAndStop(Value("wrong"));
    lives -= 1;
    score -= 10;
    if (score < 0) score = 0;
    showScore();
    hideHeart(lives);
    if (lives == 0) showEnd();
    else resetScaler();
}

void game59_1188::levelComplete() {
    if (practice()) {
        showEnd();
        return;
    }
    playSound(Value(std::make_shared<Ding>()), 1);
    score += 100;
    // With 2 hearts left the bonus is 100 + 3 × 50 = 250. `lives` is at least 1 here, since
    // reaching 0 ends the level first.
    score += (lives + 1) * 50;
    // Saves the next level with the score including its bonus, so a later visit continues there.
    saveLast(level + 1, score);
    showScore();
    auto panel = getChildByName("mcLevel");
    if (!panel) return;
    if (auto tf = panel->get("tf_level").as<rt::TextField>())
        tf->setText("LEVEL " + rt::numberToString(level) + " COMPLETE");
    // The panel is shown by placing it at x 0. Its saved notice plays from frame 2 after a written
    // save and from "failed" otherwise.
    panel->setX(0);
    if (auto notice = panel->get("mcSaved").as<rt::MovieClip>())
        notice->gotoAndPlay(saveFlushed ? Value(2) : Value("failed"));
}

void game59_1188::showEnd() {
    // `konec` marks the level as over; clearing the tweens keeps a bar end from calling into the
    // game afterwards.
    konec = true;
    playSound(Value(std::make_shared<endSound>()), 1);
    auto panel = getChildByName("mcFail");
    if (auto tf = panel ? panel->get("tf_level").as<rt::TextField>() : nullptr)
        tf->setText(practice() ? std::string("PRACTICE OVER") : "LEVEL " + rt::numberToString(level) + " FAILED");
    TweenEngine::removeAllTweens();
    if (panel) panel->setX(0);
}

// ---- helpers ----

void game59_1188::playSound(const Value& sound, double volume) {
    HostLink::call(*this, "playSound", {sound, Value(volume), Value(0)});
}

void game59_1188::showScore() {
    if (auto tf = child<rt::TextField>("tf_score")) tf->setText(rt::numberToString(score));
}

void game59_1188::hideHeart(double index) {
    auto hearts = getChildByName("mcLives");
    // A negative index is ignored, so a life count below 0 hides nothing.
    if (!hearts || index < 0) return;
    if (auto heart = hearts->get("l" + rt::numberToString(index)).as<rt::DisplayObject>()) heart->setVisible(false);
}

// Sets the bar to `from` and tweens its scaleX linearly to `to` over `seconds`; `done` runs when
// the tween ends.
void game59_1188::startBar(double from, double to, double seconds, void (game59_1188::*done)()) {
    auto scaler = getChildByName("scaler");
    if (!scaler) return;
    scaler->setScaleX(from);
    Value p = Value::newObject();
    p.set("scaleX", Value(to));
    p.set("time", Value(seconds));
    p.set("transition", Value("linear"));
    // The bar's end reaches the game only while the game is there.
    std::weak_ptr<rt::Object> weak = self();
    p.set("onComplete", Value::function([weak, done](const rt::Args&) {
              if (auto g = std::dynamic_pointer_cast<game59_1188>(weak.lock())) ((*g).*done)();
              return Value();
          }));
    TweenEngine::addTween(Value(scaler), p);
}

}  // namespace lark
