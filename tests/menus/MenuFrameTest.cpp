// The menu frame and the paged game menu on the real document.
#include <vector>

#include "menus/GameMenu.h"
#include "runtime/display/TextField.h"
#include "runtime/sound/SoundMixer.h"
#include "shared/stageclips/TextFit.h"
#include "tests/menus/MenuFixture.h"

namespace lark::test {
namespace {

using MenuFrame = MenuFixture;

// This reads the page counter text, such as "GAMES 1/17".
std::string counter(MenuFixture& f) { return f.text("modes.tf_counter"); }

// Page 1 holds entries 1 to 6. Each entry's play and leaderboard buttons carry its number, and
// only the leaderboard button shows a hand cursor. The btnRes100 button stands outside the paged
// menu with number 100.
TEST_F(MenuFrame, FirstStartOpensPageOneWithEveryEntryWired) {
    bootToMenu();
    EXPECT_EQ(frameOf("modes"), GameMenu::kFirstPage);
    EXPECT_EQ(counter(*this), "GAMES 1/17");
    for (int n = 1; n <= 6; ++n) {
        std::string num = std::to_string(n);
        SCOPED_TRACE(num);
        EXPECT_EQ(text("modes.best" + num), "YOUR BEST: 0");
        EXPECT_EQ(player.read("modes.btn" + num + ".num").toNumber(), n);
        EXPECT_EQ(player.read("modes.btnRes" + num + ".num").toNumber(), n);
        EXPECT_FALSE(player.read("modes.btn" + num + ".mouseChildren").toBoolean());
        EXPECT_TRUE(player.read("modes.btnRes" + num + ".buttonMode").toBoolean());
    }
    EXPECT_EQ(text("tf_overall"), "0");
    EXPECT_EQ(player.read("btnRes100.num").toNumber(), 100);
    EXPECT_EQ(root->relax, 0);
    EXPECT_EQ(root->score, 0);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(player.read("russ").isArray());
}

TEST_F(MenuFrame, AStoredPageOpensTheMenuOnThatPageAndThePanelsAreReadyForTheMenuScript) {
    // Slot s3 holds 43 while s1 and s6 hold 0; the favourites button shows here, but with no slots
    // stored it is hidden (next test).
    bootToMenu({{"larkspoonpro", R"({"page": 5})"}, {"slotss", R"({"s1": 0, "s6": 0, "s3": 43})"}});
    EXPECT_EQ(root->page, 5);
    EXPECT_EQ(frameOf("modes"), 5);
    EXPECT_EQ(counter(*this), "GAMES 5/17");
    // Game 25 is a mode entry, so it shows its mode count where plain entries such as 37 show a
    // best.
    EXPECT_EQ(text("modes.best25"), "3 MODES INCLUDED");
    EXPECT_EQ(text("modes.best37"), "YOUR BEST: 0");
    EXPECT_EQ(player.read("modes.btn41.num").toNumber(), 41);
    // The favourites panel opened its store before the menu's script read it.
    EXPECT_TRUE(player.read("mcSlots.slots").isObject());
    EXPECT_FALSE(visible("mcSlots"));
    EXPECT_TRUE(visible("btnFav"));
}

TEST_F(MenuFrame, TheFavouritesButtonFollowsTheSlotsOnEveryVisit) {
    bootToMenu();
    EXPECT_FALSE(visible("btnFav"));
    // A slot filled while the panel is away (a later visit builds a new panel on the menu frame itself).
    rt::SharedObject::getLocal("slotss")->dataValue().set("s7", rt::Value(12));
    root->gotoAndStop(rt::Value("howto"));
    root->backMenu(nullptr);
    ASSERT_EQ(root->currentLabel(), "menu");
    EXPECT_TRUE(visible("btnFav"));
    EXPECT_FALSE(visible("mcSlots"));
}

// Paging back from page 1 wraps to page 17. The page is kept in the store but is not flushed, so
// the disk text lacks it.
TEST_F(MenuFrame, PagingRunsInARingAndRecordsThePageWithoutFlushing) {
    bootToMenu();
    player.press("modes.btnPrev");
    EXPECT_EQ(frameOf("modes"), GameMenu::kLastPage);
    EXPECT_EQ(counter(*this), "GAMES 17/17");
    EXPECT_EQ(root->page, 17);
    EXPECT_EQ(store("page").toNumber(), 17);
    EXPECT_EQ(onDiskText("larkspoonpro").find("\"page\":17"), std::string::npos);
    // Page 17 holds five entries: 114 to 118, the last a mode entry.
    for (int n : {114, 115, 116, 117, 118}) EXPECT_NE(player.find("modes.btn" + std::to_string(n)), nullptr) << n;
    EXPECT_EQ(text("modes.best118"), "6 MODES INCLUDED");
    // Page 17 has five entries, counted as five children named with the btnRes prefix.
    int entries = 0;
    for (const auto& c : root->clip("modes")->children())
        if (c->name().rfind("btnRes", 0) == 0) ++entries;
    EXPECT_EQ(entries, 5);

    player.press("modes.btnNext");
    EXPECT_EQ(frameOf("modes"), GameMenu::kFirstPage);
    EXPECT_EQ(counter(*this), "GAMES 1/17");
    EXPECT_EQ(store("page").toNumber(), 1);
    player.press("modes.btnNext");
    player.press("modes.btnNext");
    EXPECT_EQ(counter(*this), "GAMES 3/17");
    EXPECT_EQ(root->page, 3);

    // The page comes back on the next visit of the menu.
    root->gotoAndStop(rt::Value("howto"));
    root->exit();
    EXPECT_EQ(frameOf("modes"), 3);
}

TEST_F(MenuFrame, ModeEntriesShowTheirNoteAndKeepTheirOwnNumber) {
    bootToMenu();
    auto modes = root->clip("modes");
    struct Case {
        int page, entry;
        const char* note;
    } cases[] = {
        {5, 25, "3 MODES INCLUDED"}, {5, 26, "3 MODES INCLUDED"},  {6, 27, "3 MODES INCLUDED"},
        {8, 55, "3 MODES INCLUDED"}, {10, 65, "2 MODES INCLUDED"}, {11, 70, "3 MODES INCLUDED"},
        {14, 94, "2 MODES INCLUDED"}, {15, 106, "2 MODES INCLUDED"}, {17, 118, "6 MODES INCLUDED"},
    };
    // Each mode entry is visited by jumping the menu clip to its page. The note replaces the best,
    // while both buttons still carry the entry's own number.
    for (const auto& c : cases) {
        std::string n = std::to_string(c.entry);
        SCOPED_TRACE(n);
        modes->gotoAndStop(rt::Value(c.page));
        EXPECT_EQ(text("modes.best" + n), c.note);
        EXPECT_EQ(player.read("modes.btn" + n + ".num").toNumber(), c.entry);
        EXPECT_EQ(player.read("modes.btnRes" + n + ".num").toNumber(), c.entry);
    }
    // Plain entries beside them show their best.
    modes->gotoAndStop(rt::Value(11));
    EXPECT_EQ(text("modes.best76"), "YOUR BEST: 0");
}

TEST_F(MenuFrame, ABestOf1250ShowsOnPageTwoWithOnlyTheLabelInTheAccentColour) {
    bootToMenu();
    root->sopic->dataValue().set("g12", rt::Value(1250));
    player.press("modes.btnNext");
    ASSERT_EQ(frameOf("modes"), 2);
    EXPECT_EQ(text("modes.best12"), "YOUR BEST: 1250");
    auto best = std::dynamic_pointer_cast<rt::TextField>(player.find("modes.best12"));
    ASSERT_NE(best, nullptr);
    // "YOUR BEST: " is 11 characters, so characters 0 to 10 take the accent colour and 11 to 14
    // hold "1250". The value_or defaults make a missing colour fail both checks.
    EXPECT_EQ(best->getTextFormat(0, 11).color.value_or(0), 0x23868Eu);
    EXPECT_NE(best->getTextFormat(11, 15).color.value_or(0x23868E), 0x23868Eu);
    // A best that an older store lacks reads 0.
    root->sopic->data()->remove("g11");
    // Leaving page 2 and coming back rebuilds its fields, so the removed g11 is read afresh as 0.
    root->clip("modes")->gotoAndStop(rt::Value(1));
    root->clip("modes")->gotoAndStop(rt::Value(2));
    EXPECT_EQ(text("modes.best11"), "YOUR BEST: 0");
}

TEST_F(MenuFrame, APressOnAButtonsTitleStillStartsThatButtonsGame) {
    bootToMenu();
    player.press("modes.btnNext");
    // The press lands on the button's title field; the game still starts from the button's number.
    player.press("modes.btn12.tf_title");
    EXPECT_EQ(root->gameMode, 12);
    EXPECT_EQ(root->currentLabel(), "howto");
}

TEST_F(MenuFrame, ButtonsActOnPressNotOnRelease) {
    bootToMenu();
    rt::Point p = player.centreOf("modes.btnNext");
    // The page turns on the press itself; the release at the same point must not turn it again.
    player.down(p.x, p.y);
    EXPECT_EQ(frameOf("modes"), 2);
    player.up(p.x, p.y);
    EXPECT_EQ(frameOf("modes"), 2);
}

TEST_F(MenuFrame, TheUpdateNoticeShowsOnceAndIsRecorded) {
    bootToMenu();
    // The notice is marked seen under mcUpdate115 and flushed at once, so the next menu visit
    // hides it.
    EXPECT_TRUE(visible("mcUpdate"));
    EXPECT_EQ(store("mcUpdate115").toNumber(), 1);
    EXPECT_NE(onDiskText("larkspoonpro").find("\"mcUpdate115\":1"), std::string::npos);
    root->gotoAndStop(rt::Value("howto"));
    root->exit();
    EXPECT_FALSE(visible("mcUpdate"));
}

TEST_F(MenuFrame, SavedGameMarkersAreClearedAndTheNoticePlays) {
    // The root is booted without waiting for the menu so that the hook is in place before start-up
    // flushes. The hook counts renames of temporary files whose name contains savedgame11, that
    // is, flushes of that store, and is cleared afterwards.
    boot({{"savedgame11",
           R"({"freshSave": 1, "freshsave2": 0, "saved7": [], "wordconnect": [], "wordtower": [],
               "wordtower_freshsave": 1})"}});
    int flushes = 0;
    rt::SharedObject::setBeforeRenameHook([&](const std::string& temp) {
        if (temp.find("savedgame11") != std::string::npos) ++flushes;
        return true;
    });
    waitFor("menu");
    rt::SharedObject::setBeforeRenameHook(nullptr);
    // Start-up flushes the saved-game store twice while clearing the freshSave and
    // wordtower_freshsave markers.
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(root->savedGames->dataValue().get("freshSave").toNumber(), 0);
    EXPECT_EQ(root->savedGames->dataValue().get("wordtower_freshsave").toNumber(), 0);
    EXPECT_GT(frameOf("mcSave"), 1);
    EXPECT_TRUE(player.read("mcSave.isPlaying").toBoolean());
    // The notice runs once and comes to rest.
    player.frames(200);
    EXPECT_FALSE(player.read("mcSave.isPlaying").toBoolean());
}

TEST_F(MenuFrame, ANoticeStaysOnFrameOneWhenNothingWasSaved) {
    bootToMenu();
    EXPECT_EQ(frameOf("mcSave"), 1);
    player.frames(5);
    EXPECT_EQ(frameOf("mcSave"), 1);
}

// Returns to the menu after a challenge that was or was not finished.
void menuAfterChallenge(MenuFixture& f, bool done) {
    f.root->gotoAndStop(rt::Value("howto"));
    f.root->challenge = true;
    f.root->challengeFinished = done;
    std::size_t before = rt::SoundMixer::channelCount();
    f.root->exit();
    EXPECT_TRUE(f.root->clip("mcChallenge")->visible());
    EXPECT_TRUE(f.player.read("mcChallenge.mcInfo.visible").toBoolean());
    EXPECT_EQ(f.player.read("mcChallenge.mcInfo.currentLabel").toString(), done ? "complete" : "failed");
    // A rise in the channel count is the only sign, from outside, that a sound started.
    EXPECT_GT(rt::SoundMixer::channelCount(), before);  // Ding or the end sound
    EXPECT_FALSE(f.root->challengeFinished);
}

TEST_F(MenuFrame, AFinishedChallengeShowsCompleteOnReturn) {
    bootToMenu();
    menuAfterChallenge(*this, true);
}

TEST_F(MenuFrame, AnUnfinishedChallengeShowsFailedOnReturn) {
    bootToMenu();
    menuAfterChallenge(*this, false);
}

TEST_F(MenuFrame, WithoutAChallengeThePanelIsHiddenOnItsFirstFrame) {
    bootToMenu();
    EXPECT_FALSE(visible("mcChallenge"));
    EXPECT_EQ(frameOf("mcChallenge"), 1);
}

TEST_F(MenuFrame, StoredSettingsShapeTheMenu) {
    // mute 1 sets the button's alpha to 0.5 and the volume to 0. setChal 2 hides the challenge
    // button, and btnBrowser 1 hides the screens button.
    bootToMenu({{"larkspoonpro", R"({"mute": 1, "setHow": 1, "setChal": 2, "setScreen": 2, "btnBrowser": 1})"}});
    EXPECT_DOUBLE_EQ(player.read("btnMute.alpha").toNumber(), 0.5);
    EXPECT_EQ(root->audio, 0);
    EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 0);
    EXPECT_FALSE(visible("btnChall"));
    EXPECT_FALSE(visible("btnBrowser"));
    // SoundMixer is reached through static calls, so its volume is reset here for the tests that
    // follow.
    rt::SoundMixer::setSoundTransform(rt::SoundTransform(1, 0));
}

TEST_F(MenuFrame, TheTotalShowsAsDecimalTextAndAMissingTotalAsZero) {
    // g1 is seeded alongside total, in the same way as the seeded store in the help screen's graph
    // test.
    bootToMenu({{"larkspoonpro", R"({"g1": 0, "total": 3400})"}});
    EXPECT_EQ(text("tf_overall"), "3400");
    EXPECT_EQ(root->overall, 3400);
    // Removing the key and re-entering the menu shows the fallback: a missing total reads 0 in
    // both the field and overall.
    root->sopic->data()->remove("total");
    root->gotoAndStop(rt::Value("howto"));
    root->exit();
    EXPECT_EQ(text("tf_overall"), "0");
    EXPECT_EQ(root->overall, 0);
}

// The total stands clear of the category browser's button and the mute button, every digit inside its box:
// a long total is shrunk, never cut.
TEST_F(MenuFrame, TheTotalShowsWholeHoweverLong) {
    // The totals range from eight digits to a 15-digit number and the largest double in exponent
    // form. "3" checks that a short total keeps its size. Each text must appear verbatim.
    for (const char* total : {"12345678", "999999999999999", "1.7976931348623157e+308", "3"}) {
        SCOPED_TRACE(total);
        bootToMenu({{"larkspoonpro", std::string(R"({"g1": 0, "total": )") + total + "}"}});
        auto tf = std::dynamic_pointer_cast<rt::TextField>(player.find("tf_overall"));
        ASSERT_NE(tf, nullptr);
        EXPECT_EQ(tf->text(), total);
        EXPECT_TRUE(TextFit::fits(*tf)) << tf->textWidth() << " in " << tf->boxWidth();
        rt::Rectangle box = tf->getBounds(player.stage().get());
        rt::Rectangle opener = player.require("btnCategory")->getBounds(player.stage().get());
        rt::Rectangle mute = player.require("btnMute")->getBounds(player.stage().get());
        EXPECT_GE(box.x, opener.x + opener.width);
        EXPECT_LE(box.x + box.width, mute.x);
        if (std::string(total) == "3") {
            EXPECT_EQ(tf->defaultTextFormat().size, 22) << "a short total keeps its size";
        }
        // Each total needs its own boot, so the app is torn down before the next loop pass.
        TearDown();
    }
}

// The icon row closes up around a hidden button (FAVOURITES with no kept game, CHALLENGE switched off) and
// stays centred; the NEW badge rides on the screens button.
TEST_F(MenuFrame, TheIconRowLeavesNoGapForAHiddenButton) {
    // These are the icon row's buttons in order. Hidden ones are left out of the positions that
    // are collected.
    const char* icons[] = {"btnStats", "btnChall", "btnRes100", "btnFav", "btnImage", "btnPrivacy"};
    struct Case {
        const char* what;
        std::map<std::string, std::string> stores;
        std::size_t shown;
    } cases[] = {
        {"no favourites", {}, 5},
        {"favourites", {{"slotss", R"({"s1": 12})"}}, 6},
        {"no favourites, no challenges", {{"larkspoonpro", R"({"setHow": 1, "setChal": 2, "setScreen": 2})"}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootToMenu(c.stores);
        std::vector<double> xs;
        for (const char* name : icons)
            if (visible(name)) xs.push_back(player.read(std::string(name) + ".x").toNumber());
        ASSERT_EQ(xs.size(), c.shown);
        for (std::size_t k = 1; k < xs.size(); ++k) EXPECT_EQ(xs[k] - xs[k - 1], 64) << k;
        // With 48 as the icon width, the row's centre must be at 204. Six icons span 320 between
        // the first and last x, so the first sits at 20. Five icons start at 52 and four at 84.
        EXPECT_EQ(xs.front() + xs.back() + 48, 408) << "the row is centred as the full row of six is";
        // The NEW badge sits 24 to the right of the screens button's x.
        EXPECT_EQ(player.read("btnBrowser.x").toNumber(), player.read("btnImage.x").toNumber() + 24);
        TearDown();
    }
}

}  // namespace
}  // namespace lark::test
