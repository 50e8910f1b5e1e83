/*
 * Runs game 47 on top of SentenceTapGame: the frame scripts start the intro and then setUpGame,
 * which builds and shuffles the sentence bank, picks timed or practice play from the root's relax
 * flag, wires the buttons and opens the first sentence. current_a is the sentence index and
 * current the count of pieces placed; tapWord judges each tap and, once one piece is left,
 * completeSentence places it. showNext advances current_a and ends the game after kRounds
 * sentences.
 */
#include "games/grammar/BrokenSentencesGame.h"

#include "games/grammar/GrammarBanks.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/ComboSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(BrokenSentencesGame, "g47_1000");

BrokenSentencesGame::BrokenSentencesGame() {
    addFrameScript(kIntro, [this] { startIntro(); });
    addFrameScript(kPlay, [this] { setUpGame(); });
    expose("tm", tm);  // the root's challenge stop hook halts the game through its clock
}

// current_a is zero-based, so 0 gives "ROUND 1/10" and 9 gives "ROUND 10/10".
std::string BrokenSentencesGame::roundText(double currentA) {
    return "ROUND " + rt::numberToString(currentA + 1) + "/" + std::to_string(kRounds);
}

void BrokenSentencesGame::startIntro() { playIntro(kIntroWidth); }

void BrokenSentencesGame::setUpGame() {
    a = GrammarBanks::makeBrokenSentences();
    resetPlay(kLives);
    auto* root = MainTimeline::of(*this);
    // Without a root the game is timed.
    gameMode = root && root->getRelax() ? kPractice : kTimed;
    showCounters(kSentenceSeconds);
    showIf(btnNext(), false);
    shuffle(a, kBankShuffles);
    if (auto next = btnNext()) next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BrokenSentencesGame::showNext);
    initSentence();
    // Holds the timeline on the play frame so the script does not run again.
    stop();
    wireColourButton();
    if (auto exit = btnExit()) exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BrokenSentencesGame::showEnd);
}

void BrokenSentencesGame::initSentence() {
    restartRoundClock(kSentenceSeconds);
    setTextIf(tf_round(), roundText(current_a));
    auto bank = a.asArray();
    // An index past the bank's end stops here, after only the clock and round text are reset.
    if (!bank || static_cast<std::size_t>(current_a) >= bank->length()) return;
    sentence = bank->at(static_cast<std::size_t>(current_a)).toString();
    // Bank entries keep "/" between pieces; "I/am/here/." splits into four tiles.
    sentOrig = rt::str::split(sentence, "/");
    // Each sentence is laid out from the top left, whatever the answer rows of the last one reached.
    posX = lineSpace = 0;
    layOutPool(sentOrig, "Word", kPoolShuffles);
}

void BrokenSentencesGame::tapWord(rt::Event& e) {
    if (ended()) return;
    auto tile = std::dynamic_pointer_cast<rt::MovieClip>(e.target);
    // Taps arriving after every piece is placed are ignored.
    if (!tile || current >= static_cast<double>(sentOrig.size())) return;
    showIf(mcHelp(), false);
    if (!judgePiece(tile, kPiecePoints, kWrongPoints)) return;  // that was the last life
    // Exactly one piece is left, so it is placed for the player.
    if (current == static_cast<double>(sentOrig.size()) - 1) completeSentence();
}

void BrokenSentencesGame::completeSentence() {
    auto pool = holder();
    // With one tile left, the pool's child 0 is that tile.
    auto last = pool ? std::dynamic_pointer_cast<rt::MovieClip>(pool->getChildAt(0)) : nullptr;
    if (last) {
        // Unhooked first so a tap on it can no longer be judged while addLast moves it.
        last->removeEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<SentenceTapGame*>(this), &SentenceTapGame::tapWord);
        addLast(last);
    }
    playRootSound(std::make_shared<ComboSound>());
    if (gameMode == kTimed) {
        // The sentence's seconds left become points, then the next sentence follows at once.
        addScore(timeLimit);
        showNext();
        return;
    }
    showIf(btnNext(), true);
    // current_a equals 9 on the tenth sentence, whose next button gets the last look.
    if (current_a == kRounds - 1)
        if (auto next = btnNext()) next->gotoAndStop(rt::Value(kLastSentenceLook));
}

void BrokenSentencesGame::showNext(rt::Event*) {
    if (ended()) return;
    showIf(btnNext(), false);
    // The round is cleared before the index moves on; reaching kRounds ends the game instead of
    // laying out tiles.
    clearRound();
    current_a += 1;
    current = 0;
    if (current_a == kRounds) showEnd();
    else initSentence();
}

void BrokenSentencesGame::showEnd(rt::Event*) {
    // Guards against a second end, for example the exit button after the last life.
    if (ended()) return;
    endOnRoot(gameMode == kTimed, "over");
}

}  // namespace lark
