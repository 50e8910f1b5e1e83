// The champion play screen inside a small stand-in for its level screen (the word search games build the
// real one): the stand-in stands on the root frames "g70" to "g75" of a copy of the document, offers what the
// play screen reads of its parent (`toPlayWith`, `bonuses`, `sopicc` with `bc_champ`, `bc`, `mcComplete`)
// and wires its completion panel's end button to the play screen's `showEnd`.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/tile_path/ChampionGridGame.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/SourceDir.h"
#include "tests/games/tile_path/TilePathFixture.h"

namespace lark::test {

// The stand-in level screen. Games 70 and 75 get their own boards; any other number a board of seven
// columns "SEATSEATTEA" (read top down) and no bonus tiles, which a test can clear word by word (in lower
// case for game 73).
class ChampionStandIn : public rt::MovieClip {
public:
    ChampionStandIn();

    rt::Value toPlayWith;
    rt::Value bonuses;
    rt::SharedObjectPtr sopicc;

    void frame1();

    static const char* const kBoard70;
    static const char* const kBoard75;
    static const char* const kClearingColumn;
};

class ChampionFixture : public TilePathFixture {
protected:
    void SetUp() override {
        TilePathFixture::SetUp();
        makeDocument();
    }
    void TearDown() override {
        TilePathFixture::TearDown();
        std::error_code ec;
        if (!docDir.empty()) std::filesystem::remove_all(docDir, ec);
    }
    // The document with the stand-in on the champion frames.
    void makeDocument() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "larkdoc-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        docDir = tmpl;
        for (const auto& e : std::filesystem::directory_iterator(rt::sourcePath("/document")))
            if (e.path().extension() == ".json")
                std::filesystem::create_symlink(e.path(), docDir / e.path().filename());
        std::ofstream(docDir / "zz_champion_stand_in.json") << standInDocument();
    }
    static std::string standInDocument();

    // Boots to the menu on that document and enters a champion game's frame.
    void enter(int gameNumber, const std::map<std::string, std::string>& stores = {}) {
        if (dir.empty()) makeDataDir();
        for (const auto& [name, json] : stores) writeStore(name, json);
        rt::HeadlessPlayer::Config c;
        c.document = docDir.string();
        c.dataDir = dir.string();
        player.boot(c);
        root = std::dynamic_pointer_cast<MainTimeline>(player.root());
        ASSERT_NE(root, nullptr);
        waitFor("menu");
        keepLeaderboardClosed();
        root->gameMode = gameNumber;
        root->finalStart(nullptr);
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(gameNumber));
        level = root->child<ChampionStandIn>("game");
        ASSERT_NE(level, nullptr);
        game = level->child<ChampionGridGame>("game");
        ASSERT_NE(game, nullptr);
    }

    std::string letterAt(int col, int row) { return game->at(col, row)->tile->get("letter").toString(); }
    double factorAt(int col, int row) { return game->at(col, row)->tile->get("numcombo").toNumber(); }
    int comboFrame(int col, int row) {
        return std::dynamic_pointer_cast<rt::MovieClip>(game->at(col, row)->tile->getChildByName("combo"))
            ->currentFrame();
    }
    int markFrame(int col, int row) {
        return std::dynamic_pointer_cast<rt::MovieClip>(game->at(col, row)->tile->getChildByName("mark"))
            ->currentFrame();
    }
    rt::MovieClipPtr background() { return level->child<rt::MovieClip>("bc"); }
    rt::Value storedBackground() { return level->sopicc->data()->get("bc_champ"); }
    double shownScore() { return rt::stringToNumber(text("game.game.tf_score")); }

    std::filesystem::path docDir;
    std::shared_ptr<ChampionStandIn> level;
    std::shared_ptr<ChampionGridGame> game;
};

}  // namespace lark::test
