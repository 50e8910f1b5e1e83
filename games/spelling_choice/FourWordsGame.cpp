/*
 * Runs a timed odd-word-out quiz. setUp on frame 1 resets the state, picks the rule from the
 * root's gameMode and wires the word buttons. The intro's call to startGame sets `started` and
 * shows the first question, and each right tap or expired count calls showOptions for the next
 * one. showOptions writes four reshuffled list rows onto the buttons, giving one random button the
 * other spelling, and records its position in `answer` for checkWord. The clocks are stopped by
 * endGame, the exit button, removal from the stage and destruction.
 */
#include "games/spelling_choice/FourWordsGame.h"

#include <algorithm>

#include "games/spelling_choice/SpellingChoiceKit.h"
#include "games/spelling_judgement/MisspellingList.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(FourWordsGame, "Game18_647");

using Kit = SpellingChoiceKit;

FourWordsGame::FourWordsGame() {
    expose("tm", tm);
    expose("tmLimit", tmLimit);
    addFrameScript(1, [this] { setUp(); });
    // Leaving the root's frame by any road ends the game: its count must not tick on.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &FourWordsGame::leftStage);
}

FourWordsGame::~FourWordsGame() { stopTimers(); }

void FourWordsGame::setUp() {
    d = 4;
    auto* root = MainTimeline::of(*this);
    // Without a root, the rule is tapping the right spelling and list 18 (kWrongGame - 1) is
    // loaded.
    const bool tapTheWrong = root && root->gameMode == kWrongGame;
    gameMode = tapTheWrong ? kTapTheWrong : kTapTheRight;
    score = 0;
    lives = Kit::kLives;
    a = MisspellingList::copyOrEmpty(tapTheWrong ? kWrongGame : kWrongGame - 1);
    current = 0;
    count = kCount;
    stopTimers();
    tm = std::make_shared<rt::Timer>(kTickMs);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &FourWordsGame::countdown);
    // In relax mode the count, the life icons `l0` up to kLives - 1 and the score are hidden.
    if (Kit::relax(*this)) {
        setTextIf(tf_count(), "-");
        showIf(tf_count(), false);
        for (int i = 0; i < Kit::kLives; ++i) showIf(getChildByName("l" + std::to_string(i)), false);
        showIf(tf_score(), false);
    }
    for (int n = 1; n <= 4; ++n) {
        auto w = wordButton(n);
        if (!w) continue;
        w->addEventListener(rt::MouseEvent::MOUSE_UP, this, &FourWordsGame::checkWord);
        // checkWord compares `num` (1 to 4) with `answer`.
        w->set("num", rt::Value(n));
        Kit::makeButton(w);
    }
    end = false;
    started = false;
    tmLimit = std::make_shared<rt::Timer>(1000);
    tmLimit->addEventListener(rt::TimerEvent::TIMER, this, &FourWordsGame::countLimit);
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &FourWordsGame::exitOver);
        b->buttonMode = true;
    }
    stop();
    // The title clip's frame is the rule's number.
    Kit::sendTo(mcTitle(), gameMode);
}

void FourWordsGame::startGame() {
    started = true;
    showOptions();
    // If showOptions has already ended the game (no list, or too few rows), the count is not
    // restarted.
    if (tm && !end) tm->start();
}

void FourWordsGame::showOptions() {
    // Ends once 15 questions have been shown (current is 15), or when the list is missing or has
    // fewer than four rows to fill the buttons.
    if (current >= kQuestions || !a || a->length() < static_cast<std::size_t>(d)) {
        endGame();
        return;
    }
    for (int n = 1; n <= 4; ++n)
        if (auto w = wordButton(n)) w->setAlpha(1);
    count = kCount;
    setTextIf(tf_count(), Kit::text(count));
    if (tm) {
        tm->reset();
        tm->start();
    }
    Kit::shuffle(*a);
    const int odd = Kit::pick(static_cast<int>(d));
    // The odd word is the right spelling among misspellings (game 18) or a misspelling among right ones.
    const std::size_t usual = gameMode == kTapTheWrong ? 0 : 1, unusual = 1 - usual;
    for (int n = 1; n <= 4; ++n) {
        rt::Value row = a->at(static_cast<std::size_t>(n - 1));
        setTextIf(Kit::childField(wordButton(n), "tf"), Kit::upper(row[static_cast<int>(n == odd ? unusual : usual)]));
    }
    answer = odd;
    current += 1;
    // For example "3/15" after the third question.
    setTextIf(tf_word(), Kit::text(current) + "/" + Kit::text(kQuestions));
}

void FourWordsGame::checkWord(rt::Event* e) {
    // Before the intro has started the game there is no question to judge.
    if (!started) return;
    auto w = Kit::pressed(e);
    // A word faded to 0.2 by a wrong tap ignores further taps until showOptions restores alpha 1.
    if (!w || w->alpha() != 1) return;
    // A right tap with 72 left on the count adds 82.
    if (w->get("num").toNumber() == answer) {
        score += count + kBonus;
        showScore();
        Kit::play(*this, std::make_shared<ComboSound>(), 2);
        // The fifteenth right answer ends the game here; no mark is played then.
        showOptions();
        if (!end) markAt(w, "correct");
        return;
    }
    // A wrong tap does not move on; the player may still find the odd word among the unfaded ones.
    if (!Kit::relax(*this)) lives -= 1;
    Kit::play(*this, std::make_shared<wrong>(), 1);
    w->setAlpha(0.2);
    markAt(w, "wrong");
    // The score never goes below 0: a score of 6 becomes 0.
    score = std::max(0.0, score - kPenalty);
    showScore();
    if (lives <= 0) endGame();
    else setLives(Kit::kLives);
}

void FourWordsGame::countdown(rt::Event*) {
    // In relax mode the count stands, so no question is lost to time.
    if (Kit::relax(*this)) return;
    count -= 1;
    if (count >= 0) setTextIf(tf_count(), Kit::text(count));
    // The loss happens once, on the tick that reaches exactly 0; showOptions then resets the count
    // to 90.
    if (count != 0) return;
    lives -= 1;
    if (lives <= 0) {
        endGame();
        return;
    }
    Kit::play(*this, std::make_shared<wrong>(), 1);
    setLives(Kit::kLives);
    showOptions();
}

// Never started in these games; it stands for an overall clock that they do not have.
void FourWordsGame::countLimit(rt::Event*) {}

// Called with the full life count: below it, the icon for the current lives is taken off; at full
// lives, as always in relax mode, the extra-lives field is cleared.
void FourWordsGame::setLives(double n) {
    if (lives < n) Kit::loseLifeIcon(*this, lives);
    else setTextIf(tf_extralives(), "");
}

// `end` tells startGame and checkWord that the game is over.
void FourWordsGame::endGame() {
    end = true;
    stopTimers();
    Kit::showResult(*this, score);
}

void FourWordsGame::exitOver(rt::Event*) {
    stopTimers();
    Kit::showResult(*this, score);
}

void FourWordsGame::showScore() { setTextIf(tf_score(), Kit::text(score)); }

// The mark sits 17 units above the tapped word.
void FourWordsGame::markAt(const rt::MovieClipPtr& word, const char* label) {
    auto mark = mcTick();
    if (!mark) return;
    mark->setY(word->y() - 17);
    mark->gotoAndPlay(rt::Value(label));
}

void FourWordsGame::stopTimers() {
    Kit::stopTimer(tm, this, &FourWordsGame::countdown);
    Kit::stopTimer(tmLimit, this, &FourWordsGame::countLimit);
}

// Only the game's own removal stops the clocks, not a child's.
void FourWordsGame::leftStage(rt::Event& e) {
    if (e.target.get() == this) stopTimers();
}

}  // namespace lark
