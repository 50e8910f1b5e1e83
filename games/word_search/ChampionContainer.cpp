/*
 * Sets up the champion grids' container on its first frame. It opens the background store, picks
 * the current game number's board from the board table and hides the completion panel. The exposed
 * fields are what the tile game inside reads by name. `addWord` and `playSound` are the calls that
 * game can make back.
 */
#include "games/word_search/ChampionContainer.h"

#include "games/word_search/ChampionBoards.h"
#include "games/word_search/WordSearchSounds.h"
#include "runtime/value/Array.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ChampionContainer, "ws_fairly_tch_1456");

ChampionContainer::ChampionContainer() {
    expose("toPlayWith", toPlayWith);
    expose("bonuses", bonuses);
    expose("sopicc", sopicc);
    addFrameScript(1, [this] { frame1(); });
}

void ChampionContainer::frame1() {
    sopicc = rt::SharedObject::getLocal("direzidudozeSsss");
    games = ChampionBoards::make();
    // The background frame is set to 1 only when the key was never written; a stored value is
    // kept.
    if (sopicc->data()->get("bc_champ").isUndefined()) {
        sopicc->data()->set("bc_champ", rt::Value(1));
        // Written at once: the first start's choice is on disk even if the program ends before a flush.
        sopicc->flush();
    }
    toPlayWith = rt::Value::newArray();
    bonuses = rt::Value::newArray();
    auto* root = MainTimeline::of(*this);
    const double number = root ? root->gameMode : 0;
    if (auto table = games.asArray()) {
        for (std::size_t k = 0; k < table->length(); ++k) {
            // Rows map to games by offset from 70, so game 72 picks row 2. A mode that matches no
            // row, or a missing root, leaves both arrays empty.
            if (number != kFirstGame + static_cast<double>(k)) continue;
            // Handed over as they are, not copied.
            toPlayWith = table->at(k)[1];
            bonuses = table->at(k)[2];
        }
    }
    score = std::make_shared<EncodedDigits>(0);
    stop();
    showIf(mcComplete(), false);
    wordlist = rt::Value::newArray();
    foundWords = rt::Value::newArray();
}

void ChampionContainer::addWord(const std::string& word, double x) {
    auto words = wordlist.asArray();
    if (!words) return;
    // Words are compared as strings, so a second report of a word keeps its first x.
    for (const rt::Value& w : words->items())
        if (w.toString() == word) return;
    words->push(rt::Value(word));
    if (auto pairs = foundWords.asArray()) pairs->push(rt::Value::newArray({rt::Value(x), rt::Value(word)}));
}

void ChampionContainer::playSound(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops,
                                  const rt::Value& startTime) {
    WordSearchSounds::direct(sound, volume, loops, startTime);
}

}  // namespace lark
