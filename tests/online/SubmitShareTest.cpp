// The two share buttons: the message names the score as its field shows it at the press, with the
// panel's or the result screen's title, and goes to the share substitute (the clipboard) once per press.
#include <string>
#include <vector>

#include "runtime/net/Share.h"
#include "tests/online/OnlineFixture.h"

namespace lark::test {
namespace {

using rt::Value;

class SubmitShare : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        rt::Share::setClipboard([this](const std::string& text) {
            shared.push_back(text);
            return true;
        });
    }
    void TearDown() override {
        rt::Share::setClipboard(nullptr);
        OnlineFixture::TearDown();
    }
    static std::string message(const std::string& score, const std::string& title) {
        return "I just scored " + score + " points in " + title +
               "! Can you beat my score? Download now: " + rt::NetSettings::instance().storePage;
    }
    std::vector<std::string> shared;
};

TEST_F(SubmitShare, ButtonsShareTheScoreTheirScreenShows) {
    bootToMenu();
    root->gameMode = 12;
    root->score = 340;
    root->gotoAndStop(Value("over"));
    player.frames(1);
    ASSERT_TRUE(root->leader);

    player.press("leader.btnShare");
    player.press("leader.btnShare");  // every press shares again
    EXPECT_EQ(shared, std::vector<std::string>(2, message("340", "Larkspoon PRO")));
    root->leader->get("score").set("text", Value(""));
    player.press("leader.btnShare");
    EXPECT_EQ(shared.back(), message("", "Larkspoon PRO"));
    player.press("leader.btnClose3");

    // The result screen's own button reads its score field, a dash in relax mode included.
    root->get("tf_score").set("text", Value("-"));
    player.press("btnShare");
    EXPECT_EQ(shared.back(), message("-", "LARKSPOON PRO"));
    EXPECT_EQ(shared.size(), 4u);
}

}  // namespace
}  // namespace lark::test
