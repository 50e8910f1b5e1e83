/*
 * Runs game 48: each round takes kEntriesPerRound bank entries, the first being the target word
 * with its clue at index 1, and cuts every entry's word into short pieces that are mixed into one
 * pool of tiles. The player taps the target's pieces in order; a hint places the next one at a
 * cost of kHintSeconds. When every piece is placed, taps are blocked and wordComplete runs after
 * kCompleteDelayMs: a timed game adds the seconds left and moves on, practice shows the next
 * button. current_a advances a whole round of entries at a time.
 */
#include "games/grammar/BrokenWordsGame.h"

#include <cmath>

#include "games/grammar/GrammarBanks.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(BrokenWordsGame, "G48_1011");

BrokenWordsGame::BrokenWordsGame() {
    addFrameScript(kIntro, [this] { startIntro(); });
    addFrameScript(kPlay, [this] { setUpGame(); });
}

// Piece lengths are ceil(2 * draw()) + 1, so draws in [0, 1) give 1 to 3 letters; "cat" with draws
// 0.3 and 0.8 gives "CA" (n 2) and "T" (n 3, cut short by the end). The loop runs once per letter,
// so later offsets fall past the end and their empty pieces are dropped.
std::vector<std::string> BrokenWordsGame::cutWord(const std::string& word, const std::function<double()>& draw) {
    const std::string upper = rt::str::toUpperCase(word);
    const int letters = rt::str::length(upper);
    std::vector<std::string> pieces;
    double p = 0;
    for (int k = 0; k < letters; ++k) {
        const double n = std::ceil(2 * draw()) + 1;
        const std::string piece = rt::str::substr(upper, p, n);
        if (!piece.empty()) pieces.push_back(piece);
        p += n;
    }
    return pieces;
}

std::string BrokenWordsGame::roundText(double currentA) {
    // current_a counts entries, so dividing by kEntriesPerRound turns it into the zero-based
    // round.
    return "ROUND " + rt::numberToString(currentA / kEntriesPerRound + 1) + "/" + std::to_string(kRounds);
}

void BrokenWordsGame::startIntro() { playIntro(kIntroWidth); }

void BrokenWordsGame::setUpGame() {
    a = GrammarBanks::makeBrokenWords();
    resetPlay(kLives);
    auto* root = MainTimeline::of(*this);
    gameMode = root && root->getRelax() ? kPractice : kTimed;
    showCounters(kWordSeconds);
    if (gameMode == kPractice)
        if (auto hint = btnHint()) hint->setY(kHintParkedY);
    showIf(btnNext(), false);
    shuffle(a, kBankShuffles);
    allow = true;
    if (auto hint = btnHint()) hint->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BrokenWordsGame::addHint);
    if (auto next = btnNext()) next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BrokenWordsGame::showNext);
    initSentence();
    stop();
    wireColourButton();
    if (auto exit = btnExit()) exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BrokenWordsGame::showEnd);
}

void BrokenWordsGame::initSentence() {
    restartRoundClock(kWordSeconds);
    if (auto banner = mcRound()) setTextIf(banner->child<rt::TextField>("tf_round"), roundText(current_a));
    auto bank = a.asArray();
    // The round needs all of its entries; if fewer remain, only the clock and banner are updated.
    if (!bank || bank->length() < static_cast<std::size_t>(current_a) + kEntriesPerRound) return;
    const rt::Value target = bank->at(static_cast<std::size_t>(current_a));
    sentence = rt::str::toUpperCase(target[0].toString());
    shake(mcHelp(), 15, 10);
    if (auto help = mcHelp()) setTextIf(help->child<rt::TextField>("tf"), rt::str::toUpperCase(target[1].toString()));
    sentOrig = cutWord(target[0].toString());
    // The target's pieces come first, then the decoy pieces cut from the round's other entries;
    // layOutPool shuffles them.
    std::vector<std::string> pool = sentOrig;
    for (int k = 1; k < kEntriesPerRound; ++k)
        for (const auto& piece : cutWord(bank->at(static_cast<std::size_t>(current_a) + k)[0].toString()))
            pool.push_back(piece);
    layOutPool(pool, "Word", kPoolShuffles);
}

void BrokenWordsGame::tapWord(rt::Event& e) {
    // allow is false from completion until showNext, so taps during the delay are ignored.
    if (!allow || ended()) return;
    auto tile = std::dynamic_pointer_cast<rt::MovieClip>(e.target);
    if (!tile || current >= static_cast<double>(sentOrig.size())) return;
    if (!judgePiece(tile, kPiecePoints, kWrongPoints)) return;  // that was the last life
    checkLevelComplete();
}

void BrokenWordsGame::addHint(rt::Event*) {
    // Nothing to hint once the word is complete (also while the next round is awaited).
    if (ended() || current >= static_cast<double>(sentOrig.size())) return;
    // sentOrig holds fresh random cuts, so the hint uses those pieces rather than the whole word.
    const std::string wanted = rt::str::toUpperCase(sentOrig[static_cast<std::size_t>(current)]);
    auto pool = holder();
    // The first tile still in the pool with the wanted text is placed; placed tiles have another
    // parent and are skipped.
    for (const auto& tile : all) {
        if (tile->parentRaw() != pool.get() || textOf(tile) != wanted) continue;
        placeRight(tile);
        break;
    }
    playRootSound(std::make_shared<clickSound>());
    // One hint per round; showNext shows the button again.
    showIf(btnHint(), false);
    // The penalty never takes the clock below zero.
    timeLimit = std::max(0.0, timeLimit - kHintSeconds);
    setText(tf_limit(), timeLimit);
    checkLevelComplete();
}

void BrokenWordsGame::checkLevelComplete() {
    // Runs after every correct tap and every hint, and acts only once all pieces are placed.
    if (current != static_cast<double>(sentOrig.size())) return;
    allow = false;
    after(kCompleteDelayMs, this, &BrokenWordsGame::wordComplete);
}

void BrokenWordsGame::wordComplete(rt::Event*) {
    // The game may have ended during the delay.
    if (ended()) return;
    playRootSound(std::make_shared<ComboSound>());
    if (gameMode == kTimed) {
        addScore(timeLimit);
        showNext();
        return;
    }
    showIf(btnNext(), true);
    // Practice hides the pool until the next button is pressed.
    showIf(holder(), false);
    // current_a starts the last round at (kRounds - 1) * kEntriesPerRound.
    if (current_a == (kRounds - 1) * kEntriesPerRound)
        if (auto next = btnNext()) next->gotoAndStop(rt::Value(kLastRoundLook));
}

void BrokenWordsGame::showNext(rt::Event*) {
    if (ended()) return;
    showIf(btnNext(), false);
    showIf(holder(), true);
    allow = true;
    clearRound();
    current_a += kEntriesPerRound;
    // The next round's tiles are laid out from the top left again.
    posX = lineSpace = 0;
    current = 0;
    showIf(btnHint(), true);
    // Reaching kRounds * kEntriesPerRound entries ends the game instead of opening a round.
    if (current_a == kRounds * kEntriesPerRound) showEnd();
    else initSentence();
}

void BrokenWordsGame::showEnd(rt::Event*) {
    if (ended()) return;
    endOnRoot(gameMode == kTimed, "over");
}

}  // namespace lark
