// Game 58's screens drawn by the real renderer: the continue dialog, a round, the level-complete and
// level-failed panels, the word review and the result screen. The pictures go to a temporary folder (or to
// $LARK_SCREENSHOT_DIR, to look at them); each must be a full stage with the game's art on it.
#include <set>

#include "tests/games/spelling_judgement/Game58Fixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

class Game58Screens : public Game58Fixture {
protected:
    // Writes the picture and checks that it shows a drawn screen: a full stage, many colours, and the
    // given colour (a panel, a button) covering at least `share` of it.
    void shoot(const std::string& file, std::uint32_t colour, double share) {
        player.frames(1);
        auto image = shootAndDecode(player, dir, file);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 400);
        EXPECT_EQ(image->height, 700);
        const ColourCount count = countColours(*image, colour);
        EXPECT_GT(count.distinct, 50u) << file;
        EXPECT_GT(count.matching, static_cast<long>(image->pixels.size() * share)) << file;
    }
    static constexpr std::uint32_t kBlue = 0x2e5e8c, kWhite = 0xffffff, kGreen = 0x3f8f5a;
};

TEST_F(Game58Screens, DialogRoundPanelsReviewAndResult) {
    enter({{"spellingfast", savedGame(3, 640)}});
    shoot("game58-dialog.png", kWhite, 0.2);  // the dialog's card

    player.press("game.mcSaved.btnContinue");
    untilWord();
    player.wait(1200);
    answer(true);
    player.frames(4);
    shoot("game58-round.png", kGreen, 0.03);  // the Right button and the feedback

    for (int w = 1; w <= 8; ++w) answer(w != 3);
    ASSERT_TRUE(panelShown("mcLevel"));
    player.frames(60);
    shoot("game58-level.png", kWhite, 0.25);

    player.press("game.mcLevel.btnReview");
    shoot("game58-review.png", kWhite, 0.3);
    player.press("game.mcWords.btnOver");

    player.press("game.mcLevel.btnNext");
    untilWord();
    for (int w = 1; w <= 3; ++w) answer(false);
    ASSERT_TRUE(panelShown("mcFail"));
    shoot("game58-failed.png", kWhite, 0.25);

    player.press("game.mcFail.btnOver");
    ASSERT_EQ(root->currentLabel(), "over");
    shoot("game58-result.png", 0xfdf6e3, 0.2);
}

}  // namespace
}  // namespace lark::test
