/*
 * Runs game 9 from frame 1: `setUp` resets the state and wires the buttons, the field cells
 * register through `initBc`, and the 35th cell starts the drops. Each drop from `setLetter` fills
 * the first empty place in the shuffled `blocks` with a new tile. Taps add tiles to `pushed` and
 * to the word, and a submit frees their places, scores them and speeds up the drops. `paused` and
 * `end` make `setLetter` drop nothing; `stopDrops`, `finish`, `exit` and the removal handler stop
 * the timer itself.
 */
#include "games/letter_building/WordFloodGame.h"

#include "games/letter_building/LetterGameClips.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/value/Strings.h"
#include "shared/clips/Letter2.h"
#include "shared/sounds/Closed.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"

namespace lark {

RT_SYMBOL_AS(WordFloodGame, "game9_454");

namespace {
constexpr double kFloodClickStartMs = 20;
constexpr double kFloodFlashMs = 500;
// A tile at this alpha counts as chosen, and `typeLetter` refuses it.
constexpr double kFloodChosenAlpha = 0.5;
}  // namespace

WordFloodGame::WordFloodGame() {
    expose("count", count);
    expose("current", current);
    expose("speed", speed);
    expose("paused", paused);
    expose("end", end);
    expose("gameMode", gameMode);
    exposeGetSet("tm", [this] { return tm ? rt::Value(tm) : rt::Value(); }, [](const rt::Value&) {});
    addFrameScript(1, [this] { setUp(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &WordFloodGame::onRemovedFromStage);
}

double WordFloodGame::valueOf(const std::vector<double>& points) {
    if (points.empty()) return 0;
    // Example: points 1, 3 and 2 give 2 + (1 + 3 + 2) + 3 × 3 = 17; no letters give 0.
    double sum = points.back();
    for (double p : points) sum += p;
    return sum + static_cast<double>(points.size() * points.size());
}

void WordFloodGame::click() { LetterGameClips::play<clickSound>(*this, 1, kFloodClickStartMs); }

void WordFloodGame::setUp() {
    blocks.clear();
    pushed.clear();
    a_words.clear();
    a_l.clear();
    count = current = score = 0;
    word.clear();
    end = false;
    gameMode = 1;
    stop();
    speed = kFirstDelay;
    // Any earlier timer loses its drop handler and stops before the new one replaces it.
    stopDrops();
    // This timer is not started here; `initBc` starts it once the field is complete.
    tm = std::make_shared<rt::Timer>(speed);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &WordFloodGame::setLetter);
    paused = false;
    LetterGameClips::sendTo(btnSubmit(), rt::Value(kNoWord));
    LetterGameClips::sendTo(btnErase(), rt::Value(kIdle));
    if (auto b = btnSubmit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(this), &TypedLettersGame::submitWord);
        b->buttonMode = true;
        // The home x is kept so that `pauseGame` can move the button out of sight and back.
        b->set("posX", rt::Value(b->x()));
    }
    if (auto b = btnErase()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(this), &TypedLettersGame::erase);
        b->buttonMode = true;
        b->set("posX", rt::Value(b->x()));
    }
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(this), &TypedLettersGame::exit);
        b->buttonMode = true;
        b->setMouseChildren(false);
    }
    if (auto b = btnPause()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(this), &TypedLettersGame::pauseGame);
        b->buttonMode = true;
        b->setMouseChildren(false);
    }
    LetterGameClips::sendTo(bc(), rt::Value(3));
    rt::SoundMixer::stopAll();
}

void WordFloodGame::initBc(const rt::MovieClipPtr& cell) {
    // A cell at x 0 is never counted, so it never takes a tile.
    if (!cell || cell->x() == 0) return;
    cell->set("empty", rt::Value(true));
    blocks.push_back(cell);
    count += 1;
    if (count == kPlaces) {
        // The drop order is fixed once, here. Since `count` reaches 35 only once, the opening
        // tiles and the timer start happen a single time.
        LetterGameClips::shuffle(blocks);
        for (int i = 0; i < kOpeningTiles; ++i) setLetter();
        if (tm) tm->start();
    }
}

void WordFloodGame::setLetter(rt::Event*) {
    // The timer keeps firing while the game is paused; those ticks drop nothing.
    if (paused || end) return;
    int left = kPlaces;
    for (std::size_t i = 0; i < blocks.size() && i < static_cast<std::size_t>(kPlaces); ++i) {
        const auto& b = blocks[i];
        if (b->get("empty").toBoolean()) {
            b->set("empty", rt::Value(false));
            addLetter(b);
            return;
        }
        // `left` counts the full places seen, and when all 35 are full this drop ends the game
        // instead.
        if (--left == 0) {
            end = true;
            stopDrops();
            finish();
            return;
        }
    }
}

void WordFloodGame::addLetter(const rt::MovieClipPtr& block) {
    auto t = std::make_shared<Letter2>();
    t->setX(block->x());
    t->setY(block->y());
    t->setScaleX(1);
    t->setScaleY(1);
    const std::string l = getLetteren();
    setTextIf(t->tf_letter(), l);
    // The letter is read back from the field when the field exists, so the stored letter is the
    // one shown.
    t->set("letter", rt::Value(t->tf_letter() ? t->tf_letter()->text() : l));
    setTextIf(t->tf_count(), "");
    t->set("point", rt::Value(getPointsen(t->get("letter").toString())));
    t->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TypedLettersGame*>(this), &TypedLettersGame::typeLetter);
    t->buttonMode = true;
    t->setMouseChildren(false);
    // The place travels with the tile so that `submitWord` can mark it empty again.
    t->set("block", rt::Value(block));
    addChild(t);
    a_l.push_back(t);
}

void WordFloodGame::typeLetter(rt::Event* e) {
    auto t = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->target) : nullptr;
    if (!t) return;
    if (t->get("chosen").toBoolean()) {
        // Tapping any chosen tile clears the whole word, not only that letter.
        erase(e);
        return;
    }
    // Words are capped at ten letters, and a half-transparent tile is taken as already chosen.
    if (rt::str::length(word) == kLongestWord) return;
    if (t->alpha() == kFloodChosenAlpha) return;
    click();
    t->set("chosen", rt::Value(true));
    if (auto tf = tf_word()) {
        tf->appendText(t->get("letter").toString());
        word = tf->text();
    }
    t->setAlpha(kFloodChosenAlpha);
    if (auto b = btnErase()) {
        b->setVisible(true);
        b->gotoAndStop(rt::Value(kActive));
    }
    showSubmit(checkWord());
    pushed.push_back(t);
    std::vector<double> points;
    for (const auto& p : pushed) points.push_back(p->get("point").toNumber());
    // The value is recomputed from every typed letter, because the last letter counts twice.
    current = valueOf(points);
    setTextIf(tf_current(), "+" + LetterGameClips::number(current));
}

void WordFloodGame::submitWord(rt::Event* e) {
    if (LetterGameClips::frameOf(btnSubmit()) == kNoWord) {
        // A submit while the button shows no dictionary word clears the typed word instead.
        erase(e);
        return;
    }
    for (const auto& t : pushed) {
        t->get("block").set("empty", rt::Value(true));
        removeChild(t);
    }
    pushed.clear();
    a_words.push_back(word);
    LetterGameClips::sendTo(btnErase(), rt::Value(kIdle));
    setTextIf(tf_word(), "");
    showSubmit(false);
    score += current;
    setTextIf(tf_score(), LetterGameClips::number(score));
    showScore(current);
    current = 0;
    setTextIf(tf_current(), "");
    word.clear();
    LetterGameClips::play<Closed>(*this, 3);
    // Example: from 1600 ms, each booked word takes 15 ms off while the delay is above 800, so 805
    // becomes 790 and the delay stays there; one tile then drops at once.
    if (tm && tm->delay() > kSpeedUpAbove) tm->setDelay(tm->delay() - kStep);
    setLetter();
}

void WordFloodGame::erase(rt::Event*) {
    for (const auto& t : pushed) {
        t->setAlpha(1);
        t->set("chosen", rt::Value(false));
    }
    pushed.clear();
    word.clear();
    LetterGameClips::sendTo(btnErase(), rt::Value(kIdle));
    setTextIf(tf_word(), "");
    showSubmit(false);
    current = 0;
    setTextIf(tf_current(), "");
    click();
}

void WordFloodGame::showScore(double value) {
    setTextIf(tf_points(), "+" + LetterGameClips::number(value));
    // Finished flashes are dropped first, so the list holds only the pending ones that the removal
    // handler stops.
    std::erase_if(flashes_, [](const rt::TimerPtr& t) { return !t->running(); });
    // A one-shot 500 ms timer blanks the shown points; each submit starts its own timer.
    auto flash = std::make_shared<rt::Timer>(kFloodFlashMs, 1);
    flash->addEventListener(rt::TimerEvent::TIMER, this, &WordFloodGame::hideScore);
    flash->start();
    flashes_.push_back(flash);
}

void WordFloodGame::hideScore(rt::Event*) { setTextIf(tf_points(), ""); }

void WordFloodGame::pauseGame(rt::Event*) {
    click();
    auto submit = btnSubmit();
    auto eraser = btnErase();
    if (!paused) {
        paused = true;
        LetterGameClips::sendTo(btnPause(), rt::Value(kActive));
        // The end panel's No button reads this text to keep the game paused.
        setTextIf(tf_points(), "PAUSED");
        // The submit and erase buttons are moved out of sight and the tiles are hidden, so no word
        // can be played while paused.
        if (submit) submit->setX(kOutOfSight);
        if (eraser) eraser->setX(kOutOfSight);
        hideLetters();
    } else {
        paused = false;
        LetterGameClips::sendTo(btnPause(), rt::Value(kIdle));
        if (submit) submit->setX(submit->get("posX").toNumber());
        if (eraser) eraser->setX(eraser->get("posX").toNumber());
        setTextIf(tf_points(), "");
        setTextIf(tf_found(), "");
        showLetters();
    }
}

void WordFloodGame::hideLetters() {
    for (const auto& t : a_l) t->setVisible(false);
}

void WordFloodGame::showLetters() {
    for (const auto& t : a_l) t->setVisible(true);
}

void WordFloodGame::showDialog(rt::Event*) {
    click();
    paused = true;
    if (auto panel = mcEnd()) {
        panel->gotoAndStop(rt::Value(kPanelDialog));
        addChild(panel);
    }
}

void WordFloodGame::stopDrops() {
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &WordFloodGame::setLetter);
    tm->stop();
}

void WordFloodGame::finish(rt::Event*) {
    end = true;
    stopDrops();
    // `finish` and `exit` both stop the drops, clear the game's children and hand the score over;
    // only `finish` sets `end`.
    removeChildren();
    handOver();
}

void WordFloodGame::exit(rt::Event*) {
    click();
    stopDrops();
    removeChildren();
    handOver();
}

void WordFloodGame::onRemovedFromStage(rt::Event& e) {
    // Only the game's own removal counts; it then stops the drop timer and every pending flash.
    if (e.target.get() != this) return;
    stopDrops();
    for (const auto& f : flashes_) f->stop();
    flashes_.clear();
}

}  // namespace lark
