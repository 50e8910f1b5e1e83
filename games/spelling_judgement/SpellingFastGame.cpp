/*
 * Plays a timed right-or-wrong spelling game in levels, keeping the level to continue from and its
 * score in a local store. Frame 1 opens the store and shows the continue dialog when a saved level
 * above 1 exists; each level's set-up resets the state and runs a start fill of the bar. Each word
 * then gets a bar that empties over `speed` seconds: a right tap scores what is left of it and
 * shows the next word, while a wrong tap or an empty bar costs 10 points and a life. After
 * wordsPerLevel words, levelComplete pays and saves; losing the last life calls showEnd.
 */
#include "games/spelling_judgement/SpellingFastGame.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "games/spelling_judgement/MisspellingList.h"
#include "games/spelling_judgement/SpellingDraw.h"
#include "games/spelling_judgement/SpellingFastLevelCompletePanel.h"
#include "games/spelling_judgement/SpellingFastLevelFailedPanel.h"
#include "games/spelling_judgement/SpellingFastWordReview.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/endSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(SpellingFastGame, "game59_1188");


SpellingFastGame::SpellingFastGame() {
    addFrameScript(1, [this] { enter(); });
    addFrameScript(2, [this] { setUpNormalLevel(); });
    addFrameScript(3, [this] { goToNextLevel(); });
    addFrameScript(4, [this] { repeatLevel(); });
}

// Level 10 gives 6 - 1.5 = 4.5 seconds per word, unless that reaches kFastest, which acts as the
// floor.
double SpellingFastGame::speedFor(double lvl) {
    double s = 6 - 0.15 * lvl;
    return s <= kFastest ? kFastest : s;
}

double SpellingFastGame::livesFor(double lvl) {
    // Three lives while the bar still speeds up; once it is clamped, level 30 gets 2 and every
    // later level gets 1.
    if (6 - 0.15 * lvl > kFastest) return 3;
    return lvl == 30 ? 2 : 1;
}

// ---- frames ----

void SpellingFastGame::enter() {
    score = 0;
    level = 1;
    bcc = 2;
    savedGame = rt::SharedObject::getLocal(kStore);
    // Only a missing or null score is seeded with 0; an existing one is kept.
    if (savedGame->data()->get("lastscore").isNullish()) {
        savedGame->data()->set("lastscore", Value(0));
        savedGame->flush();  // a failure is reported by the store; there is nothing saved to lose yet
    }
    auto dialog = mcSaved();
    // A level that does not compare above 1, NaN included, skips the dialog and the timeline plays
    // on; above 1 the game halts until the dialog's buttons move it to "game".
    if (getLevel() > 1) {
        stop();
        if (dialog) dialog->setVisible(true);
    } else if (dialog) {
        dialog->setVisible(false);
    }
}

void SpellingFastGame::goToNextLevel() {
    level += 1;
    gotoAndStop(Value("game"));
}

void SpellingFastGame::repeatLevel() {
    // A repeated level starts from the score it began with, dropping whatever the failed attempt
    // earned and lost.
    score = currentScore;
    gotoAndStop(Value("game"));
}

void SpellingFastGame::setUpLevel(int mode) {
    stop();
    if (auto btn = btnOver()) {
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingFastGame::exit);
        btn->buttonMode = true;
    }
    a = Value(MisspellingList::copyOrEmpty(58));
    counter = 0;
    correct = 1;
    // From level 30 the bar is held at its fastest and the level costs lives instead.
    speed = speedFor(level);
    lives = livesFor(level);
    started = 0;
    currentScore = score;
    gameMode = mode;

    auto hearts = mcLives();
    // With 3 lives l0 to l2 show; with 1 life only l0 shows.
    for (i = 0; i < 3; ++i) {
        auto heart = hearts ? hearts->getChildByName("l" + std::to_string(i)) : nullptr;
        if (!heart) continue;
        heart->setVisible(false);
        if (i <= lives - 1) heart->setVisible(true);
    }

    auto tfWord = tf_word();
    auto tfCount = tf_count();
    auto tfScore = tf_score();
    if (tfWord) tfWord->setText("GET READY");
    showScore();
    auto bar = scaler();
    if (bar) bar->setScaleX(0);
    showIf(tff(), false);
    konec = false;

    for (int n : {1, 0}) {
        auto btn = answerButton(n);
        if (!btn) continue;
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingFastGame::tapMe);
        btn->setMouseChildren(false);
        // btn1 answers "spelled right" and btn0 "misspelled"; tapMe compares `num` with correct.
        btn->set("num", Value(n));
    }
    words = Value(rt::Array::make());
    if (bcc == 2) {
        for (const auto& tf : {tfWord, tfCount, tfScore})
            if (tf) tf->setTextColor(kWhite);
    }

    if (practice()) {
        // Practice shows the first word at once, with a full bar that does not run and no score or lives.
        if (hearts) hearts->setVisible(false);
        if (tfScore) tfScore->setVisible(false);
        if (bar) bar->setScaleX(1);
        resetScaler();
        return;
    }
    // The start fill: answers count only once it has run and the first word is shown.
    startBar(0, 1, kStartFillSeconds, &SpellingFastGame::resetScaler);
}

// ---- store ----

void SpellingFastGame::saveLast(double lvl, double sc) {
    if (!savedGame) savedGame = rt::SharedObject::getLocal(kStore);
    savedGame->data()->set("lastlevel", Value(lvl));
    savedGame->data()->set("lastscore", Value(sc));
    rt::trace("saving:", lvl, sc);
    // The store reports a failed write on the trace and standard error; the game plays on, but remembers
    // it so that the level panel does not claim a save that did not happen.
    saveFlushed = savedGame->flush() == "flushed";
}

double SpellingFastGame::getLevel() const {
    // Without a store the level is NaN, which enter treats as nothing to continue.
    return savedGame ? savedGame->data()->get("lastlevel").toNumber() : std::nan("");
}

double SpellingFastGame::getScore() const {
    // A stored score that is not a number (a store edited by hand) starts the continued game at 0.
    double s = savedGame ? savedGame->data()->get("lastscore").toNumber() : 0;
    return std::isfinite(s) ? s : 0;
}

// ---- dialog and leaving ----

void SpellingFastGame::realStart(rt::Event*) {
    level = 1;
    score = 0;
    // A new game overwrites the stored level and score, so the dialog will not offer the old game
    // again.
    saveLast(1, 0);
    gotoAndStop(Value("game"));
}

void SpellingFastGame::loadLevel(rt::Event*) {
    // Continues at the stored level with the stored score; the next "game" frame reads both.
    level = getLevel();
    score = getScore();
    gotoAndStop(Value("game"));
}

void SpellingFastGame::exit(rt::Event*) {
    // Stops the running bar first, so its completion cannot charge a life after the game is left.
    TweenEngine::removeAllTweens();
    if (auto* root = MainTimeline::of(*this)) {
        // The root receives the score as it stands, deductions included.
        root->score = score;
        root->gotoAndStop(Value("over"));
    }
}

// ---- play ----

void SpellingFastGame::resetScaler() {
    showIf(tff(), true);
    started = 1;
    counter += 1;
    // counter runs 1 to wordsPerLevel for the words; the next increment past that completes the
    // level.
    if (counter < wordsPerLevel() + 1) {
        setWord();
        if (auto bar = scaler()) bar->setScaleX(1);
        // Practice leaves the bar full and still, so its words never time out.
        if (!practice()) startBar(1, 0, speed, &SpellingFastGame::decreaseLife);
    } else {
        levelComplete();
    }
}

void SpellingFastGame::setWord() {
    if (auto tf = tf_count())
        tf->setText(rt::numberToString(counter) + "/" + std::to_string(wordsPerLevel()));
    auto list = a.asArray();
    if (!list || list->length() == 0) return;
    // The tolerant sort: a comparator answering at random still gives a permutation, and the list keeps it.
    SpellingDraw::shuffle(*list);
    Value entry = list->at(0);
    // Heads shows the right spelling and tails shows the entry's second form only; the review list
    // always records the right spelling.
    correct = SpellingDraw::coin() ? 1 : 0;
    saveWord(entry[0]);
    if (auto tf = tf_word())
        tf->setText(rt::str::toUpperCase((correct == 1 ? entry[0] : entry[1]).toString()));
}

void SpellingFastGame::saveWord(const Value& word) {
    if (auto list = words.asArray()) list->push(word);
    auto review = mcWords();
    auto tf = review ? review->tf_words() : nullptr;
    // The review field grows by one upper-case line for each word shown.
    if (tf) tf->setText(tf->text() + rt::str::toUpperCase(word.toString()) + "\n");
}

void SpellingFastGame::tapMe(rt::Event& e) {
    // 0 during the start fill; set to 1 once the first word is shown.
    if (started == 0) return;
    double n = e.target ? e.target->get("num").toNumber() : std::nan("");
    auto tick = mcTick();
    bool right = (correct == 1 && n == 1) || (correct == 0 && n == 0);
    if (right) {
        if (tick) tick->gotoAndStop(Value("correct"));
        playSound(Value(std::make_shared<ComboSound>()), 3);
        if (!practice()) {
            auto bar = scaler();
            // The faster the answer, the more points: a bar at 0.734 gives 73, a full bar gives
            // 100.
            score += std::floor((bar ? bar->scaleX() : 0) * 100);
            showScore();
        }
        // Removes every tween, the bar's included, so its onComplete (decreaseLife) cannot fire
        // for a word already answered.
        TweenEngine::removeAllTweens();
        resetScaler();
        return;
    }
    if (tick) tick->gotoAndStop(Value("wrong"));
    playSound(Value(std::make_shared<wrong>()), 1);
    // In practice the word stays until it is judged right.
    if (practice()) return;
    score -= 10;
    if (score < 0) score = 0;
    lives -= 1;
    // The new count names the heart to hide: going from 3 to 2 lives hides l2.
    hideHeart(lives);
    if (lives == 0) {
        // The score field keeps the score from before the deduction; the booked score has it.
        showEnd();
        return;
    }
    showScore();
    TweenEngine::removeAllTweens();
    // A wrong answer still uses up the word; play moves on to the next one.
    resetScaler();
}

// The bar ran out: the same charge as a wrong tap, with the score shown at once.
void SpellingFastGame::decreaseLife() {
    playSound(Value(std::make_shared<wrong>()), 1);
    if (auto tick = mcTick()) tick->gotoAndStop(Value("wrong"));
    lives -= 1;
    score -= 10;
    if (score < 0) score = 0;
    showScore();
    hideHeart(lives);
    if (lives == 0) showEnd();
    else resetScaler();
}

void SpellingFastGame::levelComplete() {
    if (practice()) {
        showEnd();
        return;
    }
    playSound(Value(std::make_shared<Ding>()), 1);
    score += 100;
    // 2 lives left give 100 + 150 = 250 points; the next level is saved as the place to continue
    // from.
    score += (lives + 1) * 50;
    saveLast(level + 1, score);
    showScore();
    auto panel = mcLevel();
    if (!panel) return;
    setTextIf(panel->tf_level(), "LEVEL " + rt::numberToString(level) + " COMPLETE");
    panel->setX(0);
    // The notice plays its saved animation or its "failed" frame, depending on the last flush.
    if (auto notice = panel->mcSaved())
        notice->gotoAndPlay(saveFlushed ? Value(kNoticeSavedFrame) : Value("failed"));
}

void SpellingFastGame::showEnd() {
    konec = true;
    playSound(Value(std::make_shared<endSound>()), 1);
    auto panel = mcFail();
    if (panel)
        setTextIf(panel->tf_level(),
                  practice() ? std::string("PRACTICE OVER") : "LEVEL " + rt::numberToString(level) + " FAILED");
    // Every tween stops, so no bar ends after the panel appears.
    TweenEngine::removeAllTweens();
    if (panel) panel->setX(0);
}

// ---- helpers ----

rt::MovieClipPtr SpellingFastGame::answerButton(int n) const {
    return child<rt::MovieClip>("btn" + std::to_string(n));
}

std::shared_ptr<SpellingFastWordReview> SpellingFastGame::mcWords() const {
    return child<SpellingFastWordReview>("mcWords");
}

std::shared_ptr<SpellingFastLevelCompletePanel> SpellingFastGame::mcLevel() const {
    return child<SpellingFastLevelCompletePanel>("mcLevel");
}

std::shared_ptr<SpellingFastLevelFailedPanel> SpellingFastGame::mcFail() const {
    return child<SpellingFastLevelFailedPanel>("mcFail");
}

void SpellingFastGame::playSound(const Value& sound, double volume) {
    if (auto* root = MainTimeline::of(*this)) root->playSound(sound, Value(volume), Value(0));
}

void SpellingFastGame::showScore() {
    setTextIf(tf_score(), rt::numberToString(score));
}

void SpellingFastGame::hideHeart(double index) {
    auto hearts = mcLives();
    // Negative indices hide nothing; the hearts are named l0 to l2.
    if (!hearts || index < 0) return;
    showIf(hearts->getChildByName("l" + rt::numberToString(index)), false);
}

void SpellingFastGame::startBar(double from, double to, double seconds, void (SpellingFastGame::*done)()) {
    auto bar = scaler();
    if (!bar) return;
    bar->setScaleX(from);
    Value p = Value::newObject();
    p.set("scaleX", Value(to));
    p.set("time", Value(seconds));
    p.set("transition", Value("linear"));
    // The bar's end reaches the game only while the game is there.
    std::weak_ptr<rt::Object> weak = self();
    p.set("onComplete", Value::function([weak, done](const rt::Args&) {
              // done is called on the locked game, so startBar(1, 0, speed, &decreaseLife) charges
              // a life when a word's bar empties.
              if (auto g = std::dynamic_pointer_cast<SpellingFastGame>(weak.lock())) ((*g).*done)();
              return Value();
          }));
    TweenEngine::addTween(Value(bar), p);
}

}  // namespace lark
