// Seeded random play from the menu: presses, drags and key presses anywhere on the stage for two simulated
// minutes per seed. Nothing may crash (the sanitizer build runs this too), and every store left on disk
// must still be valid JSON.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/value/Value.h"
#include "runtime/value/SourceDir.h"

namespace {

namespace fs = std::filesystem;

class Monkey : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "larkmonkey-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_P(Monkey, TwoMinutesOfRandomInputLeaveValidStores) {
    const unsigned seed = GetParam();
    rt::HeadlessPlayer player;
    rt::HeadlessPlayer::Config c;
    c.document = rt::sourcePath("/document");
    c.dataDir = dir.string();
    c.seed = seed;
    player.boot(c);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> x(0, 400), y(0, 700);
    std::uniform_int_distribution<int> action(0, 9), frames(1, 8), steps(2, 6);
    const unsigned keys[] = {8, 13, 27, 32, 37, 38, 39, 40, 48, 57, 65, 69, 77, 90};
    std::uniform_int_distribution<std::size_t> keyPick(0, std::size(keys) - 1);

    const int totalFrames = 2 * 60 * 40;  // two minutes at 40 frames a second
    int played = 0;
    while (played < totalFrames) {
        int a = action(rng);
        if (a < 6) {
            player.pressAt(x(rng), y(rng));
        } else if (a < 8) {
            player.down(x(rng), y(rng));
            for (int i = steps(rng); i > 0; --i) {
                player.moveTo(x(rng), y(rng));
                player.frames(1);
                ++played;
            }
            player.up(x(rng), y(rng));
        } else {
            player.key(keys[keyPick(rng)]);
        }
        int n = frames(rng);
        player.frames(n);
        played += n;
    }
    player.shutdown();

    int stores = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << entry.path();
        EXPECT_TRUE(parsed.is_object()) << entry.path();
        ++stores;
    }
    EXPECT_GE(stores, 5);  // the shell's stores are written at start-up
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1u, 7u, 42u));

}  // namespace
