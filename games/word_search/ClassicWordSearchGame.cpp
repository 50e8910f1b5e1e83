/*
 * Runs game 2 as one word-search grid on a shared WordSearchGrid engine. The engine calls back
 * into `overCell` as a selection passes over cells, and into `wordFound` when a word is taken. The
 * first frame reads the stored count of completed grids, builds the candidate words before
 * starting the grid, and restores the background from the "WSG" store. Completion and exit both
 * hand `score` to the root and move it to "over" or "menu". Leaving the stage detaches the grid.
 */
#include "games/word_search/ClassicWordSearchGame.h"

#include <algorithm>

#include "runtime/value/Strings.h"

#include "games/word_search/WordSearchLists.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/Found.h"
#include "shared/sounds/clickSound.h"
#include "shared/sounds/comboSound_lower.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ClassicWordSearchGame, "game2_331");

namespace {

constexpr std::uint32_t kLabelWhite = 0xFFFFFF;
constexpr std::uint32_t kLabelLit = 0xFFFF00;

void playOn(const rt::DisplayObject& from, const std::shared_ptr<rt::Sound>& sound, double volume) {
    if (auto* root = MainTimeline::of(from)) root->playSound(rt::Value(sound), rt::Value(volume), rt::Value(0));
}

}  // namespace

WordSearchGrid::Settings ClassicWordSearchGame::gridSettings() {
    WordSearchGrid::Settings s;
    // The engine's own defaults are game 2's sizes, band style and list layout.
    s.letterFormat = WordSearchGrid::centred("Arial", 30, 0x0099FF, true);
    s.letterFormat2 = WordSearchGrid::centred("Arial", 17, 0xFFFFFF, true);
    s.colors = {0xFF9966, 0x99CC33, 0xFF99FF, 0xFF9999, 0xBEBEBE, 0x99CCCC, 0x77C9FF};
    return s;
}

ClassicWordSearchGame::ClassicWordSearchGame() {
    WordSearchGrid::Hooks hooks;
    hooks.over = [this](bool valid, const std::string& selection) { overCell(valid, selection); };
    hooks.found = [this](const std::string& word) { wordFound(word); };
    // Built once in the constructor; each run of frame 1 restarts it through `startWordSearch`.
    grid_ = std::make_shared<WordSearchGrid>(*this, gridSettings(), std::move(hooks));
    addFrameScript(1, [this] { frame1(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ClassicWordSearchGame::leftStage);
}

ClassicWordSearchGame::~ClassicWordSearchGame() = default;

void ClassicWordSearchGame::frame1() {
    stop();
    grid_->currColor = 0;
    score = 0;
    auto* root = MainTimeline::of(*this);
    // The stored best exists from the shell's first start; anything else reads as no grid completed.
    gc = root ? root->storedNumber("g2") : 0;
    rt::trace("gc:" + rt::numberToString(gc));
    // `score` starts at the stored count, so an early exit hands back the same number. The field
    // shows the grid being played: a stored 4 shows 5.
    score = gc;
    setTextIf(tf_score(), rt::numberToString(gc + 1));
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &ClassicWordSearchGame::exit);
        b->setMouseChildren(false);
        b->buttonMode = true;
    }
    staticwords.clear();
    // The candidates must be in place before `startWordSearch` lays out the grid.
    initWords();
    grid_->startWordSearch();

    sopic = rt::SharedObject::getLocal("WSG");
    chosenBc = WordSearchGrid::showStoredBackground(*sopic, bc());
    if (auto b = btnBc()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ClassicWordSearchGame::changeBc);
        b->buttonMode = true;
    }
}

void ClassicWordSearchGame::initWords() {
    const double lang = WordSearchGrid::listLanguage(*this);
    staticwords = WordSearchLists::list(static_cast<int>(lang));
    grid_->wordList = WordSearchLists::candidates(staticwords, kCandidates);
}

void ClassicWordSearchGame::overCell(bool valid, const std::string& selection) {
    // Every label is reset first, so only the word now under the selection stays lit.
    for (const auto& label : grid_->labels) label->setTextColor(kLabelWhite);
    if (!valid) return;
    const auto& hidden = grid_->usedWords;
    // Hidden words are compared in upper case. A selection that is not hidden lights nothing and
    // plays no sound.
    if (std::find(hidden.begin(), hidden.end(), rt::str::toUpperCase(selection)) == hidden.end()) return;
    for (const auto& label : grid_->labelsFor(rt::str::toUpperCase(selection))) label->setTextColor(kLabelLit);
    playOn(*this, std::make_shared<Found>(), 2);
}

void ClassicWordSearchGame::wordFound(const std::string& word) {
    playOn(*this, std::make_shared<comboSound>(), 1);
    for (const auto& label : grid_->labelsFor(word)) {
        label->setVisible(false);
        if (auto s = star()) {
            s->gotoAndStop(rt::Value(kStarShown));
            s->setX(label->x() + label->width() * 0.5);
            s->setY(label->y());
        }
    }
    // Words remain while `usedWords` is not empty. The last find adds one to the count, so a
    // stored 4 books 5.
    if (!grid_->usedWords.empty()) return;
    score += 1;
    if (auto* root = MainTimeline::of(*this)) root->soundComplete = true;
    over();
}

void ClassicWordSearchGame::over() {
    if (auto s = star()) s->gotoAndStop(rt::Value(kStarResting));
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

void ClassicWordSearchGame::exit(rt::Event*) {
    playOn(*this, std::make_shared<clickSound>(), 1);
    grid_->cleanUp();
    if (auto* root = MainTimeline::of(*this)) {
        // Unless the grid was completed, `score` still equals gc here, so the shell receives the
        // count it already stored.
        root->score = score;
        root->gotoAndStop(rt::Value("menu"));
    }
}

void ClassicWordSearchGame::changeBc(rt::Event*) {
    auto b = bc();
    if (!b) return;
    // The stepped frame is stored and flushed at once, so the next start shows it.
    chosenBc = WordSearchGrid::stepBackground(*b, chosenBc);
    if (sopic) {
        sopic->data()->set("chosenBc", rt::Value(chosenBc));
        sopic->flush();
    }
}

void ClassicWordSearchGame::leftStage(rt::Event&) { grid_->detach(); }

}  // namespace lark
