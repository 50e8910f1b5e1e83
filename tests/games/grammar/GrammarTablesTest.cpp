// The rules of the grammar games as tables: the gap panel's texts (the marker, runs of blanks, no-break
// spaces, two gaps, escaped markup), the row rule of the tile layout, the cutting of words into pieces, the
// score and lives, and the time limits of the gap games.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "games/grammar/BrokenWordsGame.h"
#include "games/grammar/GapSentenceGame.h"
#include "games/grammar/GapSentenceText.h"
#include "games/grammar/SentenceTapGame.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"

namespace lark::test {
namespace {

const std::string kOpen = "<font color='#FFcc66'>";
const std::string kClose = "</font>";

TEST(GrammarTables, TheGapShowsColouredWhereverTheMarkerStandsAlone) {
    struct Case {
        const char* sentence;
        std::string html;
    };
    const std::vector<Case> cases{
        {"THAT IS _ GIRL.", "THAT IS" + kOpen + " __ " + kClose + "GIRL."},
        {" _ BOOK ON THE TABLE.", kOpen + " __ " + kClose + "BOOK ON THE TABLE."},   // a gap first
        {"ASK _ .", "ASK" + kOpen + " __ " + kClose + "."},                          // a gap before the mark
        {"THAT'S  _ IDEA.", "THAT'S" + kOpen + " __ " + kClose + "IDEA."},           // two blanks show as one
        {"GOOD\u00a0_\u00a0BOY", "GOOD" + kOpen + " __ " + kClose + "BOY"},          // no-break spaces are blanks
        {"A\t_\u2003B", "A" + kOpen + " __ " + kClose + "B"},
        {"NO_GAP HERE", "NO_GAP HERE"},                                              // not set off: no gap
        {"A < B & _ C>D", "A &lt; B &amp;" + kOpen + " __ " + kClose + "C&gt;D"},    // never read as markup
    };
    for (const Case& c : cases) EXPECT_EQ(GapSentenceText::gapHtml(c.sentence), c.html) << c.sentence;
    EXPECT_EQ(GapSentenceText::solvedHtml("ASK _ .", "HER"), "ASK" + kOpen + " HER " + kClose + ".");
    EXPECT_EQ(GapSentenceText::solvedHtml("A _ B", "<&>"), "A" + kOpen + " &lt;&amp;&gt; " + kClose + "B");
}

TEST(GrammarTables, EverySeparateAnswerBecomesAGapInThePrepositionsTest) {
    struct Case {
        const char* sentence;
        const char* answer;
        const char* shown;
    };
    for (Case c : {Case{"THEY ARE NOT\u00a0AT\u00a0HOME\u00a0AT\u00a0THE MOMENT.", "AT", "THEY ARE NOT __ HOME __ THE MOMENT."},
                   Case{"IT IS IN  THE BOX.", "IN", "IT IS __ THE BOX."},
                   Case{"IN THE END, WE WENT IN.", "IN", "IN THE END, WE WENT IN."},  // at either end: no gap
                   Case{"INTO THE SEA INTO NOTHING", "IN", "INTO THE SEA INTO NOTHING"},
                   Case{"A < B AT C", "AT", "A < B __ C"}}) {  // plain text: shown as written
        EXPECT_EQ(GapSentenceText::answerGaps(c.sentence, c.answer), c.shown) << c.sentence;
    }
}

TEST(GrammarTables, WhiteSpaceIsTheFullSet) {
    for (char16_t u : {u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\u00a0', u'\u1680', u'\u2000', u'\u200a', u'\u2028',
                       u'\u2029', u'\u202f', u'\u205f', u'\u3000', u'\ufeff'})
        EXPECT_TRUE(GapSentenceText::isWhiteSpace(u)) << static_cast<int>(u);
    for (char16_t u : {u'a', u'_', u'*', u'\u2019', u'\u200b', u'\u00ad'})
        EXPECT_FALSE(GapSentenceText::isWhiteSpace(u)) << static_cast<int>(u);
    EXPECT_EQ(GapSentenceText::collapseWhiteSpace(" a \u00a0 b\t", "*"), "*a*b*");
}

// An engine with nothing of a game around it: tiles whose faces have set widths, and a count of endings.
class BareTapGame : public SentenceTapGame {
public:
    void tapWord(rt::Event&) override {}
    void showEnd(rt::Event* = nullptr) override { ++ends; }
    int ends = 0;
    static rt::MovieClipPtr tileOfWidth(double w) {
        auto tile = rt::make<rt::MovieClip>();
        auto face = rt::make<rt::MovieClip>();
        face->setName("BC");
        face->graphics().beginFill(0x000000);
        face->graphics().drawRect(0, 0, w, 40);
        face->graphics().endFill();
        tile->addChild(face);
        return tile;
    }
};

TEST(GrammarTables, TilesFillRowsOfThreeHundredAndEightyPixels) {
    struct Case {
        std::vector<double> widths;
        std::vector<std::pair<double, double>> places;  // x, y of each tile
    };
    const std::vector<Case> cases{
        {{100, 100, 100}, {{0, 0}, {115, 0}, {230, 0}}},
        {{100, 100, 100, 100}, {{0, 0}, {115, 0}, {230, 0}, {0, 58}}},     // 345 + 100 + 20 > 380
        {{360, 50}, {{0, 0}, {0, 58}}},                                    // 360 + 20 is just inside
        {{361, 50}, {{0, 58}, {0, 116}}},                                  // too wide: the first row stays empty
        {{200, 145, 30}, {{0, 0}, {215, 0}, {0, 58}}},                     // the test adds 20, the step 15
    };
    for (const Case& c : cases) {
        BareTapGame game;
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            auto tile = BareTapGame::tileOfWidth(c.widths[i]);
            game.layOut(tile);
            EXPECT_EQ(tile->x(), c.places[i].first) << i;
            EXPECT_EQ(tile->y(), c.places[i].second) << i;
        }
    }
}

TEST(GrammarTables, WordsAreCutIntoPiecesOfTwoOrThreeLetters) {
    struct Case {
        const char* word;
        std::vector<double> draws;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases{
        {"fear", {0.5, 0.5, 0.5, 0.5}, {"FE", "AR"}},
        {"fear", {0.6, 0.1, 0.1, 0.1}, {"FEA", "R"}},
        {"fear", {0, 0.2, 0.9, 0.1}, {"F", "EA", "R"}},             // a draw of exactly 0 cuts one letter
        {"terminate", {0.9, 0.9, 0.9, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}, {"TER", "MIN", "ATE"}},
        {"hexagon", {0.4, 0.7, 0.1, 0.1, 0.1, 0.1, 0.1}, {"HE", "XAG", "ON"}},
    };
    for (const Case& c : cases) {
        std::deque<double> draws(c.draws.begin(), c.draws.end());
        auto next = [&draws] {
            const double d = draws.empty() ? 0.3 : draws.front();
            if (!draws.empty()) draws.pop_front();
            return d;
        };
        EXPECT_EQ(BrokenWordsGame::cutWord(c.word, next), c.pieces) << c.word;
    }
    // With the game's own draws: the pieces spell the word, each of 2 or 3 letters but the last.
    rt::Math::seedRandom(31);
    for (const char* word : {"organization", "fear", "level", "album", "hexagon"}) {
        for (int k = 0; k < 50; ++k) {
            const auto pieces = BrokenWordsGame::cutWord(word);
            std::string joined;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                joined += pieces[i];
                const int n = rt::str::length(pieces[i]);
                if (i + 1 < pieces.size()) EXPECT_TRUE(n == 2 || n == 3) << pieces[i];
                else EXPECT_TRUE(n >= 1 && n <= 3) << pieces[i];
            }
            EXPECT_EQ(joined, rt::str::toUpperCase(word));
        }
    }
}

TEST(GrammarTables, PointsLivesAndTheEnd) {
    struct Step {
        double points, score, lives;
        int ends;
    };
    BareTapGame game;
    game.lives = 3;
    for (Step s : {Step{10, 10, 3, 0}, Step{-5, 5, 2, 0}, Step{-5, 0, 1, 0}, Step{0, 0, 1, 0}, Step{2, 2, 1, 0},
                   Step{-1, 1, 0, 1}}) {
        game.addScore(s.points);
        EXPECT_EQ(game.score, s.score) << s.points;
        EXPECT_EQ(game.lives, s.lives) << s.points;
        EXPECT_EQ(game.ends, s.ends) << s.points;
    }
    EXPECT_EQ(BrokenWordsGame::roundText(0), "ROUND 1/10");
    EXPECT_EQ(BrokenWordsGame::roundText(27), "ROUND 10/10");
}

TEST(GrammarTables, TimeLimitsOfTheGapGames) {
    const std::vector<std::pair<double, double>> limits{{87, 75}, {90, 120}, {91, 90}, {99, 120}, {116, 180}, {117, 75}};
    for (const auto& [game, limit] : limits) EXPECT_EQ(GapSentenceGame::timeLimitOf(game), limit) << game;
}

}  // namespace
}  // namespace lark::test
