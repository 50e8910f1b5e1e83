/*
 * Runs game 43 on three timeline frames. Frame 1 copies and deals the banks, then grows the bar
 * and steps on. Frame 2 resets the round state (`word`, `guessNum`, `howMany`, `uhadnuto`,
 * `positions`, `guess`), builds the answer rows and keyboard and starts the one-second clock.
 * Frame 3 moves to the next round or the end. Tile presses reach `writeLetter`, and
 * `highlightNext` walks the rows. `showNext`, `showEnd` and removal from the stage each stop `tm`
 * before leaving.
 */
#include "games/letter_building/AnagramGame.h"

#include "games/letter_building/AnagramLetterRow.h"
#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(AnagramGame, "_43_Symbol3_915");

namespace {

constexpr double kAnagramIntroWidth = 175;
constexpr double kAnagramIntroSeconds = 0.75;
constexpr double kAnagramPopScale = 1.5;
constexpr double kAnagramPopSeconds = 0.3;
constexpr double kAnagramRowGap = 20;
constexpr std::uint32_t kAnagramFoundColour = 0x333333;

// Starting points of a row: row 1 gets 120, row 2 150, row 3 180.
double anagramRowStart(int row) { return 90 + 30 * row; }

}  // namespace

AnagramGame::AnagramGame() {
    expose("curr", curr);
    expose("maxRounds", maxRounds);
    expose("word", word);
    expose("guessNum", guessNum);
    expose("howMany", howMany);
    // A missing argument reads as empty text, for which `count` gives 0.
    method("count", [](const rt::Args& a) {
        return rt::Value(count(a.size() > 0 ? a[0].toString() : "", a.size() > 1 ? a[1].toString() : ""));
    });
    addFrameScript(kIntro, [this] { startIntro(); });
    addFrameScript(kRound, [this] { setUpRound(); });
    addFrameScript(kNextWord, [this] { advance(); });
    // The handler acts only when the game itself is the event's target.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &AnagramGame::onRemovedFromStage);
}

std::shared_ptr<AnagramLetterRow> AnagramGame::keyB() const { return child<AnagramLetterRow>("keyB"); }

rt::MovieClipPtr AnagramGame::tile(int n) const {
    auto k = keyB();
    return k ? k->letter(n) : nullptr;
}

bool AnagramGame::relaxed() const {
    auto* root = MainTimeline::of(*this);
    return root && root->getRelax();
}

void AnagramGame::playSound(const std::shared_ptr<rt::Sound>& sound, double volume, int loops, double startTime) {
    if (!sound) return;
    if (auto channel = sound->play(startTime, loops)) channel->setSoundTransform(rt::SoundTransform(volume));
}

int AnagramGame::count(const std::string& text, const std::string& letter) {
    if (letter.empty()) return 0;
    int n = 0;
    // Each search resumes past the previous match, so matches never overlap: "AA" in "AAAA" counts
    // 2.
    for (std::size_t at = text.find(letter); at != std::string::npos; at = text.find(letter, at + letter.size())) ++n;
    return n;
}

// ---- intro ----

void AnagramGame::startIntro() {
    stop();
    curr = 0;
    a.clear();
    maxRounds = kRounds;
    // These are copies of the cached banks, so the shuffles in `initA` never reorder the shared
    // ones.
    const auto& banks = AnagramBank::banks();
    a1 = banks.a1;
    a2 = banks.a2;
    a3 = banks.a3;
    initA();
    if (auto bar = scaler()) {
        bar->setWidth(0);
        std::weak_ptr<void> alive = lifeToken();
        LetterGameTween::to(rt::Value(bar), {{"width", kAnagramIntroWidth}}, kAnagramIntroSeconds, alive, [this] { goStart(); });
    }
}

void AnagramGame::initA() {
    // `a` follows bank order: entries 0–1 are 4-letter groups, 2–3 are 5-letter and 4–5 are
    // 6-letter, each picked by the shuffle.
    a.clear();
    LetterGameClips::shuffle(a1);
    LetterGameClips::shuffle(a2);
    LetterGameClips::shuffle(a3);
    // Two groups of each bank; a bank with fewer groups deals what it has.
    for (auto* bank : {&a1, &a2, &a3})
        for (std::size_t i = 0; i < 2 && i < bank->size(); ++i) a.push_back((*bank)[i]);
}

void AnagramGame::goStart() { nextFrame(); }

// ---- a round ----

void AnagramGame::setUpRound() {
    // Holds on frame 2 for the whole round; only `showNext` or `showEnd` change the frame.
    stop();
    word.clear();
    guessNum = 0;
    howMany = 0;
    uhadnuto.clear();
    positions.clear();
    guess.clear();
    if (auto counter = pocitadlo()) {
        // Rounds are shown one-based: `curr` 0 of 6 reads "1/6".
        setTextIf(counter->child<rt::TextField>("tf_curr"),
                  std::to_string(curr + 1) + "/" + std::to_string(maxRounds));
        std::weak_ptr<void> alive = lifeToken();
        LetterGameTween::to(rt::Value(counter), {{"scaleX", kAnagramPopScale}, {"scaleY", kAnagramPopScale}}, kAnagramPopSeconds, alive,
                            [this] { scaleBack(); });
    }
    // The old clock loses its listener and stops before being replaced, so it cannot go on
    // draining rows.
    stopClock();
    tm = std::make_shared<rt::Timer>(1000, 0);
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &AnagramGame::showEnd);
        b->buttonMode = true;
    }
    showScore();
    showIf(btnNext(), false);
    if (auto b = btnErase()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &AnagramGame::erase);
        b->setMouseChildren(false);
    }
    if (auto b = btnErase2()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &AnagramGame::eraseFull);
        b->setMouseChildren(false);
    }
    if (auto b = btnShuffle()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &AnagramGame::shuffle);
    setWord();
    if (relaxed()) showIf(tf_score(), false);
}

void AnagramGame::scaleBack() {
    if (auto counter = pocitadlo())
        LetterGameTween::to(rt::Value(counter), {{"scaleX", 1}, {"scaleY", 1}}, kAnagramPopSeconds);
}

void AnagramGame::setWord() {
    if (curr < 0 || static_cast<std::size_t>(curr) >= a.size()) return;
    auto& group = a[static_cast<std::size_t>(curr)];
    // The shuffle picks the shown word: the first member is displayed, and the rest become answer
    // rows.
    LetterGameClips::shuffle(group);
    word = rt::str::toUpperCase(group.front());
    setTextIf(mainWord(), word);
    std::string joined;
    for (const auto& w : group) joined += (joined.empty() ? "" : ",") + w;
    rt::traceLine(joined + "<<<");

    const bool relax = relaxed();
    // One row per other word: a 4-word group gives rows 1 to 3 and `howMany` 3, while a 1-word
    // group gives no row and leaves `howMany` 0.
    const int rows = static_cast<int>(group.size()) - 1;
    for (int i = 1; i <= rows; ++i) {
        howMany = rows;
        auto row = std::make_shared<Letter43>();
        if (auto h = holder()) h->addChild(row);
        // Rows step down by row height plus 20: with a height of 30, row 1 sits at y 50 and row 2
        // at y 100.
        row->setY(i * (row->height() + kAnagramRowGap));
        row->set("points", rt::Value(anagramRowStart(i)));
        setTextIf(row->score(), "+" + LetterGameClips::number(anagramRowStart(i)));
        if (relax) {
            showIf(row->score(), false);
            showIf(row->ring(), false);
        }
        setTextIf(row->num(), std::to_string(i) + ".");
        showIf(row->bc(), i == 1);
        guess.push_back(row);
    }
    if (auto k = keyB()) {
        // The keyboard reads `word` and appends to `positions`, so both have to be set and cleared
        // before this call.
        k->initLetters(word);
        rt::traceLine(k->visible() ? "true" : "false");
    }
    startTimer();
    LetterGameClips::playFrom(blocker(), rt::Value(2));
}

void AnagramGame::startTimer() {
    if (!tm) return;
    tm->addEventListener(rt::TimerEvent::TIMER, this, &AnagramGame::countDown);
    tm->start();
}

std::shared_ptr<Letter43> AnagramGame::currentRow() const {
    // Null once `guessNum` reaches `howMany`, so clock ticks and presses then touch no row.
    if (guessNum < 0 || static_cast<std::size_t>(guessNum) >= guess.size()) return nullptr;
    return guess[static_cast<std::size_t>(guessNum)];
}

void AnagramGame::showScore() {
    auto* root = MainTimeline::of(*this);
    setTextIf(tf_score(), "SCORE: " + LetterGameClips::number(root ? root->score : 0));
}

void AnagramGame::countDown(rt::Event*) {
    // In relax mode points never drain, and the clock never ends a round.
    if (relaxed()) return;
    auto row = currentRow();
    if (!row) return;
    // One point a tick comes off the current row only: a fresh row 1 runs out after 120 ticks.
    const double points = rowPoints(*row) - 1;
    row->set("points", rt::Value(points));
    setTextIf(row->score(), "+" + LetterGameClips::number(points));
    if (points <= 0) {
        // Next becomes visible with the first find of the round, so a visible Next ends the round
        // normally; otherwise running out ends the game.
        auto next = btnNext();
        if (next && next->visible()) showNext();
        else showEnd();
    }
}

// ---- typing ----

void AnagramGame::writeLetter(rt::Event* e) {
    auto t = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->target) : nullptr;
    auto row = currentRow();
    // Only fully opaque tiles type; spent tiles have alpha 0.
    if (!t || !row || t->alpha() != 1) return;
    auto tf = row->tf();
    if (!tf) return;
    tf->setText(tf->text() + t->get("letter").toString());
    // Each press spends one use. At 0 the tile fades out until `giveTilesBack` or
    // `checkVisibility` restores it.
    const double used = t->get("used").toNumber() - 1;
    t->set("used", rt::Value(used));
    if (used == 0) t->setAlpha(0);
    playSound(std::make_shared<clickSound>(), 1);

    const std::string typed = tf->text();
    const std::string lower = rt::str::toLowerCase(typed);
    const auto& group = a[static_cast<std::size_t>(curr)];
    const bool inGroup = std::find(group.begin(), group.end(), lower) != group.end();
    // The group holds lower-case words, so the typed upper-case text is lowered before the lookup.
    // The shown word itself never counts.
    if (inGroup && lower != rt::str::toLowerCase(word)) {
        // `uhadnuto` keeps the typed upper-case form; a word found before is refused with the
        // "already" notice.
        if (std::find(uhadnuto.begin(), uhadnuto.end(), typed) == uhadnuto.end()) {
            // The points left on the row are added, not its start value: row 1 found after 20
            // ticks adds 100.
            if (auto* root = MainTimeline::of(*this)) root->score += rowPoints(*row);
            tf->setFilters({});
            tf->setTextColor(kAnagramFoundColour);
            showScore();
            uhadnuto.push_back(typed);
            playSound(std::make_shared<ComboSound>(), 3);
            highlightNext();
        } else {
            LetterGameClips::sendTo(row->bc(), rt::Value(kRowRefused));
            LetterGameClips::sendTo(mcAlready(), rt::Value(kAlreadyFound));
        }
    } else if (rt::str::length(typed) == rt::str::length(word)) {
        LetterGameClips::sendTo(row->bc(), rt::Value(kRowRefused));
        LetterGameClips::sendTo(mcAlready(), rt::Value("wrong"));
        if (typed == word) LetterGameClips::sendTo(mcAlready(), rt::Value(kAlreadyFound));
    }
}

void AnagramGame::giveTilesBack() {
    const int n = rt::str::length(word);
    for (int i = 1; i <= n; ++i) {
        auto t = tile(i);
        // Only tiles laid by `initLetters` carry `origUsed`, so hidden tiles stay spent.
        if (!t || !(t->get("origUsed").toNumber() > 0)) continue;
        t->setAlpha(1);
        t->set("used", t->get("origUsed"));
    }
}

void AnagramGame::highlightNext() {
    if (auto row = currentRow()) {
        showIf(row->bc(), false);
        if (auto ring = row->ring()) {
            ring->gotoAndStop(rt::Value(1));
            ring->setAlpha(1);
        }
    }
    // `guessNum` advances before the test: with 3 rows, the third find makes it 3, equal to
    // `howMany`, and the round ends through `showNext`.
    guessNum += 1;
    if (guessNum == 1) {
        // The first find reveals Next, letting the player skip the remaining rows.
        if (auto b = btnNext()) {
            b->setVisible(true);
            b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &AnagramGame::showNext);
        }
    }
    if (guessNum < howMany) {
        if (auto row = currentRow()) showIf(row->bc(), true);
        // The new row starts with every laid tile usable again.
        giveTilesBack();
    } else {
        showNext();
    }
}

void AnagramGame::erase(rt::Event*) {
    LetterGameClips::sendTo(mcAlready(), rt::Value(kNoNotice));
    auto row = currentRow();
    if (row) LetterGameClips::sendTo(row->bc(), rt::Value(kRowClear));
    playSound(std::make_shared<clickSound>(), 1);
    auto tf = row ? row->tf() : nullptr;
    if (!tf) return;
    const std::string text = tf->text();
    const int n = rt::str::length(text);
    // The erased last letter is handed back to a spent tile. On an empty row, empty text is passed
    // and the row stays empty.
    checkVisibility(n > 0 ? rt::str::charAt(text, n - 1) : std::string());
    tf->setText(rt::str::substring(text, 0, n > 0 ? n - 1 : 0));
}

void AnagramGame::checkVisibility(const std::string& letter) {
    for (int i = 1; i <= kTiles; ++i) {
        auto t = tile(i);
        auto tf = t ? t->child<rt::TextField>("tf_letter") : nullptr;
        // Only a spent tile showing that letter is restored, and the loop stops at the first one.
        // With two spent Es, one erase gives back one E.
        if (!tf || tf->text() != letter || !(t->get("used") == rt::Value(0))) continue;
        t->setAlpha(1);
        t->set("used", rt::Value(t->get("used").toNumber() + 1));
        return;
    }
}

void AnagramGame::eraseFull(rt::Event*) {
    LetterGameClips::sendTo(mcAlready(), rt::Value(kNoNotice));
    auto row = currentRow();
    if (row) LetterGameClips::sendTo(row->bc(), rt::Value(kRowClear));
    playSound(std::make_shared<clickSound>(), 1);
    giveTilesBack();
    if (row) setTextIf(row->tf(), "");
}

void AnagramGame::shuffle(rt::Event*) {
    // The recorded x values are permuted and reassigned in tile order, so tiles swap places but
    // keep their letters.
    LetterGameClips::shuffle(positions);
    playSound(std::make_shared<clickSound>(), 1);
    const int n = rt::str::length(word);
    for (int i = 1; i <= n && static_cast<std::size_t>(i) <= positions.size(); ++i)
        if (auto t = tile(i)) t->setX(positions[static_cast<std::size_t>(i - 1)]);
}

// ---- round end and game end ----

void AnagramGame::stopClock() {
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &AnagramGame::countDown);
    tm->stop();
}

void AnagramGame::showNext(rt::Event*) {
    // Every sound is cut so the ding plays alone.
    rt::SoundMixer::stopAll();
    playSound(std::make_shared<Ding>(), 1);
    stopClock();
    gotoAndStop(rt::Value("nextword"));
}

void AnagramGame::advance() {
    curr += 1;
    // Ends after `maxRounds` rounds or when the dealt groups run out. With one group per bank, `a`
    // holds 3 groups and the game ends after round 3.
    if (curr == maxRounds || static_cast<std::size_t>(curr) >= a.size()) showEnd();
    else gotoAndStop(rt::Value(kRound));
}

void AnagramGame::showEnd(rt::Event* e) {
    // Only a press, which passes an event, clicks; calls from `countDown` and `advance` are
    // silent.
    if (e) playSound(std::make_shared<clickSound>(), 1);
    stopClock();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("over"));
}

void AnagramGame::onRemovedFromStage(rt::Event& e) {
    if (e.target.get() != this) return;
    stopClock();
    // The bar and counter tweens are removed along with the clock when the game leaves the stage.
    for (const auto& clip : {scaler(), pocitadlo()})
        if (clip) TweenEngine::removeTweens(rt::Value(clip));
}

}  // namespace lark
