// The game frames: which root fields each of the 122 frames writes, what they hand to the game on the
// frame, the challenge tracking they arm, and the placeholder screens of the games not built yet.
#include <algorithm>
#include <set>
#include <vector>

#include "menus/GameTitles.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "shell/HiddenAnswerBanks.h"
#include "tests/shell/ShellTest.h"

namespace lark::test {
namespace {

using rt::Value;

std::vector<int> allGames() {
    std::vector<int> g;
    for (int n = 1; n <= 123; ++n)
        if (n != 100) g.push_back(n);
    return g;
}

bool among(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

std::string label(int game) { return "g" + std::to_string(game); }

// A stand-in for a game instance that records the members called on it by name.
class ProbeClip : public rt::MovieClip {
public:
    Value call(const std::string& name, const rt::Args& args) override {
        calls.push_back(name);
        if (name == "gotoAndStop" && !args.empty()) {
            frames.push_back(args[0].toNumber());
            jokesAtCall = Value(root()).get("jokes");
        }
        return rt::MovieClip::call(name, args);
    }
    std::vector<std::string> calls;
    std::vector<double> frames;
    Value jokesAtCall;  // the root's bank as the game found it when it was started
};

class GameFrames : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
        park();
    }
    void TearDown() override {
        for (auto& c : added) root->removeChild(c);
        ShellTest::TearDown();
    }

    // An instance placed by code: it stays on the root whatever frame the root goes to.
    template <class T = ProbeClip>
    std::shared_ptr<T> place(const std::string& name, const rt::DisplayObjectContainerPtr& parent = nullptr) {
        auto c = rt::make<T>();
        c->setName(name);
        (parent ? parent : std::static_pointer_cast<rt::DisplayObjectContainer>(root))->addChild(c);
        if (!parent) added.push_back(c);
        return c;
    }
    // The text field at a dotted path ("game.game.tf_score"), made with the clips on the way.
    rt::TextFieldPtr placeField(const std::string& path) {
        rt::DisplayObjectContainerPtr at;
        std::size_t start = 0;
        for (std::size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) {
            std::string name = path.substr(start, dot - start);
            auto existing = at ? at->child<rt::MovieClip>(name) : root->clip(name);
            at = existing ? existing : place(name, at);
        }
        return place<rt::TextField>(path.substr(start), at);
    }
    void removePlaced() {
        for (auto& c : added) root->removeChild(c);
        added.clear();
    }
    // Enters a game frame from a frame without a script, so that its script runs every time.
    void enter(int game) {
        park();
        root->gotoAndStop(Value(label(game)));
    }

    std::vector<rt::DisplayObjectPtr> added;
};

// ---- the table of fields each frame writes ----

// Fields the game frames may write, each with a value no frame writes.
const std::vector<std::pair<std::string, Value>>& sentinels() {
    static const std::vector<std::pair<std::string, Value>> s{
        {"gameMode", Value(999)},  {"score", Value(777)},   {"audio", Value(7)},       {"round", Value("r")},
        {"lives", Value("l")},     {"limit", Value(-1)},    {"level", Value(-1)},      {"gameType", Value(-1)},
        {"lang", Value("xx")},     {"barva", Value(-1)},    {"fontColor", Value(-1)},  {"comboR", Value(-1)},
        {"retez", Value("z")},     {"finished", Value("f")}, {"g86_finished", Value("g")},
        {"currenWordPage", Value(-1)}, {"helpAfterStart", Value("h")}, {"current", Value(-1)},
        {"jokes", Value("j")},
    };
    return s;
}

// What entering the frame of `game` leaves in the watched fields, from the frame table: every frame writes
// the game number; most reset the score; `setMute` (seen as `audio` following the mixer, which is on)
// runs on most; a few hand over fields of their own.
std::map<std::string, std::string> expectedWrites(int game) {
    const std::vector<int> scoreKept{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 81};
    const std::vector<int> noSetMute{39, 40, 42, 43, 44, 46, 47, 48, 49, 53, 54, 55, 56, 57, 58, 59, 69, 70, 71,
                                     72, 73, 74, 75, 76, 78, 81, 86, 92, 96, 101, 102, 104, 111, 112};
    std::map<std::string, std::string> w;
    w["gameMode"] = std::to_string(game);
    if (!among(scoreKept, game)) w["score"] = "0";
    if (!among(noSetMute, game)) w["audio"] = "1";
    switch (game) {
    case 11:
        w.insert({{"gameType", "3"}, {"lang", "\"en\""}, {"barva", "2"}, {"fontColor", "16777215"}, {"comboR", "0"},
                  {"helpAfterStart", "false"}});
        break;
    case 12: w.insert({{"round", "1"}, {"lives", "5"}}); break;
    case 63: w.insert({{"round", "1"}, {"lives", "3"}}); break;
    case 13: w.insert({{"limit", "3"}, {"level", "1"}}); break;
    case 33: w["retez"] = "5"; break;
    case 86: w["g86_finished"] = "false"; break;
    case 64: case 76: case 92: case 96: case 101: w["finished"] = "false"; break;
    case 42: w["currenWordPage"] = "0"; break;
    case 21: case 23: case 24: case 67: w["current"] = "0"; w["jokes"] = "bank"; break;
    default: break;
    }
    return w;
}

std::size_t bankSize(int game) {
    using B = HiddenAnswerBanks::Bank;
    return HiddenAnswerBanks::size(game == 21 ? B::Jokes : game == 23 ? B::Animals : game == 24 ? B::Countries
                                                                                                 : B::Riddles);
}

// Every frame, with none of the games' instances on it (no game is built yet): each script runs, writes
// exactly its fields, stops the timeline where it says so, and arms no challenge timer without a challenge.
TEST_F(GameFrames, EachFrameWritesExactlyItsFields) {
    const std::vector<int> stops{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 46, 64, 65, 68, 69};
    for (int game : allGames()) {
        SCOPED_TRACE(label(game));
        park();
        for (const auto& [name, v] : sentinels()) root->set(name, v);
        // Played into, so that a stop of the script itself shows.
        root->gotoAndPlay(Value(label(game)));
        ASSERT_EQ(root->currentLabel(), label(game));
        EXPECT_EQ(root->isPlaying(), !among(stops, game));

        auto writes = expectedWrites(game);
        for (const auto& [name, sentinel] : sentinels()) {
            Value now = root->get(name);
            auto it = writes.find(name);
            if (it == writes.end()) {
                EXPECT_TRUE(now.strictEquals(sentinel)) << name << " was written: " << json(now);
            } else if (it->second == "bank") {
                ASSERT_TRUE(now.isArray()) << name;
                EXPECT_EQ(now.asArray()->length(), bankSize(game));
            } else {
                EXPECT_EQ(json(now), it->second) << name;
            }
        }
        EXPECT_TRUE(root->challTimer.isUndefined());
        EXPECT_TRUE(root->startCh.isUndefined());
    }
}

TEST_F(GameFrames, Game46WritesItsNumberWhateverTheCallerLeft) {
    root->gameMode = 12;  // the news feed jumps to "g46" straight from the menu
    enter(46);
    EXPECT_EQ(root->gameMode, 46);
    EXPECT_EQ(root->score, 0);
}

TEST_F(GameFrames, Game81KeepsTheScore) {
    root->score = 1250;
    enter(81);
    EXPECT_EQ(root->score, 1250);
    EXPECT_EQ(root->gameMode, 81);
}

TEST_F(GameFrames, AgainStartsGame12WithRoundOneFiveLivesAndNoScore) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        if (visit == 0) {
            root->gameMode = 12;
            root->finalStart(nullptr);
        } else {
            root->again(nullptr);
        }
        ASSERT_EQ(root->currentLabel(), "g12");
        EXPECT_EQ(json(root->round), "1");
        EXPECT_EQ(json(root->lives), "5");
        EXPECT_EQ(root->score, 0);
        // The game plays its rounds and ends on the result screen.
        root->round = Value(10);
        root->lives = Value(0);
        root->score = 430;
        root->gotoAndStop(Value("over"));
        ASSERT_EQ(root->currentLabel(), "over");
    }
}

// ---- what the frames hand to the games ----

TEST_F(GameFrames, Game7WritesTheSavedBoardDefaultsOnlyWhenNoBoardIsStored) {
    Value saved = store("savedgame11");
    saved.set("g11_a", Value::newArray());
    saved.set("g11_b", Value::newArray({Value("Q"), Value("U")}));
    saved.set("score11", Value(40));
    countFlushes();
    enter(7);
    EXPECT_EQ(json(saved.get("g11_a")), "[]");
    EXPECT_EQ(json(saved.get("g11_b")), "[\"Q\",\"U\"]");
    EXPECT_TRUE(saved.get("g11_c").isUndefined());
    EXPECT_EQ(json(saved.get("score11")), "40");
    EXPECT_EQ(flushes["savedgame11"], 0);

    for (const char* missing : {"undefined", "null"}) {
        SCOPED_TRACE(missing);
        flushes.clear();
        saved.asObject()->remove("g11_a");
        if (std::string(missing) == "null") saved.set("g11_a", Value(nullptr));
        enter(7);
        for (const char* col : {"g11_a", "g11_b", "g11_c", "g11_d", "g11_e", "g11_f"}) {
            EXPECT_EQ(json(saved.get(col)), "[]") << col;
        }
        EXPECT_EQ(json(saved.get("score11")), "0");
        EXPECT_EQ(flushes["savedgame11"], 1);
        EXPECT_EQ(json(onDisk("savedgame11").get("g11_f")), "[]");
    }
    // Every column is an array of its own.
    saved.get("g11_a").asArray()->push(Value("X"));
    EXPECT_EQ(json(saved.get("g11_b")), "[]");
}

TEST_F(GameFrames, Game68OpensTheWordOrderStoreWithoutFlushingIt) {
    struct Case {
        const char* stored;
        const char* clearing;
    };
    for (Case c : {Case{"{}", "1"}, Case{R"({"clearing":2,"marks":2})", "2"}, Case{R"({"clearing":1,"marks":7})", "1"},
                   Case{R"({"clearing":null})", "1"}}) {
        SCOPED_TRACE(c.stored);
        rt::SharedObject::closeAll();
        std::filesystem::remove(dir / "worder.json");
        if (std::string(c.stored) != "{}") writeStore("worder", c.stored);
        countFlushes();
        flushes.clear();
        enter(68);
        ASSERT_TRUE(root->sopic_worder);
        EXPECT_EQ(root->sopic_worder->name(), "worder");
        EXPECT_EQ(json(root->sopic_worder->data()->get("marks")), "1");
        EXPECT_EQ(json(root->sopic_worder->data()->get("clearing")), c.clearing);
        EXPECT_EQ(flushes["worder"], 0);
        // Nothing is written out here: the file is as it was, or still missing.
        if (std::string(c.stored) == "{}") {
            EXPECT_FALSE(std::filesystem::exists(dir / "worder.json"));
        } else {
            EXPECT_EQ(json(onDisk("worder")), json(rt::fromJson(c.stored)));
        }
    }
}

TEST_F(GameFrames, HiddenLetterFramesHandTheirGameAShuffledNewBank) {
    using B = HiddenAnswerBanks::Bank;
    struct Case {
        int game;
        B bank;
        const char* clip;
    };
    for (const char* clip : {"g21", "g23", "g67"}) place(clip);
    Value previous;
    for (Case c : {Case{21, B::Jokes, "g21"}, Case{23, B::Animals, "g23"}, Case{24, B::Countries, "g23"},
                   Case{67, B::Riddles, "g67"}, Case{67, B::Riddles, "g67"}}) {
        SCOPED_TRACE(label(c.game));
        auto probe = std::dynamic_pointer_cast<ProbeClip>(root->getChildByName(c.clip));
        probe->frames.clear();
        root->current = 9;
        enter(c.game);
        EXPECT_EQ(root->current, 0);
        ASSERT_TRUE(root->jokes.isArray());
        // A new array every time: the game's reshuffles never reach the next entry's bank.
        if (previous.isArray()) {
            EXPECT_NE(root->jokes.asArray(), previous.asArray());
        }
        previous = root->jokes;

        // The same entries as the bank, in another order.
        std::multiset<std::string> shown, bank;
        for (const Value& e : root->jokes.asArray()->items()) shown.insert(json(e));
        Value written = HiddenAnswerBanks::make(c.bank);
        for (const Value& e : written.asArray()->items()) bank.insert(json(e));
        EXPECT_EQ(shown, bank);
        EXPECT_NE(json(root->jokes), json(written));

        // The game is started once the bank is in place.
        EXPECT_EQ(probe->frames, std::vector<double>{2});
        EXPECT_TRUE(probe->jokesAtCall.strictEquals(root->jokes));
    }
}

TEST_F(GameFrames, ExitButtonsOfGames1And11CallTheGamesExits) {
    auto exitBtn = place("btnExit");
    auto host = place("game");
    auto dialog = place("dialogSave", host);
    dialog->setVisible(false);

    // Game 1's frame holds its own exit button and game, found before the ones placed here: the frame wires
    // that button, and a press ends that game.
    enter(1);
    auto frameExit = root->getChildByName("btnExit");
    ASSERT_NE(frameExit, exitBtn);
    EXPECT_TRUE(frameExit->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::endGame));
    EXPECT_FALSE(frameExit->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::showZedazudOptions));
    EXPECT_FALSE(exitBtn->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    frameExit->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(root->currentLabel(), "over");

    exitBtn->removeAllListeners();
    enter(11);
    EXPECT_TRUE(exitBtn->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::showZedazudOptions));
    EXPECT_FALSE(exitBtn->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::endGame));
    exitBtn->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->frames, std::vector<double>{2});

    // No other frame wires it.
    exitBtn->removeAllListeners();
    for (int game : allGames()) {
        if (game == 1 || game == 11) continue;
        enter(game);
        EXPECT_FALSE(exitBtn->hasEventListener(rt::MouseEvent::MOUSE_DOWN)) << label(game);
    }
}

TEST_F(GameFrames, SoundButtonIsMovedOrHiddenWhereTheGameHasItsOwn) {
    for (int game : {25, 26, 37, 45, 64}) {
        SCOPED_TRACE(label(game));
        enter(game);
        auto btn = root->getChildByName("btnMute");
        ASSERT_TRUE(btn);
        EXPECT_TRUE(btn->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::mute));
        EXPECT_EQ(btn->y() == 3000, game == 26);
        EXPECT_EQ(btn->visible(), game == 25 || game == 26);
    }
}

TEST_F(GameFrames, Game38IsScaledDown) {
    auto g38 = place("g38");
    enter(38);
    EXPECT_DOUBLE_EQ(g38->scaleX(), 0.81);
    EXPECT_DOUBLE_EQ(g38->scaleY(), 0.81);
    // Only its own frame scales it.
    g38->setScaleX(1);
    g38->setScaleY(1);
    enter(37);
    EXPECT_DOUBLE_EQ(g38->scaleX(), 1);
}

TEST_F(GameFrames, Game115RaisesTheCoverAboveEverything) {
    auto cover = root->getChildByName("kryt");
    ASSERT_TRUE(cover);
    place("game");  // something added by code, above the timeline's children
    enter(115);
    EXPECT_EQ(root->getChildIndex(cover.get()), root->numChildren() - 1);
}

// ---- challenge tracking armed by the frames ----

TEST_F(GameFrames, ChallengeFramesWatchTheirGamesScoreField) {
    const std::map<int, std::string> watched{
        {1, "game.game.tf_score"}, {3, "game3.tf_score"}, {4, "game4.tf_total"}, {5, "game5.tf_score"},
        {6, "game6.tf_score"},     {9, "g9.tf_score"},    {11, "game.tf_score"}, {18, "game.tf_score"},
        {19, "game.tf_score"},     {35, "game.tf_score"}, {38, "g38.tf_score"},  {40, "game.tf_score"},
        {41, "game.tf_score"},     {44, "game.tf_score"}};
    const std::vector<int> delayed{14, 15, 16, 17, 20, 22, 34, 45, 47};
    root->challenge = true;
    root->targetScore = 1e9;  // never reached here

    for (int game : allGames()) {
        SCOPED_TRACE(label(game));
        removePlaced();
        park();  // a game the document places on the previous frame has left with it
        auto it = watched.find(game);
        // Every frame finds the fields a game could be watched by; only the frames that arm tracking use one.
        auto field = placeField(it != watched.end() ? it->second : "game.tf_score");
        if (it == watched.end() || it->second != "game.tf_score") placeField("game.tf_score");
        enter(game);
        // Games 1, 3, 14 to 19 and 44 stand on their frames: the poll watches the game's own score field.
        const bool built = game == 44 || (game >= 14 && game <= 19);
        if (game == 1) field = root->get("game").get("game").get("tf_score").as<rt::TextField>();
        if (game == 3) field = std::dynamic_pointer_cast<rt::TextField>(player.find("game3.tf_score"));
        if (built) field = root->get("game").get("tf_score").as<rt::TextField>();
        if (it != watched.end()) {
            auto poll = root->challTimer.as<rt::Timer>();
            ASSERT_TRUE(poll);
            EXPECT_TRUE(poll->running());
            EXPECT_DOUBLE_EQ(poll->delay(), 250);
            // A built game's frame holds its own instance by that name; the frame watches its field.
            EXPECT_EQ(root->challScore.as<rt::TextField>(),
                      std::dynamic_pointer_cast<rt::TextField>(player.find(it->second)));
            if (game != 4 && game != 5 && game != 9 && game != 11) {
                EXPECT_EQ(root->challScore.as<rt::TextField>(), field);
            }
            EXPECT_TRUE(root->startCh.isUndefined());
        } else if (among(delayed, game)) {
            EXPECT_TRUE(root->challTimer.isUndefined());
            auto start = root->startCh.as<rt::Timer>();
            ASSERT_TRUE(start);
            EXPECT_DOUBLE_EQ(start->delay(), 2000);
            player.wait(2050);
            // Games 14 to 19, 45 and 47 stand on their frames: by now their first screen (for 47 its play frame)
            // shows the game's own score field, which the poll watches.
            if (built || game == 45 || game == 47) field = root->get("game").get("tf_score").as<rt::TextField>();
            EXPECT_EQ(root->challScore.as<rt::TextField>(), field);
            EXPECT_TRUE(root->challTimer.as<rt::Timer>());
        } else {
            EXPECT_TRUE(root->challTimer.isUndefined());
            EXPECT_TRUE(root->startCh.isUndefined());
        }
        root->dropChallengeTimers();
    }
}

// The scripts run on a frame that holds none of the instances they address (as on the frame of a game that
// is not built yet): each still writes its fields, and with a challenge running nothing is watched.
TEST_F(GameFrames, ScriptsRunWhenTheirGamesInstancesAreMissing) {
    const std::vector<int> delayed{14, 15, 16, 17, 20, 22, 34, 45, 47};
    root->challenge = true;
    root->targetScore = 1e9;
    for (int game : allGames()) {
        SCOPED_TRACE(label(game));
        park();
        root->enterGame(game);
        EXPECT_EQ(root->gameMode, game);
        EXPECT_TRUE(root->challTimer.isUndefined());
        if (among(delayed, game)) {
            EXPECT_TRUE(root->startCh.as<rt::Timer>());
            player.wait(2050);
            EXPECT_TRUE(root->challTimer.isUndefined());
        }
        root->dropChallengeTimers();
    }
}

TEST_F(GameFrames, LeavingAGameFrameStopsItsPoll) {
    root->challenge = true;
    root->targetScore = 1e9;
    placeField("game.tf_score");
    enter(18);
    auto poll = root->challTimer.as<rt::Timer>();
    ASSERT_TRUE(poll);
    root->gotoAndStop(Value("g25"));
    EXPECT_FALSE(poll->running());
    EXPECT_TRUE(root->challTimer.isUndefined());

    // Back on the game frame: one new poll, the old one stays stopped.
    root->gotoAndStop(Value("g18"));
    auto again = root->challTimer.as<rt::Timer>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, poll);
    EXPECT_TRUE(again->running());
    EXPECT_FALSE(poll->running());
}

// ---- the screens of the games that are not built yet ----

TEST_F(GameFrames, EveryGameFrameNamesItsGameAndLeadsBackToTheMenu) {
    for (int game : allGames()) {
        SCOPED_TRACE(label(game));
        root->gotoAndStop(Value(label(game)));
        ASSERT_EQ(root->currentLabel(), label(game));
        // A built game's frame holds the game instead of the card (its own tests play it).
        if (!root->getChildByName("gameCard")) continue;
        EXPECT_EQ(player.read("tf_gameTitle.text").toString(), GameTitles::title(game));
        EXPECT_EQ(player.read("gameCard.tf_notReady.text").toString(), "This game is not ready yet.");
        // Games 1 and 11 wire `btnExit` to the game's own exit: their way back has a name of its own.
        std::string back = game == 1 || game == 11 ? "btnBackToMenu" : "btnExit";
        player.press(back);
        EXPECT_EQ(root->currentLabel(), "menu");
    }
}

}  // namespace
}  // namespace lark::test
