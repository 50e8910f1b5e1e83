// The grammar games' main screens drawn by the real renderer: game 37 with the longest sentence pair, game 47
// with an eleven-piece sentence half built, game 48 with its twelve-letter word, game 49 with two gaps, game 87
// with four candidates and game 117 solved. The pictures go to a temporary folder (or to $LARK_SCREENSHOT_DIR,
// to look at them); each must be a full stage with the game's art on it. And every tile any bank can make fits
// a row, measured with the text layout that is drawn.
#include <set>

#include "games/grammar/BrokenSentencesGame.h"
#include "games/grammar/BrokenWordsGame.h"
#include "games/grammar/GapSentenceGame.h"
#include "games/grammar/GrammarBanks.h"
#include "games/grammar/GrammarTestGame.h"
#include "games/grammar/PrepositionsTestGame.h"
#include "tests/games/grammar/GrammarFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

constexpr std::uint32_t kPanelBlue = 0x2e5e8c;

class GrammarScreens : public GrammarFixture {
protected:
    // Writes the picture and checks that it is a drawn stage with `colour` on at least `share` of it.
    void shoot(const std::string& file, std::uint32_t colour, double share) {
        player.frames(1);
        auto image = shootAndDecode(player, dir, file);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 400);
        EXPECT_EQ(image->height, 700);
        const ColourCount count = countColours(*image, colour);
        EXPECT_GT(count.distinct, 30u) << file;
        EXPECT_GT(count.matching, static_cast<long>(static_cast<double>(image->pixels.size()) * share)) << file;
    }
    // The tiles of a round lie inside the stage and do not cover one another.
    static void expectTilesApart(const SentenceTapGame& game, const rt::Stage& stage) {
        std::vector<rt::Rectangle> boxes;
        for (const auto& tile : game.all) {
            const rt::Rectangle r = SentenceTapGame::faceOf(tile)->getBounds(&stage);
            EXPECT_GE(r.left(), 0);
            EXPECT_LE(r.right(), 400);
            EXPECT_LE(r.bottom(), 700);
            for (const auto& other : boxes) {
                const bool apart = r.right() <= other.left() || other.right() <= r.left() || r.bottom() <= other.top() ||
                                   other.bottom() <= r.top();
                EXPECT_TRUE(apart) << SentenceTapGame::textOf(tile);
            }
            boxes.push_back(r);
        }
    }
    // Moves the bank entry that satisfies `pick` to `to` (swapping) and returns whether there was one.
    template <class Pick>
    static bool bringForward(const rt::Value& bank, std::size_t to, Pick pick) {
        auto items = bank.asArray();
        for (std::size_t i = 0; i < items->length(); ++i) {
            if (!pick(items->at(i))) continue;
            std::swap(items->items()[i], items->items()[to]);
            return true;
        }
        return false;
    }
    static void restartRound(SentenceTapGame& game) {
        game.holder()->removeChildren();
        game.holder2()->removeChildren();
        game.all.clear();
        game.current = 0;
        game.posX = game.lineSpace = 0;
    }
};

TEST_F(GrammarScreens, GrammarTestWithTheLongestSentences) {
    bootToMenu();
    root->playFromSaved(rt::Value(37));
    player.frames(1);
    auto game = root->child<GrammarTestGame>("game");
    ASSERT_NE(game, nullptr);
    player.frames(40);
    // The pair with the longest sentence comes next.
    std::size_t longest = 0, at = 0;
    auto bank = game->a_words.asArray();
    for (std::size_t i = 0; i < bank->length(); ++i) {
        const std::size_t n = std::max(bank->at(i)[0].toString().size(), bank->at(i)[1].toString().size());
        if (n > longest) longest = n, at = i;
    }
    std::swap(bank->items()[at], bank->items()[1]);
    game->showNext();
    player.wait(600);
    for (int n = 1; n <= 2; ++n) {
        auto tf = GrammarTestGame::wordOf(game->option(n));
        const rt::Rectangle text = tf->getBounds(player.stage().get());
        const rt::Rectangle box = game->option(n)->getBounds(player.stage().get());
        EXPECT_GE(text.top(), box.top());
        EXPECT_LE(text.bottom(), box.bottom()) << tf->text();
    }
    tap(game->option(1));
    shoot("game37-longest.png", kPanelBlue, 0.002);
}

TEST_F(GrammarScreens, BrokenSentencesWithElevenPieces) {
    auto game = enter<BrokenSentencesGame>(47, false, 3);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringForward(game->a, 0, [](const rt::Value& s) { return rt::str::split(s.toString(), "/").size() == 11; }));
    restartRound(*game);
    game->initSentence();
    ASSERT_EQ(game->all.size(), 11u);
    expectTilesApart(*game, *player.stage());
    for (int k = 0; k < 6; ++k) tap(poolTile(*game, expected(*game)));
    expectTilesApart(*game, *player.stage());
    shoot("game47-eleven.png", kPanelBlue, 0.0);
}

TEST_F(GrammarScreens, BrokenWordsWithATwelveLetterWord) {
    auto game = enter<BrokenWordsGame>(48, false, 4);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringForward(game->a, 0, [](const rt::Value& e) { return e[0].toString() == "organization"; }));
    restartRound(*game);
    game->initSentence();
    EXPECT_EQ(game->sentence, "ORGANIZATION");
    expectTilesApart(*game, *player.stage());
    tap(poolTile(*game, expected(*game)));
    tap(poolTile(*game, expected(*game)));
    tap(wrongTile(*game, expected(*game)));
    player.frames(20);
    expectTilesApart(*game, *player.stage());
    shoot("game48-organization.png", kPanelBlue, 0.08);
}

TEST_F(GrammarScreens, PrepositionsWithTwoGaps) {
    auto game = enter<PrepositionsTestGame>(49, false, 5);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringForward(game->a, 0, [](const rt::Value& e) { return e[1].toString() == "across,at,from,in,on,to"; }));
    restartRound(*game);
    game->initSentence();
    EXPECT_EQ(game->mcHelp()->child<rt::TextField>("tf")->text(), "THEY ARE NOT __ HOME __ THE MOMENT.");
    expectTilesApart(*game, *player.stage());
    shoot("game49-two-gaps.png", kPanelBlue, 0.15);
}

TEST_F(GrammarScreens, ArticlesWithFourCandidatesAndPhrasalVerbsSolved) {
    auto game = enter<GapSentenceGame>(87, false, 6);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringForward(game->a, 0, [](const rt::Value& e) { return rt::str::split(e[1].toString(), ",").size() == 4; }));
    restartRound(*game);
    game->initSentence();
    ASSERT_EQ(game->all.size(), 4u);
    expectTilesApart(*game, *player.stage());
    shoot("game87-four.png", kPanelBlue, 0.15);
    TearDown();

    game = enter<GapSentenceGame>(117, false, 7);
    ASSERT_NE(game, nullptr);
    tap(poolTile(*game, game->correctA));
    player.frames(28);
    shoot("game117-solved.png", kPanelBlue, 0.15);
}

TEST_F(GrammarScreens, ANarrowTileTakesATapAsWideAsATouchTarget) {
    bootToMenu();
    for (const char* symbol : {"Word", "WordArt"}) {
        auto dot = SentenceTapGame::makeTile(symbol, ".", 0);
        ASSERT_NE(dot, nullptr);
        const rt::Rectangle face = SentenceTapGame::faceOf(dot)->getBounds(dot.get());
        ASSERT_LT(face.width, SentenceTapGame::kMinTapWidth);
        EXPECT_NE(dot->child<rt::DisplayObject>("tapPad"), nullptr) << symbol;
        const double centre = face.x + face.width / 2, middle = face.y + face.height / 2;
        EXPECT_TRUE(dot->hitTestPoint(centre + 19, middle, true)) << symbol;
        EXPECT_TRUE(dot->hitTestPoint(centre - 19, middle, true)) << symbol;
        EXPECT_FALSE(dot->hitTestPoint(centre + 21, middle, true)) << symbol;
        // The row rule still measures the face.
        EXPECT_EQ(SentenceTapGame::faceOf(dot)->width(), face.width);

        auto wide = SentenceTapGame::makeTile(symbol, "ACROSS", 0);
        EXPECT_EQ(wide->child<rt::DisplayObject>("tapPad"), nullptr) << "a wide tile needs no pad";
    }
}

TEST_F(GrammarScreens, EveryTileOfEveryBankFitsARow) {
    bootToMenu();
    std::set<std::string> texts;
    for (int game : GrammarBanks::gapGames())
        for (const auto& item : GrammarBanks::gaps(game))
            for (const auto& c : rt::str::split(item[1], ",")) texts.insert(c);
    for (const auto& s : GrammarBanks::brokenSentences())
        for (const auto& piece : rt::str::split(s, "/")) texts.insert(piece);
    double widest = 0;
    std::string widestText;
    for (const auto& t : texts) {
        auto tile = SentenceTapGame::makeTile("WordArt", t, 0);
        ASSERT_NE(tile, nullptr);
        const double w = SentenceTapGame::faceOf(tile)->width();
        if (w > widest) widest = w, widestText = t;
    }
    // Wider than 360 would start a row of its own; the pool is centred within the stage's 400.
    EXPECT_LE(widest, SentenceTapGame::kRowWidth - SentenceTapGame::kRowMargin) << widestText;
    RecordProperty("widest", widestText);
}

}  // namespace
}  // namespace lark::test
