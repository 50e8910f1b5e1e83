/*
 * Lays the shown word on game 43's tile row and wires each laid tile to the game. Frame 1 only
 * fills `letters` and resets `current`. `initLetters` is called from the game's `setWord`. It
 * reads the game's `word` to count each letter, and it appends to `positions`, which `setUpRound`
 * clears first.
 */
#include "games/letter_building/AnagramLetterRow.h"

#include "games/letter_building/AnagramGame.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"

namespace lark {

RT_SYMBOL_AS(AnagramLetterRow, "_43_letters_919");

namespace {
constexpr const char* kKeyboardOrder = "QWERTYUIOPASDFGHJKLZXCVBNM";
}

AnagramLetterRow::AnagramLetterRow() {
    expose("letters", letters);
    expose("current", current);
    method("initLetters", [this](const rt::Args& a) {
        initLetters(a.empty() ? std::string() : a[0].toString());
        return rt::Value();
    });
    addFrameScript(1, [this] {
        auto keys = rt::Array::make();
        for (const char* c = kKeyboardOrder; *c; ++c) keys->push(rt::Value(std::string(1, *c)));
        letters = rt::Value(keys);
        current = 0;
    });
}

void AnagramLetterRow::initLetters(const std::string& word) {
    rt::traceLine(">>>>>>>>>>>>>>>>>>>");
    rt::traceLine(word);
    // When no `AnagramGame` host is found, tiles still get their letters but get no press
    // listener, no use count and no recorded x.
    auto game = host<AnagramGame>();
    const int n = rt::str::length(word);
    for (int i = 1; i <= n && i <= AnagramGame::kTiles; ++i) {
        auto t = letter(i);
        if (!t) continue;
        const std::string l = rt::str::charAt(word, i - 1);
        if (auto tf = t->child<rt::TextField>("tf_letter")) tf->setText(l);
        rt::traceLine(l);
        t->set("letter", rt::Value(l));
        t->setMouseChildren(false);
        if (game) t->addEventListener(rt::MouseEvent::MOUSE_DOWN, game.get(), &AnagramGame::writeLetter);
        t->buttonMode = true;
        // A letter that occurs twice has a tile of its own for each occurrence. Each such tile is
        // still set to one use, though the count gives 2: the two Es of "TREE" get 1 each.
        const int uses = game ? AnagramGame::count(game->word, rt::str::toUpperCase(l)) : 0;
        t->set("used", rt::Value(uses));
        if (uses > 0) {
            t->setAlpha(1);
            t->set("used", rt::Value(1));
            t->set("origUsed", rt::Value(1));
        }
        if (game) game->positions.push_back(t->x());
    }
    // Tiles past the word keep the placeholder and are hidden: tiles 5 to 7 for a 4-letter word.
    for (int i = 1; i <= AnagramGame::kTiles; ++i) {
        auto t = letter(i);
        auto tf = t ? t->child<rt::TextField>("tf_letter") : nullptr;
        if (tf && tf->text() == kPlaceholder) {
            t->setVisible(false);
            rt::traceLine("ssssssssssssssssss");
        }
    }
}

}  // namespace lark
