// The letter draws and letter points of the tile and letter games, and the vowel rule of their refills.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/VowelRule.h"

namespace lark::test {
namespace {

// One draw check: the table to draw from, a number r on the table's 0 to 100 scale of cumulative
// bounds, and the letter that r must give.
struct DrawCase {
    const LetterFrequencyTable& table;
    double r;
    const char* letter;
};

// A letter's own bound still draws that letter, and the smallest step past it draws the next one:
// 12.2 gives E and 12.2000001 gives T. Past the last listed bound (99.92 for J, 99.01 for Z in
// Czech), every number up to 100 goes to the final entry. "CH" is a letter of its own, between H
// and I.
TEST(LetterFrequencyTable, BoundsBelongToTheirLetterAndTheRestToTheLast) {
    const auto& en = LetterFrequencyTable::english();
    const auto& cz = LetterFrequencyTable::czech();
    const std::vector<DrawCase> cases{
        {en, 0, "E"},         {en, 12.2, "E"},      {en, 12.2000001, "T"}, {en, 29.24, "A"},
        {en, 73.72, "D"},     {en, 99.92, "J"},     {en, 99.9200001, "Z"}, {en, 99.999, "Z"},
        {en, 100, "Z"},       {cz, 0, "A"},         {cz, 29.19, "H"},      {cz, 29.1900001, "CH"},
        {cz, 30.36, "CH"},    {cz, 30.3600001, "I"}, {cz, 17, "Ď"},        {cz, 99.01, "Z"},
        {cz, 99.0100001, "Ž"}, {cz, 99.99, "Ž"},
    };
    // r is streamed so that a failing case shows which number it was.
    for (const auto& c : cases) EXPECT_EQ(c.table.letterFor(c.r), c.letter) << c.r;
}

// The cumulative bounds as the tables are given, letter by letter, in drawing order.
TEST(LetterFrequencyTable, TablesHoldEveryLetterInOrder) {
    const std::vector<std::pair<std::string, double>> en{
        {"E", 12.2},  {"T", 21.12}, {"A", 29.24}, {"O", 36.92}, {"I", 44.23}, {"N", 51.18}, {"S", 57.46},
        {"R", 63.48}, {"H", 69.4},  {"D", 73.72}, {"L", 77.7},  {"U", 80.58}, {"C", 83.29}, {"M", 85.9},
        {"F", 88.2},  {"Y", 90.31}, {"W", 92.4},  {"G", 94.43}, {"P", 96.25}, {"B", 97.74}, {"V", 98.85},
        {"K", 99.54}, {"X", 99.71}, {"Q", 99.82}, {"J", 99.92}};
    const std::string cz =
        "A 6.93 Á 9.38 B 11.17 C 12.84 Č 13.79 D 16.98 Ď 17 E 24.52 É 25.98 Ě 27.52 F 27.79 G 28.07 H 29.19 "
        "CH 30.36 I 34.64 Í 38.01 J 40.13 K 43.8 L 47.04 M 50.71 N 57.24 Ň 57.32 O 65.96 Ó 65.99 P 69.26 "
        "Q 69.27 R 72.56 Ř 74.22 S 78.82 Š 79.62 T 84.9 Ť 84.95 U 88.09 Ú 88.19 Ů 88.89 V 93.05 W 93.06 "
        "X 93.13 Y 95.06 Ý 96.14 Z 99.01";
    const auto& e = LetterFrequencyTable::english().entries();
    // There is one entry more than the listed bounds: the last letter, Z, takes the rest of the
    // scale, and its bound is not compared.
    ASSERT_EQ(e.size(), en.size() + 1);
    for (std::size_t i = 0; i < en.size(); ++i) {
        EXPECT_EQ(e[i].letter, en[i].first);
        EXPECT_DOUBLE_EQ(e[i].bound, en[i].second);
    }
    EXPECT_EQ(e.back().letter, "Z");

    std::vector<std::string> words;
    // Splits the Czech string at single blanks into alternating letters and bounds. When no blank
    // is left, the last word runs to the end of the string. Multi-byte letters such as Á pass
    // through whole, because only the byte ' ' is searched for.
    for (std::size_t at = 0, blank; at < cz.size(); at = blank + 1) {
        blank = cz.find(' ', at);
        if (blank == std::string::npos) blank = cz.size();
        words.push_back(cz.substr(at, blank - at));
    }
    const auto& c = LetterFrequencyTable::czech().entries();
    // 41 letter and bound pairs make 82 words; the final Ž makes 42 entries.
    ASSERT_EQ(c.size(), words.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        EXPECT_EQ(c[i].letter, words[2 * i]);
        EXPECT_DOUBLE_EQ(c[i].bound, std::stod(words[2 * i + 1]));
    }
    EXPECT_EQ(c.back().letter, "Ž");
}

TEST(LetterFrequencyTable, DrawScalesTheInjectedNumberToPercent) {
    const auto& en = LetterFrequencyTable::english();
    std::deque<double> draws{0.122, 0.1221, 0.9993, 0.0};
    auto next = [&] {
        double d = draws.front();
        draws.pop_front();
        return d;
    };
    EXPECT_EQ(en.draw(next), "E");
    EXPECT_EQ(en.draw(next), "T");
    EXPECT_EQ(en.draw(next), "Z");
    EXPECT_EQ(en.draw(next), "E");
    // forLanguage hands back the address of the same shared table, and a code with no table gives
    // nullptr.
    EXPECT_EQ(LetterFrequencyTable::forLanguage("en"), &en);
    EXPECT_EQ(LetterFrequencyTable::forLanguage("cz"), &LetterFrequencyTable::czech());
    EXPECT_EQ(LetterFrequencyTable::forLanguage("de"), nullptr);
}

// Games 9 and 10 draw E where the English table draws Q; every other band is the English one.
TEST(LetterFrequencyTable, WithoutQGivesEInQsBandOnly) {
    const auto& en = LetterFrequencyTable::english();
    const auto& noQ = LetterFrequencyTable::englishWithoutQ();
    const std::vector<DrawCase> cases{
        {noQ, 99.71, "X"}, {noQ, 99.7100001, "E"}, {noQ, 99.78, "E"}, {noQ, 99.82, "E"},
        {noQ, 99.8200001, "J"}, {noQ, 99.93, "Z"}, {noQ, 12.2, "E"}, {noQ, 12.21, "T"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.table.letterFor(c.r), c.letter) << c.r;
    // Same length and same bounds; only the letter in Q's slot may differ.
    ASSERT_EQ(noQ.entries().size(), en.entries().size());
    for (std::size_t i = 0; i < en.entries().size(); ++i) {
        EXPECT_DOUBLE_EQ(noQ.entries()[i].bound, en.entries()[i].bound);
        // Q's slot is left out of the letter check; the cases above show it draws E in this table.
        if (en.entries()[i].letter != "Q") {
            EXPECT_EQ(noQ.entries()[i].letter, en.entries()[i].letter);
        }
    }
    // Over a fine sweep of the scale Q never comes and E takes 12.2 + 0.11 of every 100.
    int e = 0, q = 0;
    // i / steps runs from 0 to 99.9999 in steps of 0.0001, so each letter's share of the steps
    // matches its band width: E's 12.2 plus the 99.82 − 99.71 = 0.11 of Q's slot.
    const int steps = 1000000;
    for (int i = 0; i < steps; ++i) {
        std::string l = noQ.letterFor(100.0 * i / steps);
        e += l == "E";
        q += l == "Q";
    }
    EXPECT_EQ(q, 0);
    EXPECT_NEAR(100.0 * e / steps, 12.31, 0.001);
}

// Points come only from an exact match of the whole string. A lower-case letter, the empty string,
// or a letter the table lacks (CH or Á in English) all score 8. Points are doubles compared
// exactly, which holds for these whole numbers.
TEST(LetterPointsTable, ExactLettersScoreTheirRowAndAnythingElseEight) {
    const auto& en = LetterPointsTable::english();
    const auto& cz = LetterPointsTable::czech();
    struct Case {
        const LetterPointsTable& table;
        const char* letter;
        double points;
    };
    const std::vector<Case> cases{
        {en, "E", 1},  {en, "A", 2},  {en, "T", 2},  {en, "O", 3},   {en, "I", 4},  {en, "S", 5},
        {en, "H", 6},  {en, "L", 7},  {en, "F", 8},  {en, "V", 9},   {en, "Q", 10}, {en, "Z", 10},
        {en, "e", 8},  {en, "", 8},   {en, "CH", 8}, {en, "Á", 8},   {cz, "CH", 7}, {cz, "Á", 4},
        {cz, "O", 1},  {cz, "V", 2},  {cz, "Í", 3},  {cz, "Ř", 5},   {cz, "Ě", 6},  {cz, "Ý", 7},
        {cz, "Ů", 8},  {cz, "Ú", 9},  {cz, "Ď", 10}, {cz, "W", 10},  {cz, "ch", 8}, {cz, "", 8},
    };
    for (const auto& c : cases) EXPECT_EQ(c.table.points(c.letter), c.points) << c.letter;
    // Every English capital is listed; the Czech table also lists its 15 accented capitals and "CH".
    EXPECT_EQ(en.entries().size(), 26u);
    EXPECT_EQ(cz.entries().size(), 42u);
}

// isVowel judges the whole string. Only the six letters A E I O U Y, in either case, count;
// two-letter strings, the empty string and accented vowels do not.
TEST(VowelRule, VowelsInAnyCaseAccentedOnesNot) {
    for (const char* v : {"A", "E", "I", "O", "U", "Y", "a", "y"}) EXPECT_TRUE(VowelRule::isVowel(v)) << v;
    for (const char* c : {"B", "Á", "Ý", "CH", "", "AE"}) EXPECT_FALSE(VowelRule::isVowel(c)) << c;
}

// A refill vowel above the cap: the count returns to 15 and the letter is drawn again, untested.
TEST(VowelRule, RefillCapDrawsAgainWithoutCounting) {
    // before is the vowel count handed in, draws the letters the callback returns in order, after
    // the count left behind, and letter the one returned.
    struct Case {
        double before;
        std::vector<std::string> draws;
        double after;
        const char* letter;
    };
    const std::vector<Case> cases{
        {3, {"T"}, 3, "T"},
        {3, {"A"}, 4, "A"},
        {14, {"E"}, 15, "E"},
        {15, {"E", "O"}, 15, "O"},  // drawn again: a vowel all the same, not counted
        {18, {"I", "K", "L", "M", "N"}, 15, "N"},  // a count above the cap comes down one draw at a time
        {18, {"K"}, 18, "K"},
    };
    for (const auto& c : cases) {
        std::size_t at = 0;
        double count = c.before;
        // at() throws if the rule asks for more letters than the case lists. The check that at
        // equals the list size catches a rule that asks for fewer.
        std::string letter = VowelRule::drawRefillLetter(count, [&] { return c.draws.at(at++); });
        EXPECT_EQ(letter, c.letter);
        EXPECT_EQ(count, c.after);
        EXPECT_EQ(at, c.draws.size());
    }
}

}  // namespace
}  // namespace lark::test
