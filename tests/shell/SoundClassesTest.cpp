// The sound classes: each is its own class, bound by its name to a sound of the document.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "runtime/sound/Synth.h"
#include "runtime/timeline/Document.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/SoundRegistry.h"
#include "shared/sounds/comboSound_lower.h"
#include "tests/shell/ShellTest.h"
#include "runtime/value/SourceDir.h"

namespace lark::test {
namespace {

const char* const kClasses[] = {
    "BonusSound", "Broken_wrong", "ChainSound",  "ChainSound2", "ClickSoundWS", "Closed",      "ComboSound",
    "DieSound",   "Ding",         "Engine",      "EraseSound",  "Found",        "HintSound",   "Hit",
    "JokerSound2", "Motor2",      "Music16",     "PopSound",    "RacingDied",   "StoneHit",    "StoneHitWS",
    "SuccessSound", "Tick",       "WrongRabbit", "bombSound",   "clickSound",   "combo",       "comboSound",
    "endSound",   "eraseSound",   "explode",     "konecSound",  "wrong",        "wrong51",     "PlaceSound",
    "LevelSound", "Chalk",        "StarSound51", "popSound",    "right"};

using SoundClasses = ShellTest;

TEST_F(SoundClasses, EveryClassIsItsOwnSoundOfTheDocument) {
    boot();
    std::set<std::vector<float>> distinct;
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        auto s = SoundRegistry::instance().create(name);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->className(), name);
        EXPECT_TRUE(s->defined());
        EXPECT_GT(s->length(), 0);
        EXPECT_LT(s->length(), 5000);
        auto def = rt::Sound::definition(name);
        ASSERT_TRUE(def);
        distinct.insert(rt::Synth::render(*def));
    }
    EXPECT_EQ(distinct.size(), std::size(kClasses));
    EXPECT_EQ(SoundRegistry::instance().names().size(), std::size(kClasses));
    // The two long sounds repeat without a gap.
    EXPECT_TRUE(rt::Sound::definition("Engine")->loop);
    EXPECT_TRUE(rt::Sound::definition("Music16")->loop);
    // Classes whose names differ only in case are different classes.
    EXPECT_EQ(ComboSound().className(), "ComboSound");
    EXPECT_EQ(comboSound().className(), "comboSound");
    EXPECT_FALSE(SoundRegistry::instance().create("NoSuchSound"));
}

// The folder also checks out on file systems that ignore case.
TEST(SoundClassFiles, NamesDifferInMoreThanCase) {
    std::set<std::string> seen;
    for (const auto& e : std::filesystem::directory_iterator(rt::sourcePath("/shared/sounds"))) {
        std::string n = e.path().filename().string();
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(seen.insert(n).second) << n;
    }
    EXPECT_GE(seen.size(), 80u);
}

}  // namespace
}  // namespace lark::test
