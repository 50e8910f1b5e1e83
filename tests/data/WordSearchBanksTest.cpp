// The banks of the themed word searches: the forty themes of game 78 (names, counts, letters, the short
// words each difficulty needs, the two themes kept word for word, and the ten different halves the card game
// of the vocabulary family draws from each), the 151 levels of game 81 (the rows kept word for word, the
// numbers, the list lengths, the names and their repeats, the words a 9-letter grid can hide) and the six
// champion boards; every authored word is a dictionary word. Broken files read as empty banks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/word_search/CategoryWordBank.h"
#include "games/word_search/ChampionBoards.h"
#include "games/word_search/NumberedCategoryBank.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/dictionary/Dictionary.h"

namespace lark::test {
namespace {

std::vector<std::string> wordsOf(const std::string& list) { return rt::str::split(list, ","); }

// Casting through unsigned char keeps std::tolower defined for bytes above 127. The dictionary
// lookups use the lowered form, so "Gerbera" and "GERBERA" look up the same key.
std::string lower(std::string w) {
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return w;
}

// With upperOnly set, only A to Z pass; otherwise a to z pass too. An empty word passes, since
// all_of over an empty range is true, so the length checks beside each call are what reject empty
// words.
bool letters(const std::string& w, bool upperOnly) {
    return std::all_of(w.begin(), w.end(), [&](char c) {
        return (c >= 'A' && c <= 'Z') || (!upperOnly && c >= 'a' && c <= 'z');
    });
}

// Strips plain blanks (not tabs) from both ends, and an empty or all-blank string gives "".
// Example: " SPORTS " gives a = 1 and a last non-blank of 6, so substr(1, 6) is "SPORTS".
std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A word counts when either word list holds its lowercase form.
bool inDictionary(const std::string& w) {
    return Dictionary::words1()->contains(lower(w)) || Dictionary::words2()->contains(lower(w));
}

// Distinct words of `list` with 3 to `longest` letters.
std::size_t distinctUpTo(const std::string& list, std::size_t longest) {
    // The set drops repeats, so a theme like body with repeated words counts each fitting word
    // once. Example: "CAT,CAT,DOG,ELEPHANT" with longest 5 gives 2.
    std::set<std::string> s;
    for (const auto& w : wordsOf(list))
        if (w.size() >= 3 && w.size() <= longest) s.insert(w);
    return s.size();
}

// ---- the theme bank of game 78 ----

struct ThemeRow {
    // Each row pairs a theme's exact name with its expected word count.
    const char* category;
    std::size_t words;
};
// The rows are in the bank's order: tests compare themes()[i] with kThemes[i], so reordering one
// side alone fails every row after the change. The counts sum to 791.
const ThemeRow kThemes[] = {
    {"animals", 29},       {"Birthday", 15},     {"Money", 24},          {"clothing", 16},   {"camping", 18},
    {"Beach", 34},         {"Zoo Animals", 14},  {"numbers", 18},        {"body", 56},       {"birds", 16},
    {"Bedroom", 18},       {"Geography", 15},    {"Nationalities", 21},  {"airport", 22},    {"Water Animals", 15},
    {"mammals", 26},       {"school", 35},       {"bathroom", 16},       {"drinks", 12},     {"Transportation", 30},
    {"fruit", 26},         {"football", 20},     {"weather", 30},        {"Kitchen", 16},    {"wedding", 18},
    {"farm animals", 15},  {"vegetables", 16},   {"Christmas", 17},      {"colors", 12},     {"PARTY", 13},
    {"COUNTRIES", 24},     {"card decks", 15},   {"meals", 17},          {"Car Parts", 15},  {"forest animals", 15},
    {"boats", 13},         {"furniture", 15},    {"easter", 15},         {"Cooking", 15},    {"Prepositions", 14},
};

TEST(CategoryWordBank, FortyThemesWithTheirNamesAndCounts) {
    const auto& themes = CategoryWordBank::themes();
    // Asserting the size first keeps the loop from reading kThemes past its forty rows.
    ASSERT_EQ(themes.size(), 40u);
    std::size_t total = 0;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        SCOPED_TRACE(kThemes[i].category);
        EXPECT_EQ(themes[i].category, kThemes[i].category);
        EXPECT_EQ(wordsOf(themes[i].words).size(), kThemes[i].words);
        total += wordsOf(themes[i].words).size();
    }
    EXPECT_EQ(total, 791u);
    // Index 28 is colors and index 39 is Prepositions, the two themes kept word for word.
    EXPECT_EQ(themes[28].words, "RED,PURPLE,ORANGE,BROWN,YELLOW,BLACK,GREEN,WHITE,BLUE,PINK,GOLD,SILVER");
    EXPECT_EQ(themes[39].words,
              "ABOVE,AROUND,BEHIND,BETWEEN,INSIDE,OUTSIDE,OVER,UNDER,BELOW,WITH,NEAR,AFTER,BEFORE,FROM");
}

// The themes the vocabulary family's card game deals from: the repeats and the pairs whose halves meet.
TEST(CategoryWordBank, TheThemesWithRepeatsAndMeetingHalves) {
    const auto& themes = CategoryWordBank::themes();
    ASSERT_EQ(themes.size(), 40u);
    auto words = [&](std::size_t i) { return wordsOf(themes[i].words); };
    auto count = [&](std::size_t i, const std::string& w) {
        const auto list = words(i);
        return std::count(list.begin(), list.end(), w);
    };
    // Index 8 is body: 56 words but only 34 distinct, so its repeats belong to the bank and must
    // not be deduplicated.
    const auto body = words(8);
    EXPECT_EQ(body.size(), 56u);
    EXPECT_EQ(std::set<std::string>(body.begin(), body.end()).size(), 34u);
    // Index 5 is Beach, index 7 numbers and index 31 card decks.
    EXPECT_EQ(count(5, "SAND"), 3);
    for (const char* w : {"BILLION", "MILLION", "FOUR"}) EXPECT_EQ(count(7, w), 1) << w;
    for (const char* w : {"TEN", "TWO"}) EXPECT_EQ(count(31, w), 1) << w;
}

TEST(CategoryWordBank, WordsAreDictionaryWordsShortEnoughForEveryDifficulty) {
    for (const auto& t : CategoryWordBank::themes()) {
        SCOPED_TRACE(t.category);
        for (const auto& w : wordsOf(t.words)) {
            // The theme bank is upper case only, with 3 to 11 letters per word.
            EXPECT_TRUE(w.size() >= 3 && w.size() <= 11 && letters(w, true)) << "'" << w << "'";
            EXPECT_TRUE(inDictionary(w)) << w;
        }
        // EASY hides up to 3 words of at most 5 letters, MEDIUM 4 of 7, HARD 5 of 9.
        EXPECT_GE(distinctUpTo(t.words, 5), 3u);
        EXPECT_GE(distinctUpTo(t.words, 7), 4u);
        EXPECT_GE(distinctUpTo(t.words, 9), 5u);
    }
}

// The card game of the vocabulary family deals five words of a theme cut in halves at floor(length / 2) and
// draws again until the ten halves differ: every theme must let that happen often.
TEST(CategoryWordBank, FiveWordsOfEveryThemeOftenGiveTenDifferentHalves) {
    // The fixed seed makes the 2000 draws the same on every run. Each draw reshuffles the order
    // the previous draw left, which is still a fresh uniform shuffle.
    std::mt19937 gen(113);
    constexpr int kDraws = 2000;
    for (const auto& t : CategoryWordBank::themes()) {
        SCOPED_TRACE(t.category);
        auto words = wordsOf(t.words);
        // At least five words are needed, or words[k] below would read past the end.
        ASSERT_GE(words.size(), 5u);
        int good = 0;
        for (int d = 0; d < kDraws; ++d) {
            std::shuffle(words.begin(), words.end(), gen);
            std::set<std::string> halves;
            for (int k = 0; k < 5; ++k) {
                // The cut is floor(size / 2): "TIGER" gives half 2, "TI" and "GER", and a
                // three-letter word gives a one-letter front half. Ten distinct halves means no
                // half, and so no word, repeats among the five.
                const std::size_t half = words[k].size() / 2;
                halves.insert(words[k].substr(0, half));
                halves.insert(words[k].substr(half));
            }
            good += halves.size() == 10;
        }
        // good * 100 >= 2000 requires at least 20 good draws, one percent.
        EXPECT_GE(good * 100, kDraws) << good << " of " << kDraws;
    }
}

TEST(CategoryWordBank, TheGameBuildsThreeDifficultiesOfEveryTheme) {
    // make() lays the 40 themes out three times: indices 0-39 EASY, 40-79 MEDIUM, 80-119 HARD.
    // Each entry is [words, category, difficulty].
    rt::Value bank = CategoryWordBank::make();
    auto entries = bank.asArray();
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->length(), 120u);
    for (int n = 1; n <= 40; ++n) {
        for (int k : {0, 40, 80}) {
            const rt::Value e = entries->at(static_cast<std::size_t>(n - 1 + k));
            EXPECT_EQ(e[0].toString(), CategoryWordBank::themes()[n - 1].words);
            // The category is compared with kThemes, so make() keeps the authored case such as
            // "PARTY" or "Zoo Animals".
            EXPECT_EQ(e[1].toString(), kThemes[n - 1].category);
            EXPECT_EQ(e[2].toString(), k == 0 ? "EASY" : k == 40 ? "MEDIUM" : "HARD");
        }
    }
    // difficulty(0) and difficulty(121) both give an empty string.
    EXPECT_EQ(CategoryWordBank::difficulty(0), "");
    EXPECT_EQ(CategoryWordBank::difficulty(121), "");
}

// ---- the level bank of game 81 ----

const std::vector<std::vector<std::string>> kKeptRows{
    {"994", "WINDOW,PLATE,PLANET,TENNIS,TABLET,LAMP,SPOON,CHAIR,CASTLE,PARK,SHOES,CARPET,SHEEP,STEEL,HOUSE", "RANDOM WORDS"},
    {"546", "MOTHER,GRANDMOTHER,COUSIN,FATHER,AUNT,BROTHER,DAUGHTER,UNCLE,SISTER,SON,NEPHEW,STEPMOM,GRANDFATHER,NIECE,STEPDAD", "FAMILY"},
    {"1351", "SOCCER,CRICKET,TENNIS,FOOTBALL,HOCKEY,BASEBALL,SOFTBALL,ARCHERY,HIKING,SKIING,RUNNING,KARATE,BOX,RUGBY,GOLF", "SPORTS "},
    {"1351", "ACCELERATE,DRIVING,AIRBAG,CAR,LICENSE,FUEL,GARAGE,GAS,LIGHTS,TURN,BREAK,MOTOR,REVERSE,SPEED", "DRIVING"},
    {"32", "ACTION,ADVENTURE,COMEDY,CRIME,DRAMA,HISTORICAL,HORROR,MUSICAL,THRILLER,SCIFI,WAR,WESTERN,FANTASY,ROMANCE,EPIC", "MOVIE GENRES"},
};
// The row at index 4 ends in five mixed-case words; the case test below expects it as the first of
// two mixed-case levels.
const char* const kLevel4 =
    "ROSE,DAISY,CARNATION,IRIS,ORCHID,LILAC,LILY,WILDFLOWER,SUNFLOWER,TULIP,Gerbera,Freesia,Cymbidium,Alstroemeria,"
    "Gypsophilia";

const std::vector<NumberedCategoryBank::Entry>& levels() { return NumberedCategoryBank::entries(); }

TEST(NumberedCategoryBank, TheKeptRowsAndNumbers) {
    ASSERT_EQ(levels().size(), 151u);
    // These indices pair with kKeptRows in order. Indices 13 and 135 both carry the number 1351.
    const std::size_t at[] = {0, 1, 13, 135, 150};
    for (std::size_t k = 0; k < kKeptRows.size(); ++k) {
        const auto& e = levels()[at[k]];
        EXPECT_EQ((std::vector<std::string>{e.number, e.words, e.category}), kKeptRows[k]) << at[k];
    }
    EXPECT_EQ(levels()[4].words, kLevel4);
    std::map<std::string, std::vector<std::size_t>> numbers;
    double lowest = 1e9, highest = 0;
    for (std::size_t i = 0; i < levels().size(); ++i) {
        const std::string& n = levels()[i].number;
        // Each number is a non-empty run of digits with no leading zero.
        ASSERT_TRUE(!n.empty() && std::all_of(n.begin(), n.end(), ::isdigit) && n[0] != '0') << i;
        numbers[n].push_back(i);
        // Numbers are compared as values, since string order would put "1522" before "2".
        lowest = std::min(lowest, std::stod(n));
        highest = std::max(highest, std::stod(n));
    }
    EXPECT_EQ(numbers["1351"], (std::vector<std::size_t>{13, 135}));
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 1522);
    // 1351 is the only number used twice; every other number names one level.
    for (const auto& [n, where] : numbers) {
        EXPECT_EQ(where.size(), n == "1351" ? 2u : 1u) << n;
    }
}

TEST(NumberedCategoryBank, ListLengthsLettersAndCase) {
    std::map<std::size_t, int> lengths;
    std::vector<std::size_t> mixedCase;
    for (std::size_t i = 0; i < levels().size(); ++i) {
        SCOPED_TRACE(i);
        const auto words = wordsOf(levels()[i].words);
        // This builds a histogram of words per level; the expected map below sums to 151 levels.
        ++lengths[words.size()];
        bool mixed = false;
        for (const auto& w : words) {
            EXPECT_TRUE(w.size() >= 3 && w.size() <= 13 && letters(w, false)) << "'" << w << "'";
            // A level counts as mixed once any of its words has a lower-case letter.
            mixed = mixed || !letters(w, true);
            // Kept as written: the two words of the kept rows that no dictionary lists.
            if (w != "Gypsophilia" && w != "SCIFI") {
                EXPECT_TRUE(inDictionary(w)) << w;
            }
        }
        if (mixed) mixedCase.push_back(i);
        // A level hides up to 14 words of 3 to 9 letters; it needs at least 8 of them.
        EXPECT_GE(distinctUpTo(levels()[i].words, 9), 8u);
    }
    EXPECT_EQ(lengths, (std::map<std::size_t, int>{{10, 1}, {11, 2}, {12, 15}, {13, 24}, {14, 39}, {15, 66}, {17, 2},
                                                    {29, 1}, {56, 1}}));
    ASSERT_EQ(mixedCase.size(), 2u);
    EXPECT_EQ(mixedCase[0], 4u);
}

TEST(NumberedCategoryBank, CategoryNamesAndTheirRepeats) {
    std::map<std::string, int> names;
    for (std::size_t i = 0; i < levels().size(); ++i) {
        const std::string& c = levels()[i].category;
        // A category must already be upper case.
        EXPECT_EQ(rt::str::toUpperCase(c), c) << i;
        EXPECT_EQ(c.find("  "), std::string::npos) << i;
        // Only level 13's name keeps its trailing blank.
        if (i != 13) {
            EXPECT_EQ(trimmed(c), c) << i;
        }
        // Counting by the trimmed name lets "SPORTS " and "SPORTS" count as one name.
        ++names[trimmed(c)];
    }
    // 151 levels share 126 distinct names.
    EXPECT_EQ(names.size(), 126u);
    std::map<std::string, int> many;
    for (const auto& [n, k] : names)
        if (k > 2) many[n] = k;
    EXPECT_EQ(many, (std::map<std::string, int>{{"ANIMALS", 6}, {"SPORTS", 4}, {"BODY PARTS", 3}, {"COLORS", 3},
                                                {"SCHOOL", 3}}));
    EXPECT_EQ(names.count("MUSICAL INSTRUMENTS"), 1u);
}

TEST(NumberedCategoryBank, TheGameTakesTheEntriesInLevelOrder) {
    rt::Value bank = NumberedCategoryBank::make();
    // The length is asserted first so the indexing below stays in range.
    ASSERT_EQ(bank.asArray()->length(), 151u);
    // bank[i] is [number, words, category]: index 150's category and index 1's words must match
    // the kept rows.
    EXPECT_EQ(bank[150][2].toString(), "MOVIE GENRES");
    EXPECT_EQ(bank[1][1].toString(), kKeptRows[1][1]);
}

// ---- the champion boards ----

TEST(ChampionBoards, TheSixBoardsNewestFirst) {
    // One board's expected fields: date, the letters joined into one string, five bonuses and a
    // number.
    struct Row {
        const char* date;
        const char* letters;
        std::vector<double> bonuses;
        double number;
    };
    // The number falls from 6 to 1 as k grows, which fixes newest-first order.
    const Row rows[] = {
        {"2019-03-25", "UESONSLDEESVIORMOASRIEIGNYOCISEAOMARCOYTTUOAOEAYYANWCOLCTPIERUSLEIURBRTTAFODE", {63, 70, 8, 28, 5}, 6},
        {"2019-03-24", "KIARLCHECTSDNNWAIXNETLATTLIIPELNDRITAROHONADOINETTVHGHRNANTDHOOUSEHVENORLHYHW", {25, 72, 45, 19, 5}, 5},
        {"2019-03-23", "TCINAEIRPOOFENEFOFTNAEEOSTUSAHOLRWHTTREETACENRSIEEOIIHOOEHECYERRDUHANHTOSISGE", {12, 28, 63, 53, 47}, 4},
        {"2019-03-22", "TLRALTCUYTNEHIISANTIJNEHEORAIATRSMMSPHKCSHIDOLSOJMRFHLFAIARSEOIOBDDUHATBINNII", {27, 47, 44, 72, 34}, 3},
        {"2019-03-21", "ONRENVAEGBNGHBONHGTEPADAMSREPNRTUINDTIHTSELETDEIELHERLGBVFIBEVUOTIADREHTOJLNG", {70, 17, 31, 1, 54}, 2},
        {"2019-03-20", "NORACIOSASTUTPETTRAPONNSOIESPLRICOHTUNEAHHEREHQSIAEIELEWRVIRHOHLTFHMNRNOAOMFI", {57, 42, 73, 8, 14}, 1},
    };
    const auto& boards = ChampionBoards::boards();
    ASSERT_EQ(boards.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(boards[k].date, rows[k].date);
        std::string joined;
        // A board stores its letters as separate strings, joined here to compare them with the
        // row.
        for (const auto& l : boards[k].letters) joined += l;
        EXPECT_EQ(joined, rows[k].letters);
        EXPECT_EQ(boards[k].bonuses, rows[k].bonuses);
        EXPECT_EQ(boards[k].number, rows[k].number);
    }
    // In the table made from the boards, [k][1] is board k's letter list, and index 76 is read
    // from board 0.
    rt::Value table = ChampionBoards::make();
    EXPECT_EQ(table[4][1][0].toString(), "O");   // position 1 of game 74: the top of the first column
    EXPECT_EQ(table[0][1][76].toString(), "E");  // the bottom of the last column
}

TEST(WordSearchBanks, BrokenFilesReadAsEmptyBanks) {
    // Each text must give an empty bank and a message. A theme row must be exactly two strings, so
    // a bare string, a number, a one-field row and a three-field row all fail, as do empty, object
    // and unterminated input.
    for (const char* text : {"", "{}", "[1]", "[[\"A\"]]", "[[\"A\", 2]]", "[\"A,B\"", "[[\"A\", \"B\", \"C\"]]"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_TRUE(CategoryWordBank::parse(text, &error).empty());
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(CategoryWordBank::parse("[[\"CAT,DOG\", \"pets\"]]").size(), 1u);
    // The numbered bank needs a third field, so a two-field row yields nothing.
    EXPECT_TRUE(NumberedCategoryBank::parse("[[\"1\", \"CAT\"]]").empty());
    EXPECT_EQ(NumberedCategoryBank::parse("[[\"1\", \"CAT\", \"PETS\"]]").size(), 1u);
    std::string error;
    // A board with one letter is rejected, and the message must mention 77.
    EXPECT_TRUE(ChampionBoards::parse("[[\"2019-03-25\", [\"A\"], [1, 2, 3, 4, 5], [6]]]", &error).empty());
    EXPECT_NE(error.find("77"), std::string::npos);
}

}  // namespace
}  // namespace lark::test
