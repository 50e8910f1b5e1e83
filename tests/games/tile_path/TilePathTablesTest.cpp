// The tables the tile-path games use, against the rules they are written from: the English letter frequencies
// and points of the shared letter tables, game 1's vowels, consonants and bonus tiles, the hearts' line colours and mode texts, the champion
// banner's mode texts, the word test in both letter cases; and the generated documents, which the generator
// writes again unchanged.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/tile_path/ChampionBanner.h"
#include "games/tile_path/HeartsBanner.h"
#include "games/tile_path/HeartsGame.h"
#include "games/tile_path/WordCrushGame.h"
#include "runtime/value/SourceDir.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"
#include "tests/games/tile_path/TilePathFixture.h"

namespace lark::test {
namespace {

TEST(TilePathTables, FrequencyBoundsAndLetterPoints) {
    // Each bound is a running total of percentages, the letter's own frequency added to the bound
    // before it; for example, T's 21.12 is E's 12.2 plus 8.92, and the last bound reaches exactly
    // 100.
    const std::vector<std::pair<std::string, double>> bounds{
        {"E", 12.2},  {"T", 21.12}, {"A", 29.24}, {"O", 36.92}, {"I", 44.23}, {"N", 51.18}, {"S", 57.46},
        {"R", 63.48}, {"H", 69.4},  {"D", 73.72}, {"L", 77.7},  {"U", 80.58}, {"C", 83.29}, {"M", 85.9},
        {"F", 88.2},  {"Y", 90.31}, {"W", 92.4},  {"G", 94.43}, {"P", 96.25}, {"B", 97.74}, {"V", 98.85},
        {"K", 99.54}, {"X", 99.71}, {"Q", 99.82}, {"J", 99.92}, {"Z", 100}};
    const auto& english = LetterFrequencyTable::english();
    ASSERT_EQ(english.entries().size(), bounds.size());
    // The entries are compared one by one in order, so the table must list the letters in this
    // same order and not only hold the same bounds.
    for (std::size_t k = 0; k < bounds.size(); ++k) {
        EXPECT_EQ(english.entries()[k].letter, bounds[k].first);
        EXPECT_EQ(english.entries()[k].bound, bounds[k].second);
    }
    struct Draw {
        double p;
        const char* letter;
    };
    // A draw gives the first letter whose bound is at least the draw: 12.2 still gives E while
    // 12.21 passes to T, and 99.93 lies above J's 99.92 and so gives Z.
    for (Draw d : {Draw{0, "E"}, Draw{12.2, "E"}, Draw{12.21, "T"}, Draw{69.4, "H"}, Draw{99.92, "J"},
                   Draw{99.93, "Z"}, Draw{99.999, "Z"}}) {
        EXPECT_EQ(english.letterFor(d.p), d.letter) << d.p;
    }

    const std::map<std::string, double> points{
        {"E", 1}, {"T", 2}, {"A", 2}, {"O", 3}, {"I", 4}, {"N", 5}, {"S", 5}, {"R", 6}, {"H", 6},
        {"D", 7}, {"L", 7}, {"U", 8}, {"C", 8}, {"M", 8}, {"F", 8}, {"Y", 9}, {"W", 9}, {"G", 9},
        {"P", 9}, {"B", 9}, {"V", 9}, {"K", 10}, {"X", 10}, {"Q", 10}, {"J", 10}, {"Z", 10}};
    // The whole map is compared at once, so a missing or extra letter fails here as well as a
    // wrong value.
    EXPECT_EQ(LetterPointsTable::english().entries(), points);
    // Game 1 scores its letters by the table, its number tiles by their numbers and any other text 8.
    for (const auto& [letter, value] : points) { EXPECT_EQ(WordCrushGame::getPointsen(letter), value) << letter; }
    // A number tile scores its own number rather than a table value.
    EXPECT_EQ(WordCrushGame::getPointsen("50"), 50);
    EXPECT_EQ(WordCrushGame::getPointsen("75"), 75);
    EXPECT_EQ(WordCrushGame::getPointsen("100"), 100);
    // "AB" scores 8, not A's 2 plus B's 9, so a text of several letters is not summed letter by
    // letter.
    for (const char* other : {"2x", "", "?", "AB"}) { EXPECT_EQ(WordCrushGame::getPointsen(other), 8) << other; }
}

TEST(TilePathTables, WordsCountFromThreeLettersInTheCommonListAndFromFourInTheLargeOne) {
    struct Case {
        const char* word;
        bool valid;
    };
    // "TAE" has three letters yet fails, and "CAT," fails where "CAT" passes, so the text is
    // checked whole, with no punctuation trimmed.
    for (Case c : {Case{"", false}, Case{"CA", false}, Case{"CAT", true}, Case{"cat", true}, Case{"TAE", false},
                   Case{"ABBE", true}, Case{"abbe", true}, Case{"HOUSE", true}, Case{"XQZJ", false},
                   Case{"CAT,", false}}) {
        EXPECT_EQ(WordCheck::anyCase(c.word), c.valid) << c.word;
    }
}

TEST(TilePathTables, HeartColoursAndModeTexts) {
    EXPECT_EQ(HeartsGame::lineColour(1), 0xAEC611u);
    EXPECT_EQ(HeartsGame::lineColour(2), 0xFF8C00u);
    EXPECT_EQ(HeartsGame::lineColour(3), 0xE8538Bu);
    EXPECT_EQ(HeartsGame::lineColour(4), 0x00C6C8u);
    EXPECT_EQ(HeartsBanner::modeText(31), "25 MOVES!");
    EXPECT_EQ(HeartsBanner::modeText(32), "60 SECONDS!");
    EXPECT_EQ(HeartsBanner::modeText(33), "CHALLENGE!");
    // Modes outside 31 to 33 give an empty text.
    for (double other : {0.0, 30.0, 34.0, 70.0}) { EXPECT_EQ(HeartsBanner::modeText(other), "") << other; }
    const std::vector<std::string> champion{"20 WORDS!", "CLASSIC!", "CHALLENGE!", "10 WORDS!", "60 LETTERS!",
                                            "FAIR PLAY!"};
    for (int k = 1; k <= 6; ++k) { EXPECT_EQ(ChampionBanner::modeText(k), champion[k - 1]) << k; }
    // The 2.5 case shows a fractional mode gives an empty text rather than being rounded to a
    // mode.
    for (double other : {0.0, 7.0, 70.0, 75.0, 2.5}) { EXPECT_EQ(ChampionBanner::modeText(other), "") << other; }
}

// Game 1's own draw: its vowels and consonants, picked evenly, and its bonus tiles.
TEST(TilePathTables, WordCrushVowelsConsonantsAndBonusTiles) {
    auto game = std::make_shared<WordCrushGame>();
    std::vector<std::string> vowels, consonants;
    // Each draw supplies two numbers; the second, k/5 + 0.01, falls inside the kth fifth, so k = 2
    // draws 0.41 and the expected letter is I.
    for (int k = 0; k < 5; ++k) {
        std::deque<double> draws{0.01, k / 5.0 + 0.01};
        game->randomSource = [&draws] {
            double v = draws.front();
            draws.pop_front();
            return v;
        };
        // With no letters used, these draws give the vowels expected below.
        game->used_letters.clear();
        vowels.push_back(game->getLetteren());
    }
    // Here the second number, k/8 + 0.01, falls inside the kth eighth; for example, k = 3 draws
    // 0.385 and the expected letter is R.
    for (int k = 0; k < 8; ++k) {
        std::deque<double> draws{0.01, k / 8.0 + 0.01};
        game->randomSource = [&draws] {
            double v = draws.front();
            draws.pop_front();
            return v;
        };
        // With A already used, the same kind of draw gives the consonants expected below.
        game->used_letters = {"A"};
        consonants.push_back(game->getLetteren());
    }
    EXPECT_EQ(vowels, (std::vector<std::string>{"A", "E", "I", "O", "U"}));
    EXPECT_EQ(consonants, (std::vector<std::string>{"T", "N", "S", "R", "H", "D", "L", "M"}));
}

TEST(TilePathDocuments, TheGeneratorWritesTheDocumentsAsTheyAre) {
    // The process id in the folder name keeps runs that happen at the same time from writing into
    // one folder.
    const auto out = std::filesystem::temp_directory_path() / ("larkgen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(out);
    // The generator's output is discarded, so only its exit status is checked.
    const std::string command =
        "python3 " + rt::sourcePath("/document/tools/gen_tile_path.py") + " " + out.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    for (const char* name : {"game1.json", "game31.json", "game70.json"}) {
        SCOPED_TRACE(name);
        const std::string fresh = read(out / name);
        // A missing file reads as an empty string, so without this check two missing files would
        // compare equal.
        EXPECT_FALSE(fresh.empty());
        // Each generated file must match the stored document under /document/ byte for byte.
        EXPECT_EQ(fresh, read(rt::sourcePath(std::string("/document/") + name)));
    }
    std::error_code ec;
    // The error_code form of remove_all keeps a failed cleanup from throwing.
    std::filesystem::remove_all(out, ec);
}

}  // namespace
}  // namespace lark::test
