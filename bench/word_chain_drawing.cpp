// One frame of path drawing on the word-chain boards, with the dictionary test of the path's letters: game 4's
// board holding a path through all 30 tiles, and game 11's board holding a path through all 77 tiles.
// Ceiling: 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "games/word_chain/WordChainBoard.h"
#include "games/word_chain/WordConnectHost.h"
#include "games/word_chain/ZedazudBoard.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/SourceDir.h"
#include "shell/MainTimeline.h"

namespace {

namespace fs = std::filesystem;

struct Session {
    std::string dir;
    rt::HeadlessPlayer player;

    Session() {
        dir = (fs::temp_directory_path() / "larkbench-XXXXXX").string();
        if (!::mkdtemp(dir.data())) std::abort();
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = dir;
        player.boot(c);
        for (int i = 0; i < 400 && player.read("currentLabel").toString() != "menu"; ++i) player.frames(1);
    }
    ~Session() {
        player.shutdown();
        rt::SharedObject::closeAll();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Holds a path through every cell, column by column in a snake, one cell a frame.
    void holdSnake(lark::WordChainBoard& b) {
        bool first = true;
        for (int i = 0; i < b.fieldWidth; ++i) {
            for (int k = 0; k < b.fieldHeight; ++k) {
                const int j = i % 2 == 0 ? k : b.fieldHeight - 1 - k;
                auto p = b.localToGlobal({i * b.tileSize + b.tileSize / 2, j * b.tileSize + b.tileSize / 2});
                if (first) player.down(p.x, p.y);
                else player.moveTo(p.x, p.y);
                first = false;
                player.frames(1);
            }
        }
        player.frames(1);
    }
};

void drawingFrame(benchmark::State& state, lark::WordChainBoard& b) {
    for (auto _ : state) b.drawing(nullptr);
    state.counters["pathTiles"] = static_cast<double>(b.path().size());
}

void BM_Game4DrawingFrame30TilePath(benchmark::State& state) {
    Session s;
    auto root = std::dynamic_pointer_cast<lark::MainTimeline>(s.player.root());
    root->playFromSaved(rt::Value(4));
    auto board = root->child<lark::WordConnectHost>("game4")->game();
    for (int i = 0; i < 200 && !board->cell(0, 0); ++i) s.player.frames(1);
    // The same colour everywhere (the heaviest preview) and every tile of the path joined.
    for (int i = 0; i < board->fieldWidth; ++i)
        for (int j = 0; j < board->fieldHeight; ++j) board->cell(i, j)->val = 1;
    s.holdSnake(*board);
    if (board->path().size() != 30) state.SkipWithError("the path does not hold 30 tiles");
    drawingFrame(state, *board);
}

void BM_Game11DrawingFrame77TilePath(benchmark::State& state) {
    Session s;
    auto root = std::dynamic_pointer_cast<lark::MainTimeline>(s.player.root());
    root->playFromSaved(rt::Value(11));
    auto board = root->child<lark::ZedazudBoard>("game");
    s.player.frames(2);
    s.holdSnake(*board);
    if (board->path().size() != 77) state.SkipWithError("the path does not hold 77 tiles");
    drawingFrame(state, *board);
}

BENCHMARK(BM_Game4DrawingFrame30TilePath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game11DrawingFrame77TilePath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
