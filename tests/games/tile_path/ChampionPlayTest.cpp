// The champion play screen in its stand-in level screen: the level's board with its backing tiles and bonus
// factors, words judged on the whole path at the release, repeated words, the parked refill, clearing the
// level, the background button and its store, the banner that rests, and the result booked.
#include "games/tile_path/ChampionBanner.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/clips/TileChamp.h"
#include "runtime/sound/SoundMixer.h"
#include "tests/games/tile_path/ChampionFixture.h"

namespace lark::test {
namespace {

using Champion = ChampionFixture;

TEST_F(Champion, TheLevelFillsTheGridColumnByColumnWithItsBonusFactors) {
    struct Case {
        int game;
        const char* letters;
        std::vector<std::tuple<int, int, int>> bonusTiles;  // column, row, factor
    };
    for (const Case& c : {Case{70, ChampionStandIn::kBoard70, {{0, 4, 2}, {0, 7, 2}, {2, 5, 2}, {5, 7, 3}, {6, 3, 3}}},
                          Case{75, ChampionStandIn::kBoard75, {{0, 7, 2}, {1, 2, 2}, {3, 8, 2}, {5, 1, 3}, {6, 6, 3}}}}) {
        SCOPED_TRACE(c.game);
        enter(c.game);
        EXPECT_EQ(game->fcount, 77);
        int bonusCount = 0;
        for (int k = 0; k < 77; ++k) {
            const int col = k / 11, row = k % 11;
            EXPECT_EQ(letterAt(col, row), std::string(1, c.letters[k])) << k;
            EXPECT_EQ(game->at(col, row)->tile->x(), col * 54);
            EXPECT_EQ(game->at(col, row)->tile->get("point").toNumber(), LetterPointsTable::english().points(letterAt(col, row)));
            bonusCount += factorAt(col, row) != 1;
        }
        EXPECT_EQ(bonusCount, 5);
        // The first three bonus tiles in board order count twice, the later ones three times.
        for (auto [col, row, factor] : c.bonusTiles) {
            EXPECT_EQ(factorAt(col, row), factor) << col << "," << row;
            EXPECT_EQ(comboFrame(col, row), factor);
        }
        auto backs = game->holder();
        ASSERT_NE(backs, nullptr);
        int backing = 0;
        for (const auto& child : backs->children()) {
            auto tile = std::dynamic_pointer_cast<TileChamp>(child);
            if (!tile) continue;
            ++backing;
            EXPECT_EQ(tile->alpha(), 0.3);
            EXPECT_EQ(tile->tf_letter()->text(), "");
        }
        EXPECT_EQ(backing, 77);
        EXPECT_EQ(level->child<ChampionBanner>("lvlInfo")->currentFrame(), ChampionBanner::kRest);
        TearDown();
        SetUp();
    }
}

TEST_F(Champion, AWordIsJudgedOnItsWholePathEvenWhenReleasedRightAfterItsLastTile) {
    enter(70);
    const auto history = historyLength(70);
    const double total = root->storedNumber("total");
    // S, O, N down column 0, N a factor-2 tile: (2 × 9 + 5 + 3 + 5) × 2.
    downOnCell(*game, 0, 2);
    EXPECT_EQ(markFrame(0, 2), 2);
    moveToCell(*game, 0, 3);
    moveToCell(*game, 0, 4);
    EXPECT_EQ(text("game.game.tf_word"), "SO");  // the preview lags one move
    upHere();
    EXPECT_EQ(game->score->value(), 62);
    EXPECT_EQ(shownScore(), 62);
    EXPECT_EQ(text("game.game.tf_word"), "");
    // The tiles above fell three rows; the emptied cells hold parked tiles, off the board.
    EXPECT_EQ(letterAt(0, 3), "U");
    EXPECT_EQ(letterAt(0, 4), "E");
    for (int row = 0; row < 3; ++row) { EXPECT_TRUE(game->isParked(*game->at(0, row)->tile)) << row; }
    EXPECT_EQ(game->fcount, 74);
    EXPECT_EQ(visibleTiles(*game), 74);
    tap(*game, 0, 1);  // a parked cell starts nothing
    EXPECT_FALSE(game->at(0, 1)->taken);

    // With one more move the preview shows the word and its value.
    downOnCell(*game, 1, 6);  // A, S, R, I down column 1 is no word; A, S, R is none either
    moveToCell(*game, 1, 7);
    moveToCell(*game, 1, 8);
    moveToCell(*game, 1, 8, 1, 1);
    EXPECT_EQ(text("game.game.tf_word"), "ASR");
    upHere();
    EXPECT_EQ(game->score->value(), 62);
    for (int row : {6, 7, 8}) { EXPECT_EQ(markFrame(1, row), 1); }

    player.press("game.game.btnExit");
    expectBooked(70, 62, history, total);
    expectAllStopped(*game);
}

TEST_F(Champion, ThePreviewShowsTheValueAndAPathThatIsNoWordScoresNothing) {
    enter(72);  // columns of S E A T S E A T T E A
    downOnCell(*game, 0, 8);
    moveToCell(*game, 0, 9);
    moveToCell(*game, 0, 10);
    moveToCell(*game, 0, 10, 2, 2);
    EXPECT_EQ(text("game.game.tf_word"), "TEA (+23)");  // 2 × 9 + 2 + 1 + 2
    auto bc = std::dynamic_pointer_cast<rt::MovieClip>(game->at(0, 9)->tile->getChildByName("mark"))
                  ->child<rt::MovieClip>("bc");
    EXPECT_EQ(bc->currentFrame(), 2);
    moveToCell(*game, 0, 9);  // back: the last tile leaves the path
    EXPECT_EQ(markFrame(0, 10), 1);
    EXPECT_EQ(game->visitedVector.size(), 2u);
    const auto channels = rt::SoundMixer::channelCount();
    upHere();  // "TE": two tiles score nothing and play nothing
    EXPECT_EQ(game->score->value(), 0);
    EXPECT_EQ(rt::SoundMixer::channelCount(), channels);
    EXPECT_EQ(game->mcScore()->x(), -3000);

    // The same word scores every time.
    path(*game, {{0, 8}, {0, 9}, {0, 10}});
    path(*game, {{1, 8}, {1, 9}, {1, 10}});
    EXPECT_EQ(game->score->value(), 46);
}

TEST_F(Champion, LowerCaseLettersScoreAsCapitals) {
    enter(73);  // the clearing columns in lower case
    EXPECT_EQ(letterAt(0, 0), "s");
    EXPECT_EQ(game->at(0, 0)->tile->get("point").toNumber(), 5);
    path(*game, {{0, 8}, {0, 9}, {0, 10}});  // "tea"
    EXPECT_EQ(game->score->value(), 23);
}

TEST_F(Champion, ClearingAllSeventySevenTilesAddsTheBonusAndShowsTheCompletionPanel) {
    enter(72);
    const auto history = historyLength(72);
    const double total = root->storedNumber("total");
    double expected = 0;
    for (int col = 0; col < 7; ++col) {
        SCOPED_TRACE(col);
        path(*game, {{col, 8}, {col, 9}, {col, 10}});  // TEA
        expected += 23;
        for (int word = 0; word < 2; ++word) {
            // SEAT, released on its last tile.
            settle(20);  // the sounds of the last word have ended
            downOnCell(*game, col, 7);
            for (int row : {8, 9, 10}) moveToCell(*game, col, row);
            const auto channels = rt::SoundMixer::channelCount();
            upHere();
            expected += 42;
            const bool last = col == 6 && word == 1;
            EXPECT_EQ(rt::SoundMixer::channelCount(), channels + (last ? 2 : 1));  // the hit, and Ding at the end
        }
        EXPECT_EQ(game->score->value(), expected + (col == 6 ? 2500 : 0));
        EXPECT_EQ(level->child<rt::MovieClip>("mcComplete")->visible(), col == 6);
    }
    EXPECT_EQ(game->fcount, 0);
    EXPECT_EQ(visibleTiles(*game), 0);
    EXPECT_EQ(shownScore(), expected + 2500);
    tap(*game, 3, 5);  // every cell holds a parked tile now
    EXPECT_FALSE(game->at(3, 5)->taken);

    player.press("game.mcComplete.btnEnd");
    expectBooked(72, expected + 2500, history, total);
    expectAllStopped(*game);
}

TEST_F(Champion, TheBackgroundButtonCyclesAndItsChoiceIsWrittenAtOnce) {
    enter(75);
    EXPECT_EQ(background()->currentFrame(), 1);
    EXPECT_EQ(storedBackground().toNumber(), 1);
    for (int expected : {2, 3, 1, 2}) {
        player.press("game.game.bar");
        EXPECT_EQ(background()->currentFrame(), expected);
        EXPECT_EQ(storedBackground().toNumber(), expected);
        EXPECT_EQ(onDisk("direzidudozeSsss").get("bc_champ").toNumber(), expected);
    }
    TearDown();
    SetUp();

    // A stored choice the background cannot show is shown as its first frame.
    struct Case {
        const char* stored;
        int shown;
    };
    for (Case c : {Case{"3", 3}, Case{"2.5", 1}, Case{"9", 1}, Case{"0", 1}, Case{"\"two\"", 1}, Case{"null", 1}}) {
        SCOPED_TRACE(c.stored);
        enter(70, {{"direzidudozeSsss", std::string("{\"bc_champ\":") + c.stored + "}"}});
        EXPECT_EQ(background()->currentFrame(), c.shown);
        player.press("game.game.bar");
        EXPECT_EQ(background()->currentFrame(), c.shown % 3 + 1);
        TearDown();
        SetUp();
    }
}

TEST_F(Champion, TheBannerRestsAndItsButtonCallsAMemberTheRootDoesNotHave) {
    enter(70);
    auto banner = level->child<ChampionBanner>("lvlInfo");
    ASSERT_NE(banner, nullptr);
    player.frames(80);
    EXPECT_EQ(banner->currentFrame(), ChampionBanner::kRest);
    // Sent on, it would show a mode text only for numbers 1 to 6, and frame 68 does nothing else.
    for (double mode : {3.0, 70.0}) {
        root->gameMode = mode;
        banner->gotoAndPlay(rt::Value(ChampionBanner::kMode));
        EXPECT_EQ(text("game.lvlInfo.info.tf"), mode == 3 ? "CHALLENGE!" : "");
        player.frames(40);
        EXPECT_EQ(banner->currentFrame(), ChampionBanner::kRest);
    }
    banner->gotoAndStop(rt::Value(ChampionBanner::kButton));
    EXPECT_EQ(banner->currentFrame(), ChampionBanner::kButton);
    EXPECT_EQ(root->currentLabel(), "g70");
}

}  // namespace
}  // namespace lark::test
