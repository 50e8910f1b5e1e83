/*
 * Runs game 14. In each round a word is shown, and a tap on the cover hides it and opens three
 * questions in turn: the word's letter count, the letter at a drawn position, and a choice between
 * two spellings. Frame scripts drive the loop (setUp, then startRound on "game", then
 * betweenRounds on "next"). Each answer handler closes its panel, moves the cover on, lays out the
 * next question and then judges the press. One budget, `gameLimit`, is shared by every round: each
 * round's clock starts from what is left, and right answers earn the seconds left at that moment.
 * The game ends when the clock, the lives or the word list runs out.
 */
#include "games/spelling_choice/SpellingTestGame.h"

#include <algorithm>
#include <cmath>

#include "games/spelling_choice/SpellingChoiceKit.h"
#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(SpellingTestGame, "game14_589");

using Kit = SpellingChoiceKit;

SpellingTestGame::SpellingTestGame() {
    expose("tm", tm);
    addFrameScript(kSetUp, [this] { setUp(); });
    addFrameScript(kRound, [this] { startRound(); });
    addFrameScript(kBetweenRounds, [this] { betweenRounds(); });
    // Leaving the root's frame by any road ends the game: its clock must not tick on.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &SpellingTestGame::leftStage);
}

SpellingTestGame::~SpellingTestGame() { stopClock(); }

rt::MovieClipPtr SpellingTestGame::answerButton(int p, int n) const {
    // Button "b1" to "b3" of panel p; null when the panel or the button is missing.
    return Kit::childClip(panel(p), "b" + std::to_string(n));
}

// ---- frames ----

void SpellingTestGame::setUp() {
    score = 0;
    lives = Kit::kLives;
    round = 1;
    a_words.clear();
    all_words.clear();
    gameLimit = kBudget;
    gameMode = 2;
    stop();
    // After a 1-second fill, goStart moves to "game". The words are prepared during the fill.
    Kit::fillBar(scaler(), 1, *this, &SpellingTestGame::goStart);
    a = MisspellingList::copyOrEmpty(kGame);
    initWords();
}

void SpellingTestGame::startRound() {
    // Only 75 words are prepared: a player quick enough to answer them all ends the game with the score so far.
    if (round < 1 || round > static_cast<double>(a_words.size())) {
        showEnd();
        return;
    }
    word = rt::str::toUpperCase(a_words[static_cast<std::size_t>(round) - 1]);
    limit = gameLimit;
    stopClock();
    // The repeat count is the budget left, so a round begun with 40 seconds left ticks at most 40
    // times.
    tm = std::make_shared<rt::Timer>(1000, static_cast<int>(gameLimit));
    const std::string left = "+" + Kit::text(limit);
    setTextIf(tf_limit(), left);
    setTextIf(Kit::childField(blocker(), "tf_limit"), left);
    // The clock is attached here but only starts in setWord.
    tm->addEventListener(rt::TimerEvent::TIMER, this, &SpellingTestGame::countdown);
    setWord();
    setO1();
    if (auto b = btnNext()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingTestGame::goNext);
        b->buttonMode = true;
    }
    stop();
    if (auto b = btnExit()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingTestGame::showEnd);
    auto* root = MainTimeline::of(*this);
    if (root && root->challenge) root->challScore = rt::Value(tf_score());
}

void SpellingTestGame::betweenRounds() {
    stop();
    Kit::fillBar(scaler(), 1, *this, &SpellingTestGame::goPrev);
    // goNext has already raised round, so the label names the round about to start. goPrev then
    // steps back one frame to "game".
    setTextIf(tf_round(), "ROUND " + Kit::text(round));
}

// ---- the word list ----

void SpellingTestGame::initWords() {
    if (!a) return;
    Kit::shuffle(*a, 2);
    a_words.clear();
    // Entries that are not arrays or have fewer than 2 items are skipped, as are words over
    // kMaxLetters letters. At most kMaxWords entries are kept, and each kept entry also goes to
    // all_words for the third question.
    for (const rt::Value& entry : a->items()) {
        if (a_words.size() >= kMaxWords) break;
        auto e = entry.asArray();
        if (!e || e->length() < 2) continue;
        const std::string correct = e->at(0).toString();
        if (rt::str::length(correct) > kMaxLetters) continue;
        a_words.push_back(correct);
        all_words.push_back(e);
    }
}

void SpellingTestGame::goStart() { gotoAndStop(rt::Value("game")); }

void SpellingTestGame::goPrev() { prevFrame(); }

// ---- a word ----

void SpellingTestGame::setWord() {
    if (auto hearts = mcLives()) Kit::showLives(*hearts, lives);
    setTextIf(tf_score(), Kit::text(score));
    setTextIf(tf_word(), word);
    setTextIf(tf_round(), Kit::text(round));
    // Clears the three panels' ticks left from the previous round.
    for (int p = 1; p <= 3; ++p) showIf(Kit::childClip(panel(p), "tick"), false);
    showIf(btnNext(), false);
    if (tm) tm->start();
}

void SpellingTestGame::setO1() {
    const int letters = rt::str::length(word);
    const int right = Kit::pick(3);
    // Three counts in rising order from b1, the right one on the drawn button.
    for (int n = 1; n <= 3; ++n) {
        auto b = answerButton(1, n);
        if (!b) continue;
        // Example: "HOUSE" has 5 letters. If right = 2, the buttons read 4, 5 and 6, and b2 holds
        // the true count. If right = 1 they read 5, 6, 7; if right = 3 they read 3, 4, 5.
        setTextIf(b->child<rt::TextField>("tf_letter"), Kit::text(letters - right + n));
        if (n == right) b->set("correct", rt::Value(1));
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingTestGame::answerO1);
        Kit::makeButton(b);
    }
}

void SpellingTestGame::setO2() {
    const int letters = rt::str::length(word);
    // The draw never gives position 0. Example: "HOUSE" gives floor(r × 4) + 1, a position from 1
    // to 4.
    const int place = static_cast<int>(std::floor(rt::Math::random() * (letters - 1))) + 1;
    const std::string asked = rt::str::charAt(word, place);
    std::vector<rt::Value> options{rt::Value(asked)};
    // The asked letter comes first. Then distinct letters are taken from the start of the word
    // until there are three. Example: "HOUSE" with "U" asked gives U, H, O.
    for (int i = 0; i < letters && options.size() < 3; ++i) {
        rt::Value letter(rt::str::charAt(word, i));
        if (std::find(options.begin(), options.end(), letter) == options.end()) options.push_back(letter);
    }
    auto shuffled = rt::Array::make(std::move(options));
    Kit::shuffle(*shuffled, 3);
    for (int n = 1; n <= 3; ++n) {
        auto b = answerButton(2, n);
        if (!b) continue;
        const std::string letter = shuffled->at(static_cast<std::size_t>(n - 1)).toString();
        setTextIf(b->child<rt::TextField>("tf_letter"), letter);
        if (letter == asked) b->set("correct", rt::Value(1));
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingTestGame::answerO2);
        Kit::makeButton(b);
    }
    // Positions count from 0, so place 2 is asked as the "THIRD" letter.
    setTextIf(Kit::childField(panel(2), "tfQ"), "WHAT IS THE " + ordinal(place + 1) + " LETTER?");
}

void SpellingTestGame::setO3() {
    for (int n = 1; n <= 2; ++n) {
        auto b = answerButton(3, n);
        if (!b) continue;
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingTestGame::answerO3);
        Kit::makeButton(b);
    }
    // A draw of 1 shows entry 0, the correct spelling, and marks b1. A draw of 2 shows entry 1 and
    // marks b2.
    const int shown = Kit::pick(2);
    // The word's entry is the last chosen one with that word: a word chosen twice asks from its later entry.
    rt::ArrayPtr entry;
    for (const auto& e : all_words)
        if (Kit::upper(e->at(0)) == word) entry = e;
    if (!entry) return;
    setTextIf(Kit::childField(panel(3), "tf_word"), Kit::upper(entry->at(static_cast<std::size_t>(shown - 1))));
    if (auto b = answerButton(3, shown)) b->set("correct", rt::Value(1));
}

std::string SpellingTestGame::ordinal(int place) {
    static const char* const names[] = {"SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH",
                                        "SEVENTH", "EIGHTH", "NINTH", "TENTH"};
    // Only places 2 to 10 have a name. Example: 3 gives names[1], "THIRD". Any other place gives
    // "".
    return place >= 2 && place <= 10 ? names[place - 2] : "";
}

// ---- answers ----

void SpellingTestGame::closePanel(int p, void (SpellingTestGame::*handler)(rt::Event*)) {
    showIf(Kit::childClip(panel(p), "tick"), true);
    // Takes the handler off every button the panel has; panel 3 has only b1 and b2, so its missing
    // b3 is skipped.
    for (int n = 1; n <= 3; ++n)
        if (auto b = answerButton(p, n)) b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, handler);
}

void SpellingTestGame::judge(int p, const rt::MovieClipPtr& pressed) {
    auto box = panel(p);
    // A press is right when the button carries the "correct" value 1.
    if (pressed && pressed->get("correct") == rt::Value(1)) {
        setTextIf(Kit::childField(box, "tf_current"), "+" + Kit::text(limit));
        // Example: a right answer with 37 seconds left earns 37.
        score += limit;
        Kit::sendTo(Kit::childClip(pressed, "bc"), kButtonRight);
        setTextIf(tf_score(), Kit::text(score));
        Kit::play(*this, std::make_shared<ComboSound>(), 2);
        return;
    }
    setTextIf(Kit::childField(box, "tf_current"), "-" + Kit::text(kPenalty));
    score = std::max(0.0, score - kPenalty);
    Kit::sendTo(Kit::childClip(box, "tick"), kTickWrong);
    setTextIf(tf_score(), Kit::text(score));
    Kit::sendTo(Kit::childClip(pressed, "bc"), kButtonWrong);
    // Losing the life comes last, after the score and the marks are shown, because it may end the
    // game.
    setLives();
}

void SpellingTestGame::answerO1(rt::Event* e) {
    closePanel(1, &SpellingTestGame::answerO1);
    // Moves the cover to question 2.
    if (auto cover = blocker()) cover->nextFrame();
    // The next question is laid out before this one is judged.
    setO2();
    judge(1, Kit::pressed(e));
}

void SpellingTestGame::answerO2(rt::Event* e) {
    closePanel(2, &SpellingTestGame::answerO2);
    if (auto cover = blocker()) cover->nextFrame();
    setO3();
    judge(2, Kit::pressed(e));
}

void SpellingTestGame::answerO3(rt::Event* e) {
    closePanel(3, &SpellingTestGame::answerO3);
    showIf(btnNext(), true);
    // The budget stands until the next word starts.
    stopClock();
    setTextIf(tf_limit(), "COMPLETE");
    showIf(tf_word(), true);
    Kit::sendTo(hidden(), kWordRevealed);
    judge(3, Kit::pressed(e));
}

// ---- clock, lives, end ----

void SpellingTestGame::countdown(rt::Event*) {
    limit -= 1;
    // The round's seconds and the game's budget fall together.
    gameLimit -= 1;
    const std::string left = "+" + Kit::text(limit);
    setTextIf(tf_limit(), left);
    auto cover = blocker();
    // The cover's copy of the count is updated only while the cover still covers, on frame 1.
    if (cover && cover->currentFrame() == 1) setTextIf(cover->child<rt::TextField>("tf_limit"), left);
    if (limit <= 0) showEnd();
}

void SpellingTestGame::setLives() {
    Kit::play(*this, std::make_shared<wrong>(), 1);
    lives -= 1;
    // Hides the icon of the life just lost; with one life left, l0 shows its last-life frame.
    if (auto hearts = mcLives()) Kit::loseLifeIcon(*hearts, lives);
    if (lives <= 0) showEnd();
}

void SpellingTestGame::showEnd(rt::Event*) {
    stopClock();
    Kit::showResult(*this, score);
}

void SpellingTestGame::goNext(rt::Event*) {
    // Round is raised before "next", so the between-rounds bar shows the new round number.
    round += 1;
    gotoAndStop(rt::Value("next"));
}

void SpellingTestGame::stopClock() { Kit::stopTimer(tm, this, &SpellingTestGame::countdown); }

void SpellingTestGame::leftStage(rt::Event& e) {
    // Only the clip's own removal counts. The clock stops and the bar's tween is dropped, so a
    // fill cannot call goStart or goPrev afterwards.
    if (e.target.get() != this) return;
    stopClock();
    if (auto bar = scaler()) TweenEngine::removeTweens(rt::Value(bar));
}

}  // namespace lark
