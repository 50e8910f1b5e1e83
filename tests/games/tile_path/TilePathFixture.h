// The tile-path games on the real document: entering a game's frame (straight, or from its menu entry
// through its help page), pointing at cells of a board in the game clip's own coordinates, drawing paths
// with the stage's mouse events, setting tiles to exact kinds, and reading what the result screen booked.
#pragma once

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "games/tile_path/TilePathGame.h"
#include "runtime/clock/Timer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/value/Array.h"
#include "shared/tween/TweenEngine.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {

class TilePathFixture : public AppFixture {
protected:
    rt::Value stored(const std::string& key) { return root->stored(key); }
    // The result screen books into the main store; the leaderboard form stays closed.
    void keepLeaderboardClosed() {
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    }
    // Boots to the menu and enters the game's frame straight, as its help page's start button does.
    void enterGame(int game, const std::map<std::string, std::string>& stores = {}) {
        bootToMenu(stores);
        keepLeaderboardClosed();
        root->gameMode = game;
        root->finalStart(nullptr);
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
    }
    // The road a player takes: the menu entry, the help page (or a mode chooser's variant), the start.
    void enterFromMenu(const std::string& menuButton, const std::string& startButton) {
        bootToMenu();
        keepLeaderboardClosed();
        for (int page = 0; page < 20 && !player.find(menuButton); ++page) player.press("modes.btnNext") ;
        player.press(menuButton);
        ASSERT_EQ(root->currentLabel(), "howto");
        player.press(startButton);
    }

    // ---- pointing at cells ----
    static rt::Point cellPoint(const TilePathGame& g, int col, int row, double dx = 0, double dy = 0) {
        const double half = g.tileSize / 2.0;
        return g.localToGlobal(rt::Point{col * g.pitch() + half + dx, row * g.pitch() + half + dy});
    }
    void moveToCell(const TilePathGame& g, int col, int row, double dx = 0, double dy = 0) {
        rt::Point p = cellPoint(g, col, row, dx, dy);
        player.moveTo(p.x, p.y);
    }
    void downOnCell(const TilePathGame& g, int col, int row) {
        moveToCell(g, col, row);
        rt::Point p = cellPoint(g, col, row);
        player.down(p.x, p.y);
    }
    void upHere() { player.up(player.stage()->pointerX, player.stage()->pointerY); }
    // Press on the first cell, move onto the centre of each further one (one move each), release.
    void path(const TilePathGame& g, const std::vector<std::pair<int, int>>& cells, bool extraMove = false) {
        downOnCell(g, cells[0].first, cells[0].second);
        for (std::size_t i = 1; i < cells.size(); ++i) moveToCell(g, cells[i].first, cells[i].second);
        if (extraMove) moveToCell(g, cells.back().first, cells.back().second, 1, 1);
        upHere();
    }
    void tap(const TilePathGame& g, int col, int row) {
        downOnCell(g, col, row);
        upHere();
    }

    // ---- exact boards and draws ----
    // Sets a cell to a kind: the record's `val` and the clip's frame.
    static void setKind(TilePathGame& g, int col, int row, int kind) {
        auto rec = g.at(col, row);
        ASSERT_TRUE(rec);
        rec->val = kind;
        rec->tile->gotoAndStop(rt::Value(kind));
    }
    // Every later draw of the game's random numbers comes from `values`, in order, then `rest`.
    static void drawFrom(TilePathGame& g, std::vector<double> values, double rest = 0.5) {
        auto queue = std::make_shared<std::deque<double>>(values.begin(), values.end());
        g.randomSource = [queue, rest] {
            if (queue->empty()) return rest;
            double v = queue->front();
            queue->pop_front();
            return v;
        };
    }
    static int visibleTiles(const TilePathGame& g) {
        int n = 0;
        for (const auto& column : g.tileVector)
            for (const auto& rec : column) n += rec && rec->tile && !g.isParked(*rec->tile);
        return n;
    }
    // Draws a frame, writes the stage's picture (see Screenshot.h) and answers the share of it in `colour`.
    double colourShare(const std::string& file, std::uint32_t colour) {
        player.frames(1);
        auto image = shootAndDecode(player, dir, file);
        if (!image) return -1;
        EXPECT_EQ(image->width, 400);
        EXPECT_EQ(image->height, 700);
        long matching = 0;
        for (std::uint32_t p : image->pixels) matching += (p & 0xffffff) == colour;
        return static_cast<double>(matching) / static_cast<double>(image->pixels.size());
    }

    // Lets tweens and pieces run out.
    void settle(int frames = 60) { player.frames(frames); }

    // ---- what the result screen booked ----
    std::size_t historyLength(int game) {
        auto h = stored("progress" + std::to_string(game)).asArray();
        return h ? h->length() : 0;
    }
    void expectBooked(int game, double score, std::size_t historyBefore, double totalBefore) {
        ASSERT_EQ(root->currentLabel(), "over");
        EXPECT_EQ(root->score, score);
        EXPECT_EQ(stored("g" + std::to_string(game)).toNumber(), score);
        EXPECT_EQ(historyLength(game), historyBefore + 1);
        EXPECT_EQ(root->storedNumber("total"), totalBefore + score);
        EXPECT_EQ(onDisk("larkspoonpro").get("g" + std::to_string(game)).toNumber(), score);
    }

    // Nothing of a game that has left keeps running: no clock, no stage listener, no tween, no piece.
    void expectAllStopped(const TilePathGame& g) {
        if (g.tmLimit) { EXPECT_FALSE(g.tmLimit->running()); }
        auto st = player.stage();
        auto& game = const_cast<TilePathGame&>(g);
        EXPECT_FALSE(st->hasListener(rt::MouseEvent::MOUSE_DOWN, &game, &TilePathGame::startDrawing));
        EXPECT_FALSE(st->hasListener(rt::MouseEvent::MOUSE_MOVE, &game, &TilePathGame::drawing));
        EXPECT_FALSE(st->hasListener(rt::MouseEvent::MOUSE_UP, &game, &TilePathGame::stopDrawing));
        EXPECT_EQ(g.livePieces(), 0u);
        for (const auto& column : g.tileVector)
            for (const auto& rec : column)
                if (rec && rec->tile) { EXPECT_FALSE(TweenEngine::isTweening(rt::Value(rec->tile))); }
    }
};

}  // namespace lark::test
