/*
 * Runs the tile engine that the grammar games share. The constructor makes the shake effect and
 * listens for the game leaving the stage. `playIntro` ends in `ready`, `resetPlay` and
 * `showCounters` set the start state and clock, and `layOutPool` builds the tappable tiles whose
 * presses subclasses judge through `judgePiece`. `addScore` takes a life on any negative amount
 * and calls the subclass's `showEnd` at zero lives. `endOnRoot` and `leftStage` both set `ended_`
 * and run `stopEverything`, which every tick and timer handler respects.
 */
#include "games/grammar/SentenceTapGame.h"

#include <cmath>
#include <functional>

#include "games/grammar/GrammarTween.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/Broken_wrong.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

constexpr double kTapHalfTurnSeconds = 0.2;
constexpr double kTapClockMs = 1000;

}  // namespace

// The shake effect exists from construction on, so `shake` and `stopAll` always have it.
SentenceTapGame::SentenceTapGame() : shaker_(rt::make<ShakeEffect>()) {
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &SentenceTapGame::leftStage);
}

SentenceTapGame::~SentenceTapGame() { stopEverything(); }

// Answers -1 or +1 at random, so a sort with it shuffles.
double SentenceTapGame::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

void SentenceTapGame::shuffle(const rt::Value& array, int times) {
    auto items = array.asArray();
    if (!items) return;
    const std::function<double(const rt::Value&, const rt::Value&)> cmp = randomSort;
    // Each pass sorts the whole array again. A non-array value is left untouched.
    for (int k = 0; k < times; ++k) items->sort(cmp);
}

// ---- intro ----

void SentenceTapGame::playIntro(double width) {
    stop();
    GrammarTween::growIntroBar(*this, scaler(), width, [](rt::MovieClip& game) {
        static_cast<SentenceTapGame&>(game).ready();
    });
}

void SentenceTapGame::ready() {
    if (ended_ || !onStage()) return;
    gotoAndStop(rt::Value("game"));
}

// ---- start values ----

void SentenceTapGame::resetPlay(double startLives) {
    // The layout cursor goes back to the origin, with 15 pixels between tiles and 58 between rows.
    score = 0;
    current_a = 0;
    sentOrig.clear();
    sentence.clear();
    posX = lineSpace = 0;
    spacer = 15;
    spacerY = 58;
    current = 0;
    all.clear();
    lives = startLives;
    // The new clock is created but not started; `showCounters` starts it outside practice.
    makeClock();
}

void SentenceTapGame::showCounters(double seconds) {
    // In practice the clock is never started, so `countdown` never runs.
    if (gameMode == kPractice) {
        showIf(tf_lives(), false);
        showIf(tf_limit(), false);
        showIf(tf_score(), false);
        return;
    }
    setText(tf_lives(), lives);
    timeLimit = seconds;
    setText(tf_limit(), timeLimit);
    startClock();
}

// ---- clock ----

void SentenceTapGame::makeClock() {
    // Detaches and stops any earlier clock so two clocks never tick `countdown`.
    if (tm) tm->removeEventListener(rt::TimerEvent::TIMER, this, &SentenceTapGame::countdown);
    if (tm) tm->stop();
    tm = std::make_shared<rt::Timer>(kTapClockMs, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &SentenceTapGame::countdown);
}

void SentenceTapGame::startClock() {
    if (tm) tm->start();
}

void SentenceTapGame::countdown(rt::Event*) {
    if (ended_) return;
    timeLimit = std::max(0.0, timeLimit - 1);
    setText(tf_limit(), timeLimit);
    // The clock keeps running at 0, so `clockRanOut` is called again on each later tick unless a
    // subclass stops or resets it.
    if (timeLimit == 0) clockRanOut();
}

// ---- score ----

void SentenceTapGame::addScore(double points) {
    // The score never falls below 0. Any negative amount costs exactly one life: a score of 3 with
    // -5 gives 0 and one life fewer.
    score = std::max(0.0, score + points);
    setText(tf_score(), score);
    if (points < 0) {
        lives -= 1;
        setText(tf_lives(), lives);
        if (lives == 0) showEnd();
    }
}

bool SentenceTapGame::chargeWrongTap(double points) {
    // Returns false once the game has ended, which happens when this charge took the last life.
    if (gameMode != kPractice) addScore(points);
    return !ended_;
}

bool SentenceTapGame::judgePiece(const rt::MovieClipPtr& tile, double rightPoints, double wrongPoints) {
    // `current` counts the pieces already placed, so it indexes the piece expected next. Both
    // sides are upper case because `makeTile` upper-cased the tile text.
    if (rt::str::toUpperCase(sentOrig[static_cast<std::size_t>(current)]) == textOf(tile)) {
        placeRight(tile);
        playRootSound(std::make_shared<clickSound>());
        addScore(rightPoints);
        return true;
    }
    shake(tile, 15, 10);
    // When the wrong tap ended the game, no sound plays.
    if (!chargeWrongTap(wrongPoints)) return false;
    playRootSound(std::make_shared<Broken_wrong>());
    return true;
}

void SentenceTapGame::restartRoundClock(double seconds) {
    // Only the timed game restarts per round; the whole-game time limit keeps its one clock
    // running.
    if (gameMode != kTimed) return;
    timeLimit = seconds;
    setText(tf_limit(), timeLimit);
}

// ---- tiles ----

rt::MovieClipPtr SentenceTapGame::faceOf(const rt::MovieClipPtr& tile) {
    return tile ? tile->child<rt::MovieClip>("BC") : nullptr;
}

std::string SentenceTapGame::textOf(const rt::MovieClipPtr& tile) {
    auto tf = tile ? tile->child<rt::TextField>("tf") : nullptr;
    return tf ? tf->text() : std::string();
}

rt::MovieClipPtr SentenceTapGame::makeTile(const std::string& symbol, const std::string& text, int index) {
    // An unknown symbol, or one that is not a clip, gives `nullptr`.
    auto tile = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create(symbol));
    if (!tile) return nullptr;
    double width = 0;
    if (auto tf = tile->child<rt::TextField>("tf")) {
        tf->setAutoSize("left");
        tf->setText(rt::str::toUpperCase(text));
        width = tf->textWidth();
    }
    // The colour cycles 1, 2, 3 with the index: index 0 gives 1, index 4 gives 2.
    const int bg = index % 3 + 1;
    tile->set("bg", rt::Value(bg));
    if (auto face = faceOf(tile)) {
        // The face is 20 pixels wider than the text and shifted by half the text width plus 3.
        face->setWidth(width + 20);
        face->setX(width * 0.5 + 3);
        face->gotoAndStop(rt::Value(bg));
        const rt::Rectangle box = face->getBounds(tile.get());
        if (box.width < kMinTapWidth) {
            // An invisible pad under the face widens where the tile takes a tap; the row rule still uses `BC`.
            auto pad = rt::make<rt::Shape>();
            pad->setName("tapPad");
            pad->graphics().beginFill(0xffffff, 0);
            // The pad is centred on the face: a face at x 0 and 26 wide gives a pad at x -7 that
            // is 40 wide.
            pad->graphics().drawRect(box.x + (box.width - kMinTapWidth) / 2, box.y, kMinTapWidth, box.height);
            pad->graphics().endFill();
            // Index 0 puts the pad beneath the face and text.
            tile->addChildAt(pad, 0);
        }
    }
    return tile;
}

void SentenceTapGame::layOut(const rt::MovieClipPtr& tile) {
    auto face = faceOf(tile);
    const double w = face ? face->width() : 0;
    // For example, with the cursor at 300, a face 70 wide gives 300 + 70 + 20 = 390, which is over
    // 380. The tile starts a new row 58 lower at x 0, and the cursor moves to 85.
    if (posX + w + kRowMargin > kRowWidth) {
        lineSpace += spacerY;
        posX = 0;
    }
    tile->setX(posX);
    tile->setY(lineSpace);
    posX += w + spacer;
}

void SentenceTapGame::addLast(const rt::MovieClipPtr& tile) {
    if (!tile) return;
    // Without `holder2` the tile is still positioned.
    if (auto rows = holder2()) rows->addChild(tile);
    layOut(tile);
}

void SentenceTapGame::layOutPool(const std::vector<std::string>& pieces, const std::string& symbol, int times) {
    auto order = rt::Array::make();
    for (const auto& piece : pieces) order->push(rt::Value(piece));
    shuffle(rt::Value(order), times);
    auto pool = holder();
    for (std::size_t i = 0; i < order->length(); ++i) {
        auto tile = makeTile(symbol, order->at(i).toString(), static_cast<int>(i));
        if (!tile) continue;
        all.push_back(tile);
        layOut(tile);
        if (pool) pool->addChild(tile);
        // Turning off mouse children makes the tile itself the target of the press, not its text
        // or face.
        tile->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SentenceTapGame::tapWord);
        tile->setMouseChildren(false);
    }
    // Resets the cursor after the pool so the answer rows in `holder2` start at the origin.
    posX = 0;
    lineSpace = 0;
}

void SentenceTapGame::placeRight(const rt::MovieClipPtr& tile) {
    // Placed tiles take no more taps, and `current` moves on to the next expected piece.
    tile->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SentenceTapGame::tapWord);
    current += 1;
    addLast(tile);
}

void SentenceTapGame::clearRound() {
    all.clear();
    if (auto pool = holder()) pool->removeChildren();
    if (auto rows = holder2()) rows->removeChildren();
}

// ---- colour button ----

void SentenceTapGame::wireColourButton() {
    if (auto button = btnBc()) button->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SentenceTapGame::changeColor);
}

void SentenceTapGame::changeColor(rt::Event*) {
    auto button = btnBc();
    // A rotation that is not a multiple of 180, such as 90, means a half turn is still running,
    // and the press is ignored.
    if (!button || std::fmod(button->rotation(), 180) != 0) return;  // a half turn is running
    TweenEngine::addTween(rt::Value(button), GrammarTween::linear("rotation", button->rotation() + 180, kTapHalfTurnSeconds));
    for (const auto& tile : all) {
        auto face = faceOf(tile);
        if (!face) continue;
        // Faces showing their own colour switch to frame 4. Faces already on frame 4 go back to
        // the `bg` colour that `makeTile` stored.
        if (face->currentFrame() < kSwitchedLook) face->gotoAndStop(rt::Value(kSwitchedLook));
        else face->gotoAndStop(tile->get("bg"));
    }
}

void SentenceTapGame::shake(const rt::MovieClipPtr& clip, int frames, int amount) { shaker_->shake(clip, frames, amount); }

// ---- services ----

void SentenceTapGame::playRootSound(const std::shared_ptr<rt::Sound>& sound) const {
    // Plays through the root's player at volume 1. Nothing plays without a root.
    if (auto* root = MainTimeline::of(*this)) root->playSound(rt::Value(sound), rt::Value(1), rt::Value(0));
}

void SentenceTapGame::setText(const rt::TextFieldPtr& field, double value) const {
    setTextIf(field, rt::numberToString(value));
}

// ---- the end ----

void SentenceTapGame::endOnRoot(bool handScore, const std::string& frame) {
    // `ended_` is set before anything stops, so handlers fired meanwhile do nothing.
    ended_ = true;
    stopEverything();
    if (auto* root = MainTimeline::of(*this)) {
        if (handScore) root->score = score;
        root->gotoAndStop(rt::Value(frame));
    }
}

void SentenceTapGame::stopEverything() {
    if (tm) {
        tm->removeEventListener(rt::TimerEvent::TIMER, this, &SentenceTapGame::countdown);
        tm->stop();
    }
    // Stops every pending one-shot timer, then drops them.
    for (const auto& t : pending_) t->stop();
    pending_.clear();
    shaker_->stopAll();
    // Removes the tweens of the intro bar and the colour button so neither completes on a game
    // that has ended.
    if (auto bar = scaler()) TweenEngine::removeTweens(rt::Value(bar));
    if (auto button = btnBc()) TweenEngine::removeTweens(rt::Value(button));
}

void SentenceTapGame::leftStage(rt::Event& e) {
    if (e.target.get() != this) return;  // a tile or another child left, not the game
    ended_ = true;
    stopEverything();
}

}  // namespace lark
