#include "shared/dictionary/WordList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using lark::WordList;

bool bySearch(const std::string& text, const std::string& probe) {
    return text.find("," + probe + ",") != std::string::npos;
}

// The index must agree with the substring test on any text, not only on well-formed lists.
TEST(WordList, AgreesWithTheSubstringTestOnAwkwardTexts) {
    const std::vector<std::string> texts = {
        "",           ",",          ",,",          "a",           "a,b",        ",a,",
        ",a, ,b,",    "x,,y",       ",a,a,a,",     ", , ,",       "2,1,2,3,2",  ",A,a,",
        ",ab,abc,b,", ",a b,c d,",  ",,,",         "a,b,c,d,e,f", ",x\ny,",     ",é,e,",
    };
    const std::vector<std::string> probes = {"",    ",",   " ",   "a",   "b",   "A",   "ab", "abc", "bc",
                                             "2",   "1",   "3",   "a,a", "a,b", "a b", "c",  "x",   "y",
                                             ", ,", " ,b", "a, ", "x\ny", "é",  "e",   "f",  ",,",  "a,c", "b,c", "c,d,e"};
    for (const auto& text : texts) {
        WordList list(text);
        for (const auto& probe : probes)
            EXPECT_EQ(list.contains(probe), bySearch(text, probe)) << "text \"" << text << "\" probe \"" << probe << "\"";
        EXPECT_EQ(&list.text(), &list.text());
        EXPECT_EQ(list.text(), text);
    }
}

TEST(WordList, ManyPiecesWithCollisionsAndRepeats) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "," + std::to_string(i % 3000) + "x";
    text += ",";
    WordList list(text);
    for (int i = 0; i < 3100; ++i) {
        std::string probe = std::to_string(i) + "x";
        ASSERT_EQ(list.contains(probe), i < 3000) << probe;
        ASSERT_FALSE(list.contains(std::to_string(i)));
    }
}

// A piece too long for the index sends every lookup to the search, with the same answers.
TEST(WordList, TextWithAVeryLongPieceIsSearched) {
    const std::string longWord(70000, 'q');
    const std::string text = ",b," + longWord + ",c,";
    WordList list(text);
    for (const std::string& probe : {std::string("b"), std::string("c"), longWord, std::string("q"), std::string()})
        EXPECT_EQ(list.contains(probe), bySearch(text, probe)) << probe.size();
    EXPECT_TRUE(list.contains(longWord));
}

// A list made from a loader costs nothing to hold: its text is read on the first lookup (or the first look
// at the text), once, however many threads ask at the same moment.
TEST(WordList, AListWithALoaderReadsItsTextOnceOnFirstUse) {
    std::atomic<int> reads{0};
    WordList list([&] {
        ++reads;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::string(",cat, ,dog,");
    });
    EXPECT_FALSE(list.loaded());
    EXPECT_EQ(reads, 0);
    std::vector<std::thread> askers;
    std::atomic<int> right{0};
    for (int i = 0; i < 8; ++i)
        askers.emplace_back([&, i] { right += list.contains(i % 2 ? "dog" : "cat") && !list.contains("cow"); });
    for (auto& t : askers) t.join();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(right, 8);
    EXPECT_TRUE(list.loaded());
    EXPECT_EQ(list.text(), ",cat, ,dog,");
    EXPECT_EQ(list.length(), 11u);
    EXPECT_EQ(reads, 1);

    WordList seen([] { return std::string("a,b,c"); });
    EXPECT_EQ(seen.text(), "a,b,c") << "the text alone loads it too";
    EXPECT_TRUE(seen.contains("b"));
}

}  // namespace
