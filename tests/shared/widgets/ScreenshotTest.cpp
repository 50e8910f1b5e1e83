// Headless pictures of the widgets as a player sees them, written to the test's data folder (and to the
// folder in LARK_SHOTS, when set, for looking at them). Each must be written and show the widget's art.
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "runtime/net/ImageDecode.h"
#include "shared/widgets/BottomMenuBar.h"
#include "shared/widgets/LetterKeyboard.h"
#include "shared/widgets/LetterTilesSaveDialog.h"
#include "shared/widgets/RatePanel.h"
#include "shared/widgets/ScoreHistoryPanel.h"
#include "tests/shared/widgets/WidgetFixture.h"

namespace lark::test {
namespace {

class Screenshot : public WidgetFixture {
protected:
    // Takes the picture and decodes it again.
    std::shared_ptr<rt::BitmapData> shoot(const std::string& name) {
        std::string file = (dir / (name + ".png")).string();
        player.screenshot(file);
        if (const char* keep = std::getenv("LARK_SHOTS")) player.screenshot(std::string(keep) + "/" + name + ".png");
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        auto image = rt::ImageDecode::decode(ss.str());
        EXPECT_TRUE(image) << file;
        if (image) {
            EXPECT_EQ(image->width, 400);
            EXPECT_EQ(image->height, 700);
        }
        return image;
    }
    // Pixels of one colour (within a small tolerance) in a region of the picture.
    static int count(const rt::BitmapData& img, std::uint32_t rgb, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::uint32_t p = img.pixels[static_cast<std::size_t>(y * img.width + x)];
                auto near = [](std::uint32_t a, std::uint32_t b) { return (a > b ? a - b : b - a) <= 8; };
                if (near((p >> 16) & 255, (rgb >> 16) & 255) && near((p >> 8) & 255, (rgb >> 8) & 255) &&
                    near(p & 255, rgb & 255))
                    ++n;
            }
        return n;
    }
    static std::size_t colours(const rt::BitmapData& img) {
        return std::set<std::uint32_t>(img.pixels.begin(), img.pixels.end()).size();
    }
};

TEST_F(Screenshot, GraphPanel) {
    root->set("progress12", Value::newArray({0, 120, 80, 200, 150, 260, 240, 90, 260}));
    store("larkspoonpro").set("g12", Value(260));
    auto panel = create<ScoreHistoryPanel>("progress_2104");
    panel->setName("mcProgress");
    root->addChild(panel);
    settle();
    root->call("showProgress", {Value(12)});
    player.frames(1);
    auto img = shoot("widget_graph");
    ASSERT_TRUE(img);
    EXPECT_GT(colours(*img), 20u);
    // The graph's line fills a good part of its area, and nothing of it leaves the area.
    EXPECT_GT(count(*img, 0x0099FF, 0, 200, 400, 450), 1500);
    EXPECT_EQ(count(*img, 0x0099FF, 0, 0, 400, 200), 0);
    EXPECT_EQ(count(*img, 0x0099FF, 0, 460, 400, 700), 0);

    panel->closeMe();
    root->set("progress13", Value::newArray({0}));
    root->call("showProgress", {Value(13)});
    player.frames(1);
    auto empty = shoot("widget_graph_empty");
    ASSERT_TRUE(empty);
    // Only the base line: a band of the line's colour along y = 440.
    EXPECT_GT(count(*empty, 0x0099FF, 0, 436, 400, 445), 390 * 2);
    EXPECT_EQ(count(*empty, 0x0099FF, 0, 200, 400, 435), 0);
}

TEST_F(Screenshot, Keyboard) {
    for (int layout : {3, 1}) {
        auto host = rt::make<rt::MovieClip>();
        host->set("keyboard", Value(layout));
        host->setY(480);
        root->addChild(host);
        auto keys = create<LetterKeyboard>("letters_630");
        host->addChild(keys);
        settle();
        auto img = shoot(layout == 3 ? "widget_keyboard" : "widget_keyboard_abc");
        ASSERT_TRUE(img);
        EXPECT_GT(colours(*img), 20u);
        // Keys fill the board: the accent faces of the QWERTY board, the white faces of the other.
        std::uint32_t face = layout == 3 ? 0x2e5e8c : 0xffffff;
        EXPECT_GT(count(*img, face, 0, 480, 400, 660), 26 * 30 * 40);
        root->removeChild(host);
    }
}

// The menu bar along the bottom with the rate panel above it, then the saved-game question and its exit
// menu: panels and buttons in the accent colour, on the stage.
TEST_F(Screenshot, BarAndPanels) {
    auto bar = create<BottomMenuBar>("Meny");
    root->addChild(bar);
    auto rate = create<RatePanel>("bc_extra_2098");
    rate->setX(30);
    rate->setY(250);
    root->addChild(rate);
    settle();
    auto img = shoot("widget_bar_rate");
    ASSERT_TRUE(img);
    EXPECT_GT(colours(*img), 20u);
    EXPECT_GT(count(*img, 0x2e5e8c, 0, 640, 400, 700), 3 * 120 * 40);  // the three buttons
    EXPECT_GT(count(*img, 0xf2b134, 0, 600, 400, 640), 390 * 30);      // the strip
    EXPECT_GT(count(*img, 0xffffff, 30, 250, 370, 480), 200 * 100);    // the rate card
    root->removeChild(rate);
    root->removeChild(bar);

    auto host = rt::make<rt::MovieClip>();
    host->setName("game");
    Value held = Value::newObject();  // a game with a word accepted: its exit menu offers the save
    held.set("value", Value(120));
    host->set("score", held);
    root->addChild(host);
    auto dialog = create<LetterTilesSaveDialog>("saveDialog2_529");
    dialog->setName("dialogSave");
    dialog->setX(40);
    dialog->setY(240);
    host->addChild(dialog);
    settle();
    auto question = shoot("widget_savedialog");
    ASSERT_TRUE(question);
    EXPECT_GT(count(*question, 0x2e5e8c, 40, 370, 360, 430), 100 * 40);  // Continue
    root->call("showZedazudOptions", {Value(nullptr)});
    auto menu = shoot("widget_savedialog_menu");
    ASSERT_TRUE(menu);
    EXPECT_GT(count(*menu, 0x2e5e8c, 40, 300, 360, 370), 200 * 40);  // save and leave
}

}  // namespace
}  // namespace lark::test
