/*
 * Helpers of the typed-letters game. `word` is checked against the `words1` list of the `words`
 * holder child and the root's words2 list. Letters are drawn from the English frequency table
 * without Q and scored from the English points table. The submit button's frame shows whether the
 * word was accepted, and handOver stores `score` in the root and sends the root to its `over`
 * frame.
 */
#include "games/letter_building/TypedLettersGame.h"

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterWordsHolder.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"

namespace lark {

TypedLettersGame::TypedLettersGame() {
    expose("word", word);
    expose("score", score);
}

const WordList& TypedLettersGame::words1() const {
    auto holder = child<LetterWordsHolder>("words");
    // Without the holder, or before its frame 1, the empty list is used.
    return holder && holder->words1 ? *holder->words1 : LetterGameClips::noWords();
}

bool TypedLettersGame::checkWord() const {
    return WordCheck::lowerCaseFirst(word, words1(), LetterGameClips::words2(*this));
}

std::string TypedLettersGame::getLetteren() { return LetterFrequencyTable::englishWithoutQ().draw(); }

double TypedLettersGame::getPointsen(const std::string& letter) { return LetterPointsTable::english().points(letter); }

bool TypedLettersGame::relaxed() const {
    auto* root = MainTimeline::of(*this);
    // Off the stage the game is not relaxed.
    return root && root->getRelax();
}

void TypedLettersGame::showSubmit(bool accepted) {
    LetterGameClips::sendTo(btnSubmit(), rt::Value(accepted ? kWord : kNoWord));
}

void TypedLettersGame::handOver() {
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

}  // namespace lark
