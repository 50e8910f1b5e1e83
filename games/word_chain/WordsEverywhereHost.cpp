/*
 * Frame 1 wires the exit question. The exit button opens mcDialog and sets pausingNow, which the
 * board's countdown reads through pausing(); btn2 closes the question again, and btn1 leaves
 * through exitGame, which zeroes this game's saved score before the base exit runs.
 */
#include "games/word_chain/WordsEverywhereHost.h"

#include "games/word_chain/WordsEverywhereBoard.h"
#include "runtime/value/Array.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordsEverywhereHost, "game4_eevrywhere_1429");

WordsEverywhereHost::WordsEverywhereHost() : WordChainHost("game4_eevrywhere_1429") {
    expose("relax", relax);
    expose("pausing", pausingNow);
    expose("graphData", graphData);
    addFrameScript(1, [this] { frame1(); });
}

void WordsEverywhereHost::frame1() {
    auto dialog = mcDialog();
    showIf(dialog, false);
    if (dialog) {
        if (auto b = dialog->child<rt::MovieClip>("btn1"))
            b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordChainHost*>(this), &WordChainHost::exitGame);
        if (auto b = dialog->child<rt::MovieClip>("btn2"))
            b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsEverywhereHost::hideDialog);
    }
    setUpFields();
    // relax is set just before the check below, so tf_time is always hidden.
    relax = rt::Value(1);
    stop();
    graphData = rt::Value::newArray();
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsEverywhereHost::showDialog);
        b->buttonMode = true;
    }
    pausingNow = false;
    if (relax == rt::Value(1)) showIf(tf_time(), false);
}

void WordsEverywhereHost::showDialog(rt::Event*) {
    pausingNow = true;
    showIf(mcDialog(), true);
}

void WordsEverywhereHost::hideDialog(rt::Event*) {
    pausingNow = false;
    showIf(mcDialog(), false);
}

void WordsEverywhereHost::exitGame(rt::Event* e) {
    auto* root = MainTimeline::of(*this);
    // Booked now: the saved board of this game cannot be resumed and booked again.
    if (root && !root->getRelax() && root->savedGames) {
        root->savedGames->dataValue().set(WordsEverywhereBoard::kScoreKey, rt::Value(0));
        root->savedGames->flush();
    }
    WordChainHost::exitGame(e);
}

void WordsEverywhereHost::addGraph(const rt::Value& entry) {
    // Entries are ignored until frame 1 makes graphData an array.
    if (auto a = graphData.asArray()) a->push(entry);
}

}  // namespace lark
