/*
 * Runs the unlimited word search. The constructor builds a WordSearchGrid from fixed settings and
 * routes the grid's drag hooks into this clip. Frame 1 resets the round, gives the grid a shuffled
 * basic English list, starts it and restores the stored background. During a drag, overCell shows
 * the selection's points in tf_c; on release that shown number is kept in current. judge refuses
 * non-words and start-to-end keys already in joints, while wordFound records the key, adds current
 * to score and flies the points toward the score field.
 */
#include "games/word_search/UnlimitedWordSearchGame.h"

#include <algorithm>
#include <limits>

#include "games/word_search/WordSearchLists.h"
#include "games/word_search/WordSearchSounds.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/value/Strings.h"
#include "shared/letters/BasicEnglishList.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"
#include "shared/sounds/comboSound_lower.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(UnlimitedWordSearchGame, "game3_342");

// Nine columns by twelve rows at a 63-pixel pitch, drawn from (20, 162). wordCap is the largest
// size_t, so no smaller limit applies to the count of placed words.
WordSearchGrid::Settings UnlimitedWordSearchGame::gridSettings() {
    WordSearchGrid::Settings s;
    s.puzzleSize = 9;
    s.puzzleSizeY = 12;
    s.spacing = 63;
    s.outlineSize = 40;
    s.offset = rt::Point(20, 162);
    s.letterFormat = WordSearchGrid::centred("Arial", 48, 0x000000, false);
    s.colors = {0xFF6600, 0x0099FF, 0x99CC00, 0xFF66FF, 0x999999, 0xFFCC00, 0x00CC66};
    s.attempts = 10000;
    s.wordCap = std::numeric_limits<std::size_t>::max();
    s.filler = WordSearchGrid::Filler::Latin;
    s.bandAlpha = 0.6;
    s.bandPixelHinting = true;
    s.bandCaps = "square";
    s.bandShift = -3;
    s.listWords = false;
    return s;
}

// The grid receives the clip itself and four hooks, each calling a private method of this game.
// leftStage detaches the grid when the clip leaves the stage.
UnlimitedWordSearchGame::UnlimitedWordSearchGame() {
    WordSearchGrid::Hooks hooks;
    hooks.over = [this](bool valid, const std::string& selection) { overCell(valid, selection); };
    hooks.released = [this] { released(); };
    hooks.judge = [this](const std::string& selection) { return judge(selection); };
    hooks.found = [this](const std::string& word) { wordFound(word); };
    grid_ = std::make_shared<WordSearchGrid>(*this, gridSettings(), std::move(hooks));
    addFrameScript(1, [this] { frame1(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &UnlimitedWordSearchGame::leftStage);
}

UnlimitedWordSearchGame::~UnlimitedWordSearchGame() = default;

// Every piece of round state is reset here so a replay of frame 1 starts a fresh board. joints
// must be emptied, or keys left from the last board would refuse selections over the same
// coordinates.
void UnlimitedWordSearchGame::frame1() {
    if (auto b = btnSubmit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UnlimitedWordSearchGame::endGame);
        b->buttonMode = true;
    }
    rt::SoundMixer::stopAll();
    grid_->currColor = 0;
    setTextIf(child<rt::TextField>("tf_res"), "");
    if (auto f = mcFound()) f->gotoAndStop(rt::Value(kNoWord));
    joints.clear();
    current = 0;
    // The seed list, shuffled in place, is the grid's candidate list.
    wordlist1 = BasicEnglishList::words();
    WordSearchLists::shuffle(wordlist1);
    grid_->wordList = wordlist1;
    grid_->startWordSearch();
    score = 0;

    // The background index is read back from the store "WSG2", the same store that changeBc writes
    // chosenBc into and flushes.
    sopic = rt::SharedObject::getLocal("WSG2");
    chosenBc = WordSearchGrid::showStoredBackground(*sopic, bc());
    if (auto b = btnBc()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UnlimitedWordSearchGame::changeBc);
        b->buttonMode = true;
    }
}

bool UnlimitedWordSearchGame::checkFoundWord(const std::string& word) { return WordCheck::lowerCaseFirst(word); }

double UnlimitedWordSearchGame::getPointsen(const std::string& letter) {
    return LetterPointsTable::english().points(letter);
}

// Sums each letter's table points and adds the squared length. For "CAT" that is points(C) +
// points(A) + points(T) + 3 x 3; an empty word gives 0.
double UnlimitedWordSearchGame::selectionPoints(const std::string& word) {
    const int n = rt::str::length(word);
    double points = 0;
    for (int i = 0; i < n; ++i) points += getPointsen(rt::str::charAt(word, i));
    return points + static_cast<double>(n) * n;
}

// Joins the four coordinates with letter separators: a selection from (1, 2) to (4, 2) gives
// "s1s2e4e2". The same cells taken from the other end give "s4s2e1e2", which is a different key.
std::string UnlimitedWordSearchGame::jointKey(double x0, double y0, double x1, double y1) {
    return "s" + rt::numberToString(x0) + "s" + rt::numberToString(y0) + "e" + rt::numberToString(x1) + "e" +
           rt::numberToString(y1);
}

// An invalid selection changes nothing, so tf_c and mcFound keep what the last valid selection
// set.
void UnlimitedWordSearchGame::overCell(bool valid, const std::string& selection) {
    if (!valid) return;
    setTextIf(tf_c(), "+" + rt::numberToString(selectionPoints(selection)));
    if (auto f = mcFound()) f->gotoAndStop(rt::Value(checkFoundWord(selection) ? kWord : kNoWord));
}

// When the range is invalid, current keeps the value of the previous release. tf_c is cleared in
// either case.
void UnlimitedWordSearchGame::released() {
    if (auto f = mcFound()) f->gotoAndStop(rt::Value(kNoWord));
    // The points are those shown last: a selection is worth what its drag displayed.
    if (WordSearchGrid::isValidRange(grid_->startPoint, grid_->endPoint))
        current = tf_c() ? rt::stringToNumber(tf_c()->text()) : 0;
    setTextIf(tf_c(), "");
}

// A non-word is refused silently. A word whose key is already in joints plays the notice on
// mcSelected and is refused as well.
bool UnlimitedWordSearchGame::judge(const std::string& selection) {
    if (!checkFoundWord(selection)) return false;
    const auto& a = *grid_->startPoint;
    const auto& b = *grid_->endPoint;
    if (std::find(joints.begin(), joints.end(), jointKey(a.x, a.y, b.x, b.y)) == joints.end()) return true;
    if (auto s = mcSelected()) s->gotoAndPlay(rt::Value(kSelectedNotice));
    return false;
}

// The word argument is unused: the points come from current, set at release. The key is pushed
// first, so judge refuses a later drag over the same start and end cells.
void UnlimitedWordSearchGame::wordFound(const std::string&) {
    const auto& a = *grid_->startPoint;
    const auto& b = *grid_->endPoint;
    joints.push_back(jointKey(a.x, a.y, b.x, b.y));
    WordSearchSounds::onRoot(*this, std::make_shared<comboSound>(), 1);
    score += current;
    if (auto flying = tf_current()) {
        flying->setText("+" + rt::numberToString(current));
        if (auto c = tf_c()) flying->setX(c->x());
        rt::Value p = rt::Value::newObject();
        p.set("x", (tf_score() ? tf_score()->x() : 0) + 150);
        p.set("time", kScoreFlight);
        p.set("transition", "linear");
        // onComplete holds only a weak reference, so if the game is gone when the 0.2 s flight
        // ends, the callback does nothing. Otherwise hideScore parks the field at x 3000.
        std::weak_ptr<rt::Object> self = weak_from_this();
        p.set("onComplete", rt::Value::function([self](const rt::Args&) {
                  if (auto game = std::dynamic_pointer_cast<UnlimitedWordSearchGame>(self.lock())) game->hideScore();
                  return rt::Value();
              }));
        TweenEngine::addTween(rt::Value(flying), p);
    }
    setTextIf(tf_score(), rt::numberToString(score));
    // The round ends once the grid's usedWords is empty, with the same hand-off to the root as the
    // submit button.
    if (grid_->usedWords.empty()) endGame();
}

void UnlimitedWordSearchGame::hideScore() {
    if (auto flying = tf_current()) flying->setX(kParked);
}

// Without a bc clip nothing changes. Otherwise stepBackground gives the next index, which is
// stored under "chosenBc" and flushed at once.
void UnlimitedWordSearchGame::changeBc(rt::Event*) {
    auto b = bc();
    if (!b) return;
    chosenBc = WordSearchGrid::stepBackground(*b, chosenBc);
    if (sopic) {
        sopic->data()->set("chosenBc", rt::Value(chosenBc));
        sopic->flush();
    }
}

// The score is copied to the root before it moves to "over". If no root timeline is found, nothing
// happens. The null default lets wordFound call this directly.
void UnlimitedWordSearchGame::endGame(rt::Event*) {
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

// Whatever road leaves the frame (the submit button, a reached challenge, the menu), nothing of the game acts
// after it: the stage listener goes and the points' flight stops.
void UnlimitedWordSearchGame::leftStage(rt::Event&) {
    grid_->detach();
    if (auto flying = tf_current()) TweenEngine::removeTweens(rt::Value(flying));
}

}  // namespace lark
