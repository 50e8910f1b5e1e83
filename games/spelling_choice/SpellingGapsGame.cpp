/*
 * Runs games 16 and 17 as a loop driven by frames. Frame scripts call setUp, startWord and
 * betweenWords, and bar tweens move the clip back to "game" after each fill. Score, lives and
 * currentWord stay on the clip across frames. Each entry to "game" rebuilds the gaps, restarts the
 * word clock and rewires the tap and exit buttons. Key presses arrive through typeChar, called by
 * name. The word clock `tm` and the one-shot `pause` are detached when a word is completed, when
 * the game ends, when the clip leaves the stage and when it is destroyed.
 */
#include "games/spelling_choice/SpellingGapsGame.h"

#include <algorithm>

#include "games/spelling_choice/SpellingChoiceKit.h"
#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/clickSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(SpellingGapsGame, "game16_626");

using Kit = SpellingChoiceKit;

SpellingGapsGame::SpellingGapsGame() {
    expose("keyboard", keyboard);
    // A typeChar call without arguments passes a default Value instead of reading an empty
    // argument list.
    method("typeChar", [this](const rt::Args& args) {
        typeChar(args.empty() ? rt::Value() : args[0]);
        return rt::Value();
    });
    method("removeListeners", [this](const rt::Args&) {
        removeListeners();
        return rt::Value();
    });
    addFrameScript(kSetUp, [this] { setUp(); });
    addFrameScript(kWord, [this] { startWord(); });
    addFrameScript(kBetweenWords, [this] { betweenWords(); });
    // Leaving the root's frame by any road ends the game: neither the clock nor the pause may tick on.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &SpellingGapsGame::leftStage);
}

// Both timers hold handlers bound to `this`, so they are detached before the clip goes away.
SpellingGapsGame::~SpellingGapsGame() { stopTimers(); }

// ---- frames ----

void SpellingGapsGame::setUp() {
    score = 0;
    a_words = rt::Array::make();
    currentWord = 0;
    maxLevels = 8;
    lives = Kit::kLives;
    keyboard = kQwertyBoard;
    gameMode = kAllGaps;
    auto* root = MainTimeline::of(*this);
    // The root's game number picks the variant: 17 is the easy two-gap game, and anything else
    // plays game 16.
    const bool easy = root && root->gameMode == kEasyGame;
    if (easy) {
        gameMode = kTwoGaps;
        maxLevels = 10;
    }
    // Loads word list 17 for the easy game and 16 otherwise. If `a` ends up null, initWords leaves
    // the word list empty, and startWord then ends the game.
    a = MisspellingList::copyOrEmpty(easy ? kEasyGame : kEasyGame - 1);
    initWords();
    stop();
    // After a 0.75-second fill, goStart moves to "game", which runs startWord.
    Kit::fillBar(scaler(), 0.75, *this, &SpellingGapsGame::goStart);
}

void SpellingGapsGame::startWord() {
    // A list too short for a game (a damaged data file) ends it rather than reading past its words.
    if (currentWord >= static_cast<double>(a_words->length())) {
        endGame();
        return;
    }
    currentGap = 0;
    // This starts at the mode's count; chooseWords lowers it to the word's length, or raises it to
    // the length in game 16.
    gapsNumber = gameMode;
    allowPlay = true;
    limit = kWordSeconds;
    Kit::showLives(*this, lives);
    setTextIf(tf_round(), Kit::text(currentWord + 1) + "/" + Kit::text(maxLevels));
    if (Kit::relax(*this)) {
        for (const rt::DisplayObjectPtr& shown : {rt::DisplayObjectPtr(mcs()), rt::DisplayObjectPtr(tf_current()),
                                                  rt::DisplayObjectPtr(tf_score()), rt::DisplayObjectPtr(tick())})
            showIf(shown, false);
        for (int i = 0; i < Kit::kLives; ++i) showIf(getChildByName("l" + std::to_string(i)), false);
    }
    chooseWords();
    stop();
    // The word is shown whole at first; the letters and the gaps appear only after the tap button
    // is pressed.
    showIf(mcLetters(), false);
    if (auto b = btnTap()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingGapsGame::showLetters);
        b->buttonMode = true;
    }
    // Detaches the previous word's clock before a new one is made, so only one clock ever calls
    // countdown.
    removeListeners();
    // Ticks once a second, limit (90) times, so the timer stops by itself when limit reaches 0.
    tm = std::make_shared<rt::Timer>(1000, static_cast<int>(limit));
    tm->addEventListener(rt::TimerEvent::TIMER, this, &SpellingGapsGame::countdown);
    tm->start();
    showScore();
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingGapsGame::endGame);
        b->buttonMode = true;
    }
    auto* root = MainTimeline::of(*this);
    if (root && root->challenge) root->challScore = rt::Value(tf_score());
}

void SpellingGapsGame::betweenWords() {
    stop();
    // Fills the bar again, and goNext returns to "game" for the next word.
    Kit::fillBar(scaler(), 0.75, *this, &SpellingGapsGame::goNext);
}

void SpellingGapsGame::goStart() { gotoAndStop(rt::Value("game")); }

void SpellingGapsGame::goNext() { gotoAndStop(rt::Value("game")); }

// ---- words and gaps ----

void SpellingGapsGame::initWords() {
    if (!a) return;
    // The full list is shuffled twice. Then the first maxLevels entries give their element "0": 8
    // words for game 16 and 10 for game 17, or fewer if the list is shorter.
    Kit::shuffle(*a, 2);
    std::vector<rt::Value> words;
    for (std::size_t i = 0; i < a->length() && words.size() < static_cast<std::size_t>(maxLevels); ++i)
        words.push_back(a->at(i).get("0"));
    a_words = rt::Array::make(std::move(words));
    Kit::shortestFirst(*a_words);
    rt::trace(rt::Value(a_words));
}

void SpellingGapsGame::chooseWords() {
    gaps.clear();
    // Spaced letters, so that neighbouring gaps read as separate "_" and each has a box of its own.
    if (auto field = tf_word()) {
        rt::TextFormat spaced = field->defaultTextFormat();
        spaced.letterSpacing = kLetterSpacing;
        field->setDefaultTextFormat(spaced);
    }
    // currentWord is the index of the word in the shortest-first list.
    origWord = Kit::upper(a_words->at(static_cast<std::size_t>(currentWord)));
    setTextIf(tf_word(), origWord);
    const int letters = rt::str::length(origWord);
    // Example: "HOUSE" has 5 letters, so game 17 keeps 2 gaps and game 16 takes 5. A one-letter
    // word in game 17 gets a single gap.
    if (gapsNumber > letters || gameMode == kAllGaps) gapsNumber = letters;
    std::vector<rt::Value> positions;
    // Positions 0 to letters-1 are shuffled once, and the first gapsNumber of them become the
    // gaps. Game 16 thus asks every position, in random order.
    for (int p = 0; p < letters; ++p) positions.emplace_back(p);
    auto order = rt::Array::make(std::move(positions));
    Kit::shuffle(*order);
    for (int k = 0; k < gapsNumber; ++k) gaps.push_back(order->at(static_cast<std::size_t>(k)).toInt());
    // Game 17 asks its two letters left to right; game 16 in the shuffled order.
    if (gameMode != kAllGaps) std::sort(gaps.begin(), gaps.end());
}

void SpellingGapsGame::showLetters(rt::Event*) {
    showIf(mcLetters(), true);
    Kit::sendTo(info(), kInfoType);
    showIf(btnTap(), false);
    writeGappedWord();
    // An empty word has no gaps, so nothing is highlighted.
    if (currentGap < gaps.size()) setHigh(gaps[currentGap]);
}

void SpellingGapsGame::writeGappedWord() {
    // Example: "CAT" with gaps {0, 2} is written as "_A_".
    std::string s = origWord;
    for (int p : gaps) s = setGapAt(s, "_", p);
    setTextIf(tf_word(), s);
}

std::string SpellingGapsGame::setGapAt(const std::string& s, const std::string& ch, int i) {
    // Example: setGapAt("CAT", "_", 1) gives "C" + "_" + "T" = "C_T".
    return rt::str::substring(s, 0, i) + ch + rt::str::substring(s, i + 1);
}

void SpellingGapsGame::setHigh(int p) {
    auto field = tf_word();
    auto marker = high();
    if (!field || !marker) return;
    // The character box is relative to the field, so the field's position is added to place the
    // marker on the stage.
    const rt::Rectangle box = field->getCharBoundaries(p);
    marker->setX(box.x + field->x());
    marker->setY(box.y + field->y());
    // Only game 16 moves the marker's "count" clip, to frame p + 2 (position 0 gives frame 2).
    if (gameMode == kAllGaps) Kit::sendTo(marker->child<rt::MovieClip>("count"), p + 2);
}

// ---- typing ----

void SpellingGapsGame::typeChar(const rt::Value& key) {
    // Presses are ignored once the word is complete (allowPlay is false) or when there is no gap
    // left to ask.
    if (!allowPlay || currentGap >= gaps.size()) return;
    const std::string asked = rt::str::charAt(origWord, gaps[currentGap]);
    // origWord is in capitals, so the key's "letter" must match in capitals.
    if (asked == key.get("letter").toString()) {
        Kit::play(*this, std::make_shared<clickSound>(), 1);
        score += kLetterPoints;
        showScore();
        setNextHigh();
    } else {
        decreaseLife();
    }
}

void SpellingGapsGame::setNextHigh() {
    showRightLetter(gaps[currentGap]);
    if (currentGap + 1 < gaps.size()) {
        currentGap += 1;
        setHigh(gaps[currentGap]);
        return;
    }
    // The word is complete: its clock stops here, so it cannot time the word out during the pause.
    allowPlay = false;
    removeListeners();
    showIf(high(), false);
    // The bonus is the seconds still on the clock: a word completed with 60 seconds left earns 60.
    score += limit;
    showScore();
    if (auto mark = tick()) mark->gotoAndPlay(rt::Value(kTickPlay));
    Kit::play(*this, std::make_shared<ComboSound>(), 3);
    // Any pending pause is detached first, so only one pause can call showNextWord.
    Kit::stopTimer(pause, this, &SpellingGapsGame::showNextWord);
    pause = std::make_shared<rt::Timer>(kPauseMs, 1);
    pause->addEventListener(rt::TimerEvent::TIMER, this, &SpellingGapsGame::showNextWord);
    pause->start();
}

void SpellingGapsGame::showRightLetter(int p) {
    // Fills in only the gap at p in the field's current text, so the other "_" stay hidden.
    if (auto field = tf_word()) field->setText(setGapAt(field->text(), rt::str::charAt(origWord, p), p));
}

// ---- clock, penalty, next word, end ----

void SpellingGapsGame::countdown(rt::Event*) {
    // When limit reaches 0, decreaseLife runs. If it did not end the game, the word is skipped. In
    // relax mode no life is lost, so the game always moves on.
    limit -= 1;
    setTextIf(tf_current(), Kit::text(limit));
    if (limit != 0) return;
    decreaseLife();
    if (lives > 0) showNextWord();
}

void SpellingGapsGame::decreaseLife() {
    Kit::play(*this, std::make_shared<wrong>(), 1);
    const bool relax = Kit::relax(*this);
    if (!relax) lives -= 1;
    // Example: with 10 points, a penalty of 25 leaves max(0, -15) = 0.
    score = std::max(0.0, score - kPenalty);
    showScore();
    if (lives <= 0) {
        endGame();
        return;
    }
    if (!relax) Kit::loseLifeIcon(*this, lives);
}

void SpellingGapsGame::showNextWord(rt::Event*) {
    // Called by the pause timer and by countdown. Example: in game 16, after word index 7
    // currentWord becomes 8 and the game ends.
    currentWord += 1;
    removeListeners();
    if (currentWord >= maxLevels) {
        endGame();
        return;
    }
    // Frame "nextWord" fills the bar, and goNext brings the clip back to "game".
    gotoAndStop(rt::Value("nextWord"));
}

// Detaches only the word clock; the pause timer stays attached.
void SpellingGapsGame::removeListeners() { Kit::stopTimer(tm, this, &SpellingGapsGame::countdown); }

void SpellingGapsGame::endGame(rt::Event*) {
    // Both timers stop before the root leaves this frame, so neither fires into the result screen.
    stopTimers();
    Kit::showResult(*this, score);
}

void SpellingGapsGame::showScore() { setTextIf(tf_score(), Kit::text(score)); }

void SpellingGapsGame::stopTimers() {
    removeListeners();
    Kit::stopTimer(pause, this, &SpellingGapsGame::showNextWord);
}

void SpellingGapsGame::leftStage(rt::Event& e) {
    // Only the clip's own removal counts; events whose target is another object are ignored.
    if (e.target.get() != this) return;
    stopTimers();
    // Removing the bar's tween keeps a fill in progress from calling goStart or goNext afterwards.
    if (auto bar = scaler()) TweenEngine::removeTweens(rt::Value(bar));
}

}  // namespace lark
