// Every linkage clip is made by its name, as the games make them, with the named children the games address,
// and its frame scripts stop it where they should. Clips the document places answer the class that serves
// them: their own, RestingClip where they only stop, a plain clip where they have no code.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "tests/shared/clips/ClipsFixture.h"

namespace lark::test {
namespace {

// Each case is one expected linkage symbol: the className() answer, its child names as
// space-separated lists that the fixture's split breaks up, and its stopping frames.
struct LinkageCase {
    const char* name;
    const char* answers;     // what className() answers
    const char* clips;       // movie clip children
    const char* texts;       // text field children
    // The list is empty when no frame script stops the clip, and the third test picks its clips by
    // that.
    std::vector<int> stops;  // frames whose scripts stop the clip
};

// The table is built on the first call and shared by all three tests; it has 91 entries with
// distinct names, which the first test checks.
const std::vector<LinkageCase>& linkageClasses() {
    static const std::vector<LinkageCase> cases = {
    {"Balloon", "Balloon", "bc", "tf_extra", {}},
    {"Block", "Block", "bc", "tf_count tf_nr", {}},
    {"Block38", "Block38", "bc", "tf_count tf_nr", {}},
    {"BlockCrushMath", "BlockCrushMath", "bc cc ring", "tf_letter", {1}},
    {"BlockPuzzle", "BlockPuzzle", "bc cc", "tf_letter", {1}},
    {"BlockTwo", "BlockTwo", "bc cc ring", "tf_letter", {1}},
    {"Block_DM", "Block_DM", "bc diamond", "", {}},
    {"BlockExplode_DM", "BlockExplode_DM", "bc diamond", "", {}},
    {"Efekt2_DM", "Efekt2_DM", "", "", {71, 72, 73}},
    {"scoreLetter_DM", "scoreLetter_DM", "", "tf_letter", {}},
    {"BlockJungle", "MovieClip", "", "", {}},
    {"BoxHeadJungle", "RestingClip", "", "", {1}},
    {"CardPexeso", "CardPexeso", "bc", "", {1}},
    {"Char", "Char", "hero", "", {}},
    {"Rock", "RestingClip", "", "", {1}},
    {"Kotva", "Kotva", "", "", {}},
    {"Exploze", "Exploze", "", "", {}},
    {"CrossLine", "CrossLine", "", "", {10}},
    {"CrossLineHidden", "CrossLineHidden", "", "", {10}},
    {"Ctverec", "Ctverec", "over", "", {1}},
    {"Skrt", "Skrt", "", "", {}},
    {"Dot", "Dot", "c", "", {}},
    {"Tile_color", "Tile_color", "c", "", {}},
    {"Heart", "Heart", "mark", "", {}},
    {"Heart_color", "Heart_color", "mark", "", {}},
    {"HomeWork", "HomeWork", "bc btnGo btnRemove", "tf_game tf_id tf_points tf_reward", {}},
    {"ThumbHolder", "ThumbHolder", "bc", "tf tfd", {}},
    {"mcPoint", "mcPoint", "", "", {}},
    {"Letter", "Letter", "bc star", "tf_letter", {}},
    {"Letter27", "Letter27", "bc star", "tf_letter", {}},
    {"Letter98", "Letter98", "bc star", "tf_letter", {}},
    {"LetterRiddle", "LetterRiddle", "bc star", "tf_letter", {}},
    {"Letter2", "Letter2", "bc", "tf_count tf_letter", {}},
    {"Letter43", "Letter43", "bc ring", "num score tf", {}},
    {"LetterStack", "LetterStack", "bc blocker efekt", "tf_letter", {}},
    {"MathFlood", "MathFlood", "bc", "tf_letter", {}},
    {"PlaceHolder", "PlaceHolder", "bc", "tf_letter", {}},
    {"PlaceHolderw", "PlaceHolderw", "bc", "tf_letter", {}},
    {"Tlacitko", "Tlacitko", "bc erase", "tf_letter tf_point", {}},
    {"Tile", "Tile", "bc efekt", "tf_letter tf_points", {}},
    {"Tile2", "Tile2", "bc circle", "tf_letter tf_points", {}},
    {"TileEverywhere", "TileEverywhere", "bc circle mcLetter", "tf_points", {}},
    {"comboMc", "comboMc", "combo", "tf_combo tf_word", {}},
    {"scoreLetter", "scoreLetter", "", "tf_letter", {}},
    {"TileCrush", "TileCrush", "bc bonus tick", "tf_bonus tf_letter", {}},
    {"TileExplode", "TileExplode", "", "", {}},
    {"Tile40", "Tile40", "bonus c", "", {}},
    {"TileChamp", "TileChamp", "combo mark", "tf_letter", {1}},
    {"TileChess", "TileChess", "bc circle detekce", "tf_letter tf_points", {}},
    {"TileJungle", "TileJungle", "bonus mark", "", {1}},
    {"Tile53", "Tile53", "bc carka efekt mclock", "tf_combo tf_letter tf_point", {}},
    {"scoreLetter53", "scoreLetter53", "", "tf_letter", {}},
    {"mcBonusWorder", "mcBonusWorder", "", "tf_bonus", {}},
    {"TileWordle", "TileWordle", "bc carka", "tf_letter tf_point", {}},
    {"TileBreak_mathb", "TileBreak_mathb", "bc carka", "tf_letter tf_point", {}},
    {"bonusScoreBreak_mathb", "bonusScoreBreak_mathb", "", "", {25}},
    {"mcVzorec", "mcVzorec", "wrong", "tf", {1, 11}},
    {"Word", "Word", "BC", "tf", {}},
    {"WordArt", "WordArt", "BC", "tf", {}},
    {"WordCouple", "WordCouple", "BC", "tf", {}},
    {"WordWordle", "WordWordle", "BC", "tf", {}},
    {"StarExplosion", "RestingClip", "", "", {1}},
    {"Snowflake", "Snowflake", "", "", {}},
    {"t1", "t1", "face terc", "", {1}},
    {"t3", "t3", "terc", "", {}},
    {"t4", "t4", "terc", "", {}},
    {"t5", "t5", "terc", "", {}},
    {"t6", "t6", "terc", "", {}},
    {"t7", "t7", "terc", "", {}},
    {"combomc", "combomc", "", "tf_note", {1}},
    {"holder_mc", "MovieClip", "", "", {}},
    {"a1", "a1", "face terc", "", {1}},
    {"a3", "a3", "terc tvar", "", {}},
    {"a4", "a4", "terc tvar", "", {}},
    {"a5", "a5", "terc tvar", "", {}},
    {"a6", "a6", "terc tvar", "", {}},
    {"a7", "a7", "terc", "", {}},
    {"typ1", "typ1", "d1 d2 d3 d4 inter", "", {}},
    {"typ2", "typ2", "d1 d2 d3 inter", "", {}},
    {"typ3", "typ3", "d1 d2 inter", "", {}},
    {"typ4", "typ4", "d1 d2 inter", "", {}},
    {"typ5", "typ5", "d1 d2 d3 inter", "", {}},
    {"typ6", "typ6", "d1 d2 inter", "", {}},
    {"typ7", "typ7", "d1 d2 inter", "", {}},
    {"typ8", "typ8", "d1 d2 inter", "", {}},
    {"typ9", "typ9", "d1 d2 inter", "", {}},
    {"typ10", "typ10", "d1 d2 inter", "", {}},
    {"hvezdaE", "RestingClip", "trefa", "", {1}},
    {"mcExplosion", "RestingClip", "", "", {9}},
    {"star", "MovieClip", "", "", {}},
    {"starJungle", "MovieClip", "", "", {}},
    };
    return cases;
}

// The praise banner shows its text field only while it shows a praise.
int childFrame(const std::string& name) { return name == "combomc" ? 2 : 1; }

}  // namespace

TEST_F(ClipsTest, EveryLinkageClassIsMadeByNameWithItsChildren) {
    // Pinning the count, together with the set-size check at the end, catches entries that were
    // dropped or duplicated.
    ASSERT_EQ(linkageClasses().size(), 91u);
    std::set<std::string> names;
    for (const auto& c : linkageClasses()) {
        SCOPED_TRACE(c.name);
        names.insert(c.name);
        // made runs the queued frame-1 scripts, so the children checked below are those of the
        // frame those scripts leave.
        auto clip = made(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->className(), c.answers);
        EXPECT_EQ(clip->symbolName(), c.name);
        ASSERT_NE(clip->symbolDef(), nullptr);
        // Each listed stop frame must exist in the timeline, or the second test could never reach
        // it.
        for (int f : c.stops) EXPECT_GE(clip->totalFrames(), f);
        // Only combomc is moved, to frame 2, before its children are looked up; every other clip
        // is checked on the frame creation left it on.
        if (childFrame(c.name) != 1) clip->gotoAndStop(childFrame(c.name));
        for (const auto& child : split(c.clips)) {
            auto d = clip->getChildByName(child);
            EXPECT_NE(std::dynamic_pointer_cast<rt::MovieClip>(d), nullptr) << "clip child " << child;
        }
        for (const auto& child : split(c.texts)) {
            auto d = clip->getChildByName(child);
            EXPECT_NE(std::dynamic_pointer_cast<rt::TextField>(d), nullptr) << "text child " << child;
        }
    }
    EXPECT_EQ(names.size(), 91u);
}

TEST_F(ClipsTest, FrameScriptsStopTheClipWhereTheyAreSet) {
    for (const auto& c : linkageClasses()) {
        for (int f : c.stops) {
            SCOPED_TRACE(std::string(c.name) + " frame " + std::to_string(f));
            auto clip = made(c.name);
            ASSERT_NE(clip, nullptr);
            // A frame-1 stop has already run inside made, so the clip must be stopped on frame 1
            // with no ticks.
            if (f == 1) {
                EXPECT_FALSE(clip->isPlaying());
                EXPECT_EQ(clip->currentFrame(), 1);
                continue;
            }
            // If frame f − 1 also stops the clip, as with Efekt2_DM's 71, 72 and 73, playing on
            // from f − 1 would halt there, so the clip is sent straight to f instead.
            const bool before = std::find(c.stops.begin(), c.stops.end(), f - 1) != c.stops.end();
            if (before) {
                clip->gotoAndPlay(f);
            } else {
                // Played into the frame by the frame loop, as on screen.
                clip->gotoAndPlay(f - 1);
                ASSERT_TRUE(clip->isPlaying());
                tick(clip);
            }
            EXPECT_EQ(clip->currentFrame(), f);
            EXPECT_FALSE(clip->isPlaying());
            // Three further ticks must leave it on f.
            tick(clip, 3);
            EXPECT_EQ(clip->currentFrame(), f);
        }
    }
}

TEST_F(ClipsTest, ClassesWithoutScriptsPlayUntilTheirCreatorPicksAFrame) {
    int checked = 0;
    for (const auto& c : linkageClasses()) {
        // Only clips with no stopping frames are checked here.
        if (!c.stops.empty() || std::string(c.name) == "combomc") continue;
        auto clip = made(c.name);
        // Single-frame clips are skipped, because playing could not move them.
        if (clip->totalFrames() < 2) continue;
        SCOPED_TRACE(c.name);
        ++checked;
        EXPECT_TRUE(clip->isPlaying());
        tick(clip);
        EXPECT_EQ(clip->currentFrame(), 2);
        // After gotoAndStop(1), a tick must leave the clip on frame 1, so the frame the creator
        // picks holds.
        clip->gotoAndStop(1);
        tick(clip);
        EXPECT_EQ(clip->currentFrame(), 1);
    }
    // Requiring more than ten checked clips keeps the test from passing with an empty loop.
    EXPECT_GT(checked, 10);
}

}  // namespace lark::test
