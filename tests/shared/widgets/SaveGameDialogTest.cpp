// The saved-game question on the real saved-games store: Continue resumes without touching the store; New
// game writes 0 to the host's score key (leaving the board) and starts the host afresh in the host's own
// way; the letter-tiles copy doubles as the in-game exit menu on its frame 2.
#include "shared/widgets/SaveGameDialog.h"
#include "shared/widgets/LetterTilesSaveDialog.h"
#include "tests/shared/widgets/WidgetFixture.h"

namespace lark::test {
namespace {

// The level banner of the word-connect games: records its gotos with the state of the save at that moment.
class RecordingBanner : public rt::MovieClip {
public:
    RecordingBanner(std::vector<std::string>& log, std::function<std::string()> state)
        : log_(log), state_(std::move(state)) {}
    Value call(const std::string& name, const rt::Args& args) override {
        if (name == "gotoAndPlay") log_.push_back("lvlInfo.gotoAndPlay(" + args.at(0).toString() + ") " + state_());
        return rt::MovieClip::call(name, args);
    }

private:
    std::vector<std::string>& log_;
    std::function<std::string()> state_;
};

// The cover over the word-connect board: records being hidden with the state of the save at that moment.
class RecordingCover : public rt::MovieClip {
public:
    RecordingCover(std::vector<std::string>& log, std::function<std::string()> state)
        : log_(log), state_(std::move(state)) {}
    void set(const std::string& name, const Value& v) override {
        if (name == "visible" && !v.toBoolean()) log_.push_back("blocker hidden " + state_());
        rt::MovieClip::set(name, v);
    }

private:
    std::vector<std::string>& log_;
    std::function<std::string()> state_;
};

struct DialogCase {
    const char* symbol;
    const char* scoreKey;
    const char* board;  // a saved-board key the dialog must leave alone
    // The host's log after New game; "score=... playSave=..." is the state when the line was written.
    std::vector<std::string> afterNewGame;
};

const DialogCase kDialogs[] = {
    {"mcSaveDialog_441", "score11", "g11_a", {"initGame playSave=0"}},
    {"saveDialog2_529", "score7", "saved7", {"Main playSave=0"}},
    {"wordconnect_savedialog_357",
     "wordconnect_score",
     "wordconnect",
     {"blocker hidden score=250 playSave=false", "lvlInfo.gotoAndPlay(2) score=0 playSave=0"}},
    {"wordconnect_savedialog_eevrywhere_1440",
     "everywhere_score",
     "everywhere",
     {"blocker hidden score=250 playSave=false", "lvlInfo.gotoAndPlay(2) score=0 playSave=0"}},
};

class SavedGameDialog : public WidgetFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    // The host as a game carries it: the root's `game` (game 11 and game 7), or the child `game` of the
    // root's `game` next to the cover `blocker` and the level banner `lvlInfo` (the word-connect games). A
    // save with score 250 and a board is in the store, as a game leaves it.
    void build(const DialogCase& c) {
        Value data = store("savedgame11");
        data.set(c.scoreKey, Value(250));
        data.set(c.board, Value::newArray({Value(1), Value(2), Value(3)}));
        rt::SharedObject::getLocal("savedgame11")->flush();

        auto state = [this, key = std::string(c.scoreKey)] {
            return "score=" + store("savedgame11").get(key).toString() +
                   " playSave=" + host->get("playSave").toString();
        };
        rt::MovieClipPtr holder = root;
        if (std::string(c.board) == "wordconnect" || std::string(c.board) == "everywhere") {
            holder = rt::make<rt::MovieClip>();
            holder->setName("game");
            auto cover = std::make_shared<RecordingCover>(log, state);
            cover->setName("blocker");
            holder->addChild(cover);
            auto banner = std::make_shared<RecordingBanner>(log, state);
            banner->setName("lvlInfo");
            holder->addChild(banner);
            root->addChild(holder);
        }
        host = std::make_shared<RecordingClip>(log);
        host->setName("game");
        host->set("playSave", Value(false));
        Value held = Value::newObject();  // the game's score so far: a word has been accepted
        held.set("value", Value(250));
        host->set("score", held);
        for (const char* m : {"initGame", "Main"})
            host->record(m, [this, m](const rt::Args&) {
                return std::string(m) + " playSave=" + host->get("playSave").toString();
            });
        host->record("saveGame", [](const rt::Args& a) { return "saveGame " + a.at(0).get("name").toString(); });
        host->record("removeListeners");
        holder->addChild(host);

        dialog = create<SaveGameDialog>(c.symbol);
        dialog->setName("dialogSave");
        host->addChild(dialog);
        settle();
    }

    std::vector<std::string> log;
    std::shared_ptr<RecordingClip> host;
    std::shared_ptr<SaveGameDialog> dialog;
};

TEST_P(SavedGameDialog, ContinueResumesTheSaveAndLeavesTheStoreAsItIs) {
    const DialogCase& c = GetParam();
    build(c);
    EXPECT_EQ(dialog->scoreKey(), c.scoreKey);
    std::string before = json(onDisk("savedgame11"));

    down(childOf(dialog, "btn1"));  // acts on the press itself
    EXPECT_EQ(log, std::vector<std::string>{"initGame playSave=1"});
    EXPECT_FALSE(dialog->visible());
    player.up(0, 0);  // released elsewhere: nothing more
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(json(onDisk("savedgame11")), before);
    EXPECT_EQ(store("savedgame11").get(c.scoreKey), Value(250));
}

TEST_P(SavedGameDialog, NewGameDiscardsTheSaveByItsScoreKeyAndStartsAfresh) {
    const DialogCase& c = GetParam();
    build(c);
    down(childOf(dialog, "btn2"));
    EXPECT_EQ(log, c.afterNewGame);
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(host->get("playSave"), Value(0));
    Value disk = onDisk("savedgame11");
    EXPECT_EQ(json(disk.get(c.scoreKey)), "0");     // flushed
    EXPECT_EQ(json(disk.get(c.board)), "[1,2,3]");  // the board stays; without a score it is not offered
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, SavedGameDialog, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.symbol); });

// Games 4 and 69 keep their saves apart: New game in either question discards only its own game's.
TEST_F(WidgetFixture, NewGameInAWordConnectDialogLeavesTheOtherGamesSave) {
    const std::pair<const char*, const char*> dialogs[] = {{"wordconnect_savedialog_357", "wordconnect_score"},
                                                           {"wordconnect_savedialog_eevrywhere_1440", "everywhere_score"}};
    for (const auto& [symbol, own] : dialogs) {
        store("savedgame11").set("wordconnect_score", Value(90));
        store("savedgame11").set("everywhere_score", Value(70));
        auto host = rt::make<rt::MovieClip>();
        auto dialog = create<SaveGameDialog>(symbol);
        host->addChild(dialog);
        root->addChild(host);
        settle();
        dialog->newGame();
        Value disk = onDisk("savedgame11");
        const bool four = std::string(own) == "wordconnect_score";
        EXPECT_EQ(json(disk.get("wordconnect_score")), four ? "0" : "90") << symbol;
        EXPECT_EQ(json(disk.get("everywhere_score")), four ? "70" : "0") << symbol;
    }
}

class ExitMenuDialog : public SavedGameDialog {};

TEST_F(ExitMenuDialog, StopsOnTheQuestionUntilTheRootOpensTheExitMenu) {
    build(kDialogs[1]);
    player.frames(5);
    EXPECT_EQ(dialog->currentFrame(), LetterTilesSaveDialog::kQuestion);

    dialog->setVisible(false);
    root->call("showZedazudOptions", {Value(nullptr)});
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->currentFrame(), LetterTilesSaveDialog::kExitMenu);
    player.frames(5);
    EXPECT_EQ(dialog->currentFrame(), LetterTilesSaveDialog::kExitMenu);
}

TEST_F(ExitMenuDialog, BackToTheGameActsOnReleaseAndKeepsTheExitMenuFrame) {
    build(kDialogs[1]);
    root->call("showZedazudOptions", {Value(nullptr)});
    auto back = childOf(dialog, "btnExit");
    down(back);
    EXPECT_TRUE(dialog->visible());
    up(back);
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(dialog->currentFrame(), LetterTilesSaveDialog::kExitMenu);
    EXPECT_TRUE(log.empty());

    // Shown again: the same page, its buttons still wired once each.
    root->call("showZedazudOptions", {Value(nullptr)});
    std::dynamic_pointer_cast<LetterTilesSaveDialog>(dialog)->wireExitMenu();  // a second run of the frame script
    press(childOf(dialog, "btnSave"));
    EXPECT_EQ(log, std::vector<std::string>{"saveGame btnSave"});
}

// A game left at score 0 has nothing to resume: its exit menu offers no save until a word is accepted.
TEST_F(ExitMenuDialog, SaveWaitsForAScoreAboveZero) {
    build(kDialogs[1]);
    Value none = Value::newObject();
    none.set("value", Value(0));
    host->set("score", none);
    root->call("showZedazudOptions", {Value(nullptr)});
    EXPECT_FALSE(childOf(dialog, "btnSave")->visible());
    EXPECT_TRUE(childOf(dialog, "btnEnd")->visible());
}

TEST_F(ExitMenuDialog, SaveAndEndReachTheHostAndTheRootOnThePress) {
    build(kDialogs[1]);
    store("larkspoonpro").set("autoSubmit", Value(2));
    root->call("showZedazudOptions", {Value(nullptr)});
    down(childOf(dialog, "btnSave"));
    EXPECT_EQ(log, std::vector<std::string>{"saveGame btnSave"});
    player.up(0, 0);

    down(childOf(dialog, "btnEnd"));  // the root's exitGame: the game's listeners go, the result screen comes
    EXPECT_EQ(log, (std::vector<std::string>{"saveGame btnSave", "removeListeners"}));
    EXPECT_EQ(root->currentLabel(), "over");
}

}  // namespace
}  // namespace lark::test
