// The linkage clips whose scripts do more than stop: the praise banner, the self-removing bonus, the burst
// pieces that hide their marker, the word tower's tile methods and the diamond mine's message overlay.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "shared/clips/Efekt2_DM.h"
#include "shared/clips/PraiseBanner.h"
#include "shared/clips/bonusScoreBreak_mathb.h"
#include "tests/shared/clips/ClipsFixture.h"

namespace lark::test {
namespace {

const std::vector<std::string> kPraises = {"GREAT",     "AWESOME",   "PERFECT",   "HO HO HO", "VERY GOOD",
                                           "GORGEOUS",  "INCREDIBLE", "FANTASTIC", "LEGENDARY", "BRILLIANT",
                                           "NICE",      "WONDERFUL", "AMAZING",   "EXCELLENT"};

std::string noteOf(const rt::MovieClipPtr& banner) {
    auto note = banner->child<rt::TextField>("tf_note");
    return note ? note->text() : "<no tf_note>";
}

// Ticks until the clip stops (or a limit is reached); returns the ticks taken.
int runUntilStopped(const rt::MovieClipPtr& clip, int limit = 400) {
    int n = 0;
    while (clip->isPlaying() && n < limit) {
        clip->advance();
        rt::MovieClip::flushPendingScripts();
        ++n;
    }
    return n;
}

}  // namespace

TEST_F(ClipsTest, PraiseBannerRestsThenShowsAShuffledPraise) {
    rt::Math::seedRandom(7);
    auto banner = std::dynamic_pointer_cast<PraiseBanner>(made("combomc"));
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isPlaying());
    EXPECT_EQ(banner->getChildByName("tf_note"), nullptr);  // nothing shows at rest

    banner->play();
    tick(banner);
    ASSERT_EQ(banner->currentFrame(), PraiseBanner::kPraise);
    auto list = banner->words.asArray();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> got;
    for (const auto& w : list->items()) got.push_back(w.toString());
    std::vector<std::string> sortedGot = got, sortedPraises = kPraises;
    std::sort(sortedGot.begin(), sortedGot.end());
    std::sort(sortedPraises.begin(), sortedPraises.end());
    EXPECT_EQ(sortedGot, sortedPraises);
    EXPECT_EQ(noteOf(banner), got.front() + "!");
}

TEST_F(ClipsTest, PraiseBannerDrawsAfreshOnEveryPass) {
    rt::Math::seedRandom(11);
    auto banner = made("combomc");
    std::map<std::string, int> seen;
    std::string previous;
    bool repeated = false;
    for (int pass = 0; pass < 300; ++pass) {
        banner->play();
        tick(banner);
        ASSERT_EQ(banner->currentFrame(), PraiseBanner::kPraise);
        std::string note = noteOf(banner);
        ASSERT_EQ(note.back(), '!');
        ++seen[note];
        repeated = repeated || note == previous;
        previous = note;
        EXPECT_EQ(runUntilStopped(banner), 23);  // frames 3 to 25, then back to the rest
        ASSERT_EQ(banner->currentFrame(), PraiseBanner::kRest);
    }
    EXPECT_EQ(seen.size(), kPraises.size());  // each praise can come first
    EXPECT_TRUE(repeated);                    // and two passes in a row may show the same one
}

TEST_F(ClipsTest, PraiseBannerSegmentsEachEndOnTheRestFrame) {
    struct Segment {
        rt::Value from;
        int ticks;  // frames played before the segment's last frame sends the clip home
    };
    const std::vector<Segment> segments = {
        {rt::Value(PraiseBanner::kPraise), 23}, {rt::Value(PraiseBanner::kWrongSwap), 19}, {rt::Value("level"), 36}};
    for (const auto& s : segments) {
        SCOPED_TRACE(s.from.toString());
        auto banner = made("combomc");
        banner->gotoAndPlay(s.from);
        EXPECT_EQ(runUntilStopped(banner), s.ticks);
        EXPECT_EQ(banner->currentFrame(), PraiseBanner::kRest);
        EXPECT_FALSE(banner->isPlaying());
        // The rest frame always starts the praise again.
        banner->play();
        tick(banner);
        EXPECT_EQ(banner->currentFrame(), PraiseBanner::kPraise);
    }
}

TEST_F(ClipsTest, RandomSortAnswersOnlyMinusOneOrOne) {
    rt::Math::seedRandom(3);
    std::set<double> answers;
    for (int i = 0; i < 200; ++i) answers.insert(PraiseBanner::randomSort(rt::Value(1), rt::Value(1)));
    EXPECT_EQ(answers, (std::set<double>{-1, 1}));
}

TEST_F(ClipsTest, BonusPopUpLeavesItsParentByItselfAtFrame25) {
    auto board = std::make_shared<rt::MovieClip>();
    auto bonus = made("bonusScoreBreak_mathb");
    board->addChild(bonus);
    tick(bonus, bonusScoreBreak_mathb::kLeaveParent - 2);
    EXPECT_EQ(bonus->currentFrame(), bonusScoreBreak_mathb::kLeaveParent - 1);
    EXPECT_TRUE(board->contains(bonus.get()));
    tick(bonus);
    EXPECT_EQ(bonus->currentFrame(), bonusScoreBreak_mathb::kLeaveParent);
    EXPECT_FALSE(board->contains(bonus.get()));
    EXPECT_EQ(bonus->parent(), nullptr);
    EXPECT_FALSE(bonus->isPlaying());
}

TEST_F(ClipsTest, BurstPiecesHideTheirMarkerOnFrameOne) {
    for (const char* name : {"t1", "a1"}) {
        SCOPED_TRACE(name);
        auto piece = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create(name));
        ASSERT_NE(piece, nullptr);
        auto marker = piece->getChildByName("terc");
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->visible());
        rt::MovieClip::flushPendingScripts();
        EXPECT_FALSE(marker->visible());
        EXPECT_FALSE(piece->isPlaying());
        // The game picks the piece's kind by frame; every kind from 3 to 7 has a face.
        for (int kind = 3; kind <= 7; ++kind) {
            piece->gotoAndStop(kind);
            EXPECT_NE(piece->getChildByName("face"), nullptr) << kind;
        }
    }
}

TEST_F(ClipsTest, WordTowerTileAnswersItsLimitCallsByName) {
    auto tile = made("Tile53");
    EXPECT_TRUE(tile->hasMethod("stopLimit"));
    EXPECT_TRUE(tile->hasMethod("startLimit"));
    EXPECT_TRUE(tile->call("stopLimit", {}).isUndefined());
    // The tile's look does not change: its mark and lock stay as they were.
    auto bc = tile->child<rt::MovieClip>("bc");
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->currentLabels(), (std::vector<std::pair<std::string, int>>{{"selected", 5}}));
    ASSERT_NE(bc->getChildByName("mcX"), nullptr);
    EXPECT_TRUE(tile->getChildByName("mclock")->visible());
}

TEST_F(ClipsTest, DiamondMineOverlayRestsEmptyAndHoldsItsLastingMessages) {
    auto overlay = made("Efekt2_DM");
    EXPECT_TRUE(overlay->isPlaying());
    EXPECT_EQ(runUntilStopped(overlay), 70);
    EXPECT_EQ(overlay->currentFrame(), Efekt2_DM::kEmpty);
    EXPECT_EQ(overlay->currentLabel(), "");
    EXPECT_EQ(overlay->numChildren(), 0);

    for (const char* label : {"nodigs", "nomovescomplete"}) {
        overlay->gotoAndPlay(label);
        EXPECT_FALSE(overlay->isPlaying()) << label;
        tick(overlay, 5);
        EXPECT_EQ(overlay->currentLabel(), label);
        EXPECT_GT(overlay->numChildren(), 0) << label;
    }
    // The passing messages show for a while and run back to the empty rest.
    for (const char* label : {"complete", "gameComplete", "nomoves"}) {
        overlay->gotoAndPlay(label);
        tick(overlay, 30);
        EXPECT_EQ(overlay->currentLabel(), label);
        EXPECT_GT(overlay->numChildren(), 0) << label;
        runUntilStopped(overlay);
        EXPECT_EQ(overlay->currentFrame(), Efekt2_DM::kEmpty) << label;
        EXPECT_EQ(overlay->numChildren(), 0) << label;
    }
}

TEST_F(ClipsTest, DiamondMineCellShowsItsDiamondOnlyOnTheBonusFrame) {
    auto cell = made("Block_DM");
    cell->stop();
    auto bounds = [&] { return cell->child<rt::MovieClip>("diamond")->getBounds(nullptr); };
    for (const char* f : {"1", "2", "3", "blank"}) {
        cell->gotoAndStop(rt::Value(std::string(f)));
        EXPECT_EQ(bounds().width, 0) << f;
    }
    cell->gotoAndStop(rt::Value("bonus"));
    EXPECT_GT(bounds().width, 0);
}

}  // namespace lark::test
