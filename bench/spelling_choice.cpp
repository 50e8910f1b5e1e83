// What the spelling choice games pay: one question of games 18 and 19 (the whole 915-row list reshuffled and
// four words laid out; ceiling 5 ms), the word draw of game 14 and of game 16 with the copy each set-up builds
// (ceiling 50 ms each), and one placement of game 16's highlighter on a fourteen-letter word, measured by the
// renderer's own text layout (ceiling 5 ms). Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "games/spelling_choice/FourWordsGame.h"
#include "games/spelling_choice/SpellingGapsGame.h"
#include "games/spelling_choice/SpellingTestGame.h"
#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/value/SourceDir.h"
#include "shell/MainTimeline.h"

namespace {

namespace fs = std::filesystem;

// The program booted on the real document, standing on a game's frame.
struct OnGameFrame {
    explicit OnGameFrame(const std::string& label) {
        std::string tmpl = (fs::temp_directory_path() / "larkbench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir = tmpl;
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = dir;
        player.boot(c);
        player.frames(100);
        player.gotoLabel(label);
        player.frames(60);
    }
    ~OnGameFrame() {
        player.shutdown();
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    template <class G>
    std::shared_ptr<G> game() const {
        auto root = std::dynamic_pointer_cast<lark::MainTimeline>(player.root());
        return root ? root->child<G>("game") : nullptr;
    }
    std::string dir;
    rt::HeadlessPlayer player;
};

void BM_FourWordsQuestion(benchmark::State& state) {
    OnGameFrame on("g18");
    auto game = on.game<lark::FourWordsGame>();
    if (!game) return state.SkipWithError("game 18 is not on its frame");
    for (auto _ : state) {
        game->current = 0;
        game->showOptions();
        benchmark::DoNotOptimize(game->answer);
    }
    state.counters["rows"] = static_cast<double>(game->a->length());
}
BENCHMARK(BM_FourWordsQuestion)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SpellingTestInitWords(benchmark::State& state) {
    lark::MisspellingList::entriesFor(14);  // the files are read once per process, before the measured part
    auto game = std::make_shared<lark::SpellingTestGame>();
    for (auto _ : state) {
        game->a = lark::MisspellingList::copyFor(lark::SpellingTestGame::kGame);
        game->all_words.clear();
        game->initWords();
        benchmark::DoNotOptimize(game->a_words.size());
    }
}
BENCHMARK(BM_SpellingTestInitWords)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SpellingGapsInitWords(benchmark::State& state) {
    lark::MisspellingList::entriesFor(16);
    auto game = std::make_shared<lark::SpellingGapsGame>();
    for (auto _ : state) {
        game->a = lark::MisspellingList::copyFor(16);
        game->initWords();
        benchmark::DoNotOptimize(game->a_words->length());
    }
}
BENCHMARK(BM_SpellingGapsInitWords)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_HighlighterPlacement(benchmark::State& state) {
    OnGameFrame on("g16");
    auto game = on.game<lark::SpellingGapsGame>();
    if (!game || !game->tf_word()) return state.SkipWithError("game 16 is not on its word");
    game->a_words->put(static_cast<std::size_t>(game->currentWord), rt::Value("correspondence"));
    game->chooseWords();
    game->showLetters();
    const std::string gapped = game->tf_word()->text();
    int p = 0;
    for (auto _ : state) {
        // Each placement follows a change of the word's text, as a typed letter makes in play.
        game->tf_word()->setText(gapped);
        game->showRightLetter(p % 14);
        game->setHigh((p + 1) % 14);
        ++p;
    }
}
BENCHMARK(BM_HighlighterPlacement)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
