/*
 * Runs the rounds of a spelling game whose score, lives and round live on the root MainTimeline.
 * Each round, frame1 takes a fresh word list, binds the new children, and initGame places four
 * hidden word buttons and starts the intro on `info` frame 6, whose end calls `startLimit` by name
 * to start the one-second clock and reveal the words. Clicks toggle ticks; goCheck locks the round
 * and starts a four-tick timer with which checkRes judges the buttons one by one through
 * `checkNum`. After the fourth judgement, a bonus timer counts off the seconds left and addBonus
 * calls enableNext, whose button leads to goNext and so to the next round or to endGame4. Every
 * timer is kept in a member, so that stopTimers can halt them all on exit, on removal from the
 * stage or on destruction.
 */
#include "games/spelling_judgement/game12_549.h"

#include <cmath>

#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/clickSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL(game12_549);

namespace {

// kGame picks game 12's word list, kRounds ends the game, kRoundSeconds starts each clock,
// kWordPoints pays per word judged right, kLifePoints per life left after round 10, and kHearts
// counts the heart clips l0 to l4.
constexpr int kGame = 12;
constexpr int kRounds = 10;
constexpr double kRoundSeconds = 45;
constexpr double kWordPoints = 25;
constexpr double kLifePoints = 250;
constexpr int kHearts = 5;

std::string text(double n) { return rt::numberToString(n); }

// A missing parent gives null, so chains such as childClip(b, "check") never dereference a missing
// button.
rt::MovieClipPtr childClip(const rt::MovieClipPtr& parent, const std::string& name) {
    return parent ? parent->child<rt::MovieClip>(name) : nullptr;
}

// A null clip is ignored, so callers can pass lookups that may have failed.
void sendTo(const rt::MovieClipPtr& c, int frame) {
    if (c) c->gotoAndStop(rt::Value(frame));
}

// Mouse children are always turned off so that presses land on the clip itself; only the hand
// cursor follows `hand`.
void makeButton(const rt::MovieClipPtr& c, bool hand) {
    if (!c) return;
    c->buttonMode = hand;
    c->setMouseChildren(false);
}

}  // namespace

// Members are exposed before any frame runs, so clips such as the intro bar can call `startLimit`
// by name.
game12_549::game12_549() {
    exposeMembers();
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
    // Leaving the root's frame by any road ends the game: nothing of it may tick on.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &game12_549::leftStage);
}

game12_549::~game12_549() {
    // A timer keeps ticking while it runs; it must not call into a game that is gone.
    stopTimers();
}

// The round fields are published under their own names. The four methods ignore their arguments;
// goCheck and endGame4 get a null event when called this way.
void game12_549::exposeMembers() {
    expose("a", a);
    expose("total", total);
    expose("limit", limit);
    expose("lives", lives);
    expose("checkNum", checkNum);
    expose("tmLimit", tmLimit);
    expose("mistake", mistake);
    expose("tmBonus", tmBonus);
    method("startLimit", [this](const rt::Args&) { startLimit(); return rt::Value(); });
    method("initGame", [this](const rt::Args&) { initGame(); return rt::Value(); });
    method("goCheck", [this](const rt::Args&) { goCheck(nullptr); return rt::Value(); });
    method("endGame4", [this](const rt::Args&) { endGame4(nullptr); return rt::Value(); });
}

// Run by frame1 every round, because a return to "game" brings fresh children; a child that is not
// found leaves its pointer null.
void game12_549::bindChildren() {
    b1 = child<rt::MovieClip>("b1");
    b2 = child<rt::MovieClip>("b2");
    b3 = child<rt::MovieClip>("b3");
    b4 = child<rt::MovieClip>("b4");
    btnCheck = child<rt::MovieClip>("btnCheck");
    btnExit = child<rt::MovieClip>("btnExit");
    info = child<rt::MovieClip>("info");
    mcLives = child<rt::MovieClip>("mcLives");
    tf_extralives = child<rt::TextField>("tf_extralives");
    tf_limit = child<rt::TextField>("tf_limit");
    tf_round = child<rt::TextField>("tf_round");
    tf_score = child<rt::TextField>("tf_score");
}

// Null when root() is not a MainTimeline; callers then skip all score, lives and round work.
std::shared_ptr<MainTimeline> game12_549::mainRoot() const { return std::dynamic_pointer_cast<MainTimeline>(root()); }

// Maps 1 to 4 onto b1 to b4; any other number, such as checkNum 5, gives null.
rt::MovieClipPtr game12_549::wordButton(int n) const {
    switch (n) {
    case 1: return b1;
    case 2: return b2;
    case 3: return b3;
    case 4: return b4;
    default: return nullptr;
    }
}

// Heart n is the child "l"+n of mcLives: heart(2) looks up "l2", while heart(5) or heart(-1) gives
// null without a lookup.
rt::MovieClipPtr game12_549::heart(int n) const {
    if (n < 0 || n >= kHearts) return nullptr;
    return childClip(mcLives, "l" + std::to_string(n));
}

// The button's caption is the `tf_info` field inside btnCheck.
void game12_549::setLabel(const std::string& label) {
    if (btnCheck) setTextIf(btnCheck->child<rt::TextField>("tf_info"), label);
}

void game12_549::showScore() {
    if (auto r = mainRoot()) setTextIf(tf_score, text(r->score));
}

void game12_549::playSound(const rt::Value& sound, double volume) {
    if (auto r = mainRoot()) r->playSound(sound, rt::Value(volume), rt::Value(0));
}

// ---- frame scripts ----

void game12_549::frame1() {
    // The children are bound first, since every step below reads them.
    bindChildren();
    auto r = mainRoot();
    // Counts as 0 lives without a root.
    const double rootLives = r ? r->lives.toNumber() : 0;

    // A fresh copy each round: the previous round's draws reordered the last one.
    a = rt::Value(MisspellingList::copyOrEmpty(kGame));
    // Four word buttons a round; setWord4 fills buttons 1 to total.
    total = 4;
    limit = kRoundSeconds;
    lives = rootLives;
    checkNum = 1;
    // One tick per second, repeated `limit` times, so 45 ticks for a 45-second round. It is made
    // before relax mode sets limit to 0, so it keeps 45 ticks there; countdown4 returns early in
    // relax mode.
    tmLimit = std::make_shared<rt::Timer>(1000, static_cast<int>(limit));
    mistake = false;
    // Shows the round as round/10, e.g. "3/10", or "1/10" when there is no root.
    setTextIf(tf_round, (r ? r->round.toString() : std::string("1")) + "/" + text(kRounds));
    setTextIf(tf_limit, text(limit));
    showScore();
    // Lives beyond the five hearts show as text: 7 lives gives "+2".
    if (rootLives > kHearts) setTextIf(tf_extralives, "+" + text(rootLives - kHearts));
    if (r && r->getRelax()) {
        limit = 0;
        showIf(mcLives, false);
        showIf(tf_limit, false);
    }
    // With exactly one life, heart 0 is sent to its frame 2.
    if (rootLives == 1) sendTo(heart(0), 2);
    if (!(rootLives - kHearts > 0)) setTextIf(tf_extralives, "");
    if (btnCheck) {
        btnCheck->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game12_549::goCheck);
        makeButton(btnCheck, true);
    }
    // initGame runs before stop(), so the round is laid out while the timeline is held on this
    // frame.
    initGame();
    stop();
    if (btnExit) {
        btnExit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game12_549::endGame4);
        btnExit->buttonMode = true;
    }
}

// Bounces straight back to the "game" label; goNext reaches each new round through this frame.
void game12_549::frame2() { gotoAndStop(rt::Value("game")); }

// ---- the round ----

void game12_549::initGame() {
    auto r = mainRoot();
    const double rootLives = r ? r->lives.toNumber() : 0;
    // Heart K stands for life K + 1; heart 0 keeps the look the set-up gave it.
    for (int k = 1; k < kHearts; ++k) {
        auto h = heart(k);
        showIf(h, false);
        if (k < rootLives) showIf(h, true);
    }
    // The buttons start hidden and take presses through checkMe; startLimit reveals them.
    for (int i = 1; i <= 4; ++i) {
        auto b = wordButton(i);
        if (!b) continue;
        b->setVisible(false);
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game12_549::checkMe);
        makeButton(b, true);
        showIf(childClip(b, "bonus"), false);
    }
    // The words are drawn now, while the buttons are hidden, so they are in place when revealed.
    setWord4();
    // The words stay hidden while the intro bar on frame 6 runs; it calls startLimit at its end.
    sendTo(info, 6);
}

// Called by name at the end of the intro. The clock's listener is added here and not at set-up, so
// no second can tick away during the intro.
void game12_549::startLimit() {
    if (tmLimit) {
        tmLimit->addEventListener(rt::TimerEvent::TIMER, this, &game12_549::countdown4);
        tmLimit->start();
    }
    sendTo(info, 1);
    // Reveals the four word buttons that initGame hid.
    for (int i = 1; i <= 4; ++i) showIf(wordButton(i), true);
}

// Takes one second off per tick, and at 0 checks the round as if the check button were pressed.
// From 45, the 45th tick (the timer's last) reaches 0; in relax mode nothing counts down.
void game12_549::countdown4(rt::Event*) {
    auto r = mainRoot();
    if (!r || r->getRelax()) return;
    limit -= 1;
    setTextIf(tf_limit, text(limit));
    if (limit == 0) goCheck(nullptr);
}

// Toggles the pressed button's `check` clip between frame 1 (not ticked) and frame 2 (ticked);
// checkRes reads frame 2 as ticked.
void game12_549::checkMe(rt::Event* e) {
    playSound(rt::Value(std::make_shared<clickSound>()), 1);
    auto b = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->currentTarget) : nullptr;
    auto check = childClip(b, "check");
    if (!check) return;
    sendTo(check, check->currentFrame() == 1 ? 2 : 1);
}

void game12_549::goCheck(rt::Event*) {
    // Refused during the intro and once checking has begun (the button is dimmed until the round is over).
    if (!btnCheck || btnCheck->alpha() != 1 || !info || info->currentFrame() == 6) return;
    // The alpha is the lock itself: any alpha other than 1 makes goCheck return at once until
    // enableNext sets it back to 1.
    btnCheck->setAlpha(0.6);
    setLabel("CHECKING");
    // Swaps checkMe for showCorrect, so the ticks freeze and a press now shows the right spelling.
    for (int i = 1; i <= 4; ++i) {
        auto b = wordButton(i);
        if (!b) continue;
        b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game12_549::checkMe);
        makeButton(b, false);
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game12_549::showCorrect);
    }
    // The clock stops, so `limit` keeps the seconds left for the time bonus.
    if (tmLimit) tmLimit->stop();
    // Any earlier check timer is stopped before it is replaced. The four ticks, 250 ms apart,
    // judge buttons 1 to 4 in turn through checkNum, which frame1 set to 1.
    if (tmCheck_) tmCheck_->stop();
    tmCheck_ = std::make_shared<rt::Timer>(250, 4);
    tmCheck_->addEventListener(rt::TimerEvent::TIMER, this, &game12_549::checkRes);
    tmCheck_->start();
    // The check button stops answering; enableNext later gives it goNext instead.
    btnCheck->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game12_549::goCheck);
}

void game12_549::checkRes(rt::Event*) {
    auto r = mainRoot();
    // Ticks with no root, or with checkNum outside 1 to 4, do nothing.
    if (!r || checkNum < 1 || checkNum > 4) return;
    auto b = wordButton(static_cast<int>(checkNum));
    auto check = childClip(b, "check");
    auto bonus = childClip(b, "bonus");
    const bool ticked = check && check->currentFrame() == 2;
    const double correct = b ? b->get("correct").toNumber() : 0;
    // A word is judged right when the tick matches its `correct` flag: ticked with correct 1, or
    // left unticked with correct 0. A misspelled word that was ticked is judged wrong.
    const bool right = (ticked && correct == 1) || (!ticked && correct == 0);
    if (right) {
        showIf(bonus, true);
        playSound(rt::Value(std::make_shared<Ding>()), 1);
        r->score += kWordPoints;
        showScore();
    } else {
        playSound(rt::Value(std::make_shared<wrong>()), 0.5);
        mistake = true;
        showIf(bonus, true);
        // A wrong word's `bonus` marker shows frame 2; a right one keeps the frame it had.
        sendTo(bonus, 2);
    }
    // After the fourth judgement checkNum is 5, and only then does the round's end below run.
    checkNum += 1;
    if (checkNum != 5) return;

    // The seconds left count off in every round; they only become points in a round without mistakes. With
    // no second left the repeat count is 0 (no limit): addBonus stops the timer on its first tick.
    if (tmBonus) tmBonus->stop();
    // E.g. 12 seconds left gives 12 ticks, 5 ms apart; a negative limit is clamped to 0.
    tmBonus = std::make_shared<rt::Timer>(5, static_cast<int>(std::max(0.0, limit)));
    tmBonus->addEventListener(rt::TimerEvent::TIMER, this, &game12_549::addBonus);
    tmBonus->start();
    // Relax mode keeps the lives. Otherwise the heart for the new count hides: going from 3 lives
    // to 2 hides heart 2, and at 1 life heart 0 goes to frame 2.
    if (mistake) {
        if (!r->getRelax()) r->lives = rt::Value(r->lives.toNumber() - 1);
        const double left = r->lives.toNumber();
        if (left < kHearts) {
            showIf(heart(static_cast<int>(left)), false);
            if (left == 1) sendTo(heart(0), 2);
        }
        // At 5 or more lives the extra-lives text is updated: 6 lives shows "+1", and 5 clears it.
        if (left >= kHearts) setTextIf(tf_extralives, left - kHearts > 0 ? "+" + text(left - kHearts) : "");
    } else {
        // A round without mistakes moves `info` to frame 2 while its seconds turn into points.
        setLabel("ADDING BONUS");
        sendTo(info, 2);
    }
}

// Each tick takes a second off the shown clock, but only a round without mistakes earns a point
// for it. With 12 seconds left, 12 ticks pay +12, and the 12th brings limit to 0 and enables Next.
void game12_549::addBonus(rt::Event*) {
    auto r = mainRoot();
    if (!r) return;
    if (!mistake) {
        r->score += 1;
        showScore();
    }
    limit -= 1;
    setTextIf(tf_limit, text(limit));
    // Using <= also ends the relax case: limit 0 becomes -1 on the first tick.
    if (limit <= 0) {
        enableNext();
        setTextIf(tf_limit, "0");
        if (tmBonus) {
            tmBonus->removeEventListener(rt::TimerEvent::TIMER, this, &game12_549::addBonus);
            // A timer of no limit would tick on for ever.
            tmBonus->stop();
        }
    }
}

// Picks the `info` frame and the button caption: frame 3 with NEXT by default, frame 4 with SUBMIT
// SCORE when no life is left, and frame 5 after round 10, where the lives bonus starts.
void game12_549::enableNext() {
    auto r = mainRoot();
    if (!r) return;
    sendTo(info, 3);
    setLabel("NEXT");
    if (r->lives.toNumber() == 0) {
        sendTo(info, 4);
        setLabel("SUBMIT SCORE");
    } else if (r->round.toNumber() == kRounds) {
        sendTo(info, 5);
        setLabel(r->getRelax() ? "END GAME" : "SUBMIT SCORE");
        if (tmLives_) tmLives_->stop();
        // One tick per life, 150 ms apart: with 3 lives left, three ticks pay 3 × 250 = 750. Any
        // earlier lives timer is stopped first.
        tmLives_ = std::make_shared<rt::Timer>(150, std::max(0, r->lives.toInt()));
        tmLives_->addEventListener(rt::TimerEvent::TIMER, this, &game12_549::addLivesBonus);
        tmLives_->start();
    }
    // Alpha 1 lifts the goCheck lock, and the button's next press goes to goNext.
    if (btnCheck) {
        btnCheck->setAlpha(1);
        btnCheck->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game12_549::goNext);
    }
}

// Each tick turns one life into 250 points and hides the heart for the new count (3 lives to 2
// hides heart 2). Relax mode keeps the lives and pays nothing.
void game12_549::addLivesBonus(rt::Event*) {
    auto r = mainRoot();
    if (!r) return;
    if (!r->getRelax() && r->lives.toNumber() > 0) {
        r->lives = rt::Value(r->lives.toNumber() - 1);
        showIf(heart(r->lives.toInt()), false);
        r->score += kLifePoints;
    }
    showScore();
}

// The member is cleared first, so a second call, such as goNext followed by endGame4, returns at
// once. A timer that is still running pays its remaining ticks at once: with a repeat count of 3
// and 1 tick done, 2 more lives are paid.
void game12_549::creditLivesBonus() {
    if (!tmLives_) return;
    auto t = tmLives_;
    tmLives_.reset();
    // Read before stop(), which would end the running state.
    const bool pending = t->running();
    t->stop();
    t->removeEventListener(rt::TimerEvent::TIMER, this, &game12_549::addLivesBonus);
    if (!pending) return;
    for (int n = t->repeatCount() - t->currentCount(); n > 0; --n) addLivesBonus(nullptr);
}

void game12_549::goNext(rt::Event*) {
    auto r = mainRoot();
    if (!r) return;
    playSound(rt::Value(std::make_shared<clickSound>()), 1);
    // The final press may come while the lives are still being turned into points: they are all paid
    // before the game ends, so the score the result screen books is final.
    creditLivesBonus();
    // The word buttons stop answering before the round is left.
    for (int i = 1; i <= 4; ++i)
        if (auto b = wordButton(i)) b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game12_549::showCorrect);
    // No life left ends the game before the round count changes.
    if (r->lives.toNumber() == 0) {
        endGame4(nullptr);
        return;
    }
    r->round = rt::Value(r->round.toNumber() + 1);
    // After round 10 the round becomes 11 and the game ends; otherwise the "next" frame leads back
    // to "game" for a fresh round.
    if (r->round.toNumber() == kRounds + 1) {
        endGame4(nullptr);
        return;
    }
    gotoAndStop(rt::Value("next"));
}

// Writes the right spelling, stored by setWord4 as `correctWord`, into the pressed button and sets
// its bonus marker to frame 3.
void game12_549::showCorrect(rt::Event* e) {
    auto b = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->currentTarget) : nullptr;
    if (!b) return;
    setTextIf(b->child<rt::TextField>("tf_word"), b->get("correctWord").toString());
    sendTo(childClip(b, "bonus"), 3);
}

void game12_549::endGame4(rt::Event*) {
    // Leaving during the intro resets the intro's `scaler` to frame 1.
    if (info && info->currentFrame() == 6) sendTo(childClip(info, "scaler"), 1);
    // A game left after its tenth round still pays the lives the bonus has not reached yet.
    creditLivesBonus();
    // Runs after creditLivesBonus: a stopped lives timer would no longer count as running, and the
    // lives it had not reached would go unpaid.
    stopTimers();
    if (auto r = mainRoot()) r->gotoAndStop(rt::Value("over"));
}

// Each timer that exists is stopped and its game listener removed; a null timer is skipped.
void game12_549::stopTimers() {
    if (tmLimit) {
        tmLimit->stop();
        tmLimit->removeEventListener(rt::TimerEvent::TIMER, this, &game12_549::countdown4);
    }
    if (tmBonus) {
        tmBonus->stop();
        tmBonus->removeEventListener(rt::TimerEvent::TIMER, this, &game12_549::addBonus);
    }
    if (tmCheck_) {
        tmCheck_->stop();
        tmCheck_->removeEventListener(rt::TimerEvent::TIMER, this, &game12_549::checkRes);
    }
    if (tmLives_) {
        tmLives_->stop();
        tmLives_->removeEventListener(rt::TimerEvent::TIMER, this, &game12_549::addLivesBonus);
    }
}

void game12_549::leftStage(rt::Event& e) {
    // Events whose target is another object, such as a child, are ignored.
    if (e.target.get() == this) stopTimers();
}

// ---- words ----

void game12_549::setWord4() {
    auto list = a.asArray();
    // An empty or missing list leaves every button's word as it was.
    if (!list || list->length() == 0) return;
    for (int i = 1; i <= total; ++i) {
        auto b = wordButton(i);
        // The tolerant sort: a comparator answering at random still leaves a permutation, and the list keeps
        // the new order for the next button's draw.
        list->sort([this](const rt::Value& x, const rt::Value& y) { return randomSort(x, y); });
        // After each shuffle the first entry is drawn; an entry with fewer than two strings is
        // skipped and that button is left unchanged.
        auto entry = list->at(0).asArray();
        if (!entry || entry->length() < 2) continue;
        // r is 0 or 1 with even odds; 1 shows the right spelling, entry 0, with correct 1.
        const int r = static_cast<int>(std::floor(rt::Math::random() * 2));
        const std::string right = rt::str::toUpperCase(entry->at(0).toString());
        std::string shown = right;
        int correct = 1;
        if (r != 1) {
            correct = 0;
            std::size_t pick = 1;
            // A misspelling is entry 1, or, when there are three strings, entry 1 or 2 with even
            // odds.
            if (entry->length() > 2) pick += static_cast<std::size_t>(std::floor(rt::Math::random() * 2));
            shown = rt::str::toUpperCase(entry->at(pick).toString());
        }
        // The draw happens even when the button is missing, so the list order still changes for
        // the next button.
        if (!b) continue;
        // checkRes reads `correct` and showCorrect reads `correctWord`.
        b->set("correctWord", rt::Value(right));
        b->set("correct", rt::Value(correct));
        setTextIf(b->child<rt::TextField>("tf_word"), shown);
    }
}

// Gives -1 or 1 with even odds and never 0.
double game12_549::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

}  // namespace lark
