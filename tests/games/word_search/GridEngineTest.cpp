// The letter-grid engine on its own: placement over many seeds, the range test, reading a selection, the bands
// of each host's style, the judging of a press and release, and the candidate words a grid draws from.
#include <gtest/gtest.h>

#include <set>

#include "games/word_search/ClassicWordSearchGame.h"
#include "games/word_search/DailyPuzzleGame.h"
#include "games/word_search/GuessAndFindGame.h"
#include "games/word_search/WordSearchLists.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Math.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

using rt::Point;

// A bare movie clip hosts a grid built from one host's settings and optional hooks, so the engine
// can be driven without the document; host is declared first because the grid's constructor takes
// it by reference.
struct Bench {
    std::shared_ptr<rt::MovieClip> host = std::make_shared<rt::MovieClip>();
    std::shared_ptr<WordSearchGrid> grid;
    explicit Bench(WordSearchGrid::Settings s, WordSearchGrid::Hooks h = {}) {
        grid = std::make_shared<WordSearchGrid>(*host, std::move(s), std::move(h));
    }
};

// A mouse-down event whose target and currentTarget are both the given cell, so a handler called
// directly sees the event as coming from that cell.
std::shared_ptr<rt::MouseEvent> eventOn(const rt::SpritePtr& cell) {
    auto e = std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN);
    e->currentTarget = cell;
    e->target = cell;
    return e;
}

// Over 150 seeds and each of the three hosts' settings, placement stays within the word cap and at
// most two short of it, fills every cell with one capital letter and no "*", holds each word once
// and lets findInGrid read it forward; span directions are pooled across all runs.
TEST(WordSearchGridPlacement, HiddenWordsReadForwardAlongStraightLinesOverManySeeds) {
    std::set<std::pair<int, int>> directions;
    for (int seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding makes each placement repeatable, so the seed shown by SCOPED_TRACE reproduces a
        // failure.
        rt::Math::seedRandom(seed);
        for (auto settings : {ClassicWordSearchGame::gridSettings(), DailyPuzzleGame::gridSettings(),
                              GuessAndFindGame::gridSettings()}) {
            Bench b(settings);
            b.grid->wordList = WordSearchLists::candidates(WordSearchLists::list(1), 250);
            b.grid->startWordSearch();
            const auto& g = *b.grid;
            EXPECT_LE(g.usedWords.size(), settings.wordCap);
            EXPECT_GE(g.usedWords.size(), settings.wordCap - 2) << "a full list fills the grid";
            ASSERT_EQ(g.grid.size(), settings.puzzleSize);
            for (unsigned x = 0; x < settings.puzzleSize; ++x)
                for (unsigned y = 0; y < settings.puzzleSizeY; ++y) {
                    const std::string l = g.letterAt(x, y);
                    ASSERT_EQ(rt::str::length(l), 1);
                    EXPECT_NE(l, "*");
                    EXPECT_TRUE(l[0] >= 'A' && l[0] <= 'Z') << l;
                }
            std::set<std::string> distinct(g.usedWords.begin(), g.usedWords.end());
            EXPECT_EQ(distinct.size(), g.usedWords.size());
            for (const auto& w : g.usedWords) {
                auto span = findInGrid(g, w);
                ASSERT_TRUE(span.has_value()) << w;
                // Each axis step reduces to its sign: a span from (5,2) to (2,5) records (-1, 1).
                directions.insert({(span->x1 > span->x0) - (span->x1 < span->x0), (span->y1 > span->y0) - (span->y1 < span->y0)});
            }
            ASSERT_EQ(g.labels.size(), g.usedWords.size());
        }
    }
    // Eight distinct pairs means rows, columns and both diagonals each turned up in both reading
    // directions somewhere in the runs.
    EXPECT_EQ(directions.size(), 8u) << "every direction occurs";
}

// Words of 17 and 18 letters are longer than 8 columns, 11 rows or any diagonal, so none is
// placed, yet all 88 = 8 × 11 cells still get a letter.
TEST(WordSearchGridPlacement, WordsThatCannotFitLeaveAnEmptyListAndAFullGrid) {
    Bench b(ClassicWordSearchGame::gridSettings());
    b.grid->wordList = {"ABCDEFGHIJKLMNOPQ", "RSTUVWXYZABCDEFGHI"};  // longer than any line of 8 x 11
    b.grid->startWordSearch();
    EXPECT_TRUE(b.grid->usedWords.empty());
    EXPECT_TRUE(b.grid->labels.empty());
    EXPECT_EQ(b.grid->arr_letters.size(), 88u);
}

// A single cell, rows, columns and 45-degree diagonals in either direction pass; other slopes and
// a missing end fail, e.g. (4,4) to (7,6) steps 3 by 2.
TEST(WordSearchGridRange, StraightAndDiagonalSegmentsOnly) {
    struct Row {
        std::optional<Point> a, b;
        bool valid;
    };
    const Row rows[] = {
        {Point(1, 1), Point(1, 1), true},   {Point(0, 0), Point(7, 0), true},  {Point(2, 9), Point(2, 0), true},
        {Point(0, 0), Point(5, 5), true},   {Point(6, 1), Point(1, 6), true},  {Point(3, 3), Point(1, 1), true},
        {Point(0, 0), Point(1, 2), false},  {Point(0, 0), Point(2, 1), false}, {Point(4, 4), Point(7, 6), false},
        {std::nullopt, Point(1, 1), false}, {Point(1, 1), std::nullopt, false}, {std::nullopt, std::nullopt, false},
    };
    for (const auto& r : rows) EXPECT_EQ(WordSearchGrid::isValidRange(r.a, r.b), r.valid);
}

// With an empty word list the grid holds only filler letters; start and end are set directly and
// the word is read from start toward end, so (5,9) to (5,7) reads rows 9, 8, 7 in that order.
TEST(WordSearchGridRange, TheSelectionReadsFromThePressedCellTowardsTheEndCell) {
    Bench b(ClassicWordSearchGame::gridSettings());
    b.grid->wordList = {};
    b.grid->startWordSearch();
    auto& g = *b.grid;
    struct Row {
        Point from, to;
        std::vector<Point> cells;
    };
    const Row rows[] = {
        {Point(2, 3), Point(2, 3), {Point(2, 3)}},
        {Point(0, 0), Point(3, 0), {Point(0, 0), Point(1, 0), Point(2, 0), Point(3, 0)}},
        {Point(5, 9), Point(5, 7), {Point(5, 9), Point(5, 8), Point(5, 7)}},
        {Point(7, 10), Point(5, 8), {Point(7, 10), Point(6, 9), Point(5, 8)}},
        {Point(1, 4), Point(3, 2), {Point(1, 4), Point(2, 3), Point(3, 2)}},
    };
    for (const auto& r : rows) {
        g.startPoint = r.from;
        g.endPoint = r.to;
        std::string expected;
        // Points hold doubles while letterAt takes ints.
        for (const auto& c : r.cells) expected += g.letterAt(static_cast<int>(c.x), static_cast<int>(c.y));
        EXPECT_EQ(g.getSelectedWord(), expected);
    }
}

// drawOutline emits three commands, a line style and the two ends; each host has its own
// thickness, alpha and caps, and the ends are (cx, cy) plus spacing times the cell index, with y
// moved by shift: the classic start (1,2) lands at 37.5 + spacing, 177.5 + 2 × spacing − 5.
TEST(WordSearchGridBands, EachHostDrawsItsOwnBandStyleAndShift) {
    struct Row {
        WordSearchGrid::Settings s;
        double alpha, thickness, shift, cx, cy;
        std::string caps;
    };
    const Row rows[] = {
        {ClassicWordSearchGame::gridSettings(), 1, 25, -5, 37.5, 177.5, "round"},
        {DailyPuzzleGame::gridSettings(), 0.6, 30, 0, 28, 187, "square"},
        {GuessAndFindGame::gridSettings(), 0.6, 50, 4, 43.5, 350.5, "square"},
    };
    for (const auto& r : rows) {
        Bench b(r.s);
        b.grid->currColor = 8;  // wraps into the colour set
        rt::Sprite target;
        b.grid->drawOutline(target, Point(1, 2), Point(4, 5), 0x123456);
        const auto& cmds = target.graphics().commands();
        ASSERT_EQ(cmds.size(), 3u);
        EXPECT_EQ(cmds[0].op, rt::GraphicsCommand::Op::LineStyle);
        EXPECT_EQ(cmds[0].a[0], r.thickness);
        // The line colour is expected as colors[1], taken from currColor 8, not the 0x123456
        // passed in.
        EXPECT_EQ(cmds[0].color, r.s.colors[1]);
        EXPECT_DOUBLE_EQ(cmds[0].a[1], r.alpha);
        EXPECT_EQ(cmds[0].caps, r.caps);
        EXPECT_DOUBLE_EQ(cmds[1].a[0], r.cx + r.s.spacing * 1);
        EXPECT_DOUBLE_EQ(cmds[1].a[1], r.cy + r.s.spacing * 2 + r.shift);
        EXPECT_DOUBLE_EQ(cmds[2].a[0], r.cx + r.s.spacing * 4);
        EXPECT_DOUBLE_EQ(cmds[2].a[1], r.cy + r.s.spacing * 5 + r.shift);
    }
}

// A press and release on one cell judges that cell alone, never the segment to where an earlier drag ended;
// a word the player never selected is not found.
TEST(WordSearchGridJudging, ATapJudgesOneLetterOnly) {
    // Collects each word the found hook reports, so a word judged twice would show up twice.
    std::vector<std::string> found;
    WordSearchGrid::Hooks hooks;
    hooks.found = [&](const std::string& w) { found.push_back(w); };
    Bench b(ClassicWordSearchGame::gridSettings(), hooks);
    // The host goes on a stage because the later releases are dispatched there rather than calling
    // mouseRelease.
    auto stage = std::make_shared<rt::Stage>();
    stage->addChild(b.host);
    b.grid->wordList = {};
    b.grid->startWordSearch();
    auto& g = *b.grid;
    // A drag from (0,0) over to (3,0) and a release.
    g.clickLetter(*eventOn(g.grid[0][0]));
    g.overLetter(*eventOn(g.grid[3][0]));
    rt::MouseEvent up(rt::MouseEvent::MOUSE_UP);
    // This release leaves an end point of (3,0) behind, which the tap below must not reuse.
    g.mouseRelease(up);
    // The segment from (3,3) to the previous end (3,0) spells a word of the grid; a tap on (3,3) must not find it.
    std::string upward;
    for (int y = 3; y >= 0; --y) upward += g.letterAt(3, y);
    // Only the upward segment is hidden, so a wrong find would show in found.
    g.usedWords = {upward};
    g.clickLetter(*eventOn(g.grid[3][3]));
    // A press alone collapses the end onto the start, leaving a one-cell selection.
    EXPECT_EQ(g.endPoint, g.startPoint);
    stage->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_UP));
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(g.usedWords.size(), 1u);

    // The same segment dragged is found once, though the grid was built twice on the stage's listener.
    g.startWordSearch();
    g.usedWords = {upward};
    std::string again;
    // The rebuild placed new letters, so the column is read again before it is hidden.
    for (int y = 3; y >= 0; --y) again += g.letterAt(3, y);
    g.usedWords = {again};
    g.clickLetter(*eventOn(g.grid[3][3]));
    g.overLetter(*eventOn(g.grid[3][0]));
    stage->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_UP));
    // Exactly one report despite the second build; the word then leaves usedWords, numFound
    // reaches 1 and currColor moves on to 1.
    EXPECT_EQ(found, std::vector<std::string>{again});
    EXPECT_TRUE(g.usedWords.empty());
    EXPECT_EQ(g.numFound, 1);
    EXPECT_EQ(g.currColor, 1u);
}

// Per language, with the random source seeded by the language number, candidates gives 241 to 250
// distinct words, ordered by compareUnits, each 3 to 7 long as measured by rt::str::length.
TEST(WordSearchGridCandidates, TwoHundredFiftyDistinctWordsOfThreeToSevenCharacters) {
    for (int lang = 1; lang <= WordSearchLists::kLanguages; ++lang) {
        SCOPED_TRACE(lang);
        rt::Math::seedRandom(lang);
        const auto words = WordSearchLists::candidates(WordSearchLists::list(lang), 250);
        EXPECT_GT(words.size(), 240u);
        EXPECT_LE(words.size(), 250u);
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
            return rt::str::compareUnits(a, b) < 0;
        }));
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size());
        for (const auto& w : words) {
            EXPECT_GE(rt::str::length(w), 3);
            EXPECT_LE(rt::str::length(w), 7);
        }
    }
    // Repeats of a list are taken once; short and long entries never.
    const auto words = WordSearchLists::candidates("CAT,CAT,DOG,AT,ELEPHANTS,DOG,OWL", 250);
    // AT (2) and ELEPHANTS (9) fall outside 3 to 7, and the second CAT and DOG are dropped,
    // leaving three words in order.
    EXPECT_EQ(words, (std::vector<std::string>{"CAT", "DOG", "OWL"}));
}

}  // namespace
}  // namespace lark::test
