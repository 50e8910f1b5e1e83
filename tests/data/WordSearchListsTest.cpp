// The 22 word lists of the word-search games: their format, sizes, alphabets, first entries and words.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/word_search/WordSearchLists.h"
#include "runtime/value/Strings.h"
#include "shared/dictionary/DataFiles.h"
#include "shared/dictionary/Dictionary.h"

namespace lark::test {
namespace {

// One row per list: index names both the file wordsearch/w<index>.txt and
// WordSearchLists::list(index), and entries is a target size that the count may miss by up to a
// tenth either way.
struct ListRow {
    int index;
    int entries;            // the size the list is made to, give or take a tenth
    const char* alphabet;   // the capitals an entry may use
};

// Lists 1, 15 and 17 share this row alphabet, so their entries may use only these 26 capitals.
constexpr const char* kLatin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const ListRow kLists[] = {
    {1, 5287, kLatin},
    {2, 941, "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÜÑ"},
    {3, 498, "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"},
    {4, 920, "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"},
    {5, 860, "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÂÃÀÇÉÊÍÓÔÕÚ"},
    {6, 900, "ABCDEFGHIJKLMNOPQRSTUVWXYZĄĆĘŁŃÓŚŹŻ"},
    {7, 903, "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÌÍÒÓÙÚ"},
    {8, 880, "ABCDEFGHIJKLMNOPQRSTUVWXYZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
    {9, 921, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
    {10, 891, "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"},
    {11, 921, "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"},
    {12, 889, "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"},
    {13, 890, "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"},
    {14, 979, "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÖŐÚÜŰ"},
    {15, 967, kLatin},
    {16, 895, "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ"},
    {17, 1524, kLatin},
    {18, 954, "ABCČĆDĐEFGHIJKLMNOPRSŠTUVZŽ"},
    {19, 2000, "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΪΫ"},
    {20, 2000, "ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"},
    {21, 918, "ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"},
    {22, 836, "ABCDEFGHIJKLMNOPQRSTUVWXYZÑ"},
};

// Breaks the alphabet into a set of single UTF-16 units, so each unit of an entry can be looked up
// on its own.
std::set<std::u16string> units(const char* alphabet) {
    std::set<std::u16string> out;
    for (char16_t c : rt::str::toU16(alphabet)) out.insert(std::u16string(1, c));
    return out;
}

TEST(WordSearchLists, EachListIsOneLineOfUpperCaseEntriesOfItsAlphabet) {
    for (const ListRow& row : kLists) {
        // Labels every failure with its list, e.g. "w9", because all 22 lists run inside this one
        // test.
        SCOPED_TRACE("w" + std::to_string(row.index));
        auto file = DataFiles::read("wordsearch/w" + std::to_string(row.index) + ".txt");
        ASSERT_TRUE(file.has_value());
        ASSERT_FALSE(file->empty());
        EXPECT_EQ(file->back(), '\n');
        // The first newline must be the last byte, so the file holds one line and nothing after
        // it.
        EXPECT_EQ(file->find('\n'), file->size() - 1) << "one line";
        const std::string& list = WordSearchLists::list(row.index);
        // The in-code list must match the file byte for byte, apart from the file's closing
        // newline.
        EXPECT_EQ(list + "\n", *file);
        EXPECT_EQ(list.find_first_of(" \t\r"), std::string::npos) << "no blanks";

        const auto letters = units(row.alphabet);
        const auto entries = rt::str::split(list, ",");
        std::set<std::string> distinct, middle;
        for (const std::string& e : entries) {
            const int n = rt::str::length(e);
            EXPECT_GE(n, 1) << "an empty entry";
            EXPECT_LE(n, 18) << e;
            // Upper-casing must leave the entry unchanged, so no lower-case letter slips in.
            EXPECT_EQ(rt::str::toUpperCase(e), e);
            // Every UTF-16 unit of the entry must be one of the row's alphabet units.
            for (char16_t c : rt::str::toU16(e)) EXPECT_TRUE(letters.count(std::u16string(1, c))) << e;
            distinct.insert(e);
            // Only entries with lengths from 3 to 7 count toward the floor of 400 below.
            if (n >= 3 && n <= 7) middle.insert(e);
        }
        // A repeated entry collapses in the set, leaving it smaller than the split vector.
        EXPECT_EQ(distinct.size(), entries.size()) << "no repeats";
        // For list 1 the count must lie within 5287 × 0.9 = 4758.3 and 5287 × 1.1 = 5815.7.
        EXPECT_GE(static_cast<double>(entries.size()), row.entries * 0.9);
        EXPECT_LE(static_cast<double>(entries.size()), row.entries * 1.1);
        // Games 8 and 39 take 250 words of 3 to 7 letters, the champion grids more.
        EXPECT_GE(middle.size(), 400u);
    }
}

TEST(WordSearchLists, EnglishBeginsWithItsFourWordsAndIsAlmostAllDictionaryWords) {
    const auto entries = rt::str::split(WordSearchLists::list(1), ",");
    ASSERT_GE(entries.size(), 4u);
    EXPECT_EQ(entries[0], "MOUSE");
    EXPECT_EQ(entries[1], "CHICKEN");
    EXPECT_EQ(entries[2], "HAND");
    EXPECT_EQ(entries[3], "STAFF");
    std::size_t known = 0;
    for (const auto& e : entries) {
        // Lower-cased before the lookup, since the list itself holds only capitals.
        const std::string w = rt::str::toLowerCase(e);
        // The bool adds 1 for each entry that either dictionary holds.
        known += Dictionary::words1()->contains(w) || Dictionary::words2()->contains(w);
    }
    // A few proper names are the only entries the dictionaries may lack.
    EXPECT_GE(known, entries.size() * 98 / 100);
}

TEST(WordSearchLists, NumbersOutsideTheLanguagesGiveNoList) {
    // Indexes 0 and 23 lie on either side of the 22 lists and give an empty string, while 22 still
    // gives a list.
    EXPECT_EQ(WordSearchLists::list(0), "");
    EXPECT_EQ(WordSearchLists::list(23), "");
    EXPECT_FALSE(WordSearchLists::list(22).empty());
}

}  // namespace
}  // namespace lark::test
