// Game 12's round set-up: what each round starts from, the root state it shows, the intro that starts play
// and the words it draws.
#include <set>

#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "tests/games/spelling_judgement/Game12Fixture.h"

namespace lark::test {
namespace {

using Game12SetUp = Game12Fixture;

// enter() alone runs the first set-up, so every value checked here comes from the root's starting
// round, lives and score, with no restartRound.
TEST_F(Game12SetUp, TheFirstRoundStartsFromTheRootsRoundLivesAndScore) {
    enter();
    EXPECT_EQ(root->currentLabel(), "g12");
    EXPECT_EQ(text("g12.tf_round"), "1/10");
    EXPECT_EQ(text("g12.tf_limit"), "45");
    EXPECT_EQ(text("g12.tf_score"), "0");
    EXPECT_EQ(text("g12.tf_extralives"), "");
    EXPECT_EQ(game->total, 4);
    EXPECT_EQ(game->limit, 45);
    EXPECT_EQ(game->checkNum, 1);
    EXPECT_FALSE(game->mistake);
    // ASSERT rather than EXPECT, because the next lines dereference tmLimit and a missing timer
    // must stop the test here.
    ASSERT_TRUE(game->tmLimit);
    EXPECT_EQ(game->tmLimit->delay(), 1000);
    EXPECT_EQ(game->tmLimit->repeatCount(), 45);
    // The clock is built with its 45 one-second repeats but stays stopped until the intro ends.
    EXPECT_FALSE(game->tmLimit->running());
    // The whole list, every round: 1,319 entries.
    EXPECT_EQ(game->a.asArray()->length(), 1319u);
    EXPECT_EQ(MisspellingList::entriesFor(12).size(), 1319u);
    // The intro runs; the words wait hidden and the check button refuses presses.
    EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoIntro);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(visible("g12.b" + std::to_string(n)));
    // A press during the intro leaves the label at CHECK and creates no check timer, so judging
    // cannot begin before the words show.
    pressCheck();
    EXPECT_EQ(label(), "CHECK");
    EXPECT_EQ(game->checkTimer(), nullptr);
}

TEST_F(Game12SetUp, TheIntroBarStartsPlayAtItsLastFrame) {
    enter();
    // After 43 frames the scaler is on frame 44 and the intro is still up; the next frame switches
    // to play, so 43 is one frame short of the change.
    player.frames(43);
    EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoIntro);
    EXPECT_EQ(frameOf("g12.info.scaler"), 44);
    player.frames(1);
    EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoPlaying);
    EXPECT_TRUE(game->tmLimit->running());
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(visible("g12.b" + std::to_string(n)));
    // The clock counts down once a second.
    player.wait(3000);
    // 3000 ms is three ticks of the 1000 ms timer: 45 − 3 = 42.
    EXPECT_EQ(text("g12.tf_limit"), "42");
}

TEST_F(Game12SetUp, TheSetUpShowsTheRootsStateAsItFindsIt) {
    // hearts counts the visible heart clips, at most five, with lives above five shown as "+N" (7
    // lives gives 5 hearts and "+2"); heart0Frame is l0's frame, 2 only when one life is left.
    struct Case {
        int round, lives;
        bool relax;
        const char* shownRound;
        const char* extra;
        int hearts, heart0Frame;
    } cases[] = {
        {1, 5, false, "1/10", "", 5, 1},   {3, 3, false, "3/10", "", 3, 1},  {10, 2, false, "10/10", "", 2, 1},
        {4, 1, false, "4/10", "", 1, 2},   {2, 7, false, "2/10", "+2", 5, 1}, {6, 6, false, "6/10", "+1", 5, 1},
        {5, 4, true, "5/10", "", 4, 1},
    };
    enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.round) + " " + std::to_string(c.lives) + (c.relax ? " relax" : ""));
        root->round = rt::Value(c.round);
        root->lives = rt::Value(c.lives);
        root->relax = c.relax ? 1 : 0;
        // The root is written first; restartRound is what makes the set-up read the new round,
        // lives and relax.
        restartRound();
        EXPECT_EQ(text("g12.tf_round"), c.shownRound);
        EXPECT_EQ(text("g12.tf_extralives"), c.extra);
        EXPECT_EQ(heartsShown(), c.hearts);
        EXPECT_EQ(frameOf("g12.mcLives.l0"), c.heart0Frame);
        EXPECT_EQ(game->lives, c.lives);
        EXPECT_EQ(game->limit, c.relax ? 0 : 45);
        EXPECT_EQ(visible("g12.mcLives"), !c.relax);
        EXPECT_EQ(visible("g12.tf_limit"), !c.relax);
        // Relax sets limit to 0 and hides the hearts and the clock, yet the timer still gets 45
        // repeats.
        EXPECT_EQ(game->tmLimit->repeatCount(), 45);
    }
}

TEST_F(Game12SetUp, EachRoundDrawsFromAFreshCopyOfTheList) {
    enter();
    const auto& copy = MisspellingList::entriesFor(12);
    std::multiset<std::string> expected;
    // Two-form entries get an empty third part, and the multiset keeps duplicates, so a lost or
    // repeated entry changes the comparison.
    for (const auto& e : copy) expected.insert(e[0] + "|" + e[1] + "|" + (e.size() > 2 ? e[2] : ""));
    rt::ArrayPtr before = game->a.asArray();
    restartRound();
    rt::ArrayPtr after = game->a.asArray();
    // Differing pointers show that the set-up built a new array instead of reordering the previous
    // round's one in place.
    ASSERT_NE(after, before);
    // The draws reorder the list, never lose or repeat an entry.
    std::multiset<std::string> seen;
    for (const auto& v : after->items()) {
        auto e = v.asArray();
        // Each item of the list must itself be an entry array before its forms are read.
        ASSERT_TRUE(e);
        seen.insert(e->at(0).toString() + "|" + e->at(1).toString() + "|" +
                    (e->length() > 2 ? e->at(2).toString() : std::string()));
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(Game12SetUp, AWordShowsItsEntrysCorrectSpellingOrOneOfItsMisspellingsInUpperCase) {
    enter();
    // Every entry by its correct spelling in upper case: the forms each word may show.
    std::multimap<std::string, std::vector<std::string>> forms;
    for (const auto& e : MisspellingList::entriesFor(12)) {
        std::vector<std::string> up;
        for (const auto& s : e) up.push_back(rt::str::toUpperCase(s));
        // A multimap, because several entries may share one correct spelling; a misspelling from
        // any of them counts as found.
        forms.emplace(up[0], up);
    }
    int shownCorrect = 0, draws = 0, secondOfThree = 0, thirdOfThree = 0;
    // 150 rounds of four words make the 600 draws the bounds below assume.
    for (int round = 0; round < 150; ++round) {
        restartRound();
        for (int n = 1; n <= 4; ++n) {
            ++draws;
            const std::string right = button(n)->get("correctWord").toString();
            const std::string shown = word(n);
            auto [lo, hi] = forms.equal_range(right);
            ASSERT_NE(lo, hi) << right;
            if (showsCorrect(n)) {
                EXPECT_EQ(shown, right);
                ++shownCorrect;
                continue;
            }
            bool found = false;
            for (auto it = lo; it != hi; ++it) {
                const auto& f = it->second;
                if (shown == f[1]) {
                    found = true;
                    // Only three-form entries count here, so the totals show whether both
                    // misspellings ever get chosen.
                    if (f.size() > 2) ++secondOfThree;
                } else if (f.size() > 2 && shown == f[2]) {
                    found = true;
                    ++thirdOfThree;
                }
            }
            EXPECT_TRUE(found) << right << " shown as " << shown;
        }
    }
    // Even odds: 600 draws give about 300 correct words; both misspellings of a three-form entry turn up.
    EXPECT_GT(shownCorrect, 240);
    // The window is 300 ± 60, wide enough that a fair coin over 600 draws stays inside it.
    EXPECT_LT(shownCorrect, 360);
    EXPECT_GT(secondOfThree, 0);
    EXPECT_GT(thirdOfThree, 0);
    EXPECT_GT(draws - shownCorrect, 0);
}

TEST_F(Game12SetUp, EveryFormOfTheListFitsTheWordField) {
    enter();
    auto field = button(1)->child<rt::TextField>("tf_word");
    ASSERT_NE(field, nullptr);
    std::string widest;
    double widestWidth = 0;
    for (const auto& entry : MisspellingList::entriesFor(12))
        for (const auto& form : entry) {
            // Forms are measured in upper case, as the words are shown; the widest one is kept for
            // the failure message.
            field->setText(rt::str::toUpperCase(form));
            if (field->textWidth() > widestWidth) {
                widestWidth = field->textWidth();
                widest = form;
            }
        }
    // Fourteen bold capitals take well over half the field; they must not run past its end.
    EXPECT_GT(widestWidth, 150);
    // Four units stay free below the box width, so the widest form ends inside the field.
    EXPECT_LE(widestWidth, field->boxWidth() - 4) << widest;
}

}  // namespace
}  // namespace lark::test
