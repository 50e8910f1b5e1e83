/*
 * Runs a card-column word game across three frames. The start frame opens two local stores, sets
 * the mode from the root (95 means time attack) and offers load or new when a saved level exists.
 * The game frame sets up a level, and the next frame loops back to it. During a level, a
 * one-second timer counts limit down while allowPlay holds; words score and remove cards, and when
 * diff reaches 0 a card bonus clears the rest. Classic mode then turns leftover time into points
 * and saves the level, while time attack moves straight to the next level.
 */
#include "games/letter_building/WordsAndCardsGame.h"

#include <cmath>

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "games/letter_building/RefusedWords.h"
#include "games/letter_building/WordsAndCardsHolder.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/ClickSoundWS.h"
#include "shared/sounds/Closed.h"
#include "shared/sounds/Found.h"
#include "shared/sounds/SuccessSound.h"
#include "shared/sounds/combo.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

RT_SYMBOL_AS(WordsAndCardsGame, "Symbol11_wad_1796");

namespace {
constexpr double kCardsVolume = 0.6;
constexpr double kBonusVolume = 0.3;
constexpr double kIntroDrop = 80;
constexpr double kTitleSeconds = 1;
constexpr double kCardBonusMs = 150;
constexpr double kTimeBonusMs = 40;
// Seconds taken off the clock by each time-bonus tick.
constexpr double kTimeBonusStep = 5;
constexpr double kLastSeconds = 5;
// Words from words1 need 3 letters; words from words2 need 4.
constexpr int kShortestWord = 3, kShortestFromWords2 = 4;
constexpr double kHighestLevel = 99;
}  // namespace

// The next frame only returns to "game", so setUpLevel runs again for the new level.
WordsAndCardsGame::WordsAndCardsGame() {
    expose("gameMode", gameMode);
    expose("level", level);
    expose("score", score);
    expose("limit", limit);
    expose("lastScore", lastScore);
    expose("diff", diff);
    expose("allowPlay", allowPlay);
    addFrameScript(kStart, [this] { startFrame(); });
    addFrameScript(kGame, [this] { setUpLevel(); });
    addFrameScript(kNext, [this] { gotoAndStop(rt::Value("game")); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &WordsAndCardsGame::onRemovedFromStage);
}

void WordsAndCardsGame::click() { LetterGameClips::play<ClickSoundWS>(*this, kCardsVolume); }

// ---- saves ----

std::string WordsAndCardsGame::savedKey() const { return "saved" + LetterGameClips::number(gameMode); }

// Accepts a whole level from 0 to 99 and a finite score of at least 0; [4, 900] passes, while
// [2.5, 0] and [100, 0] fail.
bool WordsAndCardsGame::validSavedPair(const rt::Value& pair) {
    auto a = pair.asArray();
    if (!a || a->length() != 2 || !a->at(0).isNumber() || !a->at(1).isNumber()) return false;
    const double l = a->at(0).number(), s = a->at(1).number();
    return std::isfinite(l) && l == std::floor(l) && l >= 0 && l <= kHighestLevel && std::isfinite(s) && s >= 0;
}

// A missing or bad pair reads as [0, 0], which means no save.
std::array<double, 2> WordsAndCardsGame::getSaved() const {
    const rt::Value pair = sopic_save ? sopic_save->data()->get(savedKey()) : rt::Value();
    if (!validSavedPair(pair)) return {0, 0};
    return {pair[0].number(), pair[1].number()};
}

void WordsAndCardsGame::saveGame(double savedLevel, double savedScore) {
    if (!sopic_save) return;
    sopic_save->data()->set(savedKey(), rt::Value::newArray({rt::Value(savedLevel), rt::Value(savedScore)}));
    sopic_save->flush();
}

// Writing [0, 0] ends the saved run, so load is not offered again.
void WordsAndCardsGame::newGame(rt::Event*) {
    click();
    saveGame(0, 0);
    gotoAndStop(rt::Value("game"));
}

// The slot holds the last completed level, so play resumes one level later: [4, 900] starts level
// 5 with 900 points.
void WordsAndCardsGame::loadGame(rt::Event*) {
    click();
    const auto saved = getSaved();
    level = saved[0] + 1;
    score = saved[1];
    gotoAndStop(rt::Value("game"));
}

// ---- the start frame ----

void WordsAndCardsGame::startFrame() {
    // An undefined saved1 means a first run, so every slot gets [0, 0] and styl defaults to 1.
    // Both branches below stop here, either on the saved-run choice or on an intro played from
    // frame 2 and lowered 80 pixels.
    sopic_save = rt::SharedObject::getLocal("vorizozururadSSss");
    sopic = rt::SharedObject::getLocal("settingsvorizozururadssss");
    if (sopic_save && sopic_save->data()->get("saved1").isUndefined()) {
        for (int k = 1; k <= kSaveSlots; ++k)
            sopic_save->data()->set("saved" + std::to_string(k), rt::Value::newArray({rt::Value(0), rt::Value(0)}));
        sopic_save->flush();
    }
    if (sopic && sopic->data()->get("styl").isUndefined()) {
        sopic->data()->set("styl", rt::Value(1));
        sopic->flush();
    }
    level = 1;
    score = 0;
    gameMode = kClassic;
    limit = kClassicLimit;
    auto* root = MainTimeline::of(*this);
    if (root && root->gameMode == 95) {
        gameMode = kTimeAttack;
        limit = kTimeAttackLimit;
    }
    wireDialog();
    if (getSaved()[0] > 0) {
        if (auto b = btnLoad()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsGame::loadGame);
        if (auto b = btnNew()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsGame::newGame);
        stop();
    } else {
        showIf(btnLoad(), false);
        showIf(btnNew(), false);
        stop();
        if (auto intro = ccc()) {
            intro->gotoAndPlay(rt::Value(2));
            intro->setY(intro->y() + kIntroDrop);
        }
    }
    if (auto b = btnQuit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsGame::showDialog);
        b->buttonMode = true;
    }
}

// ---- a level ----

void WordsAndCardsGame::wireDialog() {
    auto d = mcDialog();
    if (!d) return;
    d->setVisible(false);
    auto wire = [this](const rt::MovieClipPtr& b, void (WordsAndCardsGame::*handler)(rt::Event*)) {
        if (!b) return;
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, handler);
        b->buttonMode = true;
    };
    wire(d->child<rt::MovieClip>("btnEnd"), &WordsAndCardsGame::showOver);
    wire(d->child<rt::MovieClip>("btnContinue"), &WordsAndCardsGame::continueGame);
    wire(d->child<rt::MovieClip>("btnExit"), &WordsAndCardsGame::exitGame);
}

// kolik is the number of cards per column, 2 * level + 4, so level 3 deals 10. Time attack uses
// kTimeAttackCards and keeps its limit running across levels, while classic resets it. The old
// timer is stopped before a new one replaces it, so it cannot keep calling countdown. The level
// title shows for a second through an empty tween, then hideTf clears it.
void WordsAndCardsGame::setUpLevel() {
    wireDialog();
    allowPlay = rt::Value(false);
    alfa = 0.4;
    total = kColumns;
    jokers = 2;
    prevY = 0;
    relax = false;
    kolik = 2 * level + 4;
    lastScore = score;
    diff = 2;
    styl = 1;
    if (gameMode == kClassic) limit = kClassicLimit;
    else kolik = kTimeAttackCards;
    showClock();
    odstupY = origOdstup = kColumnSpan / kolik;
    letters.clear();
    firstLetters.clear();
    selected.clear();
    if (auto t = tf_current()) scoreY = t->y();
    setTextIf(tf_score(), LetterGameClips::number(score));
    stopClock();
    tmLimit = std::make_shared<rt::Timer>(1000, 0);
    tmLimit->addEventListener(rt::TimerEvent::TIMER, this, &WordsAndCardsGame::countdown);
    allowPlay = rt::Value(true);
    showIf(barva(), false);
    if (auto t = tf_current()) {
        t->setText("LEVEL " + LetterGameClips::number(level));
        std::weak_ptr<void> alive = lifeToken();
        LetterGameTween::to(rt::Value(t), {}, kTitleSeconds, alive, [this] { hideTf(); });
    }
    bonusColor = 0;
    comboCount = 1;
    currentScore = 0;
    if (auto b = btnErase()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordsAndCardsTable*>(this), &WordsAndCardsTable::erasee);
        b->buttonMode = true;
    }
    if (auto b = mcSubmit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsGame::submitWord);
        b->buttonMode = true;
        b->setAlpha(alfa);
    }
    levelRunning_ = true;
    initCollumns();
    max = 0;
    addingBonus = rt::Value(false);
    bonusPoints = 0;
    c = 0;
    showIf(mcDone(), false);
    timeBonus = 0;
    if (auto b = btnNew()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordsAndCardsTable*>(this), &WordsAndCardsTable::randomletters);
        b->buttonMode = true;
        setTextIf(b->child<rt::TextField>("tf"), LetterGameClips::number(jokers) + "X");
    }
    allowJoker = rt::Value(true);
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsGame::showDialog);
        b->buttonMode = true;
    }
    stop();
}

void WordsAndCardsGame::startClock() {
    if (tmLimit) tmLimit->start();
}

// True while either the pause dialog or the level-done dialog shows.
bool WordsAndCardsGame::dialogOpen() const {
    auto d = mcDialog();
    auto done = mcDone();
    return (d && d->visible()) || (done && done->visible());
}

void WordsAndCardsGame::hideTf() {
    setTextIf(tf_current(), "");
    // The title's end must not open the table under an open dialog.
    if (!dialogOpen() && levelRunning_) allowPlay = rt::Value(true);
}

void WordsAndCardsGame::showClock() {
    if (auto m = mcLimit()) setTextIf(m->child<rt::TextField>("tf"), LetterGameClips::clockText(limit));
}

void WordsAndCardsGame::stopClock() {
    if (!tmLimit) return;
    tmLimit->removeEventListener(rt::TimerEvent::TIMER, this, &WordsAndCardsGame::countdown);
    tmLimit->stop();
}

// Does nothing while play is paused. A tick sounds from 5 down to 1, and at 0 the run ends through
// showOver rather than as a level end.
void WordsAndCardsGame::countdown(rt::Event*) {
    if (!allowPlay.toBoolean()) return;
    limit -= 1;
    showClock();
    if (limit >= 1 && limit <= kLastSeconds) LetterGameClips::play<combo>(*this, 1);
    if (limit == 0) showOver();
}

// ---- words ----

bool WordsAndCardsGame::checkWord(const std::string& word) const {
    // Lowercases the word, then refuses listed words and anything under 3 letters. words1 accepts
    // any remaining word, but words2 only from 4 letters, so a 3-letter word found only in words2
    // fails.
    const std::string w = rt::str::toLowerCase(word);
    if (RefusedWords::list().refuses(w)) return false;
    const int n = rt::str::length(w);
    if (n < kShortestWord) return false;
    auto holder = child<WordsAndCardsHolder>("words");
    const WordList& words1 = holder && holder->words1 ? *holder->words1 : LetterGameClips::noWords();
    const WordList& words2 = holder && holder->words2 ? *holder->words2 : LetterGameClips::noWords();
    if (words1.contains(w)) return true;
    return n >= kShortestFromWords2 && words2.contains(w);
}

// Works on a copy of selected. Each card numbered above kolik lowers diff, which starts at 2; when
// it reaches 0 the level ends at once in addFinalBonus and dealVowels is skipped.
void WordsAndCardsGame::submitWord(rt::Event*) {
    auto b = mcSubmit();
    if (!allowPlay.toBoolean() || !b || b->alpha() != 1) return;
    b->setAlpha(alfa);
    LetterGameClips::play<SuccessSound>(*this, kCardsVolume);
    score += wordValue();
    setTextIf(tf_score(), LetterGameClips::number(score));
    std::vector<std::shared_ptr<LetterStack>> turned;
    const auto word = selected;
    for (const auto& card : word) {
        leaveAndReveal(card, turned);
        if (card->get("num").toNumber() > kolik) {
            diff -= 1;
            if (diff == 0) {
                addFinalBonus();
                return;
            }
        }
    }
    dealVowels(turned);
}

// ---- level end ----

void WordsAndCardsGame::addFinalBonus() {
    // Hides the word's cards, blocks play and the pause dialog, and stops the clock and all
    // tweens. max is the most cards left in any column, kolik + 1 - removed, and c starts at kolik
    // - max so that max ticks bring it to kolik. With kolik 10 and removed 4, max is 7 and c
    // starts at 3.
    for (const auto& card : selected) card->setVisible(false);
    addingBonus = rt::Value(true);
    levelRunning_ = false;
    allowPlay = rt::Value(false);
    stopClock();
    showIf(barva(), false);
    TweenEngine::removeAllTweens();
    if (auto t = tf_current()) {
        t->setText("CARD BONUS");
        t->setY(scoreY);
        t->setVisible(true);
    }
    max = 0;
    for (int i = 1; i <= kColumns; ++i)
        if (auto h = column(i)) max = std::max(max, kolik + 1 - h->get("removed").toNumber());
    c = kolik - max;
    cardBonus_ = std::make_shared<rt::Timer>(kCardBonusMs, static_cast<int>(max));
    cardBonus_->addEventListener(rt::TimerEvent::TIMER, this, &WordsAndCardsGame::moveDown);
    cardBonus_->start();
}

// Each tick moves c on one row and hides every visible card named for that row (b1 at 0, tileN
// otherwise), for kCardBonus points each. When c equals kolik the level ends.
void WordsAndCardsGame::moveDown(rt::Event*) {
    LetterGameClips::play<Found>(*this, kBonusVolume);
    c += 1;
    for (int i = 1; i <= kColumns; ++i) {
        auto h = column(i);
        auto card = h ? h->getChildByName(c == 0 ? "b1" : "tile" + LetterGameClips::number(c)) : nullptr;
        if (!card || !card->visible()) continue;
        card->setVisible(false);
        bonusPoints += kCardBonus;
        score += kCardBonus;
    }
    setTextIf(tf(), "+" + LetterGameClips::number(bonusPoints));
    setTextIf(tf_score(), LetterGameClips::number(score));
    if (c == kolik) showEnd();
}

// Time attack skips the time bonus: the level goes up and the next frame starts it.
void WordsAndCardsGame::showEnd() {
    if (gameMode == kTimeAttack) {
        level += 1;
        gotoAndStop(rt::Value("next"));
        return;
    }
    addingBonus = rt::Value(true);
    addTimeBonus();
}

// Repeats ceil(limit / 5) times, once every 40 ms, so 23 seconds left give 5 ticks.
void WordsAndCardsGame::addTimeBonus() {
    setTextIf(tf_current(), "TIME BONUS");
    tmTimerBonus = std::make_shared<rt::Timer>(kTimeBonusMs, static_cast<int>(std::ceil(limit / kTimeBonusStep)));
    tmTimerBonus->addEventListener(rt::TimerEvent::TIMER, this, &WordsAndCardsGame::BonusTimeTimer);
    tmTimerBonus->start();
}

// Each tick adds kTimeBonus points and takes 5 seconds off the clock. The limit can pass below
// zero, e.g. 23 goes 18, 13, 8, 3, -2, so the clock is set to 00:00 before the done dialog.
void WordsAndCardsGame::BonusTimeTimer(rt::Event*) {
    timeBonus += kTimeBonus;
    score += kTimeBonus;
    LetterGameClips::play<Found>(*this, kBonusVolume);
    setTextIf(tf(), "+" + LetterGameClips::number(timeBonus));
    setTextIf(tf_score(), LetterGameClips::number(score));
    limit -= kTimeBonusStep;
    showClock();
    if (limit <= 0) {
        if (auto m = mcLimit()) setTextIf(m->child<rt::TextField>("tf"), "00:00");
        tmTimerBonus->removeEventListener(rt::TimerEvent::TIMER, this, &WordsAndCardsGame::BonusTimeTimer);
        tmTimerBonus->stop();
        showCompleteDialog();
    }
}

// Clears addingBonus so the pause dialog can open again, then saves this level and score to the
// mode's slot. It also passes the score and the root's mode to the root's saveGame and
// saveProgress.
void WordsAndCardsGame::showCompleteDialog() {
    LetterGameClips::play<Closed>(*this, 1);
    addingBonus = rt::Value(false);
    if (auto done = mcDone()) {
        done->setVisible(true);
        setTextIf(done->child<rt::TextField>("tf_score"), LetterGameClips::number(score));
        setTextIf(done->child<rt::TextField>("tf_level"), "LEVEL " + LetterGameClips::number(level));
    }
    saveGame(level, score);
    if (auto done = mcDone()) LetterGameClips::playFrom(done->child<rt::MovieClip>("mcSaved"), rt::Value(2));
    if (auto* root = MainTimeline::of(*this)) {
        root->saveGame(score, root->gameMode);
        root->saveProgress(score, root->gameMode);
    }
}

// ---- dialogs, game over, leaving ----

void WordsAndCardsGame::showDialog(rt::Event*) {
    // Ignored while bonuses are being counted; otherwise pauses play and shows the dialog.
    if (addingBonus.toBoolean()) return;
    allowPlay = rt::Value(false);
    click();
    showIf(mcDialog(), true);
}

void WordsAndCardsGame::continueGame(rt::Event*) {
    click();
    showIf(mcDialog(), false);
    // Play comes back only to a level still running, never under the level dialog.
    auto done = mcDone();
    if (levelRunning_ && !(done && done->visible())) allowPlay = rt::Value(true);
}

// Ends the run: the clock and tweens stop, and the root gets the score.
void WordsAndCardsGame::showOver(rt::Event*) {
    allowPlay = rt::Value(false);
    levelRunning_ = false;
    stopClock();
    TweenEngine::removeAllTweens();
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

// Leaves for the menu without handing any score to the root.
void WordsAndCardsGame::exitGame(rt::Event*) {
    stopClock();
    TweenEngine::removeAllTweens();
    click();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

// Reacts only to its own removal, stopping the level clock and both bonus timers so none keeps
// firing off stage.
void WordsAndCardsGame::onRemovedFromStage(rt::Event& e) {
    if (e.target.get() != this) return;
    stopClock();
    for (const auto& t : {cardBonus_, tmTimerBonus})
        if (t) t->stop();
}

}  // namespace lark
