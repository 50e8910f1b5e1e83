/*
 * Runs one round of WORD MASTER on top of WordBuilderGame: frame 1 records the ten tiles' home
 * places, deals letters and starts the banner, whose frame 75 calls `initGame` to wire input and
 * start the clock. A word is booked through `submitWord` only while the tick is at full alpha,
 * which here only `showReadiness` sets, and only for a valid new word. The clock's `countdown` and
 * the exit button both end in `handOver`, after listeners come off.
 */
#include "games/letter_building/WordMasterGame.h"

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "runtime/display/Stage.h"
#include "shared/sounds/Closed.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/Tick.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"

namespace lark {

RT_SYMBOL_AS(WordMasterGame, "game5_370");

namespace {
constexpr double kMasterShuffleSeconds = 0.2;
constexpr double kMasterWordSeconds = 3;
constexpr int kMasterFewestVowels = 3, kMasterMostVowels = 4;
}  // namespace

WordMasterGame::WordMasterGame() : WordBuilderGame(kTiles, kDim) {
    // Exposed by name so the root can halt the game through its method table.
    method("removeListeners", [this](const rt::Args&) {
        removeListeners();
        return rt::Value();
    });
    addFrameScript(1, [this] { setUp(); });
}

void WordMasterGame::setUp() {
    if (auto b = btnExit()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordMasterGame::exit);
    gameMode = 1;
    resetBoard();
    limit = kStartLimit;
    positions.clear();
    // A dim shuffle button is also its lock: `shuffle` acts only at alpha 1, which `initGame` sets
    // once the countdown ends.
    if (auto b = btnShuffle()) b->setAlpha(kDim);
    hideAnchors();
    for (int i = 1; i <= kTiles; ++i)
        if (auto t = tile(i)) positions.emplace_back(t->x(), t->y());
    if (auto b = btnShuffle()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordMasterGame::shuffle);
    randomly();
    if (auto tick = mcTick()) tick->setAlpha(kDim);
    if (relaxed()) {
        showIf(tf_limit(), false);
        showIf(tt(), false);
    }
}

void WordMasterGame::hideAnchors() {
    for (int i = 1; i <= kTiles; ++i) {
        if (auto s = slot(i)) {
            s->setMouseEnabled(false);
            s->setMouseChildren(false);
            s->setVisible(false);
        }
    }
}

void WordMasterGame::randomly() {
    randomletters();
    LetterGameClips::playFrom(mcStart(), rt::Value(2));
}

void WordMasterGame::randomletters() {
    // Redraws all ten letters until three or four plain vowels come up; for example, a deal with
    // two vowels or with five starts over. A missing tile is skipped and counts no vowel.
    do {
        vowels = 0;
        for (int i = 1; i <= kTiles; ++i) {
            const std::string l = getLetteren();
            auto t = tile(i);
            if (!t) continue;
            setTextIf(t->child<rt::TextField>("tf_letter"), l);
            t->set("point", rt::Value(getPoints(l)));
            if (auto tf = t->child<rt::TextField>("tf_points")) {
                tf->setText(LetterGameClips::number(getPoints(l)));
                // Each tile carries its points as `point`; the points field is filled but kept
                // hidden.
                tf->setVisible(false);
            }
            if (LetterGameClips::isPlainVowel(l)) vowels += 1;
        }
    } while (vowels < kMasterFewestVowels || vowels > kMasterMostVowels);
}

void WordMasterGame::initGame() {
    initListeners();
    LetterGameClips::play<Ding>(*this, 1);
    if (auto b = btnShuffle()) b->setAlpha(1);
}

void WordMasterGame::initListeners() {
    wireTiles();
    if (auto b = btnErase()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordBuilderGame*>(this), &WordBuilderGame::erase);
        b->buttonMode = true;
    }
    if (auto* st = stageRaw()) st->setFocus(nullptr);
    if (auto tick = mcTick()) {
        tick->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordBuilderGame*>(this),
                               &WordBuilderGame::submitWord);
        tick->buttonMode = true;
    }
    startClock();
}

bool WordMasterGame::acceptTile() {
    // At kLongestWord (8) characters the word takes no more tiles, and no click sound plays.
    if (word.size() >= kLongestWord) return false;
    LetterGameClips::play<clickSound>(*this, 1);
    return true;
}

void WordMasterGame::checkFound() {
    if (!isFound(word)) return;
    LetterGameClips::sendTo(mcStart(), rt::Value("found"));
    if (auto tick = mcTick()) tick->setAlpha(kDim);
}

bool WordMasterGame::checkWord() {
    checkFound();
    return WordBuilderGame::checkWord();
}

// Only a valid word not booked before lights the tick and sends the banner to "press"; a valid
// repeat shows "found", and anything else dims the tick and rests the banner.
void WordMasterGame::showReadiness(bool valid, bool foundBefore) {
    auto tick = mcTick();
    if (valid && !foundBefore) {
        if (tick) tick->setAlpha(1);
        LetterGameClips::sendTo(mcStart(), rt::Value("press"));
    } else if (valid) {
        LetterGameClips::sendTo(mcStart(), rt::Value("found"));
        if (tick) tick->setAlpha(kDim);
    } else {
        if (tick) tick->setAlpha(kDim);
        LetterGameClips::sendTo(mcStart(), rt::Value(1));
    }
}

void WordMasterGame::eraseWord() {
    WordBuilderGame::eraseWord();
    // After erasing, the banner rests and the tick dims, so `submitWord` sees no ready word until
    // the next valid one.
    LetterGameClips::sendTo(mcStart(), rt::Value(1));
    if (auto tick = mcTick()) tick->setAlpha(kDim);
}

void WordMasterGame::shuffle(rt::Event*) {
    auto b = btnShuffle();
    // Ignored while the button is dimmed, that is, before `initGame`.
    if (!b || b->alpha() != 1) return;
    LetterGameClips::shuffle(positions);
    for (int i = 1; i <= kTiles && static_cast<std::size_t>(i) <= positions.size(); ++i) {
        auto t = tile(i);
        if (!t) continue;
        const auto [x, y] = positions[static_cast<std::size_t>(i - 1)];
        t->set("posX", rt::Value(x));
        t->set("posY", rt::Value(y));
        // Only tiles below the word row move; tiles in the word keep their place but get their new
        // home in `posX` and `posY`.
        if (t->y() > kWordRowBottom) LetterGameTween::to(rt::Value(t), {{"x", x}, {"y", y}}, kMasterShuffleSeconds);
    }
}

void WordMasterGame::submitWord(rt::Event*) {
    auto tick = mcTick();
    const bool ready = tick && tick->alpha() == 1;
    // Books only a new word with the tick lit; for example, with `limit` at 40, a booking adds
    // `wordScore` to the score and one to `found`, and takes the clock to 43.
    if (!isFound(word) && ready) {
        LetterGameClips::play<Closed>(*this, 3);
        a_words.push_back(word);
        score += wordScore;
        setTextIf(tf_score(), LetterGameClips::number(score));
        found += 1;
        setTextIf(tf_found(), LetterGameClips::number(found));
        limit += kMasterWordSeconds;
        setTextIf(tf_limit(), LetterGameClips::number(limit));
        eraseWord();
    } else if (!ready && isFound(word)) {
        LetterGameClips::sendTo(mcStart(), rt::Value("found"));
    }
}

void WordMasterGame::countdown(rt::Event*) {
    if (relaxed()) return;
    limit -= 1;
    // Ticks play once the count is 5 or less, so the last six seconds tick, 0 included.
    if (limit < 6) LetterGameClips::play<Tick>(*this, 1);
    setTextIf(tf_limit(), LetterGameClips::number(limit));
    // `limit` starts at 90 and changes here only by 1 or 3, so it reaches exactly 0. The word is
    // still booked first when the tick sits left of kTickReach (700), but only if `submitWord`
    // finds it ready.
    if (limit == 0) {
        if (auto tick = mcTick(); tick && tick->x() < kTickReach) submitWord();
        gameOver();
    }
}

void WordMasterGame::removeListeners() {
    WordBuilderGame::removeListeners();
    if (auto b = btnErase())
        b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordBuilderGame*>(this), &WordBuilderGame::erase);
}

void WordMasterGame::handOver() {
    if (auto* root = MainTimeline::of(*this)) {
        // The root takes the score and shows its "over" frame; with no main timeline nothing
        // happens.
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

void WordMasterGame::gameOver() {
    removeListeners();
    handOver();
}

void WordMasterGame::exit(rt::Event*) {
    removeListeners();
    LetterGameClips::play<clickSound>(*this, 1);
    handOver();
}

}  // namespace lark
