// Symbol `ws_fairly_tch_1456`: the container of the champion grids, games 70 to 75 ("WS CHAMPION 1" to 6),
// the root's instance `game` on their frames. It picks the board of the game number from the six champion
// boards (ChampionBoards), opens the store "direzidudozeSsss" of the background choice and hides its
// completion panel; the tile game placed in it as `game` (`Game_tch_1459`, of the tile-path games) reads
// `toPlayWith`, `bonuses`, `sopicc`, `bc` and `mcComplete` of it by name in its own first frame, builds the
// board, and books its score through its `showEnd`, which the panel's end button calls.
#pragma once

#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"
#include "shared/numbers/EncodedDigits.h"

namespace lark {

class ChampionContainer : public rt::MovieClip {
public:
    ChampionContainer();

    static constexpr int kFirstGame = 70;

    // ---- instances (read by name by the tile game: `bc`, `mcComplete`) ----
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr game() const { return child<rt::MovieClip>("game"); }
    rt::MovieClipPtr mcComplete() const { return child<rt::MovieClip>("mcComplete"); }

    rt::SharedObjectPtr sopicc;  // the store "direzidudozeSsss": `bc_champ`, the background frame
    rt::Value games;             // the board table
    rt::Value toPlayWith;        // the board's 77 letters, column by column
    rt::Value bonuses;           // the board's five bonus positions, 1 to 77
    std::shared_ptr<EncodedDigits> score;  // kept at 0: the tile game keeps the score
    rt::Value wordlist;          // words reported through addWord
    rt::Value foundWords;        // [x, word] pairs reported through addWord

    void frame1();
    // Keeps a word and its x once.
    void addWord(const std::string& word, double x);
    // The container's own sound player: no stored mute test, only the global volume silences it.
    void playSound(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops = rt::Value(0),
                   const rt::Value& startTime = rt::Value(0));
};

}  // namespace lark
