// The banks of the hidden-letter games: sizes, the written animal and country lists, and the form of the
// jokes and riddles (lengths counted as the games count them, in UTF-16 units).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shell/HiddenAnswerBanks.h"

namespace lark::test {
namespace {

using B = HiddenAnswerBanks::Bank;
using rt::Value;

// Builds a fresh bank with make and copies each element out as a std::string; a non-string element
// is recorded as a failure but its toString result is still kept, so the vector stays as long as
// the bank.
std::vector<std::string> strings(B bank) {
    std::vector<std::string> out;
    Value list = HiddenAnswerBanks::make(bank);
    for (const Value& v : list.asArray()->items()) {
        EXPECT_TRUE(v.isString());
        out.push_back(v.toString());
    }
    return out;
}

// Reads the riddle bank as two-element arrays, answer first and riddle second; an element that is
// not an array is recorded as a failure and skipped, so the result can then be shorter than the
// bank.
std::vector<std::pair<std::string, std::string>> riddles() {
    std::vector<std::pair<std::string, std::string>> out;
    Value list = HiddenAnswerBanks::make(B::Riddles);
    for (const Value& v : list.asArray()->items()) {
        auto pair = v.asArray();
        EXPECT_TRUE(pair && pair->length() == 2 && pair->at(0).isString() && pair->at(1).isString());
        if (pair) out.emplace_back(pair->at(0).toString(), pair->at(1).toString());
    }
    return out;
}

// Splits on comma plus space, so the written lists below must use exactly ", " between names and
// end without a separator.
std::vector<std::string> splitList(const std::string& list) { return rt::str::split(list, ", "); }

// The characters outside letters, digits and spaces that each text may hold.
bool onlyUses(const std::string& text, const std::u16string& punctuation) {
    // Converts to UTF-16 first so a curly apostrophe or en dash is one unit that can be matched
    // against punctuation; only ASCII letters and digits count as such, so an accented letter
    // fails the text.
    for (char16_t c : rt::str::toU16(text)) {
        bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        bool digit = c >= u'0' && c <= u'9';
        // Example: with punctuation u".,?!" the text "Hi, you!" passes and "Hi; you" fails at the
        // semicolon; an empty punctuation string, as used for riddle answers, leaves only letters,
        // digits and spaces.
        if (!letter && !digit && c != u' ' && punctuation.find(c) == std::u16string::npos) return false;
    }
    return true;
}

TEST(HiddenAnswerBanks, Sizes) {
    EXPECT_EQ(HiddenAnswerBanks::size(B::Jokes), 104u);
    EXPECT_EQ(HiddenAnswerBanks::size(B::Animals), 111u);
    EXPECT_EQ(HiddenAnswerBanks::size(B::Countries), 90u);
    EXPECT_EQ(HiddenAnswerBanks::size(B::Riddles), 128u);
}

TEST(HiddenAnswerBanks, AnimalsAndCountriesAreTheWrittenListsInOrder) {
    // EXPECT_EQ on vectors fails on any swap, missing or extra name, so order matters as much as
    // content; both lists run from the shortest names to the longest.
    EXPECT_EQ(strings(B::Animals),
              splitList("ant, bee, cat, cow, dog, fly, fox, owl, pig, rat, ape, cob, cod, emu, hen, bear, bird, deer, "
                        "duck, fish, frog, goat, lion, seal, wolf, boar, bull, calf, fawn, foal, hare, lamb, mole, "
                        "mule, orca, puma, crab, kiwi, swan, gull, gecko, camel, eagle, horse, panda, puppy, shark, "
                        "sheep, snail, snake, tiger, zebra, bison, hippo, hyena, koala, lemur, moose, mouse, skunk, "
                        "whale, goose, otter, prawn, squid, kitten, monkey, rabbit, spider, turtle, baboon, badger, "
                        "beaver, coyote, donkey, ferret, jaguar, weasel, falcon, gibbon, oyster, parrot, turkey, "
                        "cheetah, chicken, dolphin, giraffe, hamster, lobster, octopus, buffalo, bullock, gazelle, "
                        "gorilla, grizzly, leopard, unicorn, ostrich, peacock, pelican, penguin, seagull, elephant, "
                        "kangaroo, scorpion, squirrel, antelope, hedgehog, reindeer, pheasant, flamingo"));
    EXPECT_EQ(strings(B::Countries),
              splitList("Cuba, Fiji, Iran, Iraq, Peru, Chile, China, Congo, Egypt, Ghana, Haiti, India, Italy, Japan, "
                        "Kenya, Libya, Malta, Nepal, Niger, Qatar, Spain, Sudan, Tonga, Yemen, Angola, Belize, Brazil, "
                        "Canada, Cyprus, France, Gambia, Greece, Israel, Jordan, Kuwait, Latvia, Mexico, Monaco, "
                        "Norway, Panama, Poland, Serbia, Sweden, Turkey, Uganda, Zambia, Albania, Algeria, Andorra, "
                        "Armenia, Austria, Bahamas, Belarus, Belgium, Bolivia, Croatia, Denmark, Ecuador, Estonia, "
                        "Finland, Georgia, Germany, Grenada, Hungary, Iceland, Ireland, Jamaica, Lebanon, Morocco, "
                        "Nigeria, Romania, Senegal, Tunisia, Ukraine, Uruguay, Vietnam, Barbados, Bulgaria, Cambodia, "
                        "Colombia, Ethiopia, Honduras, Malaysia, Mongolia, Pakistan, Paraguay, Portugal, Slovakia, "
                        "Slovenia, Thailand"));
}

TEST(HiddenAnswerBanks, JokesAreOneLineEachWithinTheLimits) {
    auto jokes = strings(B::Jokes);
    std::set<std::string> seen;
    int questions = 0, withDigits = 0;
    std::map<char16_t, int> marks;
    for (const std::string& j : jokes) {
        SCOPED_TRACE(j);
        // Length comes from rt::str::length in UTF-16 units, so a curly apostrophe adds one, not
        // the three bytes it takes in UTF-8.
        int len = rt::str::length(j);
        EXPECT_GE(len, 39);
        EXPECT_LE(len, 118);
        EXPECT_TRUE(onlyUses(j, u".,?!'\u2019-:\u2013"));
        // Both comparisons are needed: this one rejects an all-capitals joke, the next an
        // all-lowercase one.
        EXPECT_NE(rt::str::toUpperCase(j), j);  // mixed case, not shouting
        EXPECT_NE(rt::str::toLowerCase(j), j);
        // insert leaves .second false when the joke is already in the set, which is how a repeat
        // is caught.
        EXPECT_TRUE(seen.insert(j).second) << "twice";
        // A question followed by its punch line.
        std::size_t q = j.find("? ");
        // Searching for "? " with the space counts only a question mark with more text after it,
        // so a joke ending in a lone "?" is not counted as question and punch line.
        if (q != std::string::npos) ++questions;
        if (j.find_first_of("0123456789") != std::string::npos) ++withDigits;
        // Tallies every UTF-16 unit so the check after the loop can require each rarer mark to
        // appear somewhere in the bank.
        for (char16_t c : rt::str::toU16(j)) ++marks[c];
    }
    EXPECT_GE(questions, 42);
    EXPECT_LE(questions, 62);
    EXPECT_GE(withDigits, 2);
    EXPECT_LE(withDigits, 10);
    // The int cast prints the failing mark as a number, since a char16_t would not print readably.
    for (char16_t c : std::u16string(u"'\u2019-:\u2013")) EXPECT_GT(marks[c], 0) << int(c);
    EXPECT_TRUE(seen.count("What do you call a bear with no teeth? A gummy bear!"));
    EXPECT_TRUE(seen.count("I called the hospital but the line was dead."));
}

TEST(HiddenAnswerBanks, RiddlesPairAnAnswerWithItsRiddle) {
    auto pairs = riddles();
    std::map<std::string, int> answers;
    std::set<std::string> texts;
    int withArticle = 0, endingInQuestion = 0;
    for (const auto& [answer, riddle] : pairs) {
        SCOPED_TRACE(answer + " / " + riddle);
        int alen = rt::str::length(answer), rlen = rt::str::length(riddle);
        EXPECT_GE(alen, 3);
        EXPECT_LE(alen, 21);
        // Splits on a single space; with leading, trailing and double spaces ruled out below, the
        // piece count equals the word count.
        std::size_t words = rt::str::split(answer, " ").size();
        EXPECT_GE(words, 1u);
        EXPECT_LE(words, 5u);
        // The answer is what the player uncovers letter by letter.
        EXPECT_TRUE(onlyUses(answer, u"")) << "answer";
        EXPECT_EQ(answer.find_first_of("0123456789"), std::string::npos);
        EXPECT_NE(answer.front(), ' ');
        EXPECT_NE(answer.back(), ' ');
        EXPECT_EQ(answer.find("  "), std::string::npos);
        EXPECT_GE(rlen, 23);
        EXPECT_LE(rlen, 131);
        EXPECT_TRUE(onlyUses(riddle, u".,?!'\u2019-:\u2013"));
        EXPECT_TRUE(texts.insert(riddle).second) << "riddle twice";
        // Riddle texts must be unique (checked just above), while answers are only counted here
        // and checked after the loop.
        ++answers[answer];
        for (const char* article : {"A ", "An ", "The "})
            if (answer.rfind(article, 0) == 0) ++withArticle;
        if (riddle.back() == '?') ++endingInQuestion;
    }
    // One answer serves two riddles; every other answer one.
    int shared = 0;
    for (const auto& [answer, n] : answers) {
        EXPECT_LE(n, 2) << answer;
        if (n == 2) ++shared;
    }
    // Exactly one answer appears twice, so the 128 pairs hold 127 distinct answers.
    EXPECT_EQ(shared, 1);
    // Strictly more than 64 means over half of the 128 answers start with an article; the two
    // bounds below require between 97 and 127 riddles to end in "?", so most but not all are
    // questions.
    EXPECT_GT(withArticle, 64);
    EXPECT_GT(endingInQuestion, 96);
    EXPECT_LT(endingInQuestion, 128);

    // Compares whole pairs, so an answer counts only when matched with that exact riddle text.
    auto has = [&](const std::string& a, const std::string& r) {
        return std::find(pairs.begin(), pairs.end(), std::make_pair(a, r)) != pairs.end();
    };
    EXPECT_TRUE(has("A map", "I have cities, but no houses. I have mountains, but no trees. I have water, but no "
                             "fish. What am I?"));
    EXPECT_TRUE(has("An echo", "I speak without a mouth and hear without ears. I have no body, but I come alive "
                               "with wind. What am I?"));
}

TEST(HiddenAnswerBanks, EveryBankHandedOutIsANewArray) {
    Value first = HiddenAnswerBanks::make(B::Riddles);
    Value second = HiddenAnswerBanks::make(B::Riddles);
    // Different array pointers show each make builds a new outer array.
    ASSERT_NE(first.asArray(), second.asArray());
    // A game reorders its bank and a pair may be changed in place: neither reaches another copy.
    first.asArray()->at(0).asArray()->put(0, Value("changed"));
    EXPECT_EQ(second.asArray()->at(0).asArray()->at(0).toString(), "A map");
    first.asArray()->reverse();
    // After reversing the first copy, a new make still starts with "A map", so the source of the
    // bank is untouched.
    EXPECT_EQ(HiddenAnswerBanks::make(B::Riddles).asArray()->at(0).asArray()->at(0).toString(), "A map");
    Value jokes = HiddenAnswerBanks::make(B::Jokes);
    jokes.asArray()->pop();
    // Popping from one jokes copy leaves a later make at the full 104.
    EXPECT_EQ(HiddenAnswerBanks::make(B::Jokes).asArray()->length(), 104u);
}

}  // namespace
}  // namespace lark::test
