#include "games/spelling_choice/DecideAndCorrectGame.h"

#include "games/spelling_choice/SpellingChoiceKit.h"
#include "games/spelling_judgement/MisspellingList.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/combo.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"

namespace lark {

RT_SYMBOL_AS(DecideAndCorrectGame, "game15_611");

using Kit = SpellingChoiceKit;

DecideAndCorrectGame::DecideAndCorrectGame() {
    expose("tm", tm);
    expose("tmLimit", tmLimit);
    addFrameScript(1, [this] { setUp(); });
    // Leaving the root's frame by any road ends the game: neither clock may tick on.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &DecideAndCorrectGame::leftStage);
}

DecideAndCorrectGame::~DecideAndCorrectGame() { stopTimers(); }

void DecideAndCorrectGame::setUp() {
    a = MisspellingList::copyOrEmpty(kGame);
    lives = Kit::kLives;
    answer2.clear();
    guess.clear();
    current = 0;
    count = kTicks;
    score = 0;
    limit = kSeconds;
    setTextIf(tf_word(), Kit::text(limit));
    stopTimers();
    tm = std::make_shared<rt::Timer>(100);
    tmLimit = std::make_shared<rt::Timer>(1000);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &DecideAndCorrectGame::countdown3);
    tmLimit->addEventListener(rt::TimerEvent::TIMER, this, &DecideAndCorrectGame::countLimit2);
    // The word buttons stay transparent, and ignore releases, until the first entry.
    for (int n = 1; n <= 3; ++n) {
        auto w = wordButton(n);
        if (!w) continue;
        w->addEventListener(rt::MouseEvent::MOUSE_UP, this, &DecideAndCorrectGame::checkWord2);
        Kit::makeButton(w);
        w->setAlpha(0);
    }
    showIf(help(), false);
    Kit::shuffle(*a);
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &DecideAndCorrectGame::endGame2);
        b->buttonMode = true;
    }
    stop();
}

void DecideAndCorrectGame::startGame2() {
    // The game clock first: should there be no entry to show, the end stops both clocks for good.
    if (tmLimit) tmLimit->start();
    showOptions2();
}

void DecideAndCorrectGame::showOptions2() {
    if (!a || a->length() == 0) {
        endGame2();
        return;
    }
    // After the last entry the list starts again, in a new order.
    if (current >= static_cast<double>(a->length())) {
        Kit::shuffle(*a);
        current = 0;
    }
    showIf(help(), true);
    for (int n = 1; n <= 3; ++n)
        if (auto w = wordButton(n)) w->setAlpha(1);
    count = kTicks;
    setTextIf(tf_count(), Kit::text(count));
    if (tm) {
        tm->reset();
        tm->start();
    }
    auto entry = a->at(static_cast<std::size_t>(current)).asArray();
    auto spellings = entry ? entry->slice() : rt::Array::make();
    answer2 = Kit::upper(spellings->at(0));
    // A shuffled copy: the entry keeps its correct spelling first for the list's next round.
    Kit::shuffle(*spellings);
    guess = Kit::upper(spellings->at(0));
    for (int n = 1; n <= 3; ++n)
        setTextIf(Kit::childField(wordButton(n), "tf"), Kit::upper(spellings->at(static_cast<std::size_t>(n - 1))));
    if (auto judge = mcGuess()) {
        // A judge still standing on "restart" (a new entry within one frame of the last) steps off it first:
        // a goto to the frame shown runs nothing, and its script is what shows the new spelling.
        if (judge->currentFrameLabel() == "restart") judge->gotoAndStop(rt::Value("guess"));
        judge->gotoAndStop(rt::Value("restart"));
    }
    Kit::sendTo(help(), kHelpDecide);
    current += 1;
}

void DecideAndCorrectGame::checkCorrect(rt::Event* e) {
    auto button = Kit::pressed(e);
    const bool yes = button && button->get("num").toNumber() == 1;
    auto shownField = Kit::childField(mcGuess(), "tf_word");
    const bool right = shownField && shownField->text() == answer2;
    if (yes && right) {
        score += count;
        showScore();
        markVerdict("correct");
        Kit::play(*this, std::make_shared<ComboSound>(), 2);
        showOptions2();
    } else if (yes) {
        Kit::play(*this, std::make_shared<wrong>(), 1);
        lives -= 1;
        score -= kWrongYes;
        markVerdict("wrong");
        afterWrongDecision();
    } else if (right) {
        Kit::play(*this, std::make_shared<wrong>(), 1);
        lives -= 1;
        score -= kWrongNo;
        afterWrongDecision();
    } else {
        // A right No: the player now picks the right spelling, with more ticks.
        Kit::play(*this, std::make_shared<combo>(), 2);
        score += count;
        markVerdict("correct");
        showScore();
        if (auto judge = mcGuess()) judge->gotoAndStop(rt::Value("hide"));
        Kit::sendTo(help(), kHelpCorrect);
        count += kCorrectionTicks;
    }
}

void DecideAndCorrectGame::afterWrongDecision() {
    if (score < kFloor) score = 0;
    showScore();
    if (lives <= 0) {
        endGame2();
        return;
    }
    setLives(Kit::kLives);
    showOptions2();
}

void DecideAndCorrectGame::checkWord2(rt::Event* e) {
    auto w = Kit::pressed(e);
    // Transparent before the first entry, faded after a wrong pick: no pick either way.
    if (!w || w->alpha() != 1) return;
    auto label = w->child<rt::TextField>("tf");
    if (label && label->text() == answer2) {
        score += count;
        showScore();
        markVerdict("correct");
        Kit::play(*this, std::make_shared<ComboSound>(), 2);
        showOptions2();
        return;
    }
    lives -= 1;
    w->setAlpha(0.2);
    if (auto mark = mcTick()) {
        mark->gotoAndPlay(rt::Value("wrong"));
        mark->setY(w->y() - 17);
    }
    if (lives <= 0) {
        endGame2();
        return;
    }
    setLives(Kit::kLives);
    Kit::play(*this, std::make_shared<wrong>(), 1);
}

void DecideAndCorrectGame::countdown3(rt::Event*) {
    count -= 1;
    if (count >= 0) setTextIf(tf_count(), Kit::text(count));
    if (count != 0) return;
    // The entry is lost.
    lives -= 1;
    if (lives <= 0) {
        endGame2();
        return;
    }
    Kit::play(*this, std::make_shared<wrong>(), 1);
    setLives(Kit::kLives);
    showOptions2();
}

void DecideAndCorrectGame::countLimit2(rt::Event*) {
    limit -= 1;
    setTextIf(tf_word(), Kit::text(limit));
    if (limit <= 5) Kit::play(*this, std::make_shared<combo>(), 1);
    if (limit <= 0) endGame2();
}

void DecideAndCorrectGame::setLives(double n) {
    if (lives < n) Kit::loseLifeIcon(*this, lives);
}

void DecideAndCorrectGame::endGame2(rt::Event*) {
    stopTimers();
    Kit::showResult(*this, score);
}

void DecideAndCorrectGame::showScore() { setTextIf(tf_score(), Kit::text(score)); }

void DecideAndCorrectGame::markVerdict(const char* label) {
    if (auto mark = mcTick2()) mark->gotoAndPlay(rt::Value(label));
}

void DecideAndCorrectGame::stopTimers() {
    Kit::stopTimer(tm, this, &DecideAndCorrectGame::countdown3);
    Kit::stopTimer(tmLimit, this, &DecideAndCorrectGame::countLimit2);
}

void DecideAndCorrectGame::leftStage(rt::Event& e) {
    if (e.target.get() == this) stopTimers();
}

}  // namespace lark
