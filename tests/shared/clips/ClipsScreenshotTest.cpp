// Sample boards of the linkage clips, drawn by the real renderer from the whole document. The pictures are
// written to a temporary folder (or to $LARK_SCREENSHOT_DIR, to look at them) and must show the boards.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/timeline/MovieClip.h"
#include "tests/support/Screenshot.h"
#include "runtime/value/SourceDir.h"

namespace lark::test {
namespace {

class ClipsScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the
        // folder, so the template must be a writable char array and not a string literal.
        char tmpl[] = "/tmp/lark-clips-XXXXXX";
        // A null return means no folder was made, and the assertion ends SetUp before the player
        // boots.
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        rt::HeadlessPlayer::Config c;
        // The player is given the whole document folder, while its data folder is this test's own
        // temporary one.
        c.document = rt::sourcePath("/document");
        c.dataDir = dir.string();
        player.boot(c);
        // The boards stand alone on the stage, over a plain background.
        player.root()->setVisible(false);
        board = std::make_shared<rt::Sprite>();
        // The fill covers exactly the 400 by 700 picture that shoot expects, so every pixel not
        // drawn by a clip has this colour.
        board->graphics().beginFill(0xfdf6e3);
        board->graphics().drawRect(0, 0, 400, 700);
        board->graphics().endFill();
        player.stage()->addChild(board);
    }
    void TearDown() override {
        // The player is shut down only if it is still running, and the temporary folder is removed
        // along with everything the test wrote into it.
        if (player.running()) player.shutdown();
        std::filesystem::remove_all(dir);
    }

    // A clip made by name at (x, y), sent to `frame` (0: left where it is), with texts for its fields.
    rt::MovieClipPtr put(const std::string& name, double x, double y, int frame = 0,
                         const std::map<std::string, std::string>& texts = {}, double scale = 1,
                         rt::DisplayObjectContainer* into = nullptr) {
        // Clips are created through the symbol registry by linkage name, and the cast yields null
        // when the name is unknown or what it makes is not a MovieClip.
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create(name));
        if (!clip) {
            // A detached clip is returned so the chained sub and gotoAndStop calls in the boards
            // keep working, and it is never added to the board.
            ADD_FAILURE() << "no class " << name;
            return std::make_shared<rt::MovieClip>();
        }
        clip->setX(x);
        clip->setY(y);
        clip->setScaleX(scale);
        clip->setScaleY(scale);
        // Frame 0 means no frame was asked for, so stop() freezes the clip on whatever frame
        // creation left it on, giving a still picture.
        if (frame > 0) clip->gotoAndStop(frame);
        else clip->stop();
        // Each key is a dot-separated path from the clip, so "mcLetter.tf_letter" first looks up
        // the child mcLetter and then its child tf_letter.
        for (const auto& [path, text] : texts) {
            rt::DisplayObjectPtr target = clip;
            std::istringstream parts(path);
            // The walk ends once target is null, and a step through an object that is not a
            // container also gives null, so a wrong path ends in the failed expectation below
            // instead of a crash.
            for (std::string part; std::getline(parts, part, '.') && target;)
                target = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(target)
                             ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(target)->getChildByName(part)
                             : nullptr;
            auto field = std::dynamic_pointer_cast<rt::TextField>(target);
            EXPECT_NE(field, nullptr) << name << "." << path;
            if (field) field->setText(text);
        }
        (into ? into : board.get())->addChild(clip);
        return clip;
    }
    // A child clip; a missing one fails the test and stands in as a detached clip, so the board still draws.
    rt::MovieClipPtr sub(const rt::MovieClipPtr& clip, const std::string& name) {
        // A null parent clip is treated the same as a missing child.
        auto found = clip ? clip->child<rt::MovieClip>(name) : nullptr;
        if (found) return found;
        ADD_FAILURE() << "no child clip " << name;
        return std::make_shared<rt::MovieClip>();
    }

    // This works like sub for text fields: a missing one fails the test, and a detached TextField
    // comes back so setText and setTextColor calls still have an object.
    rt::TextFieldPtr field(const rt::MovieClipPtr& clip, const std::string& name) {
        auto found = clip ? clip->child<rt::TextField>(name) : nullptr;
        if (found) return found;
        ADD_FAILURE() << "no text field " << name;
        return std::make_shared<rt::TextField>();
    }

    // Writes the picture and checks that it shows something: many colours, most pixels off the background.
    void shoot(const std::string& file) {
        // One player frame is run first, so that the clips placed since SetUp are drawn into the
        // picture.
        player.frames(1);
        auto image = shootAndDecode(player, dir, file);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 400);
        EXPECT_EQ(image->height, 700);
        std::set<std::uint32_t> colours;
        long drawn = 0;
        // This is the board fill 0xfdf6e3 as it appears in the decoded pixels, with ff in the top
        // byte; any pixel different from it counts as drawn.
        const std::uint32_t background = 0xfffdf6e3;
        for (std::uint32_t p : image->pixels) {
            colours.insert(p);
            drawn += p != background;
        }
        // The picture has 400 × 700 = 280000 pixels, so besides having over 200 distinct values,
        // more than 70000 of them must differ from the background.
        EXPECT_GT(colours.size(), 200u);
        EXPECT_GT(drawn, long(image->pixels.size()) / 4);
    }

    std::filesystem::path dir;
    rt::HeadlessPlayer player;
    rt::SpritePtr board;
};

}  // namespace

TEST_F(ClipsScreenshotTest, TileBoard) {
    // The zedazud tiles in their four colours, a word-connect tile with its disc and a words-everywhere tile.
    const char* word = "WORD";
    // With x = 10 + 64k the tiles sit at 10, 74, 138 and 202, word[k] gives W, O, R, D, and k + 1
    // sends each bc to frames 1 to 4, one colour each.
    for (int k = 0; k < 4; ++k)
        sub(put("Tile", 10 + 64 * k, 10, 0, {{"tf_letter", std::string(1, word[k])}, {"tf_points", "2"}}), "bc")
            ->gotoAndStop(k + 1);
    sub(put("Tile2", 266, 10, 0, {{"tf_letter", "A"}, {"tf_points", "1"}}), "bc")->gotoAndStop(2);
    put("TileEverywhere", 334, 12, 0, {{"mcLetter.tf_letter", "E"}, {"tf_points", "1"}});

    // Word crush: a covered tile, a revealed letter with its tick, a bonus; champion, jungle and tower tiles.
    sub(put("TileCrush", 10, 80, 1, {{"tf_letter", "K"}}), "tick")->setVisible(false);
    // Frame 3 of TileCrush shows a revealed letter; hiding bc leaves the letter and its tick.
    auto revealed = put("TileCrush", 74, 80, 3, {{"tf_letter", "K"}});
    sub(revealed, "bc")->setVisible(false);
    auto bonus = put("TileCrush", 138, 80, 2, {{"tf_bonus", "2x"}});
    sub(bonus, "bc")->setVisible(false);
    sub(bonus, "tick")->setVisible(false);
    auto champ = put("TileChamp", 202, 83, 0, {{"tf_letter", "C"}});
    sub(champ, "combo")->gotoAndStop(2);
    auto path = put("TileChamp", 260, 83, 0, {{"tf_letter", "H"}});
    sub(path, "mark")->gotoAndStop(2);
    sub(sub(path, "mark"), "bc")->gotoAndStop(2);
    // Frame 2 is asked for explicitly, because the linkage table lists a stopping script on
    // TileJungle's frame 1.
    auto jungle = put("TileJungle", 320, 83, 2);
    sub(jungle, "bonus")->gotoAndStop(5);

    // Hearts, colour-blind hearts, dots and colour-blind dots.
    for (int f = 1; f <= 4; ++f) put("Heart", 10 + 50 * (f - 1), 150, f, {}, 0.75);
    for (int f = 1; f <= 4; ++f) put("Heart_color", 210 + 48 * (f - 1), 150, f, {}, 0.72);
    for (int f = 1; f <= 3; ++f) put("Dot", 10 + 48 * (f - 1), 205, f);
    // The fourth dot sits at 154 = 10 + 48 × 3 and shows its c child on frame 2 instead of a
    // fourth clip frame.
    sub(put("Dot", 154, 205, 1), "c")->gotoAndStop(2);
    for (int f = 1; f <= 4; ++f) put("Tile_color", 202 + 48 * (f - 1), 205, f, {}, 0.8);

    // Balloons live in a sprite flipped upside down, as the balloon game shows them.
    auto sky = std::make_shared<rt::Sprite>();
    // With the sprite at y 330 and scaleY -1, a balloon placed at local y 25 lands at stage y 305
    // (330 − 25) and is drawn upside down.
    sky->setY(330);
    sky->setScaleY(-1);
    board->addChild(sky);
    // The last argument makes put add the balloons to sky instead of the board.
    for (int f = 1; f <= 3; ++f) put("Balloon", 30 + 51 * (f - 1), 25, f, {}, 1, sky.get());
    auto prize = put("Balloon", 183, 25, 1, {{"tf_extra", "250"}}, 1, sky.get());
    sub(prize, "bc")->setVisible(false);
    // Tile40 goes back onto the board, in the upright space, at y 270.
    for (int f = 1; f <= 4; ++f) put("Tile40", 220 + 45 * (f - 1), 270, f, {}, 0.75);

    // Blocks of the column, collapse and number games.
    const char* letters = "LARK";
    for (int f = 1; f <= 4; ++f) {
        auto block =
            put("Block", 10 + 60 * (f - 1), 340, 0, {{"tf_nr", std::string(1, letters[f - 1])}, {"tf_count", "3"}});
        sub(block, "bc")->gotoAndStop(f);
    }
    put("BlockCrushMath", 250, 340, 2, {{"tf_letter", "12"}});
    auto sel = put("BlockCrushMath", 308, 340, 4, {{"tf_letter", "7"}});
    sub(sel, "ring")->gotoAndStop(2);
    put("BlockPuzzle", 10, 402, 3, {{"tf_letter", "Q"}});
    auto two = put("BlockTwo", 70, 402, 0, {{"tf_letter", "8"}}, 54.0 / 64);
    sub(two, "bc")->setAlpha(0);
    sub(two, "cc")->setAlpha(0);
    sub(two, "ring")->gotoAndStop(2);
    sub(put("TileBreak_mathb", 130, 407, 0, {{"tf_letter", "5"}, {"tf_point", "2"}}), "carka")->gotoAndStop(2);
    sub(put("TileWordle", 180, 404, 0, {{"tf_letter", "G"}, {"tf_point", "2"}}), "bc")->gotoAndStop(3);
    put("MathFlood", 236, 402, 0, {{"tf_letter", "17"}});
    auto tower = put("Tile53", 298, 405, 0, {{"tf_letter", "T"}, {"tf_point", "1"}});
    sub(tower, "mclock")->setVisible(false);
    // Here bc is sent to a frame label rather than to a frame number.
    sub(tower, "bc")->gotoAndStop("selected");
    put("Tile53", 350, 405, 0, {{"tf_letter", "U"}, {"tf_point", "1"}});

    // Chess and word-cage tiles, diamond mine cells, the word-fill cells.
    sub(put("TileChess", 10, 465, 0, {{"tf_letter", "Z"}, {"tf_points", "10"}}, 0.8), "bc")->gotoAndStop(5);
    sub(put("Tlacitko", 84, 470, 0, {{"tf_letter", "M"}}), "bc")->gotoAndStop(1);
    auto used = put("Tlacitko", 136, 470, 0, {{"tf_letter", "N"}});
    sub(used, "bc")->gotoAndStop(2);
    sub(used, "erase")->gotoAndStop(2);
    sub(put("Tlacitko", 188, 470, 0, {{"tf_letter", "O"}}), "bc")->gotoAndStop(3);
    // For f from 1 to 5, (f − 1) % 5 is simply f − 1, so the cells sit at x 244, 275, 306, 337 and
    // 368.
    for (int f = 1; f <= 5; ++f) put("Block_DM", 244 + 31 * ((f - 1) % 5), 470, f, {}, 0.95);
    for (int f = 1; f <= 3; ++f) put("BlockExplode_DM", 260 + 30 * (f - 1), 520, f);
    put("BlockExplode_DM", 350, 520, 7);
    for (int f = 1; f <= 4; ++f) {
        auto cell = put("Ctverec", 10 + 64 * (f - 1), 545, f, {}, 1);
        // Only the first cell has its over child moved to frame 2.
        if (f == 1) sub(cell, "over")->gotoAndStop(2);
    }
    // Swap-and-match pieces, bubbles and pipes.
    for (int t = 3; t <= 7; ++t) put("t" + std::to_string(t), 10 + 40 * (t - 3), 620, 0, {}, 1.1);
    for (int t = 3; t <= 7; ++t) put("a" + std::to_string(t), 10 + 40 * (t - 3), 660, 0, {}, 1.1);
    int turns = 0;
    for (int t = 1; t <= 10; ++t) {
        // The ten pipes fill a grid four wide, column (t − 1) % 4 and row (t − 1) / 4, so t = 5
        // starts the second row at (221, 621) and t = 9 and 10 make the third at y 661.
        auto pipe = put("typ" + std::to_string(t), 221 + 40 * ((t - 1) % 4), 581 + 40 * ((t - 1) / 4), 0, {}, 0.62);
        // turns counts up from 0 with t, so the rotations cycle through 0, 90, 180 and 270: t = 4
        // is turned 270 and t = 5 is back at 0.
        pipe->setRotation(90 * (turns++ % 4));
        if (t == 4) sub(pipe, "inter")->gotoAndStop(2);
    }
    shoot("clips_tiles.png");
}

TEST_F(ClipsScreenshotTest, CardAndRowBoard) {
    // Memory cards: the back, four pictures and a found pair.
    put("CardPexeso", 10, 10, 1);
    // The frames f × 4 − 4 come to 4, 8, 12 and 16, at x 72, 134, 196 and 258.
    for (int f = 2; f <= 5; ++f) put("CardPexeso", 10 + 62 * (f - 1), 10, f * 4 - 4);
    // The card's bc holds a bc of its own, and that inner one is what goes to frame 2.
    sub(sub(put("CardPexeso", 320, 10, 9), "bc"), "bc")->gotoAndStop(2);

    // Hidden-letter text: letters shown, hidden and solved.
    const std::string text = "HELLO, WORLD";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Even indices use Letter98 and odd ones Letter; only the first eight characters, "HELLO,
        // W", get text and the last four stay blank, with x running from 10 to 340.
        auto cell = put(i % 2 ? "Letter" : "Letter98", 10 + 30 * i, 100, 0,
                        {{"tf_letter", i < 8 ? std::string(1, text[i]) : std::string()}});
        // The first four cells also have bc on frame 2.
        if (i < 4) sub(cell, "bc")->gotoAndStop(2);
    }
    // Word-list boxes of the word searches.
    const std::string cat = "CAT", dog = "DOG";
    for (int i = 0; i < 3; ++i) {
        // The three CAT boxes are 26 apart from x 10 and the three DOG boxes 18 apart from x 110.
        sub(put("PlaceHolder", 10 + 26 * i, 150, 0, {{"tf_letter", std::string(1, cat[i])}}), "bc")->gotoAndStop(2);
        sub(put("PlaceHolderw", 110 + 18 * i, 153, 0, {{"tf_letter", std::string(1, dog[i])}}), "bc")->gotoAndStop(4);
    }
    put("Letter2", 180, 140, 0, {{"tf_letter", "S"}, {"tf_count", "1"}});
    sub(put("LetterStack", 245, 135, 0, {{"tf_letter", "B"}}), "blocker")->setVisible(false);
    auto picked = put("LetterStack", 296, 135, 0, {{"tf_letter", "C"}});
    sub(picked, "blocker")->setVisible(false);
    // colour is the bc inside picked's bc; it goes to frame 3 and its own bc child to frame 2.
    auto colour = sub(sub(picked, "bc"), "bc");
    colour->gotoAndStop(3);
    sub(colour, "bc")->gotoAndStop(2);
    field(picked, "tf_letter")->setTextColor(0xffffff);
    put("LetterStack", 347, 135);

    // Sentence words and word cards.
    const char* words[] = {"THE", "QUICK", "FOX", "JUMPS"};
    // x is a running left edge: each word is placed at x, and x then moves on by that word's box
    // width plus 15.
    double x = 17;
    for (int i = 0; i < 4; ++i) {
        auto w = put(i == 3 ? "WordArt" : "Word", x, 215, 0, {{"tf", words[i]}});
        auto tf = field(w, "tf");
        // The autosize mode is set before textWidth is read below.
        tf->setAutoSize("left");
        auto bc = sub(w, "BC");
        // The BC box is made 20 wider than the text, with its x set to half the text width plus 3,
        // and its width then decides where the next word goes.
        bc->setWidth(tf->textWidth() + 20);
        bc->setX(tf->textWidth() * 0.5 + 3);
        // The first three words get BC frames 1, 2 and 3; WordArt gets frame 4.
        bc->gotoAndStop(i == 3 ? 4 : 1 + i % 3);
        x += bc->width() + 15;
    }
    for (int f = 1; f <= 4; ++f) {
        // The cards alternate BEGIN and NING, stand 96 apart, and take BC frames 1 to 4 in turn.
        auto card = put("WordCouple", 10 + 96 * (f - 1), 275, 0, {{"tf", f % 2 ? "BEGIN" : "NING"}}, 0.66);
        sub(card, "BC")->gotoAndStop(f);
    }
    for (int f = 1; f <= 2; ++f) {
        auto card = put("WordWordle", 110 + 190 * (f - 1), 315, 0, {{"tf", f == 1 ? "APPLE" : "PEAR"}}, 0.9);
        sub(card, "BC")->gotoAndStop(f);
    }

    // Anagram rows, a formula card, a challenge and a news row.
    auto row = put("Letter43", 30, 375, 0, {{"num", "1."}, {"tf", "STAR"}, {"score", "+120"}});
    // Alpha 1 makes the first row's ring show.
    sub(row, "ring")->setAlpha(1);
    auto current = put("Letter43", 30, 420, 0, {{"num", "2."}, {"tf", "RAT"}, {"score", "+150"}});
    sub(current, "bc")->gotoAndStop(2);
    put("mcVzorec", 10, 470, 0, {{"tf", "7 + 5 = "}}, 0.75);
    put("mcVzorec", 210, 470, 6, {{"tf", "12"}}, 0.7);
    put("HomeWork", 10, 520, 0,
        {{"tf_id", "#17"}, {"tf_game", "WORD CHESS"}, {"tf_points", "3400"}, {"tf_reward", "REWARD: 50"}});
    auto done = put("HomeWork", 185, 520, 0,
                    {{"tf_id", "#18"}, {"tf_game", "MEMORY GAME 2"}, {"tf_points", "120"},
                     {"tf_reward", "REWARD: 20"}});
    sub(done, "bc")->gotoAndStop(2);
    field(done, "tf_points")->setTextColor(0xffffff);
    auto news = put("ThumbHolder", 20, 652, 0, {{"tf", "SPELLING CHECK"}, {"tfd", "ANNA SCORED 3400 POINTS!"}});
    // The news row's bc is sent to a frame label.
    sub(news, "bc")->gotoAndStop("g12");
    shoot("clips_cards.png");
}

TEST_F(ClipsScreenshotTest, EffectBoard) {
    // Banners and floating labels, the climbing game's pieces and the stage clips' looks.
    put("comboMc", 150, 30, 0, {{"tf_word", "PLANET"}, {"tf_combo", "3x"}});
    put("scoreLetter", 320, 40, 0, {{"tf_letter", "+24"}});
    auto praise = put("combomc", 200, 110);
    // The banner plays from frame 2 while it is on the stage, eight player frames carry it on, and
    // stop() then freezes it partway through its animation.
    praise->gotoAndPlay(2);
    player.frames(8);
    praise->stop();
    put("mcBonusWorder", 200, 180, 10, {{"tf_bonus", "LONG WORD +50"}});
    put("scoreLetter_DM", 330, 180, 0, {{"tf_letter", "+30"}});
    put("Char", 60, 280);
    sub(put("Char", 150, 280), "hero")->gotoAndStop("bigjump");
    for (int f = 1; f <= 4; ++f) put("Rock", 10 + 97 * (f - 1), 330, f, {}, 0.85);
    put("Kotva", 230, 270);
    put("Exploze", 300, 270, 6);
    put("CrossLine", 70, 390, 10);
    put("Skrt", 200, 384);
    put("StarExplosion", 330, 390, 8);
    put("mcPoint", 20, 420);
    put("Snowflake", 40, 412);
    put("t1", 90, 420, 4);
    put("a1", 130, 420, 5);
    put("bonusScoreBreak_mathb", 160, 420, 6);
    // Frame 73 is one of the frames the linkage table lists as stopping Efekt2_DM.
    put("Efekt2_DM", 0, 150, 73);
    put("CC_720", 10, 560, 1);
    put("CC_720", 220, 560, 2);
    put("KopiebtnCon_conn_1698", 10, 610);
    put("KopiebtnSubm_conn_1699", 180, 610, 2);
    put("Mark_2270", 10, 650, 2);
    put("Mark_2292", 60, 650, 3);
    put("Mark_heart_2246", 110, 650, 2);
    put("AAAAAA_269", 160, 650, 2);
    put("KopieSymbol6copy3_1240", 210, 650, 10);
    put("KopieDoplnění10_65_66_1365", 260, 650, 20);
    put("easdadsad_98", 330, 650, 2);
    shoot("clips_effects.png");
}

}  // namespace lark::test
