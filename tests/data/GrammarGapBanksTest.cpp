// The gap banks of games 87, 90, 91, 99, 116 and 117 and the prepositions of game 49: their sizes and
// candidate counts, the telling rows, the candidate rules the play relies on (the answer is a candidate,
// no two read alike once upper-cased), the gap marker and the answer word as the play finds them, the answer
// shares, the sentences that stand twice and the no-break spaces of bank 49.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/grammar/GapSentenceText.h"
#include "games/grammar/GrammarBanks.h"
#include "runtime/value/Strings.h"

namespace lark::test {
namespace {

using Item = GrammarBanks::GapItem;
// The no-break space as UTF-8. Bank 49 uses it to hold words together, and no gap sentence or
// candidate may contain one.
const std::string kNbsp = "\u00a0";

// An item is sentence, candidates and answer, in that order. The candidates are split on the comma
// alone, so a space typed after a comma stays at the front of the next candidate: "her own, for
// herself,by herself" gives "her own", " for herself" and "by herself".
std::vector<std::string> candidatesOf(const Item& item) { return rt::str::split(item[1], ","); }

// Tiles and answers are compared through this, so "a" and "A" count as the same word wherever it
// is used.
std::string upper(const std::string& s) { return rt::str::toUpperCase(s); }

// Matches the whole item: sentence, candidate list in its order, and answer.
bool contains(const std::vector<Item>& bank, const Item& item) {
    return std::find(bank.begin(), bank.end(), item) != bank.end();
}

// The words of a sentence and the white space between them (one entry per run).
struct Words {
    std::vector<std::string> words, gaps;
};
// Walks the sentence one UTF-16 unit at a time and splits it on GapSentenceText::isWhiteSpace, the
// test the play uses.
Words wordsOf(const std::string& s) {
    Words w;
    std::string cur, gap;
    for (char16_t u : rt::str::toU16(s)) {
        const std::string ch = rt::str::fromU16(std::u16string(1, u));
        if (GapSentenceText::isWhiteSpace(u)) {
            // Only the first unit of a run closes the word, so a run such as space plus no-break
            // space makes one gap entry. A sentence that opens with white space gets an empty
            // first word.
            if (gap.empty()) w.words.push_back(cur), cur.clear();
            gap += ch;
        } else {
            if (!gap.empty()) w.gaps.push_back(gap), gap.clear();
            cur += ch;
        }
    }
    // The last word is pushed even when empty (trailing white space). This keeps words one longer
    // than gaps, so word i always sits between gaps[i-1] and gaps[i].
    w.words.push_back(cur);
    if (!gap.empty()) w.gaps.push_back(gap);
    return w;
}

// Counts matches that do not overlap, resuming the search just past each one.
std::size_t count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

// A bank's expected item count, and the fewest and most candidates any of its items may offer.
struct BankSize {
    int game;
    std::size_t items, fewest, most;
};
// The item counts add up to the 1277 checked below: 187+131+237+176+170+171+205.
const std::vector<BankSize> kSizes{{87, 187, 2, 4},   {90, 131, 2, 4},   {91, 237, 2, 3}, {99, 176, 2, 3},
                                   {116, 170, 3, 3},  {117, 171, 3, 3},  {49, 205, 3, 7}};

TEST(GrammarGapBanks, SizesCandidatesAndTheAnswerAmongThem) {
    EXPECT_EQ(GrammarBanks::gapGames(), (std::vector<int>{49, 87, 90, 91, 99, 116, 117}));
    std::size_t total = 0;
    std::vector<std::string> blankAfterComma;
    // Only the banks listed in kSizes are walked. gapGames is compared as a whole just above, so a
    // bank added there fails that comparison first.
    for (const auto& [game, items, fewest, most] : kSizes) {
        SCOPED_TRACE(game);
        const auto& bank = GrammarBanks::gaps(game);
        EXPECT_EQ(bank.size(), items);
        total += bank.size();
        for (const Item& item : bank) {
            const auto c = candidatesOf(item);
            EXPECT_GE(c.size(), fewest) << item[0];
            EXPECT_LE(c.size(), most) << item[0];
            // The answer must be one of the candidates with exactly its case, e.g. "The" among
            // "A,The".
            EXPECT_NE(std::find(c.begin(), c.end(), item[2]), c.end()) << item[0];
            std::set<std::string> read;
            for (const auto& candidate : c) {
                EXPECT_FALSE(candidate.empty()) << item[0];
                // Two candidates equal once upper-cased would show as the same tile, so set
                // insertion must succeed for each.
                EXPECT_TRUE(read.insert(upper(candidate)).second) << "two tiles read alike: " << item[1];
                EXPECT_EQ(candidate.find("  "), std::string::npos);
                EXPECT_EQ(candidate.find(kNbsp), std::string::npos);
                // back() needs a non-empty string. An empty candidate has already failed just
                // above.
                if (!candidate.empty()) {
                    EXPECT_NE(candidate.back(), ' ') << item[1];
                }
            }
            // A ", " in the list means a candidate that begins with a space. Only the two rows
            // named below may have one.
            if (item[1].find(", ") != std::string::npos) blankAfterComma.push_back(item[1] + "|" + item[2]);
        }
    }
    EXPECT_EQ(total, 1277u);
    EXPECT_EQ(blankAfterComma, (std::vector<std::string>{"her own, for herself,by herself|by herself",
                                                          "I'm not enjoying,I don't enjoy, not enjoy|I'm not enjoying"}));
    // A game with no gap bank gives an empty bank, not a failure.
    EXPECT_TRUE(GrammarBanks::gaps(12).empty());
}

TEST(GrammarGapBanks, TellingRowsStandAsGiven) {
    const std::map<int, std::vector<Item>> telling{
        {87, {{"That is _ girl I told you about.", "a,the", "the"},
              {" _ book on the table is very heavy.", "A,The", "The"},
              {"What would you like for _ breakfast?", "_,the", "_"},
              {"Can you get me _ chocolate bar from the fridge?", "_,a", "a"},
              {"Hmm, that's _ interesting idea.", "an,a", "an"}}},
        {90, {{"She _ with him last week.", "spoke,spoken,has spoken", "spoke"},
              {"The plane _ at Paris three hours late.", "has arrived,was arriving,did arrive,arrived", "arrived"},
              {"I _ in Dublin since I was a little child.", "lived,was living,have lived,did live", "have lived"},
              {"She promised to help me if I _ the answer myself.", "didn't find,haven't found,wouldn't find",
               "didn't find"}}},
        {91, {{"We can phone my grandma and ask _ .", "she,her,him", "her"},
              {" _ have one sister and one brother.", "she,I,he", "I"},
              {"Look at _ !", "I,me,mine", "me"},
              {"Look at _ !", "him,he,his", "him"},
              {"Look at _ !", "her,she,I", "her"},
              {"She was alone at home. She had to do all the work _ .", "her own, for herself,by herself", "by herself"}}},
        {99, {{" _ your meal?", "Are you enjoying,Do you enjoy,enjoy", "Are you enjoying"},
              {"Where _ ?", "does he live,is he living,he lives", "does he live"},
              {"Where _ ?", "do you live,are you living,you live", "do you live"},
              {" _ this film very much. Can we leave?", "I'm not enjoying,I don't enjoy, not enjoy", "I'm not enjoying"}}},
        {116, {{"As long as he _ me, I'll be there for him.", "will need,needed,needs", "needs"},
               {"If I _ you, I'd get my tickets now instead of waiting until next month.", "were,am,will", "were"},
               {"If I _ her, now I would be happier.", "did never met,had never met,would never meet", "had never met"}}},
        {117, {{"Would you _ my cat for me this weekend?", "look,look after,look up", "look after"},
               {" _ ! Things will get better.", "Cheer up,Cheer at,Cheer on", "Cheer up"},
               {"Don\u2019t trust him, he always _ his word.", "goes back on,goes back,gets over", "goes back on"}}},
        {49, {{"My friend is good\u00a0at\u00a0playing volleyball.", "at,in,on", "at"},
              {"The weather is often terrible in London.", "in,to,on,at", "in"},
              {"They are not\u00a0at\u00a0home\u00a0at\u00a0the moment.", "across,at,from,in,on,to", "at"},
              {"What happened\u00a0on\u00a0the morning\u00a0of\u00a018th April?\u00a0", "at,in,on,of", "on"},
              {"What happened\u00a0on\u00a0the morning\u00a0of\u00a018th April?\u00a0", "at,in,on,of", "of"}}},
    };
    // Each row must appear with all three fields identical, so reordering its candidates also
    // fails.
    for (const auto& [game, rows] : telling)
        for (const Item& row : rows) EXPECT_TRUE(contains(GrammarBanks::gaps(game), row)) << game << ": " << row[0];
}

TEST(GrammarGapBanks, EachGapIsOneMarkerSetOffByBlanksInCleanText) {
    // Bank 49 is left out here: its sentences have no marker, and the answer word itself becomes
    // the gap.
    for (int game : {87, 90, 91, 99, 116, 117}) {
        for (const Item& item : GrammarBanks::gaps(game)) {
            const std::string& s = item[0];
            SCOPED_TRACE(s);
            EXPECT_EQ(count(s, "_"), 1u);
            // The play finds the marker between two runs of white space, so the panel shows one gap.
            EXPECT_EQ(GapSentenceText::piecesAround(upper(s), "_").size(), 2u);
            for (const char* bad : {"*", "<", "&", "  ", "\t", "\u00a0"}) EXPECT_EQ(s.find(bad), std::string::npos) << bad;
            EXPECT_NE(s.back(), ' ');
            // A sentence may open with a blank only when the gap opens it. rfind(x, 0) == 0 is a
            // starts-with test.
            if (s.front() == ' ') {
                EXPECT_EQ(s.rfind(" _ ", 0), 0u);
            }
        }
    }
}

TEST(GrammarGapBanks, OnlyTheNamedSentencesStandMoreThanOnce) {
    std::map<std::string, std::vector<std::string>> seen;
    for (int game : {87, 90, 91, 99, 116, 117})
        for (const Item& item : GrammarBanks::gaps(game)) seen[item[0]].push_back(item[1]);
    const std::map<std::string, std::vector<std::string>> twice{
        {"What would you like for _ breakfast?", {"_,the", "an,the,_"}},
        {"We got our son _ dog for Christmas.", {"_,a", "a,the,_"}},
        {"He is _ really good person.", {"a,the", "a,the,_"}},
        {"They usually spend their holidays in _ mountains.", {"a,the,_", "the,_,a"}},
        {"Look at _ !", {"I,me,mine", "her,she,I", "him,he,his"}},
        {"Where _ ?", {"do you live,are you living,you live", "does he live,is he living,he lives"}},
    };
    // A repeated sentence must be one of those named in twice. Its candidate lists are sorted on
    // both sides, so only the set of lists counts, not the order the banks give them in.
    for (auto& [sentence, candidates] : seen) {
        if (candidates.size() == 1) continue;
        auto it = twice.find(sentence);
        ASSERT_NE(it, twice.end()) << sentence;
        auto want = it->second;
        std::sort(want.begin(), want.end());
        std::sort(candidates.begin(), candidates.end());
        EXPECT_EQ(candidates, want) << sentence;
    }
    // The reverse check. seen[sentence] adds an empty entry for a named sentence that no longer
    // occurs, so its size 0 fails.
    for (const auto& [sentence, candidates] : twice) EXPECT_EQ(seen[sentence].size(), candidates.size()) << sentence;
}

// In bank 87, "_" is the answer meaning no article. The answer counts add up to the bank's 187
// items, and 145 of those items offer "_" as a tile.
TEST(GrammarGapBanks, ArticleAnswersAndTheNoArticleCandidate) {
    std::map<std::string, int> answers;
    int noneListed = 0;
    for (const Item& item : GrammarBanks::gaps(87)) {
        ++answers[item[2]];
        const auto c = candidatesOf(item);
        noneListed += std::find(c.begin(), c.end(), "_") != c.end();
    }
    EXPECT_EQ(answers, (std::map<std::string, int>{{"_", 65}, {"the", 62}, {"a", 42}, {"an", 12}, {"The", 5}, {"An", 1}}));
    EXPECT_EQ(noneListed, 145);
}

// ---- bank 49 ----

const std::vector<std::string> kPrepositions{"in",     "on",      "at",    "to",      "for",    "of",      "with",
                                             "by",     "into",    "from",  "about",   "like",   "across",  "before",
                                             "below",  "above",   "up",    "through", "via",    "despite", "without",
                                             "except", "over",    "per",   "than",    "toward", "after",   "among",
                                             "between", "behind", "under", "during"};

// Where the answer stands as a separate word: the indices of `words` between two runs of white space.
std::vector<std::size_t> answerPlaces(const Words& w, const std::string& answer) {
    std::vector<std::size_t> at;
    for (std::size_t i = 1; i + 1 < w.words.size(); ++i)
        if (upper(w.words[i]) == upper(answer)) at.push_back(i);
    return at;
}

TEST(GrammarGapBanks, PrepositionsStandAsSeparateWordsOnceOrTwice) {
    std::vector<std::string> twice;
    for (const Item& item : GrammarBanks::gaps(49)) {
        const std::string& s = item[0];
        SCOPED_TRACE(s);
        EXPECT_EQ(s.find('_'), std::string::npos);
        for (const char* bad : {"*", "<", "&", "  "}) EXPECT_EQ(s.find(bad), std::string::npos) << bad;
        const Words w = wordsOf(s);
        const auto places = answerPlaces(w, item[2]);
        // An assertion, so an item whose answer is missing or stands three times goes no further.
        ASSERT_TRUE(places.size() == 1 || places.size() == 2);
        // The panel shows a gap for each place, and the answer nowhere else, not even with a mark on it.
        EXPECT_EQ(GapSentenceText::piecesAround(upper(s), upper(item[2])).size(), places.size() + 1);
        // Keeps only ASCII letters and apostrophes, so "at," or "At." still counts. This also
        // checks the first and last words, which answerPlaces skips, so the answer may stand
        // nowhere but its places.
        std::size_t anywhere = 0;
        for (const auto& word : w.words) {
            std::string letters;
            for (char c : word)
                if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') letters += c;
            anywhere += upper(letters) == upper(item[2]);
        }
        EXPECT_EQ(anywhere, places.size());
        // Every separator is a single character, either a space or a no-break space.
        for (const auto& gap : w.gaps) EXPECT_EQ(rt::str::length(gap), 1);
        EXPECT_NE(s.front(), ' ');
        EXPECT_NE(s.back(), ' ');
        if (places.size() == 2) twice.push_back(s);
    }
    // Exactly three sentences hold their answer twice. The "at home at the moment" row is one of
    // them.
    EXPECT_EQ(twice.size(), 3u);
    EXPECT_NE(std::find(twice.begin(), twice.end(), "They are not\u00a0at\u00a0home\u00a0at\u00a0the moment."), twice.end());
}

TEST(GrammarGapBanks, PrepositionCandidatesAndAnswerShares) {
    std::map<std::string, int> answers;
    std::set<std::string> candidates;
    for (const Item& item : GrammarBanks::gaps(49)) {
        ++answers[item[2]];
        for (const auto& c : candidatesOf(item)) {
            // Candidates are written in lower case. The first seven answers are checked by exact
            // count just below.
            EXPECT_EQ(c, rt::str::toLowerCase(c));
            candidates.insert(c);
        }
    }
    // The union of all tiles has 47 words. Besides the prepositions it holds words such as
    // "although" and "since" and the two-word "next to".
    EXPECT_EQ(candidates.size(), 47u);
    for (const char* c : {"although", "since", "next to"}) EXPECT_TRUE(candidates.count(c)) << c;
    // The size is taken before the loops below index the map. Those loops then require each of the
    // 32 listed words at least once, so the answers are exactly kPrepositions.
    EXPECT_EQ(answers.size(), kPrepositions.size());
    const std::map<std::string, int> fixed{{"in", 41}, {"on", 36}, {"at", 29}, {"to", 16}, {"for", 16}, {"of", 14}, {"with", 12}};
    for (const auto& [word, n] : fixed) EXPECT_EQ(answers[word], n) << word;
    // The others at most six each, never more than the one before them in the list.
    for (std::size_t i = 7; i < kPrepositions.size(); ++i) {
        EXPECT_GE(answers[kPrepositions[i]], 1) << kPrepositions[i];
        EXPECT_LE(answers[kPrepositions[i]], 6) << kPrepositions[i];
        // "by" at index 7 is the first of the tail and has no predecessor to compare with, so the
        // tail must run in order of non-increasing frequency.
        if (i > 7) {
            EXPECT_LE(answers[kPrepositions[i]], answers[kPrepositions[i - 1]]) << kPrepositions[i];
        }
    }
}

// A sentence asked twice keeps the same candidate list for both items but changes the answer. Each
// answer stands wrapped in no-break spaces, as "on" and "of" do in the 18th April row.
TEST(GrammarGapBanks, FiveTwinSentencesAskForTheirTwoMarkedPrepositions) {
    std::map<std::string, std::vector<Item>> bySentence;
    for (const Item& item : GrammarBanks::gaps(49)) bySentence[item[0]].push_back(item);
    int twins = 0;
    for (const auto& [sentence, items] : bySentence) {
        if (items.size() == 1) continue;
        ++twins;
        ASSERT_EQ(items.size(), 2u) << sentence;
        EXPECT_EQ(items[0][1], items[1][1]) << sentence;
        EXPECT_NE(items[0][2], items[1][2]) << sentence;
        for (const Item& item : items) EXPECT_NE(sentence.find(kNbsp + item[2] + kNbsp), std::string::npos) << sentence;
    }
    EXPECT_EQ(twins, 5);
}

// The no-break spaces of a bank-49 sentence, in the classes the bank is written by.
std::string nbspClass(const Item& item, const std::set<std::string>& candidateWords) {
    // The class depends first on how many no-break spaces the sentence holds in total.
    const std::size_t n = count(item[0], kNbsp);
    if (n == 0) return "none";
    const Words w = wordsOf(item[0]);
    const auto places = answerPlaces(w, item[2]);
    // sepIs checks for a lone no-break space and bounds-checks k, since the last word has no gap
    // to its right. setOff(i) means word i has one on both sides.
    auto sepIs = [&](std::size_t k) { return k < w.gaps.size() && w.gaps[k] == kNbsp; };
    auto setOff = [&](std::size_t i) { return sepIs(i - 1) && sepIs(i); };
    if (n == 1) {
        for (std::size_t i : places)
            if (sepIs(i - 1) || sepIs(i)) return "single next to the answer";
        return "single elsewhere";
    }
    // From two no-break spaces on, every place of the answer must be set off, or the sentence is
    // "other".
    const bool answerSetOff = std::all_of(places.begin(), places.end(), setOff);
    if (!answerSetOff) return "other";
    // rest counts the no-break spaces not spent on the answer. The "at home at the moment" row has
    // 4 - 2*2 = 0, so it is "around the answer".
    const std::size_t rest = n - 2 * places.size();
    if (rest == 0) return "around the answer";
    std::size_t others = 0;
    // Other set-off words count only if some bank-49 item offers them as a tile.
    for (std::size_t i = 1; i + 1 < w.words.size(); ++i)
        if (std::find(places.begin(), places.end(), i) == places.end() && setOff(i) && candidateWords.count(w.words[i]))
            ++others;
    const bool atEnd = item[0].size() >= kNbsp.size() && item[0].compare(item[0].size() - kNbsp.size(), kNbsp.size(), kNbsp) == 0;
    // For "on" in the April row: 5 no-break spaces, 1 place, so rest 3. "of" is set off (others 1)
    // and the sentence ends in one, so it falls in the class checked next.
    if (others == 1 && rest == 2) return "a second preposition";
    if (others == 1 && rest == 3 && atEnd) return "a second preposition and the end";
    // The single spare no-break space is the one after the first word.
    if (rest == 1 && sepIs(0)) return "after the first word";
    return "other";
}

TEST(GrammarGapBanks, NoBreakSpacesAreTypedInTheirClasses) {
    std::set<std::string> candidateWords;
    for (const Item& item : GrammarBanks::gaps(49))
        for (const auto& c : candidatesOf(item)) candidateWords.insert(c);
    std::map<std::string, int> classes;
    for (const Item& item : GrammarBanks::gaps(49)) {
        const std::string c = nbspClass(item, candidateWords);
        // No sentence may fall outside the named classes.
        EXPECT_NE(c, "other") << item[0];
        ++classes[c];
    }
    // The class counts add up to bank 49's 205 items.
    EXPECT_EQ(classes, (std::map<std::string, int>{{"around the answer", 123},
                                                   {"none", 60},
                                                   {"a second preposition", 9},
                                                   {"a second preposition and the end", 4},
                                                   {"single next to the answer", 7},
                                                   {"single elsewhere", 1},
                                                   {"after the first word", 1}}));
}

}  // namespace
}  // namespace lark::test
