// The word-chain games on the real document: entering a game's frame (straight, or from its menu entry
// through the help screen), waiting for the board, laying known letters and colours on it, and dragging
// paths over its cells as a finger would: one cell a frame, the board polling the pointer every frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/word_chain/WordChainBoard.h"
#include "games/word_chain/WordChainHost.h"
#include "runtime/display/Geometry.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "tests/support/AppFixture.h"

namespace lark::test {

class WordChainFixture : public AppFixture {
public:
    using Cells = std::vector<std::pair<int, int>>;

    // Straight to the game's frame from the menu.
    void enter(int game, bool relax = false) {
        bootToMenu();
        root->relax = relax ? 1 : 0;
        root->playFromSaved(rt::Value(game));
    }
    // From the menu's button of the game through its help screen, as a person goes.
    void enterFromMenu(int game, bool relax = false) {
        bootToMenu();
        const std::string button = "modes.btn" + std::to_string(game);
        for (int page = 0; page < 20 && !player.find(button); ++page) player.press("modes.btnNext");
        ASSERT_TRUE(player.find(button)) << button;
        player.press(button);
        ASSERT_EQ(root->currentLabel(), "howto");
        if (relax) {
            player.press("btnRelax");
            ASSERT_TRUE(root->getRelax());
        }
        player.press("btnStart");
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
    }

    // Frames until the board has been built (its countdown has reached "end").
    void untilBuilt(const std::shared_ptr<WordChainBoard>& board, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !built(board); ++i) player.frames(1);
        ASSERT_TRUE(built(board));
    }
    static bool built(const std::shared_ptr<WordChainBoard>& board) {
        return board && board->fieldWidth > 0 && board->get("tileVector").get("length").toNumber() > 0 &&
               board->cell(0, 0);
    }

    // The stage point of a cell's centre, or of a point `dx`, `dy` board pixels off it.
    rt::Point at(const WordChainBoard& b, int col, int row, double dx = 0, double dy = 0) const {
        return b.localToGlobal({col * b.tileSize + b.tileSize / 2 + dx, row * b.tileSize + b.tileSize / 2 + dy});
    }
    // Presses on the first cell and moves through the others, a frame each, then holds one frame more (the
    // preview shows the whole path); lets go over the last one unless told to hold on.
    void drag(const WordChainBoard& b, const Cells& cells, bool release = true) {
        auto p = at(b, cells[0].first, cells[0].second);
        player.down(p.x, p.y);
        player.frames(1);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            p = at(b, cells[i].first, cells[i].second);
            player.moveTo(p.x, p.y);
            player.frames(1);
        }
        player.frames(1);
        if (release) player.up(p.x, p.y);
    }
    // Letters on cells, in order ("CAT" on three cells).
    static void spell(WordChainBoard& b, const Cells& cells, const std::string& letters) {
        for (std::size_t i = 0; i < cells.size(); ++i) b.setLetter(cells[i].first, cells[i].second, letters.substr(i, 1));
    }
    // A colour for a cell of game 4's board: its `val` and its face.
    static void paint(WordChainBoard& b, int col, int row, int colour) {
        auto c = b.cell(col, row);
        c->val = colour;
        if (auto bc = c->tile->child<rt::MovieClip>("bc")) bc->gotoAndStop(rt::Value(colour));
    }
    // Every cell a colour of its own column (so no path gets a same-colour bonus unless painted).
    static void paintStripes(WordChainBoard& b) {
        for (int i = 0; i < b.fieldWidth; ++i)
            for (int j = 0; j < b.fieldHeight; ++j) paint(b, i, j, 1 + (i + j) % 4);
    }

    static std::string json(const rt::Value& v) { return rt::toJson(v); }
    rt::Value stored(const std::string& key) const { return root->stored(key); }
    rt::Value saved(const std::string& key) const { return root->savedGames->dataValue().get(key); }
    double progressLast(int game) const {
        auto a = stored("progress" + std::to_string(game)).asArray();
        return a && a->length() > 0 ? a->at(a->length() - 1).toNumber() : -1;
    }
    std::size_t progressLength(int game) const {
        auto a = stored("progress" + std::to_string(game)).asArray();
        return a ? a->length() : 0;
    }
};

}  // namespace lark::test
