/*
 * Runs a one-word-at-a-time word search. Frame 1 loads the language word list and the background
 * store, draws candidates and jumps to frame 2. Frame 2 builds the grid, takes its laid word
 * labels as the asking order and starts a one-second clock that lowers the score. The grid's judge
 * hook accepts only the word on the banner, and its found hook moves the banner on until the last
 * word ends the game. Frame 3 tears the grid down, and exit and leaving the stage stop the clock
 * and detach the grid.
 */
#include "games/word_search/OneByOneGame.h"

#include <algorithm>

#include "games/word_search/WordCardSlide.h"
#include "games/word_search/WordSearchLists.h"
#include "games/word_search/WordSearchSounds.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/comboSound_lower.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(OneByOneGame, "game39_839");

WordSearchGrid::Settings OneByOneGame::gridSettings() {
    WordSearchGrid::Settings s;
    s.puzzleSize = 7;
    s.puzzleSizeY = 10;
    s.spacing = 81;
    s.outlineSize = 50;
    s.offset = rt::Point(15, 190);
    s.letterFormat = WordSearchGrid::centred("Arial", 70, 0x333333, false);
    s.letterFormat2 = WordSearchGrid::centred("Arial", 70, 0x333333, true);
    // Every outline in the one line colour.
    s.lineColor = 0xD0DDE1;
    s.colors = {s.lineColor};
    s.letterEmbedFonts = false;
    s.letterFilterSource = "ex";
    s.bandShift = 0;
    s.parkLabels();
    return s;
}

OneByOneGame::OneByOneGame() {
    WordSearchGrid::Hooks hooks;
    // A selection counts only when it equals the banner text exactly; with no card or no field,
    // nothing counts.
    hooks.judge = [this](const std::string& selection) {
        auto asked = askedField();
        return asked && selection == asked->text();
    };
    hooks.found = [this](const std::string& word) { wordFound(word); };
    grid_ = std::make_shared<WordSearchGrid>(*this, gridSettings(), std::move(hooks));
    addFrameScript(kWords, [this] { frame1(); });
    addFrameScript(kPlay, [this] { frame2(); });
    addFrameScript(kOver, [this] { frame3(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &OneByOneGame::leftStage);
}

// Removes the timer listener so a running timer no longer calls countDown on this object.
OneByOneGame::~OneByOneGame() { stopClock(); }

rt::TextFieldPtr OneByOneGame::askedField() const {
    auto card = mcWord();
    return card ? card->child<rt::TextField>("tf_word") : nullptr;
}

rt::MovieClipPtr OneByOneGame::backgroundFrames() const {
    auto b = bc();
    return b ? b->child<rt::MovieClip>("bc") : nullptr;
}

std::string OneByOneGame::countText(double current, std::size_t words) {
    // Without the guard an empty game would read "1/0". Example: current 2 of 8 words reads "3/8".
    if (words == 0) return "0/0";
    return rt::numberToString(current + 1) + "/" + rt::numberToString(static_cast<double>(words));
}

// ---- frame 1: the words ----

void OneByOneGame::frame1() {
    stop();
    const double lang = WordSearchGrid::listLanguage(*this);
    staticwords = WordSearchLists::list(static_cast<int>(lang));
    sopicc = rt::SharedObject::getLocal("worsearch2015");
    // Background 1 is written only when the store has no choice yet; a stored choice is kept.
    if (sopicc->data()->get("bc").isUndefined()) {
        sopicc->data()->set("bc", rt::Value(1));
        sopicc->flush();
    }
    startRelax();
}

void OneByOneGame::startRelax() {
    const auto words = WordSearchLists::candidates(staticwords, kCandidates, 8, true);
    std::string list;
    // Joined with commas because goRelax takes a comma list and splits it back into wordList.
    for (std::size_t i = 0; i < words.size(); ++i) list += (i ? "," : "") + words[i];
    goRelax(list);
}

void OneByOneGame::goRelax(const std::string& list) {
    wordList = rt::str::split(list, ",");
    gotoAndStop(rt::Value(kPlay));
}

// ---- frame 2: play ----

void OneByOneGame::frame2() {
    // The asking order is copied from the grid's labels after startWordSearch, so words are asked
    // in the order they were laid.
    poradi.clear();
    current = 0;
    grid_->wordList = wordList;
    grid_->startWordSearch();
    poradi = grid_->labels;
    askCurrent();
    score = kStartScore;
    // Detaches any earlier timer before a new one is made, so only one clock ticks.
    stopClock();
    tm = std::make_shared<rt::Timer>(1000, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &OneByOneGame::countDown);
    tm->start();
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &OneByOneGame::exit);
        b->setMouseChildren(false);
        b->buttonMode = true;
    }
    if (auto b = c1()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OneByOneGame::changeCol);
        b->buttonMode = true;
        b->setMouseChildren(false);
        b->set("num", rt::Value(1));
    }
    // Falls back to background 1 when frame 1 never opened the store.
    bcc = sopicc ? sopicc->data()->get("bc").toNumber() : 1;
    if (auto b = backgroundFrames()) b->gotoAndStop(rt::Value(bcc));
    if (auto b = c1()) b->gotoAndStop(rt::Value(bcc));
}

// With no laid word the banner stays empty and the counter reads 0/0: only the exit ends such a game.
void OneByOneGame::askCurrent() {
    const auto i = static_cast<std::size_t>(current);
    // An index past the laid words shows an empty banner instead of reading out of range.
    setTextIf(askedField(), i < poradi.size() ? poradi[i]->text() : "");
    setTextIf(tf_count(), countText(current, poradi.size()));
}

void OneByOneGame::wordFound(const std::string&) {
    WordSearchSounds::onRoot(*this, std::make_shared<comboSound>(), 1);
    current += 1;
    // Example: with 8 words, finding the 8th makes current 8, which is not below 8, so the game
    // ends. Before that, the card slides out and showNewWord slides it back in with the next word.
    if (current < static_cast<double>(poradi.size())) {
        // A weak pointer lets the slide's callback do nothing once the game is gone.
        std::weak_ptr<rt::Object> self = weak_from_this();
        WordCardSlide::out(mcWord(), [self] {
            if (auto game = std::dynamic_pointer_cast<OneByOneGame>(self.lock())) game->showNewWord();
        });
        return;
    }
    if (auto* root = MainTimeline::of(*this)) root->soundComplete = true;
    endGame();
}

void OneByOneGame::showNewWord() {
    auto card = mcWord();
    if (!card) return;
    WordCardSlide::in(card);
    askCurrent();
}

void OneByOneGame::countDown(rt::Event*) {
    // Clamped at 0: after 200 ticks (1000 / 5) the score stays 0.
    score = std::max(0.0, score - kTick);
    setTextIf(tf_score(), rt::numberToString(score));
}

// ---- the end ----

void OneByOneGame::stopClock() {
    // tm is null until frame 2 has run.
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &OneByOneGame::countDown);
    tm->stop();
}

void OneByOneGame::cleanUp() {
    grid_->detach();
    grid_->cleanUp();
}

void OneByOneGame::endGame() {
    if (auto s = star()) s->gotoAndStop(rt::Value(1));
    // The score reaches the root before the jump to "over", whose frame sends the root to its own
    // "over".
    if (auto* root = MainTimeline::of(*this)) root->score = score;
    gotoAndStop(rt::Value("over"));
}

void OneByOneGame::frame3() {
    if (grid_->gameSprite) grid_->gameSprite->setVisible(false);
    cleanUp();
    stopClock();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("over"));
}

void OneByOneGame::exit(rt::Event*) {
    stopClock();
    cleanUp();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

void OneByOneGame::changeCol(rt::Event*) {
    auto frames = backgroundFrames();
    auto button = c1();
    if (!frames || !button) return;
    // Wraps from the last background to the first. Example: with 3 frames, frame 3 goes to 1. The
    // button moves in step, and its frame is the one stored.
    if (frames->currentFrame() == frames->totalFrames()) {
        frames->gotoAndStop(rt::Value(1));
        button->gotoAndStop(rt::Value(1));
    } else {
        frames->nextFrame();
        button->nextFrame();
    }
    if (sopicc) {
        sopicc->data()->set("bc", rt::Value(button->currentFrame()));
        sopicc->flush();
    }
}

void OneByOneGame::leftStage(rt::Event&) {
    stopClock();
    grid_->detach();
    // Drops the card's slide tweens along with the clock and the grid.
    if (auto card = mcWord()) TweenEngine::removeTweens(rt::Value(card));
}

}  // namespace lark
