/*
 * Shared host behaviour: the host fields are exposed by name and given their first-frame defaults,
 * each accepted word is recorded once, sounds play at a given volume, and exiting stops the board
 * and carries its score to the host and the root before the result screen.
 */
#include "games/word_chain/WordChainHost.h"

#include <cmath>

#include "games/word_chain/WordChainBoard.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/value/Array.h"
#include "shell/MainTimeline.h"

namespace lark {

WordChainHost::WordChainHost(const std::string& symbol) : rt::MovieClip(symbol) {
    expose("gameMode", gameMode);
    expose("gameType", gameType);
    expose("lang", lang);
    expose("score", score);
    expose("wordlist", wordlist);
    expose("foundWords", foundWords);
}

std::shared_ptr<WordChainBoard> WordChainHost::game() const { return child<WordChainBoard>("game"); }

void WordChainHost::setUpFields() {
    gameMode = rt::Value(2);
    gameType = rt::Value(1);
    lang = rt::Value("en");
    score = std::make_shared<EncodedDigits>(0);
    wordlist = rt::Value::newArray();
    foundWords = rt::Value::newArray();
}

void WordChainHost::addWord(const rt::Value& word, const rt::Value& points) {
    auto list = wordlist.asArray();
    auto found = foundWords.asArray();
    // If either list is not an array, for example before the fields are set up, the word is
    // dropped silently.
    if (!list || !found) return;
    // A strict match with any stored word leaves both lists untouched, so wordlist and foundWords
    // keep the same length and order.
    for (std::size_t i = 0; i < list->length(); ++i)
        if (list->at(i).strictEquals(word)) return;
    list->push(word);
    found->push(rt::Value::newArray({points, word}));
}

void WordChainHost::playSound(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops,
                              const rt::Value& startTime) {
    auto s = sound.as<rt::Sound>();
    if (!s) return;
    const double start = startTime.toNumber();
    // A start time that is NaN or infinite falls back to 0, and loops are taken as a whole number.
    auto channel = s->play(std::isfinite(start) ? start : 0, loops.toInt());
    // With no channel returned, the volume is simply not applied.
    if (channel) channel->setSoundTransform(rt::SoundTransform(volume.toNumber()));
}

void WordChainHost::exitGame(rt::Event*) {
    // Even a host whose fields were never set up has a score to book, starting at 0.
    if (!score) score = std::make_shared<EncodedDigits>(0);
    if (auto board = game()) {
        board->removeListeners();
        // The board's score replaces the host's only when the board has one; otherwise the host's
        // own score is booked.
        if (board->score) score->setValue(board->score->value());
    }
    // Without a root timeline the score stays on the host and the screen does not change.
    if (auto* root = MainTimeline::of(*this)) {
        root->score = score->value();
        root->gotoAndStop(rt::Value("over"));
    }
}

}  // namespace lark
