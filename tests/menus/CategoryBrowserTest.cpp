// The category browser of the menu: opening, choosing categories while the thumbnails load, and the way a
// thumbnail leads to its game's help screen.
#include <set>

#include "menus/GameTitles.h"
#include "menus/CategoryBrowser.h"
#include "runtime/display/TextField.h"
#include "shared/stageclips/TextFit.h"
#include "tests/menus/MenuFixture.h"

namespace lark::test {
namespace {

class CategoryBrowser : public MenuFixture {
public:
    void open() {
        bootToMenu();
        player.press("btnCategory");
        ASSERT_EQ(frameOf("btnCategory"), lark::CategoryBrowser::kOpen);
    }
    // How many thumbnail buttons show, and whether they are b1..bN.
    int shownThumbs() {
        int n = 0;
        for (int k = 1; k <= 35; ++k) {
            bool shown = visible("btnCategory.b" + std::to_string(k));
            if (shown && k != n + 1) return -1;
            n += shown;
        }
        return n;
    }
    std::string thumbLabel(int k) {
        auto found = player.find("btnCategory.b" + std::to_string(k) + ".thumb");
        auto thumb = std::dynamic_pointer_cast<rt::MovieClip>(found);
        return thumb ? thumb->currentFrameLabel() : "";
    }
    // The loading clip reaches its frame 5 three frames after it is started.
    void load() { player.frames(4); }
};

TEST_F(CategoryBrowser, OpeningShowsTheFirstCategoryOnceLoaded) {
    open();
    EXPECT_EQ(text("btnCategory.c1.tf_name"), "WORD GAMES (34)");
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(visible("btnCategory.c" + std::to_string(i) + ".h"), i == 1) << i;
    EXPECT_EQ(shownThumbs(), 0);
    load();
    EXPECT_EQ(shownThumbs(), 34);
    EXPECT_EQ(print("btnCategory.mcLoad.currentLabel"), "\"loaded\"");
    EXPECT_EQ(player.read("btnCategory.cat").toNumber(), 1);
}

TEST_F(CategoryBrowser, EachCategoryShowsItsOwnList) {
    open();
    const auto& lists = lark::CategoryBrowser::categoryFrames();
    for (int c = 7; c >= 1; --c) {
        player.press("btnCategory.c" + std::to_string(c));
        load();
        const auto& frames = lists[static_cast<std::size_t>(c - 1)];
        ASSERT_EQ(shownThumbs(), static_cast<int>(frames.size())) << "category " << c;
        for (std::size_t k = 0; k < frames.size(); ++k) {
            std::string b = "btnCategory.b" + std::to_string(k + 1);
            EXPECT_EQ(frameOf(b + ".thumb"), frames[k]);
            // Every thumbnail names a game by its label, and shows that game's title.
            std::string n = lark::CategoryBrowser::labelNumber(thumbLabel(static_cast<int>(k + 1)));
            ASSERT_FALSE(n.empty()) << b;
            EXPECT_EQ(text(b + ".tf_name"), GameTitles::getName(rt::Value(n), GameTitles::Set::Category)) << b;
        }
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(visible("btnCategory.c" + std::to_string(i) + ".h"), i == c);
    }
}

// Every thumbnail's title fits its tile, broken between words only (a long title is set smaller), and the
// last row of tiles keeps clear of the stage's bottom edge.
TEST_F(CategoryBrowser, EveryTitleFitsItsTileWithWholeWords) {
    open();
    std::set<std::string> seen;
    int artSize = 0, shrunk = 0;
    for (int c = 1; c <= 7; ++c) {
        player.press("btnCategory.c" + std::to_string(c));
        load();
        for (int k = 1; k <= shownThumbs(); ++k) {
            std::string b = "btnCategory.b" + std::to_string(k);
            auto tf = std::dynamic_pointer_cast<rt::TextField>(player.find(b + ".tf_name"));
            ASSERT_NE(tf, nullptr) << b;
            SCOPED_TRACE(tf->text());
            seen.insert(tf->text());
            EXPECT_TRUE(TextFit::fits(*tf)) << tf->textWidth() << " x " << tf->textHeight();
            const double size = *tf->defaultTextFormat().size;
            EXPECT_GE(size, lark::CategoryBrowser::kSmallestThumbTitleSize);
            (size == lark::CategoryBrowser::kThumbTitleSize ? artSize : shrunk) += 1;
            rt::Rectangle tile = player.require(b)->getBounds(player.stage().get());
            EXPECT_LE(tile.y + tile.height, 700 - 24);
        }
    }
    EXPECT_TRUE(seen.count("WORDS EVERYWHERE"));
    EXPECT_TRUE(seen.count("CONNECTIONS"));
    // Only long titles are set smaller: most keep the art's size.
    EXPECT_GT(artSize, shrunk);
}

TEST_F(CategoryBrowser, ASecondChoiceWhileLoadingShowsOnlyTheSecond) {
    open();
    load();
    player.press("btnCategory.c2");
    player.frames(1);
    player.press("btnCategory.c6");
    EXPECT_EQ(shownThumbs(), 0);
    load();
    EXPECT_EQ(shownThumbs(), 10);
    EXPECT_EQ(frameOf("btnCategory.b1.thumb"), 21);
}

TEST_F(CategoryBrowser, TheExitActsOnReleaseAndReopeningStartsAgain) {
    open();
    player.press("btnCategory.c4");
    load();
    auto centre = player.centreOf("btnCategory.btnExit");
    player.down(centre.x, centre.y);
    EXPECT_EQ(frameOf("btnCategory"), lark::CategoryBrowser::kOpen);
    player.up(centre.x, centre.y);
    EXPECT_EQ(frameOf("btnCategory"), lark::CategoryBrowser::kClosed);
    player.press("btnCategory");
    ASSERT_EQ(frameOf("btnCategory"), lark::CategoryBrowser::kOpen);
    load();
    EXPECT_EQ(player.read("btnCategory.cat").toNumber(), 1);
    EXPECT_EQ(shownThumbs(), 34);
    // The counts are appended to the names the document gives, once per opening.
    EXPECT_EQ(text("btnCategory.c4.tf_name"), "QUIZZES (11)");
}

// Thumbnails carry game numbers; ANTONYMS and THE HEARTS carry their first modes, 28 and 31, whose
// choosers are the help pages 26 and 27.
TEST_F(CategoryBrowser, AThumbnailOpensTheHelpScreenOfItsGame) {
    struct Case {
        const char* label;
        double helpPage;
    };
    for (Case c : {Case{"t28", 26}, Case{"t31", 27}, Case{"t25", 25}, Case{"t12", 12}, Case{"t109", 109}}) {
        open();
        int found = 0;
        for (int cat = 1; cat <= 7 && !found; ++cat) {
            player.press("btnCategory.c" + std::to_string(cat));
            load();
            for (int k = 1; k <= shownThumbs() && !found; ++k)
                if (thumbLabel(k) == c.label) found = k;
        }
        ASSERT_NE(found, 0) << c.label;
        player.press("btnCategory.b" + std::to_string(found));
        EXPECT_EQ(root->currentLabel(), "howto") << c.label;
        EXPECT_EQ(root->gameMode, c.helpPage) << c.label;
        EXPECT_EQ(frameOf("mcHelp"), c.helpPage) << c.label;
        player.shutdown();
        TearDown();
    }
}

TEST_F(CategoryBrowser, EveryThumbnailLeadsToAHelpPage) {
    for (const auto& frames : lark::CategoryBrowser::categoryFrames()) {
        ASSERT_LE(frames.size(), 35u);
    }
    open();
    auto thumb = std::dynamic_pointer_cast<rt::MovieClip>(player.find("btnCategory.b1.thumb"));
    ASSERT_TRUE(thumb);
    for (const auto& frames : lark::CategoryBrowser::categoryFrames()) {
        for (int f : frames) {
            thumb->gotoAndStop(rt::Value(f));
            double n = rt::Value(lark::CategoryBrowser::labelNumber(thumb->currentFrameLabel())).toNumber();
            if (n == 28) n = 26;
            if (n == 31) n = 27;
            EXPECT_TRUE(MainTimeline::hasGameFrame(n)) << "frame " << f;
        }
    }
}

}  // namespace
}  // namespace lark::test

namespace lark::test {
namespace {

// Closed, the browser is a header button under the menu's panels (an open news or challenges panel covers
// it); open, it covers everything, and closing puts it back in its place.
TEST_F(CategoryBrowser, OpenItCoversTheMenuAndClosedItStaysUnderThePanels) {
    bootToMenu();
    auto top = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(player.root());
    auto browser = player.find("btnCategory");
    auto news = player.find("news");
    ASSERT_TRUE(top && browser && news);
    const int resting = top->getChildIndex(browser.get());
    EXPECT_LT(resting, top->getChildIndex(news.get()));

    player.press("btnCategory");
    EXPECT_EQ(top->getChildIndex(browser.get()), top->numChildren() - 1);
    player.press("btnCategory.btnExit");
    EXPECT_EQ(frameOf("btnCategory"), lark::CategoryBrowser::kClosed);
    EXPECT_EQ(top->getChildIndex(browser.get()), resting);
}

}  // namespace
}  // namespace lark::test
