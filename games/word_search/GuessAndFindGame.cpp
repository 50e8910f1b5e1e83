/*
 * Runs the guess-and-find game on three timeline frames. Frame 1 shuffles the definition bank and
 * picks up to kCandidates words. Frame 2 fills the grid with them and asks the placed words one at
 * a time by definition. Frame 3 cleans up and sends the root to "over". The WordSearchGrid owns
 * the letters and the selection; hooks route its judge, found, press and release events back here,
 * and judge accepts only the asked word. A one-second timer lowers `score`, which doubles as the
 * clock. endGame, exit, frame3 and leaving the stage each stop the timer and release the grid.
 */
#include "games/word_search/GuessAndFindGame.h"

#include <cmath>
#include <functional>

#include "games/word_search/WordCardSlide.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/banks/DefinitionBank.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/HintSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(GuessAndFindGame, "_46_game39_979");

namespace {

constexpr int kShuffles = 4;
constexpr double kMaxHints = 3;

// Ignores both values and returns -1 or 1 with equal chance; `startRelax` sorts the bank with it
// kShuffles times.
double guessRandomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

void playGuessSound(const rt::DisplayObject& from, const std::shared_ptr<rt::Sound>& sound) {
    if (auto* root = MainTimeline::of(from)) root->playSound(rt::Value(sound), rt::Value(1), rt::Value(0));
}

// Example: `current` 0 with 8 placed words gives "1/8". `current` is zero-based and the display is
// one-based.
std::string countText(double current, std::size_t placed) {
    return rt::numberToString(current + 1) + "/" + rt::numberToString(static_cast<double>(placed));
}

}  // namespace

// Ten columns by twelve rows at 57 px from (15, 322) reach x 15 + 10*57 = 585 and y 322 + 12*57 =
// 1006. `wordCap` 10 caps the words placed.
WordSearchGrid::Settings GuessAndFindGame::gridSettings() {
    WordSearchGrid::Settings s;
    s.puzzleSize = 10;
    s.puzzleSizeY = 12;
    s.spacing = 57;
    s.outlineSize = 50;
    s.offset = rt::Point(15, 322);
    s.letterFormat = WordSearchGrid::centred("Dince-medium", 50, 0xFFFFFF, false);
    s.letterFormat2 = WordSearchGrid::centred("Dince", 50, 0xFFFFFF, true);
    s.colors = {0xFF6600, 0x0099FF, 0x009933, 0xFF66FF, 0x999999, 0xFFCC00, 0x00CC66};
    s.wordCap = 10;
    s.filler = WordSearchGrid::Filler::Latin;
    s.letterColor = 0x111111;
    s.letterEmbedFonts = false;
    s.letterFilterSource = "ex";
    s.bandAlpha = 0.6;
    s.bandPixelHinting = true;
    s.bandCaps = "square";
    s.bandShift = 4;
    s.parkLabels();
    return s;
}

GuessAndFindGame::GuessAndFindGame() {
    WordSearchGrid::Hooks hooks;
    // Accepts a selection only when it equals the asked field's text exactly; with no card
    // present, nothing is accepted.
    hooks.judge = [this](const std::string& selection) {
        rt::trace("checking word:" + selection);
        auto asked = askedField();
        return asked && selection == asked->text();
    };
    hooks.found = [this](const std::string& word) { wordFound(word); };
    // The hint panel hides while a drag is under way and comes back on release.
    hooks.pressed = [this] { showIf(mcHint(), false); };
    hooks.released = [this] { showIf(mcHint(), true); };
    // The grid gets its settings and hooks here but is filled only on frame 2.
    grid_ = std::make_shared<WordSearchGrid>(*this, gridSettings(), std::move(hooks));
    addFrameScript(kChoose, [this] { frame1(); });
    addFrameScript(kPlay, [this] { frame2(); });
    addFrameScript(kOtherEnd, [this] { frame3(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &GuessAndFindGame::leftStage);
}

// Stops the clock so that no tick reaches a destroyed game.
GuessAndFindGame::~GuessAndFindGame() { stopClock(); }

rt::TextFieldPtr GuessAndFindGame::askedField() const {
    auto card = mcWord();
    return card ? card->child<rt::TextField>("tf_word") : nullptr;
}

rt::TextFieldPtr GuessAndFindGame::hintLine() const {
    auto hint = mcHint();
    return hint ? hint->child<rt::TextField>("tf_word") : nullptr;
}

rt::MovieClipPtr GuessAndFindGame::hintMarker() const {
    auto hint = mcHint();
    return hint ? hint->child<rt::MovieClip>("cc") : nullptr;
}

// ---- frame 1: the words ----

void GuessAndFindGame::frame1() {
    stop();
    sopicc = rt::SharedObject::getLocal("worsearch2015");
    // Sets `bc` to 1 only when the store lacks it; later runs keep whatever value is stored.
    if (sopicc->data()->get("bc").isUndefined()) {
        sopicc->data()->set("bc", rt::Value(1));
        sopicc->flush();
    }
    arr = DefinitionBank::make();
    // The longest bank word is found only for the trace; a later word of equal length does not
    // replace an earlier one.
    std::string longest;
    for (const auto& [word, definition] : DefinitionBank::entries())
        if (word.size() > longest.size()) longest = word;
    rt::trace(">>>" + longest);
    startRelax();
}

void GuessAndFindGame::startRelax() {
    auto bank = arr.asArray();
    // With no bank array, no words are chosen and the game stays on frame 1.
    if (!bank) return;
    // In place, so that every later lookup sees the shuffled order.
    for (int k = 0; k < kShuffles; ++k) bank->sort(std::function<double(const rt::Value&, const rt::Value&)>(guessRandomSort));
    std::string words;
    // Takes the first kCandidates entries, or fewer when the bank is shorter; element 0 of each
    // entry is its word.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCandidates) && i < bank->length(); ++i) {
        const std::string word = bank->at(i)[0].toString();
        rt::trace(getDef(word));
        // The words are joined with commas and split again in `goRelax`, so a word holding a comma
        // would split in two.
        words += (i ? "," : "") + word;
    }
    rt::trace(words);
    goRelax(words);
}

void GuessAndFindGame::goRelax(const std::string& words) {
    wordList = rt::str::split(words, ",");
    // Entering the play frame runs `frame2`, which reads `wordList`.
    gotoAndStop(rt::Value(kPlay));
}

std::string GuessAndFindGame::getDef(const std::string& word) const { return DefinitionBank::getDef(arr, word); }

// ---- frame 2: play ----

void GuessAndFindGame::frame2() {
    // `cp` starts at -1 so that the `setHint` called by `askCurrent` raises it to 0, the free
    // level with no letter uncovered.
    cp = -1;
    grid_->currColor = 0;
    poradi.clear();
    current = 0;
    if (auto hint = mcHint()) {
        hint->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GuessAndFindGame::addHint);
        hint->buttonMode = true;
        hint->setMouseChildren(false);
    }
    auto* root = MainTimeline::of(*this);
    // In relax mode the score field is hidden, and `countDown` leaves the score alone.
    if (root && root->relax == 1) showIf(tf_score(), false);
    grid_->wordList = wordList;
    grid_->startWordSearch();
    // The grid's labels, in their order, fix the order in which words are asked; `current` indexes
    // into them.
    poradi = grid_->labels;
    askCurrent();
    score = kStartScore;
    // A clock left from an earlier round is unhooked and stopped before a new endless one-second
    // timer replaces it.
    stopClock();
    tm = std::make_shared<rt::Timer>(1000, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &GuessAndFindGame::countDown);
    tm->start();
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &GuessAndFindGame::exit);
        b->setMouseChildren(false);
        b->buttonMode = true;
    }
}

void GuessAndFindGame::askCurrent() {
    const auto i = static_cast<std::size_t>(current);
    // Past the last placed word, the asked word becomes empty and its definition is looked up for
    // the empty string.
    const std::string word = i < poradi.size() ? poradi[i]->text() : "";
    setTextIf(askedField(), word);
    setTextIf(tf_def(), getDef(word));
    setTextIf(tf_count(), countText(current, poradi.size()));
    setHint();
}

void GuessAndFindGame::wordFound(const std::string& word) {
    rt::trace("found word:" + word + " vs. " + (askedField() ? askedField()->text() : std::string()));
    playGuessSound(*this, std::make_shared<ComboSound>());
    // `current` moves on before the check below, so finding the last word skips the slide and goes
    // on to the end check.
    current += 1;
    score += kFoundPoints;
    showScore();
    if (current < static_cast<double>(poradi.size())) {
        // The slide callback holds only a weak reference, so a game that is gone before the slide
        // ends is not touched.
        std::weak_ptr<rt::Object> self = weak_from_this();
        WordCardSlide::out(mcWord(), [self] {
            if (auto game = std::dynamic_pointer_cast<GuessAndFindGame>(self.lock())) game->showNewWord();
        });
        if (auto b = bcc()) b->gotoAndPlay(rt::Value(2));
    }
    // The game ends once the grid's found count reaches the number of placed words.
    if (grid_->numFound == static_cast<int>(poradi.size())) endGame();
}

void GuessAndFindGame::showNewWord() {
    auto card = mcWord();
    if (!card) return;
    WordCardSlide::in(card);
    showIf(hintMarker(), true);
    cp = -1;
    askCurrent();
}

std::string GuessAndFindGame::hintText(const std::string& word, double shown) {
    const int length = rt::str::length(word);
    // Example: "apple" with `shown` 2 gives "ap- - - ", one "- " per covered letter. A `shown`
    // above the length uncovers the whole word.
    const int open = static_cast<int>(std::min<double>(shown, length));
    std::string line = rt::str::substr(word, 0, open);
    for (int k = open; k < length; ++k) line += "- ";
    return line;
}

double GuessAndFindGame::hintCost(double level) {
    // Any level other than 1, 2 or 3 costs nothing, level 0 included.
    if (level == 1) return 15;
    if (level == 2) return 20;
    if (level == 3) return 25;
    return 0;
}

void GuessAndFindGame::setHint() {
    const std::string word = askedField() ? askedField()->text() : "";
    setTextIf(hintLine(), "");
    if (auto hint = mcHint()) setTextIf(hint->child<rt::TextField>("tf_count"), rt::numberToString(rt::str::length(word)));
    // Each call raises the level by one; only the first call for a word, at level 0, plays no
    // sound.
    cp += 1;
    if (cp != 0) playGuessSound(*this, std::make_shared<HintSound>());
    const std::string line = hintText(word, cp);
    setTextIf(hintLine(), line);
    // The marker hides once the whole word shows or level 3 is reached; `addHint` checks this
    // before selling another hint.
    if (line == word || cp == kMaxHints) showIf(hintMarker(), false);
}

void GuessAndFindGame::addHint(rt::Event*) {
    auto marker = hintMarker();
    const std::string word = askedField() ? askedField()->text() : "";
    auto line = hintLine();
    // No hint is sold while the marker is missing or hidden, or while the line already spells the
    // word.
    if (!marker || !marker->visible() || (line && line->text() == word)) return;
    setHint();
    // The cost follows the new level, so the three bought hints cost 15, 20 and 25. The score is
    // floored at 0, but the game is not ended here.
    score -= hintCost(cp);
    if (score < 0) score = 0;
    showScore();
}

void GuessAndFindGame::countDown(rt::Event*) {
    auto* root = MainTimeline::of(*this);
    // In relax mode the tick is ignored, so only words and hints change the score.
    if (root && root->relax == 1) return;
    score -= 1;
    rt::trace("seconds:" + rt::numberToString(score));
    showScore();
    // Example: with no words found and no hints bought, the score reaches 0 after 1000 ticks and
    // ends the game.
    if (score <= 0) endGame();
}

void GuessAndFindGame::showScore() { setTextIf(tf_score(), rt::numberToString(score)); }

// ---- the end ----

void GuessAndFindGame::stopClock() {
    // Does nothing before frame 2 has made a clock; it can be called again after the clock is
    // stopped.
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &GuessAndFindGame::countDown);
    tm->stop();
}

void GuessAndFindGame::cleanUp() {
    // The clock stops with its listener: nothing of the game ticks on once its grid is gone.
    stopClock();
    grid_->cleanUp();
}

void GuessAndFindGame::endGame() {
    grid_->detach();
    cleanUp();
    if (auto s = star()) s->gotoAndStop(rt::Value(1));
    if (auto* root = MainTimeline::of(*this)) {
        // Hands the final score to the root before moving the root to its "over" frame.
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

void GuessAndFindGame::exit(rt::Event*) {
    // Exit leads the root to "menu" and, unlike endGame, passes no score.
    stopClock();
    grid_->detach();
    cleanUp();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

void GuessAndFindGame::frame3() {
    // Hides the grid's sprite when there is one, then cleans up and moves the root to "over"
    // without passing a score.
    if (grid_->gameSprite) grid_->gameSprite->setVisible(false);
    cleanUp();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("over"));
}

// Leaving the stage stops the clock, detaches the grid and drops any tweens on the word card.
void GuessAndFindGame::leftStage(rt::Event&) {
    stopClock();
    grid_->detach();
    if (auto card = mcWord()) TweenEngine::removeTweens(rt::Value(card));
}

}  // namespace lark
