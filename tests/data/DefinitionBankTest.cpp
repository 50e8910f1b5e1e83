// The definition bank: its 336 entries in three groups, the telling rows, word lengths and the rules every
// definition keeps; and the lookup the definition games make on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>

#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/banks/DefinitionBank.h"
#include "shared/dictionary/Dictionary.h"

namespace lark::test {
namespace {

using DefinitionEntry = DefinitionBank::Entry;

const DefinitionEntry& definitionAt(int position) {
    // Positions are 1-based; at() throws for any position outside 1..336.
    return DefinitionBank::entries().at(static_cast<std::size_t>(position - 1));
}

// Inclusive at both ends, so wordsOf(294, 336) gives 43 words.
std::vector<std::string> wordsOf(int from, int to) {
    std::vector<std::string> out;
    for (int p = from; p <= to; ++p) out.push_back(definitionAt(p).first);
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(DefinitionBankData, TellingRowsStandWhereTheyBelong) {
    ASSERT_EQ(DefinitionBank::entries().size(), 336u);
    const std::map<int, DefinitionEntry> telling{
        {1, {"fear", "an unpleasant emotion or thought that you have when you are worried or frightened by something dangerous."}},
        {12, {"birth", "the time when a young baby, or young animal comes out of its mother\u2019s body."}},
        {107, {"level", "the height of something, or the amount or number of something."}},
        {126, {"minute", "has 60 seconds."}},
        {146, {"organization", "a group of people who work together in an organized way for a shared purpose."}},
        {271, {"coast", "the shore of a sea or ocean"}},
        {273, {"level", "a relative position or degree of value in a graded group."}},
        {294, {"absence", "The fact of not being present or available.."}},
        {317, {"finally", "At last."}},
        {336, {"terminate", "To put an end or stop to."}},
    };
    // Each telling row is compared as a whole pair of word and definition.
    for (const auto& [position, entry] : telling) EXPECT_EQ(definitionAt(position), entry) << position;
    EXPECT_EQ(definitionAt(2).first, "air");
    EXPECT_EQ(definitionAt(267).first, "year");
    EXPECT_EQ(definitionAt(268).first, "approach");
    EXPECT_EQ(definitionAt(293).first, "skiff");
}

TEST(DefinitionBankData, GroupsOneAndThreeAreAlphabeticalWithLowAfterLaugh) {
    // Group one is positions 2 to 267 and group three is 294 to 336; position 1 and positions 268
    // to 293 lie outside both sorted runs.
    auto first = wordsOf(2, 267);
    auto low = std::find(first.begin(), first.end(), "low");
    ASSERT_NE(low, first.end());
    ASSERT_NE(low, first.begin());
    EXPECT_EQ(*(low - 1), "laugh");
    EXPECT_EQ(*(low + 1), "lead");
    // "low" is taken out before the order check because it stands between laugh and lead.
    first.erase(low);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    const auto third = wordsOf(294, 336);
    EXPECT_TRUE(std::is_sorted(third.begin(), third.end()));
}

TEST(DefinitionBankData, WordsAreLowerCaseLettersWithTheirLengthShares) {
    std::map<std::size_t, int> lengths;
    std::map<std::string, std::vector<int>> positions;
    for (int p = 1; p <= 336; ++p) {
        const std::string& w = definitionAt(p).first;
        // Three to twelve lower-case letters, and nothing else.
        EXPECT_TRUE(std::regex_match(w, std::regex("[a-z]{3,12}"))) << w;
        ++lengths[w.size()];
        positions[w].push_back(p);
        // Every bank word is a dictionary word.
        EXPECT_TRUE(Dictionary::words1()->contains(w)) << w;
    }
    // The shares add up to the whole bank: 17 + 83 + 73 + 51 + 40 + 35 + 23 + 11 + 2 + 1 = 336.
    const std::map<std::size_t, int> expected{{3, 17}, {4, 83}, {5, 73}, {6, 51}, {7, 40},
                                              {8, 35}, {9, 23}, {10, 11}, {11, 2}, {12, 1}};
    EXPECT_EQ(lengths, expected);
    for (const auto& [word, at] : positions) {
        // "level" is the only word standing twice, at 107 and 273, so the bank holds 335 distinct
        // words.
        if (word == "level") EXPECT_EQ(at, (std::vector<int>{107, 273}));
        else EXPECT_EQ(at.size(), 1u) << word;
    }
}

TEST(DefinitionBankData, DefinitionsKeepTheirCaseStopsMarksAndNeverNameTheirWord) {
    int withoutStop = 0, twoStops = 0, quotes = 0, noBreaks = 0;
    for (int p = 1; p <= 336; ++p) {
        const auto& [word, def] = definitionAt(p);
        SCOPED_TRACE(word);
        const int n = rt::str::length(def);
        EXPECT_GE(n, 8);
        EXPECT_LE(n, 146);
        EXPECT_EQ(def.find("  "), std::string::npos);
        EXPECT_NE(def.back(), ' ');
        const bool capital = def[0] >= 'A' && def[0] <= 'Z';
        // A definition starts with a capital exactly when its position is 294 or later.
        EXPECT_EQ(capital, p >= 294);
        if (!endsWith(def, ".")) {
            ++withoutStop;
            // Each of the six definitions with no final stop lies in positions 268 to 293, coast
            // at 271 among them.
            EXPECT_TRUE(p >= 268 && p <= 293);
        }
        // Only one definition ends in two stops, the one for absence at 294.
        if (endsWith(def, "..")) ++twoStops;
        quotes += def.find("\u2019") != std::string::npos;
        noBreaks += def.find("\u00a0") != std::string::npos;
        EXPECT_EQ(def.find('\''), std::string::npos) << "possessives take U+2019";
        // The word must not appear as a whole word in its own definition, in any case; it can be
        // put into the pattern as it is because bank words are letters only.
        EXPECT_FALSE(std::regex_search(def, std::regex("\\b" + word + "\\b", std::regex::icase))) << def;
    }
    EXPECT_EQ(withoutStop, 6);
    EXPECT_EQ(twoStops, 1);
    EXPECT_GE(quotes, 2);
    EXPECT_GE(noBreaks, 2);
}

TEST(DefinitionBankLookup, FindsTheFirstEntryInTheCurrentOrderWhateverTheCase) {
    // getDef returns the definition upper-cased, or "" when no entry's word matches.
    rt::Value bank = DefinitionBank::make();
    for (const char* w : {"MINUTE", "minute", "Minute"}) EXPECT_EQ(DefinitionBank::getDef(bank, w), "HAS 60 SECONDS.");
    EXPECT_EQ(DefinitionBank::getDef(bank, "birth"),
              "THE TIME WHEN A YOUNG BABY, OR YOUNG ANIMAL COMES OUT OF ITS MOTHER\u2019S BODY.");
    EXPECT_EQ(DefinitionBank::getDef(bank, "coast"), "THE SHORE OF A SEA OR OCEAN");
    EXPECT_EQ(DefinitionBank::getDef(bank, "absence"), "THE FACT OF NOT BEING PRESENT OR AVAILABLE..");
    // There is no trimming, so a leading or trailing space is a miss, as is the empty word.
    for (const char* miss : {"", "unicorn", " minute", "minute "}) EXPECT_EQ(DefinitionBank::getDef(bank, miss), "");
    EXPECT_EQ(DefinitionBank::getDef(bank, "level"), "THE HEIGHT OF SOMETHING, OR THE AMOUNT OR NUMBER OF SOMETHING.");
    // Reordered in place: the "level" met first answers.
    auto rows = bank.asArray();
    // Zero-based rows 106 and 272 are positions 107 and 273, the two "level" entries, so the swap
    // puts the second definition first.
    std::swap(rows->items()[106], rows->items()[272]);
    EXPECT_EQ(DefinitionBank::getDef(bank, "level"), "A RELATIVE POSITION OR DEGREE OF VALUE IN A GRADED GROUP.");
}

}  // namespace
}  // namespace lark::test
