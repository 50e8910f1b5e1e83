// What the host clips of the word-chain boards share (game 4's `game4_352`, game 69's
// `game4_eevrywhere_1429`): the frame around the board `game`, with the start countdown `lvlInfo`, the
// cover `blocker`, the text fields the board writes and the score the result screen books. The board reads
// the variant (`gameType`), the language (`lang`) and the host's fields through its typed host; the host
// has no game logic of its own.
#pragma once

#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"
#include "shared/numbers/EncodedDigits.h"

namespace lark {

class WordChainBoard;

class WordChainHost : public rt::MovieClip {
public:
    std::shared_ptr<WordChainBoard> game() const;
    rt::MovieClipPtr lvlInfo() const { return child<rt::MovieClip>("lvlInfo"); }
    rt::MovieClipPtr blocker() const { return child<rt::MovieClip>("blocker"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::TextFieldPtr tf_time() const { return child<rt::TextField>("tf_time"); }
    rt::TextFieldPtr tf_total() const { return child<rt::TextField>("tf_total"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_double() const { return child<rt::TextField>("tf_double"); }

    rt::Value gameMode;  // 2; a field of the host, not the root's game number
    rt::Value gameType;  // the board's variant: 1 (the timed game of word connect)
    rt::Value lang;      // the board's language: "en"
    std::shared_ptr<EncodedDigits> score;  // the final score the result screen books
    rt::Value wordlist;    // each accepted word once, in finding order
    rt::Value foundWords;  // [points as text, word] for each entry of wordlist

    // The host's clock pause (game 69's exit question); false where the host has none.
    virtual bool pausing() const { return false; }
    // Game 69's own relax field (1: the board's clock never counts); undefined on game 4's host.
    virtual rt::Value relaxField() const { return rt::Value(); }

    // The board tells the host of every accepted word: a word seen before is not recorded again.
    void addWord(const rt::Value& word, const rt::Value& points);
    // The host's sound player: no mute test of its own (only the global volume silences it).
    void playSound(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops = rt::Value(0),
                   const rt::Value& startTime = rt::Value(0));
    // Stops the board and books its score: root `score`, then the result screen.
    virtual void exitGame(rt::Event* e = nullptr);

protected:
    explicit WordChainHost(const std::string& symbol);
    // The fields every host sets on its first frame.
    void setUpFields();
};

}  // namespace lark
