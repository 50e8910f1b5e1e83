/*
 * Fills in the hooks of `GapSentenceGame` for game 49: the bank for that game number, the mode
 * from the root's relax flag, the text shown in `mcHelp`, the sounds and the end. Every hook is a
 * small override, and the engine decides when each is called.
 */
#include "games/grammar/PrepositionsTestGame.h"

#include "games/grammar/GapSentenceText.h"
#include "games/grammar/GrammarBanks.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/Broken_wrong.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(PrepositionsTestGame, "game49_1022");

PrepositionsTestGame::PrepositionsTestGame() = default;

rt::Value PrepositionsTestGame::bankOfGame() const { return GrammarBanks::makeGaps(kGame); }

// Uses the member `j` as its index. For each entry it traces the entry's first element when the
// text at index 1 does not contain the text at index 2. A `nullptr` bank traces nothing.
void PrepositionsTestGame::checkBank() {
    auto bank = a.asArray();
    for (j = 0; bank && j < static_cast<double>(bank->length()); ++j) {
        const rt::Value item = bank->at(static_cast<std::size_t>(j));
        if (item[1].toString().find(item[2].toString()) == std::string::npos) rt::traceLine(item[0].toString());
    }
}

double PrepositionsTestGame::modeFromRoot() const {
    auto* root = MainTimeline::of(*this);
    // Relax mode gives practice, and a missing root gives the timed game.
    return root && root->getRelax() ? kPractice : kTimed;
}

void PrepositionsTestGame::showSentence() {
    // Shows the sentence with its gaps rendered by `GapSentenceText::answerGaps` for `correctA`.
    if (auto help = mcHelp()) setTextIf(help->child<rt::TextField>("tf"), GapSentenceText::answerGaps(sentence, correctA));
}

void PrepositionsTestGame::rightFeedback() { playRootSound(std::make_shared<clickSound>()); }

std::shared_ptr<rt::Sound> PrepositionsTestGame::wrongSound() const { return std::make_shared<Broken_wrong>(); }

void PrepositionsTestGame::showSolved() {
    // After solving, shows the entry's first element in upper case.
    if (auto help = mcHelp()) setTextIf(help->child<rt::TextField>("tf"), rt::str::toUpperCase(currentItem()[0].toString()));
}

void PrepositionsTestGame::solvedFeedback() { playRootSound(std::make_shared<ComboSound>()); }

void PrepositionsTestGame::endOfGame() {
    // A practice hands nothing over: the result shows the 0 the game's root frame set.
    endOnRoot(gameMode != kPractice, "over");
}

}  // namespace lark
