/*
 * Plays one block of the theme bank level by level on top of LetterBoxPuzzle. Frame 1 opens the
 * store "finditS", seeding four [0, 0] saves on first use. It then either stops on a
 * continue-or-new choice, when the block's save names a finished level, or plays on. Frame 2 reads
 * the level's entry, sets the grid look and counters, and lays out the word rows. Frame 3 returns
 * to the level. Found words raise the bonus and fill rows. The last word adds level points and
 * leads to endGame, which books the remaining bonus into the root's score and saves [level,
 * total].
 */
#include "games/word_search/ThemedLevelsGame.h"

#include <cmath>

#include "games/word_search/CategoryWordBank.h"
#include "games/word_search/LevelDonePanel.h"
#include "games/word_search/WordSearchSounds.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/clips/PlaceHolder.h"
#include "shared/sounds/ClickSoundWS.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/konecSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ThemedLevelsGame, "gameWs_ftw_1508");

namespace {

constexpr double kRowsLeft = 12, kRowsTop = 75, kRowsWrap = 320, kRowGap = 5, kListWordGap = 10, kBoxGap = 2;
constexpr double kListMaxWidth = 380, kListScaledWidth = 370, kListCentreX = 185, kListTop = 70;

}  // namespace

ThemedLevelsGame::ThemedLevelsGame() {
    addFrameScript(kStart, [this] { frame1(); });
    addFrameScript(kLevel, [this] { frame2(); });
    addFrameScript(kRestart, [this] { frame3(); });
}

ThemedLevelsGame::Block ThemedLevelsGame::blockOf(double mode) {
    // Modes 1 and 2 start at entry 1 and mode 4 covers 81 to 120, shown as 1 to 40. Any other
    // mode, 3 included, gets 41 to 80, shown from 41 - 40 = 1.
    if (mode == 1) return {1, 120, 120, 0};
    if (mode == 2) return {1, 40, 40, 0};
    if (mode == 4) return {81, 120, 40, 80};
    return {41, 80, 40, 40};
}

std::string ThemedLevelsGame::counterText(double mode, double level) {
    const Block b = blockOf(mode);
    // Example: mode 3 at level 47 gives 47 - 40 = 7, so "7/40".
    return rt::numberToString(level - b.shownOffset) + "/" + rt::numberToString(b.maxLevels);
}

rt::Value ThemedLevelsGame::entry(double n) const {
    auto a = bank.asArray();
    // Entry n sits at index n - 1. An n below 1, past the bank's length or NaN (which fails n >=
    // 1) yields an undefined value.
    if (!a || !(n >= 1) || n > static_cast<double>(a->length())) return rt::Value();
    return a->at(static_cast<std::size_t>(n) - 1);
}

rt::Value ThemedLevelsGame::savedOf(double mode) const {
    return sopic_save ? sopic_save->data()->get(saveKey(mode)) : rt::Value();
}

void ThemedLevelsGame::writeSave(const rt::Value& value) {
    if (!sopic_save) return;
    // Writes only under the key of the block being played.
    sopic_save->data()->set(saveKey(gameMode), value);
    flushSave();
}

// Written out at once: a finished level's save survives the program's end.
void ThemedLevelsGame::flushSave() {
    if (sopic_save) sopic_save->flush();
}

// ---- frame 1: the start ----

void ThemedLevelsGame::frame1() {
    gameMode = kBlock;
    sopic_save = rt::SharedObject::getLocal("finditS");
    level = 1;
    maxLevels = 120;
    // Only "saved1" is tested, so the four keys are seeded together, and only when that key is
    // missing.
    if (sopic_save->data()->get("saved1").isUndefined()) {
        for (double m = 1; m <= 4; ++m)
            sopic_save->data()->set(saveKey(m), rt::Value::newArray({rt::Value(0), rt::Value(0)}));
        flushSave();
    }
    const Block block = blockOf(gameMode);
    level = block.first;
    maxLevels = block.maxLevels;
    // The save's first item is the last finished level. Above 0, the timeline stops on the load
    // and new buttons; otherwise those parts are hidden and play moves on to the level frame.
    if (savedOf(gameMode)[0].toNumber() > 0) {
        if (auto b = btnLoad()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ThemedLevelsGame::loadGame);
        if (auto b = btnNew()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ThemedLevelsGame::newGame);
        stop();
    } else {
        showIf(ccc(), false);
        showIf(btnLoad(), false);
        showIf(btnNew(), false);
        play();
    }
    bank = CategoryWordBank::make();
}

void ThemedLevelsGame::newGame(rt::Event*) {
    playClick();
    // Overwrites the block's save with [0, 0] before starting from its first level.
    writeSave(rt::Value::newArray({rt::Value(0), rt::Value(0)}));
    level = blockOf(gameMode).first;
    nextFrame();
}

void ThemedLevelsGame::loadGame(rt::Event*) {
    playClick();
    const rt::Value saved = savedOf(gameMode);
    const Block block = blockOf(gameMode);
    // Example: a save of [47, 900] resumes at level 48 with the root score set to 900.
    level = saved[0].toNumber() + 1;
    // A save that names no level of the block (an edited store) starts the block from its first level.
    if (!(level >= block.first && level <= block.last)) level = block.first;
    const double total = saved[1].toNumber();
    // A total that is not finite, such as NaN from the store, restarts the score at 0.
    if (auto* root = MainTimeline::of(*this)) root->score = std::isfinite(total) ? total : 0;
    nextFrame();
}

// ---- frame 2: a level ----

void ThemedLevelsGame::frame2() {
    foundW.clear();
    const rt::Value e = entry(level);
    // The entry holds the comma-joined words at 0, the shown name at 1 and the difficulty at 2.
    wordlist1 = rt::str::split(e[0].toString(), ",");
    allwords.clear();
    diff = e[2].toString();
    const Look look = lookOf(diff);
    grid_->settings = settingsOf(look);
    // Any difficulty other than the three named ones gets a band alpha of 0.
    if (diff != "EASY" && diff != "MEDIUM" && diff != "HARD") grid_->settings.bandAlpha = 0;
    lengthLimit = look.lengthLimit;
    wordLimit = look.wordLimit;
    hints_nr = 0;
    setTextIf(tf_level(), counterText(gameMode, level));
    setTextIf(tf_diff(), rt::str::toUpperCase(diff));
    setTextIf(tf_name(), rt::str::toUpperCase(e[1].toString()));
    buildLevel(kStartBonus);
    chosenBc = 1;
    showLimit();
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ThemedLevelsGame::exit);
        b->buttonMode = true;
    }
    if (auto b = bc()) b->gotoAndStop(rt::Value(chosenBc));
    bcStyle = 1;
    showIf(mcDone(), false);
    // Re-adding the blocker moves it above every other child; with mouse events off, clicks still
    // reach the grid.
    if (auto b = blocker()) {
        b->setMouseEnabled(false);
        addChild(b);
    }
}

// Returns to "game", so frame 2 runs again for the level that nextLevel raised.
void ThemedLevelsGame::frame3() { gotoAndStop(rt::Value("game")); }

void ThemedLevelsGame::layOutWordList() {
    auto list = grid_->wordsSprite;
    if (!list) return;
    const int given = lookOf(diff).given;
    double x = kRowsLeft, y = kRowsTop;
    for (std::size_t i = 0; i < grid_->usedWords.size(); ++i) {
        const std::string& word = grid_->usedWords[i];
        auto row = std::make_shared<rt::MovieClip>();
        double boxX = 0;
        const int n = rt::str::length(word);
        for (int k = 0; k < n; ++k) {
            auto box = std::make_shared<PlaceHolder>();
            row->addChild(box);
            if (auto face = box->bc()) face->gotoAndStop(rt::Value(static_cast<double>(i + 1)));
            box->setX(boxX);
            // Only the first `given` letters are shown; the rest stay blank until the word is
            // found.
            setTextIf(box->tf_letter(), k < given ? rt::str::charAt(word, k) : "");
            boxX += box->width() + kBoxGap;
        }
        row->setX(x);
        row->setY(y);
        row->set("word", rt::Value(word));
        allwords.push_back(row);
        list->addChild(row);
        // A row that reaches past the wrap keeps its place; the next one starts a new line.
        if (row->x() + row->width() > kRowsWrap) {
            x = kRowsLeft;
            y += row->height() + kRowGap;
        } else {
            x += row->width() + kListWordGap;
        }
        row->setVisible(false);
        // Rows appear one after another, staggered by 0.2 per row after an initial 1.
        revealLater(row, 0.2 * static_cast<double>(i) + 1);
    }
    // A list wider than 380 is scaled down to 370, with y scaled by the same factor to keep its
    // proportions.
    if (list->width() > kListMaxWidth) {
        list->setWidth(kListScaledWidth);
        list->setScaleY(list->scaleX());
    }
    // Centres the list around x 185 and lifts it by a quarter of its height above y 70.
    list->setY(kListTop - 0.25 * list->height());
    list->setX(kListCentreX - 0.5 * list->width());
    // Re-added so the found-word popup sits above the list.
    if (auto popup = mcEfekt()) addChild(popup);
}

void ThemedLevelsGame::wordFound(const std::string& word) {
    // Each found word adds 25 to the bonus before any row is matched.
    limit += kFoundBonus;
    showLimit();
    for (const auto& row : allwords) {
        // Row words are upper-cased for the comparison. The loop does not stop at a match, so
        // every row with that word is dimmed and filled.
        if (rt::str::toUpperCase(row->get("word").toString()) != word) continue;
        row->setAlpha(0.2);
        foundW = word;
        if (auto popup = mcEfekt()) popup->gotoAndPlay(rt::Value(kPopupPlay));
        for (int k = 0; k < row->numChildren(); ++k) {
            if (auto box = std::dynamic_pointer_cast<PlaceHolder>(row->getChildAt(k)))
                setTextIf(box->tf_letter(), rt::str::charAt(word, k));
        }
    }
    // The level counts as complete only once the grid's usedWords is empty.
    if (!grid_->usedWords.empty()) return;
    if (auto* root = MainTimeline::of(*this)) root->score += kLevelPoints;
    scheduleCompletion();
}

void ThemedLevelsGame::showCompl() {
    WordSearchSounds::onRoot(*this, std::make_shared<ComboSound>(), 2);
    endGame();
}

void ThemedLevelsGame::endGame() {
    setTextIf(tf_res(), "COMPLETE");
    setTextIf(tf_name(), "");
    auto panel = mcDone();
    if (panel) {
        panel->setVisible(true);
        addChild(panel);
    }
    // The bonus is stopped first, so the limit added to the score is final.
    stopBonus();
    auto* root = MainTimeline::of(*this);
    if (root) root->score += limit;
    const double total = root ? root->score : 0;
    saveGame(level, total);
    if (panel) {
        setTextIf(panel->tf_score(), rt::numberToString(total));
        if (auto b = panel->bc()) b->gotoAndPlay(rt::Value(kBackdropPlay));
    }
}

void ThemedLevelsGame::saveGame(double finished, double score) {
    // Finishing the block's last level (80 for block 3) shows the game-complete state and writes
    // no save, so the earlier save stays.
    if (finished == blockOf(gameMode).last) {
        showComplete();
        return;
    }
    writeSave(rt::Value::newArray({rt::Value(finished), rt::Value(score)}));
}

void ThemedLevelsGame::showComplete() {
    if (auto panel = mcDone()) {
        panel->nextLeaves();
        setTextIf(panel->tf_level(), "GAME");
    }
    // Stops every playing sound so the end sound plays alone.
    rt::SoundMixer::stopAll();
    WordSearchSounds::onRoot(*this, std::make_shared<konecSound>(), 1);
}

void ThemedLevelsGame::finalRestart() {
    if (auto panel = mcDone()) removeChild(panel);
    cleanUp();
    gotoAndStop(rt::Value("restart"));
}

void ThemedLevelsGame::playClick() { WordSearchSounds::onRoot(*this, std::make_shared<ClickSoundWS>(), 0.5); }

void ThemedLevelsGame::exit(rt::Event*) {
    auto panel = mcDone();
    // Teardown runs only while no completion panel is showing; after endGame, the jump to the menu
    // is all that is left.
    if (!panel || !panel->visible()) {
        stopBonus();
        TweenEngine::removeAllTweens();
        cleanUp();
    }
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

void ThemedLevelsGame::exitMenu(rt::Event*) {
    playClick();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

double ThemedLevelsGame::submittedScore() const {
    auto* root = MainTimeline::of(*this);
    // The submitted total is the root's running score, or 0 with no root.
    return root ? root->score : 0;
}

void ThemedLevelsGame::changeBc(rt::Event*) {
    // stepBackground returns the new background frame, which becomes the chosen one.
    if (auto b = bc()) chosenBc = WordSearchGrid::stepBackground(*b, chosenBc);
}

}  // namespace lark
