/*
 * Runs the eight-letter word game from frame 1. setUp wires the buttons, draws letters with
 * exactly three plain vowels, records each tile's home x and, through initListeners, starts the
 * clock. showReadiness makes mcTick fully opaque for a valid new word, and submitWord books a word
 * only at that alpha, adding points, bonuses and clock changes. Bonus points count every time, but
 * a notice clip shows only while none is on the board, tracked by allowNextBonus. The countdown
 * and the quit button both end in gameOver, which clears tweens and passes the score to the root.
 */
#include "games/letter_building/WorderGame.h"

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "runtime/display/Stage.h"
#include "shared/clips/mcBonusWorder.h"
#include "shared/sounds/ChainSound.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/PlaceSound.h"
#include "shared/sounds/Tick.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

RT_SYMBOL_AS(WorderGame, "game_Worder_1401");

namespace {

constexpr int kWorderVowels = 3;
constexpr double kWorderStart = 121;
constexpr double kWorderFlyY = 15;
constexpr double kWorderFlySeconds = 0.2;
constexpr double kWorderShuffleSeconds = 0.2;
constexpr double kBonusX = 196, kBonusY = 131;
constexpr double kBonusSeconds = 0.8;
// Parks tf_limit off screen in relaxed play.
constexpr double kOutOfSight = 3000;
// bonusStep grants the five-words bonus whenever found is a multiple of this.
constexpr int kWordsPerBonus = 5;

}  // namespace

WorderGame::WorderGame() : WordBuilderGame(kTiles, kDim) {
    expose("posY", posY);
    expose("allowNextBonus", allowNextBonus);
    expose("usedCount", usedCount);
    expose("usedFirst", usedFirst);
    addFrameScript(1, [this] { setUp(); });
}

// Defaults to 1 (clear after each word) when there is no root or store.
double WorderGame::clearing() const {
    auto* root = MainTimeline::of(*this);
    return root && root->sopic_worder ? root->sopic_worder->data()->get("clearing").toNumber() : 1;
}

bool WorderGame::marksShown() const {
    auto* root = MainTimeline::of(*this);
    return root && root->sopic_worder && root->sopic_worder->data()->get("marks") == rt::Value(1);
}

// gameMode 3 is set before initGame so initListeners picks the 121-second limit. mcTick starts
// dimmed, so nothing can be booked yet.
void WorderGame::setUp() {
    if (auto b = btnShuffle()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WorderGame::shuffle);
    resetBoard();
    positions.clear();
    gameMode = 3;
    if (auto b = btnQuit()) b->buttonMode = true;
    if (auto tick = mcTick()) tick->setAlpha(kDim);
    if (relaxed())
        if (auto tf = tf_limit()) tf->setY(kOutOfSight);
    if (auto b = btnQuit()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WorderGame::gameOver);
    // Remembered so hideScore can return tf_current2 to it.
    if (auto tf = tf_current()) posY = tf->y();
    bonuses.clear();
    allowNextBonus = usedCount = usedFirst = 0;
    initGame();
    if (auto b = btnErase()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordBuilderGame*>(this), &WordBuilderGame::erase);
        b->buttonMode = true;
    }
    randomly();
    for (int i = 1; i <= kTiles; ++i)
        if (auto t = tile(i)) positions.push_back(t->x());
    setTextIf(tf_score(), LetterGameClips::number(score));
    if (auto b = btnClear()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WorderGame::setClear);
        b->setMouseChildren(false);
        b->gotoAndStop(rt::Value(clearing() == 1 ? kClearing : kKeeping));
    }
    LetterGameClips::showMute(*this, false);
}

void WorderGame::initGame() {
    initListeners();
    showIf(btnShuffle(), true);
}

// Focuses the stage on this game and wires mcTick to booking. Mode 2 sets a limit of 5000000,
// hides the clock and returns without starting it. Mode 3 sets 121 seconds; any other mode keeps
// its limit, and both start the clock.
void WorderGame::initListeners() {
    wireTiles();
    for (int i = 1; i <= kTiles; ++i) {
        if (auto t = tile(i)) {
            showIf(t->getChildByName("mcFirst"), false);
            showIf(t->getChildByName("mcUsed"), false);
        }
    }
    if (auto* st = stageRaw()) st->setFocus(self() ? std::static_pointer_cast<rt::DisplayObject>(self()) : nullptr);
    if (auto tick = mcTick()) {
        tick->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordBuilderGame*>(this),
                               &WordBuilderGame::submitWord);
        tick->buttonMode = true;
    }
    if (gameMode == rt::Value(2)) {
        limit = 5000000;
        showIf(tf_limit(), false);
        showIf(mcLimit(), false);
        return;
    }
    if (gameMode == rt::Value(3)) {
        limit = kWorderStart;
        setTextIf(tf_limit(), LetterGameClips::clockText(limit));
    }
    startClock();
}

void WorderGame::randomly() { randomletters(); }

// Redraws all eight letters until exactly three are plain vowels, however many passes that takes.
void WorderGame::randomletters() {
    do {
        vowels = 0;
        for (int i = 1; i <= kTiles; ++i) {
            const std::string l = getLetteren();
            if (auto t = tile(i)) setTextIf(t->child<rt::TextField>("tf_letter"), l);
            if (LetterGameClips::isPlainVowel(l)) vowels += 1;
        }
    } while (vowels != kWorderVowels);
}

bool WorderGame::acceptTile() {
    LetterGameClips::play<ChainSound>(*this, 1);
    return true;
}

// A valid new word lights mcTick and sends mcStart to frame 1. A valid word found before plays
// "found" and dims mcTick, and an invalid word only dims it.
void WorderGame::showReadiness(bool valid, bool foundBefore) {
    auto tick = mcTick();
    if (valid && !foundBefore) {
        if (tick) tick->setAlpha(1);
        LetterGameClips::sendTo(mcStart(), rt::Value(1));
    } else if (valid) {
        LetterGameClips::playFrom(mcStart(), rt::Value("found"));
        if (tick) tick->setAlpha(kDim);
    } else if (tick) {
        tick->setAlpha(kDim);
    }
}

// Permutes the home x places, and each tile's posX takes its new slot. Only tiles still in the row
// slide there over 0.2 s; the others just get the new posX.
void WorderGame::shuffle(rt::Event*) {
    LetterGameClips::play<PlaceSound>(*this, 1, 100);
    LetterGameClips::shuffle(positions);
    for (int i = 1; i <= kTiles && static_cast<std::size_t>(i) <= positions.size(); ++i) {
        auto t = tile(i);
        if (!t) continue;
        const bool home = inRow(*t);
        t->set("posX", rt::Value(positions[static_cast<std::size_t>(i - 1)]));
        if (home) LetterGameTween::to(rt::Value(t), {{"x", t->get("posX").toNumber()}}, kWorderShuffleSeconds);
    }
}

// Toggles between 1 and 2, moves the button to the matching frame and flushes the store. Without a
// store nothing changes.
void WorderGame::setClear(rt::Event*) {
    auto* root = MainTimeline::of(*this);
    if (!root || !root->sopic_worder) return;
    const int next = clearing() == 1 ? kKeeping : kClearing;
    root->sopic_worder->data()->set("clearing", rt::Value(next));
    LetterGameClips::sendTo(btnClear(), rt::Value(next));
    root->sopic_worder->flush();
}

// Books only when mcTick is fully opaque. found is raised before bonusStep, so the fifth word
// earns its bonus. Mode 1 adds 3 seconds for words of four or more letters, and mode 2 counts
// words down and ends at 0. A copy of tf_current flies to y 15 and hideScore resets it. The slots
// clear only when clearing is 1.
void WorderGame::submitWord(rt::Event*) {
    auto tick = mcTick();
    if (!tick || tick->alpha() != 1) return;
    LetterGameClips::play<ComboSound>(*this, 2);
    a_words.push_back(word);
    score += valueOf(poradi);
    setTextIf(tf_score(), LetterGameClips::number(score));
    found += 1;
    setTextIf(tf_found(), LetterGameClips::number(found));
    bonusStep();
    if (gameMode == rt::Value(1) && word.size() >= 4) limit += 3;
    if (gameMode == rt::Value(2)) {
        limit -= 1;
        if (limit == 0) {
            gameOver();
            return;
        }
    }
    setTextIf(tf_limit(), LetterGameClips::clockText(limit));
    if (auto fly = tf_current2()) {
        fly->setText(tf_current() ? tf_current()->text() : "");
        std::weak_ptr<void> alive = lifeToken();
        LetterGameTween::to(rt::Value(fly), {{"y", kWorderFlyY}}, kWorderFlySeconds, alive, [this] { hideScore(); });
    }
    if (clearing() == 1) eraseWord();
    tick->setAlpha(kDim);
    setTextIf(tf_current(), "");
}

void WorderGame::hideScore() {
    if (auto fly = tf_current2()) {
        fly->setText("");
        fly->setY(posY);
    }
}

// Tiles out of the row made the word, so each is marked used. The first of them whose letter opens
// the word, and which is not yet a first letter, gets that mark too. The marks persist across
// words, so the counts grow until all 8 tiles carry one; then those marks reset and the matching
// bonus is granted.
void WorderGame::bonusStep() {
    if (static_cast<long long>(found) % kWordsPerBonus == 0) newBonus(kFiveWords);
    switch (word.size()) {
    case 8: newBonus(kEightLetters); break;
    case 7: newBonus(kSevenLetters); break;
    case 6: newBonus(kSixLetters); break;
    case 5: newBonus(kFiveLetters); break;
    default: break;
    }
    usedCount = usedFirst = 0;
    const bool marks = marksShown();
    const std::string first = word.substr(0, 1);
    bool firstMarked = false;
    for (int i = 1; i <= kTiles; ++i) {
        auto t = tile(i);
        if (!t || inRow(*t)) continue;
        t->set("used", rt::Value(1));
        if (marks) showIf(t->getChildByName("mcUsed"), true);
        if (!firstMarked && letterOf(t) == first && !(t->get("firstLetter") == rt::Value(1))) {
            t->set("firstLetter", rt::Value(1));
            if (marks) showIf(t->getChildByName("mcFirst"), true);
            firstMarked = true;
        }
    }
    for (int i = 1; i <= kTiles; ++i) {
        auto t = tile(i);
        if (!t) continue;
        usedCount += t->get("used") == rt::Value(1);
        usedFirst += t->get("firstLetter") == rt::Value(1);
    }
    if (usedCount == kTiles) {
        for (int i = 1; i <= kTiles; ++i) {
            if (auto t = tile(i)) {
                t->set("used", rt::Value(0));
                showIf(t->getChildByName("mcUsed"), false);
            }
        }
        newBonus(kAllUsed);
    }
    if (usedFirst == kTiles) {
        for (int i = 1; i <= kTiles; ++i) {
            if (auto t = tile(i)) {
                t->set("firstLetter", rt::Value(0));
                showIf(t->getChildByName("mcFirst"), false);
            }
        }
        newBonus(kFirstLetters);
    }
}

std::pair<double, std::string> WorderGame::bonusOf(int kind) {
    switch (kind) {
    case kFiveWords: return {50, "5 WORDS BONUS +50"};
    case kEightLetters: return {300, "8 LETTERS +300"};
    case kSevenLetters: return {200, "7 LETTERS +200"};
    case kAllUsed: return {75, "ALL USED +75"};
    case kSixLetters: return {100, "6 LETTERS +100"};
    case kFirstLetters: return {150, "FIRST LETTERS +150"};
    case kFiveLetters: return {75, "5 LETTERS +75"};
    default: return {0, ""};
    }
}

// An unknown kind does nothing. Points always go to the score, but a notice shows only when none
// is on the board, and its empty tween acts as a 0.8 s delay before removeBonus. Otherwise mcExtra
// plays from frame 2.
void WorderGame::newBonus(int kind) {
    const auto [points, text] = bonusOf(kind);
    if (text.empty()) return;
    score += points;
    setTextIf(tf_score(), LetterGameClips::number(score));
    if (allowNextBonus == 0) {
        auto notice = std::make_shared<mcBonusWorder>();
        setTextIf(notice->tf_bonus(), text);
        addChild(notice);
        notice->setX(kBonusX);
        notice->setY(kBonusY);
        std::weak_ptr<void> alive = lifeToken();
        LetterGameTween::to(rt::Value(notice), {}, kBonusSeconds, alive, [this, notice] { removeBonus(notice); });
        bonuses.push_back(notice);
        allowNextBonus += 1;
    } else {
        LetterGameClips::playFrom(mcExtra(), rt::Value(2));
    }
}

// The notice stays in bonuses after removal, so gameOver still reaches it.
void WorderGame::removeBonus(const rt::MovieClipPtr& bonus) {
    if (!bonus) return;
    allowNextBonus -= 1;
    removeChild(bonus);
}

// Skipped in relaxed play. The tick sounds once limit drops below 6, e.g. from 6 to 5 and every
// second after, and 0 ends the game.
void WorderGame::countdown(rt::Event*) {
    if (relaxed()) return;
    limit -= 1;
    if (limit < 6) LetterGameClips::play<Tick>(*this, 1);
    setTextIf(tf_limit(), LetterGameClips::clockText(limit));
    if (limit == 0) gameOver();
}

// Removes every tween before leaving, then hides all bonus notices and hands the score to the
// root.
void WorderGame::gameOver(rt::Event*) {
    TweenEngine::removeAllTweens();
    removeListeners();
    for (const auto& b : bonuses) b->setVisible(false);
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

}  // namespace lark
