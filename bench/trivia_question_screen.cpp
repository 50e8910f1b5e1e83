// What a quiz pays to open a question screen: the screen's instances made afresh from the document, the
// question and its answers written and laid out by the real text layout, the answer backgrounds fitted and the
// buttons stacked (ceiling 5 ms a screen). Games 112 (answer backgrounds), 96 (fixed faces, resized text) and
// 45 (long meanings). Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "games/trivia/ThemedQuiz.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/value/SourceDir.h"
#include "shell/MainTimeline.h"

namespace {

void BM_QuestionScreen(benchmark::State& state) {
    const int game = static_cast<int>(state.range(0));
    std::string folder = (std::filesystem::temp_directory_path() / "larkbench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        rt::HeadlessPlayer player;
        rt::HeadlessPlayer::Config config;
        config.document = rt::sourcePath("/document");
        config.dataDir = folder;
        player.boot(config);
        auto root = std::dynamic_pointer_cast<lark::MainTimeline>(player.root());
        player.frames(60);
        root->playFromSaved(rt::Value(game));
        player.frames(1);
        auto quiz = root->child<lark::ThemedQuiz>("game");
        player.wait(quiz->settings().barSeconds * 1000 + 100);
        int row = 0;
        for (auto _ : state) {
            // "next" leads straight back to "game": a fresh screen for the next row of the bank.
            quiz->current = row++ % 150;
            quiz->level = 1;
            quiz->gotoAndStop(rt::Value("next"));
            benchmark::DoNotOptimize(quiz->answerButton(3)->y());
        }
        player.shutdown();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_QuestionScreen)->Arg(112)->Arg(96)->Arg(45)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
