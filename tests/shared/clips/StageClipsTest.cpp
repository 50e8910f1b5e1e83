// The shared stage clips: made by name with their named children, stopping where their scripts say, and
// the few that move their parent or look at the root.
#include <string>
#include <vector>

#include "runtime/timeline/Document.h"
#include "shared/stageclips/AlertNotice.h"
#include "shared/stageclips/AnswerFlash.h"
#include "shared/stageclips/ParentRewindingFlash.h"
#include "shared/stageclips/ParentRewindingMark.h"
#include "shared/stageclips/RestingClip.h"
#include "shared/stageclips/StarRewindingMark.h"
#include "shared/stageclips/SynonymAntonymCaption.h"
#include "tests/shared/clips/ClipsFixture.h"

namespace lark::test {
namespace {

// Each case gives a resting symbol's expected children and its single rest frame.
struct StopCase {
    const char* name;
    const char* children;
    int stop;  // the frame the clip rests on
};

// RestingClip symbols: markers resting on frame 1, then animations that play once and hold their last frame.
const std::vector<StopCase>& stopClips() {
    // The first 41 entries rest on frame 1; the last six rest on frames 20, 20, 17, 11, 11 and 32.
    static const std::vector<StopCase> cases = {
    {"AAAAAA_269", "", 1},
    {"HH_Symbol10_2142", "", 1},
    {"HH_Symbol3_2141", "bc btnGet", 1},
    {"KopieSymbol11_841", "", 1},
    {"KopieSymbol12_1015", "", 1},
    {"KopieSymbol1332_2300", "", 1},
    {"KopieSymbol13332_wad_1843", "mcSubmit", 1},
    {"KopieSymbol1333_wad_1833", "mcSubmit", 1},
    {"KopieSymbol133_117", "", 1},
    {"KopieSymbol134222_tc_2288", "", 1},
    {"KopieSymbol13423_tc_2287", "", 1},
    {"KopieSymbol1343_tc_2286", "", 1},
    {"KopieSymbol154_150_1579", "", 1},
    {"KopieSymbol15wad_1845", "", 1},
    {"KopieSymbol22_1019", "", 1},
    {"KopieSymbol25copy_280", "", 1},
    {"KopiebtnCon_conn_1698", "", 1},
    {"KopiebtnSubm_conn_1699", "", 1},
    {"MEMORYMC_1933", "", 1},
    {"MarkSS_2308", "", 1},
    {"Mark_2270", "", 1},
    {"Mark_2292", "", 1},
    {"Mark_heart_2246", "", 1},
    {"Symbol131_2186", "", 1},
    {"Symbol2_2220", "", 1},
    {"Symbol2copyss_2252", "", 1},
    {"Symbol50copy2_2179", "", 1},
    {"Symbol59copy4_2184", "barva", 1},
    {"adasd_344", "btnSub", 1},
    {"adasd_346", "btnSub", 1},
    {"bc_571", "", 1},
    {"bcc_Symbol58_445", "", 1},
    {"count_642", "", 1},
    {"dsfdsff_2185", "", 1},
    {"dsfdsffcopy2_225", "", 1},
    {"dsfdsffcopy4_540", "", 1},
    {"dsfdsffcopy_210", "", 1},
    {"easdadsadcopy_447", "", 1},
    {"sssww_2100", "", 1},
    {"ssswwcopy2_2103", "", 1},
    {"ssswwcopy_2102", "", 1},
    {"KopieDoplnění10_65_66_1365", "", 20},
    {"KopieDoplnění8_65_66_1366", "", 20},
    {"easdsadd_99", "", 17},
    {"easdsaddcopy3_681", "", 11},
    {"easdsaddcopy4_733", "", 11},
    {"easdsaddcopy7_763", "", 32},
    };
    return cases;
}

// Looping animations with no code: plain symbols.
const std::vector<std::string> kLooping = {"KopieSymbol6copy32_1258", "KopieSymbol6copy33_2084",
                                           "KopieSymbol6copy3_1240",  "KopieSymbol6copy3_97_1859",
                                           "KopieSymbol6copy3_mb_1752", "g16_AAAA_2056"};

// A detached branch whose top stands in for the root timeline.
rt::MovieClipPtr rootWith(const rt::Value& gameMode) {
    auto top = std::make_shared<rt::MovieClip>();
    // An undefined Value leaves gameMode unset, so a test can run with no mode at all.
    if (!gameMode.isUndefined()) top->set("gameMode", gameMode);
    return top;
}

// The clips with scripts of their own, each registered under its symbol.
const std::vector<std::string> kScripted = {"CC_720",          "btnAns_717",        "easdadsad_98",
                                            "easdsadd_65_66_705", "easdsaddcopy2_448", "easdsadd_856"};

}  // namespace

TEST_F(ClipsTest, EveryStageClipIsMadeByItsSymbolName) {
    // What className() answers: a scripted clip its symbol, a resting one RestingClip, a looping one no class.
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& name : kScripted) names.emplace_back(name, name);
    for (const auto& c : stopClips()) names.emplace_back(c.name, "RestingClip");
    for (const auto& name : kLooping) names.emplace_back(name, "MovieClip");
    // The total is 6 scripted + 47 resting + 6 looping = 59.
    ASSERT_EQ(names.size(), 59u);
    for (const auto& [name, answers] : names) {
        SCOPED_TRACE(name);
        // This creates the clip without made; the frame-1 scripts queued by all 59 creations are
        // run once, after the loop.
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create(name));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->className(), answers);
        EXPECT_EQ(clip->symbolName(), name);
        EXPECT_NE(clip->symbolDef(), nullptr);
    }
    rt::MovieClip::flushPendingScripts();
}

TEST_F(ClipsTest, StopClipsAreMadeByNameAndStopOnTheirFrame) {
    ASSERT_EQ(stopClips().size(), 47u);
    for (const auto& c : stopClips()) {
        SCOPED_TRACE(c.name);
        // The cast to RestingClip must succeed for every entry.
        auto clip = std::dynamic_pointer_cast<RestingClip>(rt::SymbolRegistry::instance().create(c.name));
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->symbolDef(), nullptr);
        // rests must hold exactly one frame, the case's stop.
        EXPECT_EQ(clip->symbolDef()->rests, std::vector<int>{c.stop});
        EXPECT_GE(clip->totalFrames(), c.stop);
        for (const auto& child : split(c.children))
            EXPECT_NE(clip->child<rt::MovieClip>(child), nullptr) << child;
        // This runs the frame-1 script, so a clip that rests on 1 is already stopped before any
        // tick.
        rt::MovieClip::flushPendingScripts();
        // Placed, the clip plays from frame 1 until its script stops it.
        tick(clip, c.stop + 5);
        EXPECT_EQ(clip->currentFrame(), c.stop);
        EXPECT_FALSE(clip->isPlaying());
        // A marker that rests on 1 but has more frames must also stay on a frame the game sends it
        // to, so its frame-1 script does not pull it back.
        if (c.stop == 1 && clip->totalFrames() > 1) {
            // The game moves a marker; it stays where it is sent.
            clip->gotoAndStop(2);
            tick(clip, 3);
            EXPECT_EQ(clip->currentFrame(), 2);
        }
    }
}

TEST_F(ClipsTest, AnimationsWithoutCodeLoopForEver) {
    for (const auto& name : kLooping) {
        SCOPED_TRACE(name);
        auto clip = made(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->symbolName(), name);
        ASSERT_GE(clip->totalFrames(), 35);
        // 34 ticks from frame 1 reach frame 35.
        tick(clip, 34);
        EXPECT_EQ(clip->currentFrame(), 35);
        EXPECT_TRUE(clip->isPlaying());
        // totalFrames − 34 more ticks wrap it around: with 40 frames, five ticks go 36 to 40 and
        // the sixth returns to 1, still playing.
        tick(clip, clip->totalFrames() - 35 + 1);
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_TRUE(clip->isPlaying());
    }
}

TEST_F(ClipsTest, SynonymCaptionShowsTheAntonymFrameForGames28To30) {
    constexpr int kSynonyms = SynonymAntonymCaption::kSynonyms, kAntonyms = SynonymAntonymCaption::kAntonyms;
    // The cases 28, 29, 30, the string "29" and 28.5 must give the antonym frame; 27, 31 and a
    // missing gameMode give the synonym frame.
    const std::vector<std::pair<rt::Value, int>> cases = {
        {rt::Value(27), kSynonyms},   {rt::Value(28), kAntonyms}, {rt::Value(29), kAntonyms},
        {rt::Value(30), kAntonyms},   {rt::Value(31), kSynonyms}, {rt::Value("29"), kAntonyms},
        {rt::Value(), kSynonyms},     {rt::Value(28.5), kAntonyms},
    };
    for (const auto& [mode, frame] : cases) {
        SCOPED_TRACE(mode.toString());
        auto top = rootWith(mode);
        auto caption = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create("CC_720"));
        ASSERT_NE(caption, nullptr);
        // The caption is added to top before the flush, so its queued frame-1 script runs with top
        // as its parent and can read gameMode there.
        top->addChild(caption);
        rt::MovieClip::flushPendingScripts();
        EXPECT_EQ(caption->currentFrame(), frame);
        EXPECT_FALSE(caption->isPlaying());
    }
}

TEST_F(ClipsTest, AnswerFlashRunsEitherPartAndReturnsToRest) {
    auto flash = made("btnAns_717");
    EXPECT_FALSE(flash->isPlaying());
    for (int start : {AnswerFlash::kRightFlash, AnswerFlash::kWrongFlash}) {
        SCOPED_TRACE(start);
        flash->gotoAndPlay(start);
        int end = start == AnswerFlash::kRightFlash ? AnswerFlash::kRightFlashEnd : AnswerFlash::kWrongFlashEnd;
        // For example, with start 5 and end 12, six ticks reach 11 while it is still playing, and
        // the next tick must land on kRest and stop.
        tick(flash, end - start - 1);
        EXPECT_EQ(flash->currentFrame(), end - 1);
        EXPECT_TRUE(flash->isPlaying());
        tick(flash);
        EXPECT_EQ(flash->currentFrame(), AnswerFlash::kRest);
        EXPECT_FALSE(flash->isPlaying());
    }
}

TEST_F(ClipsTest, NoticeOncePlayedHoldsFrameTwo) {
    auto notice = made("easdadsad_98");
    // made leaves the notice stopped on kHidden; after play, two ticks bring it to kShown, where
    // it stops and then holds for five more.
    EXPECT_EQ(notice->currentFrame(), AlertNotice::kHidden);
    EXPECT_FALSE(notice->isPlaying());
    notice->play();
    tick(notice, 2);
    EXPECT_EQ(notice->currentFrame(), AlertNotice::kShown);
    EXPECT_FALSE(notice->isPlaying());
    tick(notice, 5);
    EXPECT_EQ(notice->currentFrame(), AlertNotice::kShown);
}

TEST_F(ClipsTest, FlashSendsItsParentHomeAndPlaysOn) {
    auto parent = made("Rock");  // any clip of several frames will do as the host
    // The host is parked on frame 3, so a rewind to frame 1 can be seen.
    parent->gotoAndStop(3);
    auto flash = made("easdsadd_65_66_705");
    parent->addChild(flash);
    // kRewindParent − 1 ticks from frame 1 reach kRewindParent, whose script must send the parent
    // to frame 1 while the flash keeps playing.
    tick(flash, ParentRewindingFlash::kRewindParent - 1);
    EXPECT_EQ(flash->currentFrame(), ParentRewindingFlash::kRewindParent);
    EXPECT_EQ(parent->currentFrame(), 1);
    EXPECT_TRUE(flash->isPlaying());
    tick(flash);
    EXPECT_EQ(flash->currentFrame(), ParentRewindingFlash::kRewindParent + 1);
}

TEST_F(ClipsTest, AnimationStopsThenSendsItsParentHome) {
    auto parent = made("Rock");
    parent->gotoAndStop(4);
    auto anim = made("easdsaddcopy2_448");
    parent->addChild(anim);
    // For 15 ticks the parent is left alone; on the 16th the animation reaches kShown, stops there
    // and rewinds the parent.
    tick(anim, 15);
    EXPECT_EQ(parent->currentFrame(), 4);
    tick(anim);
    EXPECT_EQ(anim->currentFrame(), ParentRewindingMark::kShown);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(parent->currentFrame(), 1);
    // Without a parent the stop alone takes effect.
    auto alone = made("easdsaddcopy2_448");
    tick(alone, 20);
    EXPECT_EQ(alone->currentFrame(), ParentRewindingMark::kShown);
    EXPECT_FALSE(alone->isPlaying());
}

TEST_F(ClipsTest, AnimationSendsTheRootsStarHomeOnlyWhenThereIsOne) {
    auto top = rootWith(rt::Value());
    auto star = made("Rock");
    // The root's child named "star", parked on frame 3, is the clip the animation must rewind to
    // frame 1.
    star->setName("star");
    star->gotoAndStop(3);
    top->addChild(star);
    auto anim = made("easdsadd_856");
    top->addChild(anim);
    tick(anim, 16);
    EXPECT_EQ(anim->currentFrame(), StarRewindingMark::kShown);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(star->currentFrame(), 1);

    // A second root with no star child: the animation must still stop on kShown.
    auto bare = rootWith(rt::Value());
    auto other = made("easdsadd_856");
    bare->addChild(other);
    tick(other, 20);
    EXPECT_EQ(other->currentFrame(), StarRewindingMark::kShown);
    EXPECT_FALSE(other->isPlaying());
}

}  // namespace lark::test
