/*
 * Drives the gap-sentence game along its timeline. Frame 1 runs prepareBank and frame "game" runs
 * setUpGame. Each sentence then goes through initSentence, tapWord, checkLevelComplete, a delayed
 * wordComplete and showNext, which puts up the next sentence or ends the game. These steps share
 * the shuffled bank `a`, its index `current_a`, the `allow` gate on taps and `correctA`, which
 * taps are matched against. The protected virtuals let a subclass swap the bank, labels, feedback,
 * solve delay and practice length.
 */
#include "games/grammar/GapSentenceGame.h"

#include "games/grammar/GapSentenceText.h"
#include "games/grammar/GrammarBanks.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(GapSentenceGame, "game_articles_1736");

GapSentenceGame::GapSentenceGame() {
    addFrameScript(kIntro, [this] { prepareBank(); });
    addFrameScript(kPlay, [this] { setUpGame(); });
}

double GapSentenceGame::timeLimitOf(double game) {
    // Any number not listed here falls to 75 seconds, so an unknown game plays with the limit of
    // 87.
    if (game == 90 || game == 99) return 120;
    if (game == 91) return 90;
    if (game == 116) return 180;
    return 75;  // 87 and 117
}

rt::Value GapSentenceGame::currentItem() const {
    auto bank = a.asArray();
    if (!bank || current_a < 0 || static_cast<std::size_t>(current_a) >= bank->length()) return rt::Value();
    return bank->at(static_cast<std::size_t>(current_a));
}

// ---- frame 1 ----

rt::Value GapSentenceGame::bankOfGame() const {
    // The articles unless the root names another of the games; the number is read afresh for each test.
    for (int game : {90, 91, 99, 116, 117}) {
        auto* root = MainTimeline::of(*this);
        if (root && root->gameMode == game) return GrammarBanks::makeGaps(game);
    }
    return GrammarBanks::makeGaps(87);
}

void GapSentenceGame::checkBank() {
    auto bank = a.asArray();
    // `j` is a member, so after the pass it holds the bank's length; a malformed item is only
    // reported, never removed from `a`.
    for (j = 0; bank && j < static_cast<double>(bank->length()); ++j) {
        const rt::Value item = bank->at(static_cast<std::size_t>(j));
        auto fields = item.asArray();
        if (!fields || fields->length() != kItemFields) rt::traceLine(">>>>>" + item.toString());
    }
}

void GapSentenceGame::prepareBank() {
    a = bankOfGame();
    shuffle(a, kBankShuffles);
    max = 0;
    j = 0;
    checkBank();
    playIntro(kIntroWidth);
    if (!introHidesMute()) return;
    if (auto* root = MainTimeline::of(*this)) showIf(root->getChildByName("btnMute"), false);
}

// ---- frame "game" ----

double GapSentenceGame::modeFromRoot() const {
    auto* root = MainTimeline::of(*this);
    return root && root->relax == 1 ? kPractice : kTimeLimit;
}

void GapSentenceGame::setUpLabels() {
    if (gameMode == kTimeLimit) setTextIf(tf_bonus_info(), "LIMIT");
    if (gameMode == kPractice) {
        showIf(heart(), false);
        setTextIf(tf_bonus_info(), "");
        setTextIf(tf_score_info(), "");
    }
    if (auto* root = MainTimeline::of(*this)) showIf(root->getChildByName("btnMute"), true);
}

void GapSentenceGame::setUpGame() {
    resetPlay(kLives);
    timeLimit = kStartSeconds;
    a_played.clear();
    gameMode = modeFromRoot();
    auto* root = MainTimeline::of(*this);
    // Under the time limit the counters show the game's own limit (root mode 116 gives 180; no
    // root gives the 75 of 87), and in practice they show 90.
    showCounters(gameMode == kTimeLimit ? timeLimitOf(root ? root->gameMode : 87) : kStartSeconds);
    showIf(mcPractice(), gameMode == kPractice);
    if (gameMode == kPractice)
        if (auto hint = btnHint()) hint->setY(kPracticeHintY);
    showIf(btnNext(), false);
    correctA.clear();
    allow = true;
    if (auto hint = btnHint()) hint->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GapSentenceGame::addHint);
    if (auto next = btnNext()) next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GapSentenceGame::showNext);
    initSentence();
    stop();
    wireColourButton();
    if (auto exit = btnExit()) exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GapSentenceGame::showEnd);
    setUpLabels();
}

// ---- a sentence ----

std::string GapSentenceGame::roundText() const {
    std::string text = "ROUND " + rt::numberToString(current_a + 1);
    // The "/15" suffix shows only when rounds are counted: `current_a` 2 in the timed game reads
    // "ROUND 3/15", in endless practice just "ROUND 3".
    if (gameMode == kTimed || practiceRounds() > 0) text += "/" + std::to_string(kTimedRounds);
    return text;
}

void GapSentenceGame::showSentence() {
    // Sends the tick back to frame 1, since after a solve it may be held at its last frame.
    if (auto tick = mcTick()) tick->gotoAndStop(rt::Value(1));
    if (auto help = mcHelp())
        if (auto tf = help->child<rt::TextField>("tf")) tf->setHtmlText(GapSentenceText::gapHtml(sentence));
}

void GapSentenceGame::initSentence() {
    restartRoundClock(kRoundSeconds);
    if (auto banner = mcRound()) setTextIf(banner->child<rt::TextField>("tf_round"), roundText());
    const rt::Value item = currentItem();
    // Items are [sentence, comma-joined candidates, answer]; the sentence and the answer are kept
    // in upper case.
    sentence = rt::str::toUpperCase(item[0].toString());
    correctA = rt::str::toUpperCase(item[2].toString());
    a_played.emplace_back(sentence, correctA);
    shake(mcHelp(), 15, 10);
    showSentence();
    sentOrig = rt::str::split(item[1].toString(), ",");
    layOutPool(sentOrig, tileSymbol(), kCandidateShuffles);
    // Centres the tile row on x 195: a holder 300 wide goes to x 45.
    if (auto pool = holder()) pool->setX(kHolderCentre - pool->width() * 0.5);
}

void GapSentenceGame::tapWord(rt::Event& e) {
    // Taps are ignored while a solve is pending (`allow` false) or after the end.
    if (!allow || ended()) return;
    auto tile = std::dynamic_pointer_cast<rt::MovieClip>(e.target);
    if (!tile) return;
    if (textOf(tile) == correctA) {
        placeRight(tile);
        rightFeedback();
    } else {
        // The tile is dimmed and shaken before the charge, so the last life still shows its
        // feedback; when chargeWrongTap reports false, the sound and the completion check are
        // skipped.
        wrongFeedback(tile);
        shake(tile, 10, 10);
        if (!chargeWrongTap(kWrongPoints)) return;  // that was the last life
        playRootSound(wrongSound());
    }
    checkLevelComplete();
}

void GapSentenceGame::rightFeedback() {
    if (auto tick = mcTick()) tick->gotoAndPlay(rt::Value("correct"));
    playRootSound(std::make_shared<ComboSound>());
}

void GapSentenceGame::wrongFeedback(const rt::MovieClipPtr& tile) {
    tile->setAlpha(kWrongAlpha);
    if (auto tick = mcTick()) tick->gotoAndPlay(rt::Value("wrong"));
}

std::shared_ptr<rt::Sound> GapSentenceGame::wrongSound() const { return std::make_shared<wrong>(); }

// ---- solved ----

void GapSentenceGame::showSolved() {
    if (a_played.empty()) return;
    const auto& [played, answer] = a_played.back();
    if (auto help = mcHelp())
        if (auto tf = help->child<rt::TextField>("tf")) tf->setHtmlText(GapSentenceText::solvedHtml(played, answer));
}

void GapSentenceGame::checkLevelComplete() {
    // Only with `current` at 1 does this close taps, put the answer into the panel and schedule
    // wordComplete after the solve delay.
    if (current != 1) return;
    allow = false;
    showSolved();
    after(solveDelayMs(), this, &GapSentenceGame::wordComplete);
}

void GapSentenceGame::wordComplete(rt::Event*) {
    if (ended()) return;
    solvedFeedback();
    if (gameMode == kPractice) {
        showIf(btnNext(), true);
        showIf(holder(), false);
        if (practiceRounds() > 0 && current_a == practiceRounds() - 1)
            if (auto next = btnNext()) next->gotoAndStop(rt::Value(2));
        return;
    }
    // In the timed game of rounds the score gains the current `timeLimit`; under the time limit it
    // gains a flat 15.
    addScore(gameMode == kTimed ? timeLimit : kSolvedPoints);
    if (!ended()) showNext();
}

void GapSentenceGame::showNext(rt::Event*) {
    if (ended()) return;
    auto bank = a.asArray();
    // The last sentence of the list: the bank is shuffled again and play goes on with its second entry.
    if (practiceRounds() == 0 && bank && current_a > static_cast<double>(bank->length()) - 2) {
        // With a bank of 20, after index 19 it is reshuffled, `current_a` becomes 0, and the
        // increment below makes it 1.
        shuffle(a, 1);
        current_a = 0;
    }
    showIf(btnNext(), false);
    showIf(holder(), true);
    allow = true;
    clearRound();
    current_a += 1;
    posX = lineSpace = current = 0;
    showIf(btnHint(), true);
    // `current_a` is already incremented here: after the 15th sentence it is 15, and the game ends
    // instead of showing a 16th.
    const bool lastRound = current_a == kTimedRounds && (gameMode == kTimed || practiceRounds() > 0);
    if (lastRound) showEnd();
    else initSentence();
}

void GapSentenceGame::addHint(rt::Event*) {}

// ---- clock and end ----

void GapSentenceGame::clockRanOut() {
    // In practice and in the timed game of rounds, a clock running out ends nothing here.
    if (gameMode == kTimeLimit) showEnd();
}

void GapSentenceGame::endOfGame() { endOnRoot(true, gameMode == kPractice ? "menu" : "over"); }

void GapSentenceGame::showEnd(rt::Event*) {
    // Exit, clock and last life may all call this; the guard ends the game only once.
    if (ended()) return;
    endOfGame();
}

}  // namespace lark
