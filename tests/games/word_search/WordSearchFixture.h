// The word-search games on the real document: entering a game's frame straight from the menu (the help screen
// is the road test's business), reading a grid and dragging over a hidden word the way a player would.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "games/word_search/WordSearchGrid.h"
#include "runtime/value/Strings.h"
#include "tests/support/AppFixture.h"

namespace lark::test {

// Where a word lies in a grid: its first and last cell.
struct GridSpan {
    int x0, y0, x1, y1;
};

// The first straight run of cells (any of the eight directions) that reads `word` forward.
inline std::optional<GridSpan> findInGrid(const WordSearchGrid& grid, const std::string& word) {
    const int cols = static_cast<int>(grid.grid.size());
    const int rows = cols ? static_cast<int>(grid.grid[0].size()) : 0;
    const int n = rt::str::length(word);
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0 && n > 1) continue;
                    bool ok = true;
                    for (int i = 0; i < n && ok; ++i)
                        ok = grid.letterAt(x + dx * i, y + dy * i) == rt::str::charAt(word, i);
                    if (ok) return GridSpan{x, y, x + dx * (n - 1), y + dy * (n - 1)};
                }
    return std::nullopt;
}

inline std::string cellPath(const std::string& game, int x, int y) {
    return game + ".gameSprite.letterSprites.c" + std::to_string(x) + "_" + std::to_string(y);
}

// Drags from a cell to a cell and lets go there.
inline void dragCells(rt::HeadlessPlayer& player, const std::string& game, int x0, int y0, int x1, int y1) {
    player.drag({cellPath(game, x0, y0), cellPath(game, x1, y1)});
    player.release(cellPath(game, x1, y1));
}

// Drags over a hidden word from its first letter to its last; false when the grid does not hold it.
inline bool dragWord(rt::HeadlessPlayer& player, const std::string& game, const WordSearchGrid& grid,
                     const std::string& word) {
    auto span = findInGrid(grid, word);
    if (!span) return false;
    dragCells(player, game, span->x0, span->y0, span->x1, span->y1);
    return true;
}

class WordSearchFixture : public AppFixture {
protected:
    // Boots to the menu with these stores and enters game `game`'s frame.
    void enterGame(int game, const std::map<std::string, std::string>& stores = {}) {
        bootToMenu(stores);
        // The leaderboard panel belongs to another part of the program; the result screen leaves it closed.
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        root->playFromSaved(rt::Value(game));
        player.frames(1);
    }
    void dragCells(const std::string& game, int x0, int y0, int x1, int y1) {
        lark::test::dragCells(player, game, x0, y0, x1, y1);
    }
    bool dragWord(const std::string& game, const WordSearchGrid& grid, const std::string& word) {
        return lark::test::dragWord(player, game, grid, word);
    }
    rt::Value stored(const std::string& key) { return root->stored(key); }
    static rt::Value store(const std::string& name) { return rt::SharedObject::getLocal(name)->dataValue(); }
};

}  // namespace lark::test
