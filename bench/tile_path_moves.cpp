// What the tile-path games pay per input, headless on the real document (ceiling 5 ms each):
//  - a move over the champion grid with an 11-tile path: the preview's word of 11 letters, its dictionary test
//    in both lists and both letter cases, its value and its line;
//  - a release in game 1 that crushes three revealed tiles: the popup, the close-up and the refill with its
//    letter draws and drop tweens;
//  - game 33's no-move test on a board where no move is left: the full flood fill of every cell.
// Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "games/tile_path/ChampionGridGame.h"
#include "games/tile_path/HeartsGame.h"
#include "games/tile_path/WordCrushGame.h"
#include "games/tile_path/WordCrushHost.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Array.h"
#include "runtime/value/SourceDir.h"
#include "shared/dictionary/Dictionary.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace {

namespace fs = std::filesystem;

// A player on the real document with fresh stores, standing on the menu.
class Session {
public:
    Session() {
        std::string tmpl = (fs::temp_directory_path() / "larkbench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl;
        rt::SharedObject::closeAll();
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = dir_;
        player.boot(c);
        for (int i = 0; i < 400 && player.read("currentLabel").toString() != "menu"; ++i) player.frames(1);
        root = std::dynamic_pointer_cast<lark::MainTimeline>(player.root());
    }
    ~Session() {
        player.shutdown();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void pointAt(const lark::TilePathGame& g, int col, int row) {
        rt::Point p = g.localToGlobal(rt::Point{col * g.pitch() + g.tileSize / 2.0, row * g.pitch() + g.tileSize / 2.0});
        player.stage()->pointerX = p.x;
        player.stage()->pointerY = p.y;
    }

    rt::HeadlessPlayer player;
    std::shared_ptr<lark::MainTimeline> root;

private:
    std::string dir_;
};

void BM_ChampionMoveWithElevenTilePath(benchmark::State& state) {
    Session s;
    // A small level screen holding the play screen, as the word search games' one does.
    auto level = std::make_shared<rt::MovieClip>();
    std::vector<rt::Value> letters;
    const std::string column = "SEATSEATTEA";
    for (int k = 0; k < 77; ++k) letters.emplace_back(std::string(1, column[k % 11]));
    level->set("toPlayWith", rt::Value::newArray(std::move(letters)));
    level->set("bonuses", rt::Value::newArray({rt::Value(1), rt::Value(2), rt::Value(3), rt::Value(4), rt::Value(5)}));
    s.player.stage()->addChild(level);
    auto made = rt::SymbolRegistry::instance().create("Game_tch_1459");
    auto game = std::dynamic_pointer_cast<lark::ChampionGridGame>(made);
    if (!game) {
        state.SkipWithError("no play screen");
        return;
    }
    game->setName("game");
    level->addChild(game);
    s.player.frames(1);
    lark::Dictionary::words1()->contains("warm");  // the lists are read and indexed once, before the runs
    lark::Dictionary::words2()->contains("warm");
    game->visitedVector = {{0, 0}};
    game->at(0, 0)->taken = true;
    for (int row = 1; row < 11; ++row) game->pushStep({0, row});
    s.pointAt(*game, 0, 10);  // onto the last tile: the preview is all the move does
    for (auto _ : state) {
        game->drawing(nullptr);
        benchmark::DoNotOptimize(game->currentScore);
    }
    state.counters["letters"] = static_cast<double>(game->word.size());
}
BENCHMARK(BM_ChampionMoveWithElevenTilePath)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_WordCrushReleaseWithRefill(benchmark::State& state) {
    Session s;
    s.root->gameMode = 1;
    s.root->finalStart(nullptr);
    auto host = s.root->child<lark::WordCrushHost>("game");
    auto game = host ? host->game() : nullptr;
    if (!game) {
        state.SkipWithError("no game 1");
        return;
    }
    s.player.frames(80);
    for (auto _ : state) {
        state.PauseTiming();
        lark::TweenEngine::removeAllTweens();
        game->visitedVector.clear();
        for (int row = 6; row <= 8; ++row) {
            auto rec = game->at(0, row);
            rec->val = 1;
            rec->tile->gotoAndStop(rt::Value(1));
            rec->tile->set("chosen", rt::Value(true));
            rec->taken = true;
            game->visitedVector.push_back({0, row});
        }
        s.pointAt(*game, 0, 8);
        state.ResumeTiming();
        game->stopDrawing(nullptr);
    }
    state.counters["score"] = game->score->value();
}
BENCHMARK(BM_WordCrushReleaseWithRefill)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_HeartsNoMoveTest(benchmark::State& state) {
    Session s;
    s.root->gameMode = 33;
    s.root->finalStart(nullptr);
    auto game = s.root->child<lark::HeartsGame>("game");
    if (!game) {
        state.SkipWithError("no game 33");
        return;
    }
    for (int i = 0; i < 60 && game->currentFrame() != lark::HeartsGame::kPlay; ++i) s.player.frames(1);
    // No two touching hearts share a colour: every cell is filled from and the board is found stuck.
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row) {
            auto rec = game->at(col, row);
            rec->val = 1 + col % 2 + 2 * (row % 2);
            rec->tile->gotoAndStop(rt::Value(rec->val));
        }
    for (auto _ : state) benchmark::DoNotOptimize(game->checkPuzzleEnd());
}
BENCHMARK(BM_HeartsNoMoveTest)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
