// The gap-sentence games 87, 90, 91, 99, 116 and 117 on the real document: each game's bank, title and time
// limit, played until its clock ends it with the booked best, history and total; the last life; practice mode
// leaving for the menu with nothing booked; the bank shuffled again after its last sentence; the wrong word
// dimmed and still tappable; taps during the solve delay; and the feedback clip holding its tick.
#include "games/grammar/GapAnswerTick.h"
#include "games/grammar/GapSentenceGame.h"
#include "games/grammar/GapSentenceText.h"
#include "games/grammar/GrammarBanks.h"
#include "tests/games/grammar/GrammarFixture.h"

namespace lark::test {
namespace {

// True when the field shows `what` in the gap's colour.
bool showsColouredGap(const rt::TextField& tf, const std::string& what) {
    const std::u16string all = rt::str::toU16(tf.text());
    for (const auto& run : tf.runs()) {
        if (run.format.color != 0xFFCC66u) continue;
        const std::string inside = rt::str::fromU16(all.substr(static_cast<std::size_t>(run.begin),
                                                               static_cast<std::size_t>(run.end - run.begin)));
        if (inside.find(what) != std::string::npos) return true;
    }
    return false;
}

class GapGames : public GrammarFixture {
protected:
    void enterGame(int number, bool relax = false, std::uint64_t seed = 0) {
        game = enter<GapSentenceGame>(number, relax, seed);
        ASSERT_NE(game, nullptr);
    }
    rt::MovieClipPtr answerTile() { return poolTile(*game, game->correctA); }
    rt::MovieClipPtr otherTile() { return wrongTile(*game, game->correctA); }
    // Taps the answer and lets the solve delay pass.
    void solve() {
        auto tile = answerTile();
        ASSERT_NE(tile, nullptr) << game->sentence;
        tap(tile);
        player.wait(760);
    }
    std::shared_ptr<GapSentenceGame> game;
};

TEST_F(GapGames, EachGameRunsOnItsBankUntilItsTimeLimitEnds) {
    const std::map<int, std::pair<double, std::string>> games{
        {87, {75, "ARTICLES"}},       {90, {120, "PAST TENSES"}},   {91, {90, "PRONOUNS"}},
        {99, {120, "PRESENT TENSES"}}, {116, {180, "CONDITIONALS"}}, {117, {75, "PHRASAL VERBS"}}};
    for (const auto& [number, limitAndTitle] : games) {
        SCOPED_TRACE(number);
        const auto& [limit, title] = limitAndTitle;
        enterGame(number, false, static_cast<std::uint64_t>(number));
        EXPECT_EQ(text("tf_grammarTitle"), title);
        EXPECT_EQ(game->a.asArray()->length(), GrammarBanks::gaps(number).size());
        EXPECT_EQ(text("game.tf_bonus_info"), "LIMIT");
        EXPECT_EQ(text("game.tf_limit"), rt::numberToString(limit));
        EXPECT_EQ(text("game.tf_lives"), "5");
        EXPECT_TRUE(root->getChildByName("btnMute")->visible());
        EXPECT_FALSE(game->mcPractice()->visible());
        const double before = total();
        for (int round = 1; round <= 3; ++round) {
            EXPECT_EQ(text("game.mcRound.tf_round"), "ROUND " + std::to_string(round));
            // The panel shows the sentence with its coloured gap, and the candidates of the item as tiles.
            EXPECT_TRUE(showsColouredGap(*game->mcHelp()->child<rt::TextField>("tf"), "__")) << game->sentence;
            EXPECT_EQ(game->all.size(), game->sentOrig.size());
            solve();
        }
        EXPECT_EQ(game->score, 45);
        player.wait(limit * 1000);
        ASSERT_EQ(root->currentLabel(), "over");
        EXPECT_EQ(game->tf_limit()->text(), "0");
        EXPECT_EQ(best(number), 45);
        EXPECT_EQ(lastBooked(number), 45);
        EXPECT_EQ(total(), before + 45);
        EXPECT_FALSE(game->tm->running());
        TearDown();
    }
}

TEST_F(GapGames, TheFifthWrongTapEndsTheGameAndTheWrongWordStaysTappable) {
    enterGame(91, false, 5);
    solve();
    auto wrong = otherTile();
    ASSERT_NE(wrong, nullptr);
    tap(wrong);
    EXPECT_DOUBLE_EQ(wrong->alpha(), GapSentenceGame::kWrongAlpha);
    EXPECT_EQ(game->score, 10);
    EXPECT_EQ(game->lives, 4);
    EXPECT_EQ(game->mcTick()->currentLabel(), "wrong");
    for (int k = 3; k >= 1; --k) {
        tap(wrong);  // dimmed, still costs
        EXPECT_EQ(game->lives, k);
    }
    EXPECT_EQ(game->score, 0);
    const double before = total();
    tap(wrong);
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(lastBooked(91), 0);
    EXPECT_EQ(total(), before);
    EXPECT_TRUE(game->ended());
}

TEST_F(GapGames, TheSolvedSentenceHoldsItsTickAndTakesNoTapsUntilTheNext) {
    enterGame(87, false, 6);
    auto tick = std::dynamic_pointer_cast<GapAnswerTick>(game->mcTick());
    ASSERT_NE(tick, nullptr);
    const std::string answer = game->correctA;
    tap(answerTile());
    EXPECT_FALSE(game->allow);
    EXPECT_EQ(game->holder2()->numChildren(), 1);
    // The panel shows the answer in the gap, in the gap's colour.
    EXPECT_TRUE(showsColouredGap(*game->mcHelp()->child<rt::TextField>("tf"), " " + answer + " "));
    // A tap during the delay is ignored.
    if (auto other = otherTile()) {
        tap(other);
        EXPECT_EQ(game->lives, 5);
        EXPECT_DOUBLE_EQ(other->alpha(), 1);
    }
    player.frames(27);  // the tick reaches its last frame and holds it
    EXPECT_EQ(tick->currentFrame(), GapAnswerTick::kLast);
    player.wait(100);  // the 750 ms are over: scored, and the next sentence is up
    EXPECT_EQ(game->score, 15);
    EXPECT_EQ(tick->currentFrame(), 1) << "the next sentence sends it back";
}

TEST_F(GapGames, PracticeLeavesForTheMenuWithNothingBooked) {
    enterGame(116, true, 7);
    EXPECT_TRUE(game->mcPractice()->visible());
    EXPECT_FALSE(game->heart()->visible());
    EXPECT_FALSE(game->tf_limit()->visible());
    EXPECT_EQ(text("game.tf_bonus_info"), "");
    EXPECT_EQ(text("game.tf_score_info"), "");
    EXPECT_EQ(game->btnHint()->y(), GapSentenceGame::kPracticeHintY);
    player.wait(200000);
    EXPECT_EQ(root->currentLabel(), "g116") << "no clock in practice";
    tap(otherTile());
    EXPECT_EQ(game->lives, 5);
    solve();
    EXPECT_TRUE(game->btnNext()->visible());
    EXPECT_FALSE(game->holder()->visible());
    tap(game->btnNext());
    EXPECT_EQ(text("game.mcRound.tf_round"), "ROUND 2");
    const std::size_t booked = bookings(116);
    tap(game->btnExit());
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(root->score, 0);
    EXPECT_EQ(bookings(116), booked);
}

TEST_F(GapGames, AfterTheLastSentenceTheBankIsShuffledAgainAndPlayGoesOnAtRoundTwo) {
    enterGame(117, true, 8);
    const auto bank = game->a.asArray();
    // Play jumps to the bank's last sentence.
    game->current_a = static_cast<double>(bank->length()) - 1;
    game->holder()->removeChildren();
    game->holder2()->removeChildren();
    game->all.clear();
    game->initSentence();
    std::vector<std::string> order;
    for (std::size_t i = 0; i < bank->length(); ++i) order.push_back(bank->at(i)[0].toString() + bank->at(i)[1].toString());
    solve();
    tap(game->btnNext());
    EXPECT_EQ(game->current_a, 1);
    EXPECT_EQ(text("game.mcRound.tf_round"), "ROUND 2");
    std::vector<std::string> after;
    for (std::size_t i = 0; i < bank->length(); ++i) after.push_back(bank->at(i)[0].toString() + bank->at(i)[1].toString());
    EXPECT_NE(after, order);
    std::sort(after.begin(), after.end());
    std::sort(order.begin(), order.end());
    EXPECT_EQ(after, order) << "the same items, in another order";
}

TEST_F(GapGames, AnArticleGapWithNoArticleIsFilledByTheDash) {
    enterGame(87, false, 9);
    // An item whose answer is "_".
    auto bank = game->a.asArray();
    std::size_t at = 0;
    while (at < bank->length() && bank->at(at)[2].toString() != "_") ++at;
    ASSERT_LT(at, bank->length());
    game->current_a = static_cast<double>(at);
    game->holder()->removeChildren();
    game->all.clear();
    game->initSentence();
    EXPECT_EQ(game->correctA, "_");
    auto dash = poolTile(*game, "_");
    ASSERT_NE(dash, nullptr);
    tap(dash);
    EXPECT_EQ(game->current, 1);
}

TEST_F(GapGames, LeavingMidSentenceStopsTheClockTheSolveDelayAndTheShakes) {
    enterGame(99, false, 10);
    tap(otherTile());
    tap(answerTile());
    ASSERT_FALSE(game->pendingTimers().empty());
    auto delay = game->pendingTimers().back();
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(game->tm->running());
    EXPECT_FALSE(delay->running());
    for (const auto& tile : game->all) EXPECT_FALSE(ShakeEffect::isShaking(*tile));
    EXPECT_FALSE(ShakeEffect::isShaking(*game->mcHelp()));
    player.wait(2000);
    EXPECT_EQ(game->score, 0);
}

// ---- the feedback clip on its own ----

TEST_F(GapGames, TheFeedbackClipHoldsItsLastFrameOnlyWhileItsGameTakesNoTaps) {
    enterGame(90, false, 11);
    auto tick = std::dynamic_pointer_cast<GapAnswerTick>(game->mcTick());
    ASSERT_NE(tick, nullptr);
    game->allow = true;
    tick->gotoAndPlay(rt::Value("wrong"));
    player.frames(40);
    EXPECT_EQ(tick->currentFrame(), 1) << "back to rest after a wrong tap";
    EXPECT_FALSE(tick->isPlaying());
    tick->gotoAndPlay(rt::Value("correct"));
    game->allow = false;  // only the value at the last frame counts
    player.frames(10);
    EXPECT_EQ(tick->currentFrame(), GapAnswerTick::kLast);
    player.frames(10);
    EXPECT_EQ(tick->currentFrame(), GapAnswerTick::kLast);
    EXPECT_FALSE(tick->isPlaying());
    // A clip that nothing moves rests on frame 1.
    auto resting = std::dynamic_pointer_cast<GapAnswerTick>(rt::SymbolRegistry::instance().create("Kopieg59_Symbol6copy4_art_1745"));
    ASSERT_NE(resting, nullptr);
    game->addChild(resting);
    player.frames(30);
    EXPECT_EQ(resting->currentFrame(), 1);
}

}  // namespace
}  // namespace lark::test
