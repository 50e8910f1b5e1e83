// Random play of every game that has a root frame, started as the menu starts it, for 30 simulated seconds of
// seeded presses, drags and key presses, then left for the menu; once more in relax mode where the help screen
// offers it, and once as a challenge where reaching the target halts the game through a stop hook. Each time
// the root is back on the menu: nothing of the game is still running (timers, enter-frame listeners and tweens
// are back to the menu's count), every store file is valid JSON, and the results of the other games are
// still there as they were. A game not built yet shows its placeholder card and passes at once; a built one
// is covered with no change here. The sanitizer build runs this; a failure names the game, mode and seed.
// Each test plays a block of games in one program run, one after another as a player would, so the stores
// carry what the earlier games wrote and the document is loaded once per block.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/value/Math.h"
#include "runtime/value/SourceDir.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LiveCounts.h"
#include "tests/support/RandomPlay.h"

namespace lark::test {
namespace {

constexpr int kFramesPerRun = 30 * 40;  // 30 simulated seconds at 40 frames a second
constexpr int kSettleFrames = 2;        // frames on the menu before counting what still runs
constexpr int kBlockSize = 8;           // games per test

// The game numbers with a root frame, in blocks of kBlockSize.
std::vector<std::vector<int>> blocksOfGames() {
    std::vector<std::vector<int>> blocks;
    for (int n = 1; n <= 123; ++n) {
        if (!GameRoad::hasFrame(n)) continue;
        if (blocks.empty() || blocks.back().size() == kBlockSize) blocks.emplace_back();
        blocks.back().push_back(n);
    }
    return blocks;
}

using Stores = std::map<std::string, nlohmann::json>;

// The best score and history of every game, as a returning player's main store holds them.
std::string earlierResults() {
    nlohmann::json data = nlohmann::json::object();
    for (int n = 1; n <= 127; ++n) {
        if (n == 100) continue;
        data["g" + std::to_string(n)] = 10 * n;
        data["progress" + std::to_string(n)] = nlohmann::json::array({0, 5 * n});
    }
    data["total"] = 123456;
    return data.dump();
}

// The game a store key belongs to (best score "g12", history "progress12", "g86_..."), or 0.
int gameOfKey(const std::string& key) {
    static const std::regex perGame("^(g|progress)([0-9]+)(_.*)?$");
    std::smatch m;
    return std::regex_match(key, m, perGame) ? std::stoi(m[2].str()) : 0;
}

class EveryGame : public AppFixture, public ::testing::WithParamInterface<std::vector<int>> {
protected:
    void bootWithSeed(unsigned seed) {
        writeStore("larkspoonpro", earlierResults());
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = dir.string();
        c.seed = seed;
        player.boot(c);
        root = std::dynamic_pointer_cast<MainTimeline>(player.root());
        ASSERT_NE(root, nullptr);
        waitFor("menu");
    }

    // Every store file, parsed; a file that is not a JSON object fails with `context`.
    Stores readStores(const std::string& context) {
        Stores stores;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
            EXPECT_TRUE(!parsed.is_discarded() && parsed.is_object())
                << context << ": " << entry.path().filename() << " is not a JSON object";
            stores[entry.path().stem().string()] = std::move(parsed);
        }
        return stores;
    }

    // The game has been left: checks what still runs and what the stores hold. Reports the first fault of a
    // run only.
    void checkBackAtMenu(int game, const std::string& context) {
        if (reported_) return;
        ASSERT_EQ(root->currentLabel(), "menu") << context;
        player.frames(kSettleFrames);
        const LiveCounts now = LiveCounts::now();
        if (!now.within(baseline_)) {
            ADD_FAILURE() << context << ": still running after the game was left: " << now.describe()
                          << " (the menu alone: " << baseline_.describe() << ")";
            reported_ = true;
        }
        const Stores after = readStores(context);
        for (const auto& [name, data] : before_) {
            auto it = after.find(name);
            if (it == after.end()) {
                ADD_FAILURE() << context << ": the store " << name << " is gone";
                reported_ = true;
                continue;
            }
            if (!data.is_object() || !it->second.is_object()) continue;
            for (const auto& [key, value] : data.items()) {
                if (!it->second.contains(key)) {
                    ADD_FAILURE() << context << ": " << name << " lost " << key;
                    reported_ = true;
                } else if (int owner = gameOfKey(key); owner != 0 && owner != game && it->second[key] != value) {
                    ADD_FAILURE() << context << ": " << name << "." << key << " of game " << owner << " changed from "
                                  << value.dump() << " to " << it->second[key].dump();
                    reported_ = true;
                }
            }
        }
        if (::testing::Test::HasFailure()) reported_ = true;
    }

    LiveCounts baseline_;
    Stores before_;
    bool reported_ = false;
};

TEST_P(EveryGame, PlaysEachRoadAndLeavesNothingRunning) {
    const std::vector<int>& games = GetParam();
    const unsigned bootSeed = 1000u + static_cast<unsigned>(games.front());
    bootWithSeed(bootSeed);
    player.frames(kSettleFrames);
    baseline_ = LiveCounts::now();

    for (int game : games) {
        // The game's own random numbers and the input both come from its seed.
        const unsigned seed = 1000u + static_cast<unsigned>(game);
        rt::Math::seedRandom(seed);
        RandomPlay play(player, *root, seed);
        std::vector<GameRoad::Mode> modes{GameRoad::Mode::Normal};
        if (play.road().offersRelax(game)) modes.push_back(GameRoad::Mode::Relax);
        if (MainTimeline::hasChallengeStopHook(game)) modes.push_back(GameRoad::Mode::Challenge);

        for (GameRoad::Mode mode : modes) {
            const std::string context =
                "game " + std::to_string(game) + " (" + GameRoad::name(mode) + ", seed " + std::to_string(seed) + ")";
            // Written before the run, so that a crash under the sanitizers names the game too.
            std::fprintf(stderr, "random play: %s\n", context.c_str());
            before_ = readStores(context + ", before");
            reported_ = false;
            const std::string error =
                play.play(game, mode, kFramesPerRun, {nullptr, [&] { checkBackAtMenu(game, context); }});
            EXPECT_EQ(error, "") << context;
            EXPECT_EQ(root->currentLabel(), "menu") << context;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllGames, EveryGame, ::testing::ValuesIn(blocksOfGames()),
                         [](const ::testing::TestParamInfo<std::vector<int>>& info) {
                             return "games" + std::to_string(info.param.front()) + "to" +
                                    std::to_string(info.param.back());
                         });

}  // namespace
}  // namespace lark::test
