// The root timeline: the application's screens are its frames, its fields are the state the shell shares
// with every game, and its members are the services games call on the root by name (root->call("playSound",
// ...)). Every field and member is exposed to scripts under its own name.
//
// The class is large, so its implementation is spread over several files of this folder, one concern each:
//   MainTimeline.cpp          constructor, field exposure, start-up (frames 1 and 2)
//   MainTimelineMenu.cpp      menu and help frames, game entry, relax switch, menu paging (frames 3 and 4)
//   MainTimelineServices.cpp  services for games: sound, mute, shuffling, leaving a game, saving boards
//   MainTimelineGames.cpp     the game frames (frames 5 to 126) and the hidden-answer banks
//   MainTimelineResult.cpp    result screen and score booking (frames 134 and 135)
//   MainTimelineChallenge.cpp challenge tracking (frame 133)
//   MainTimelineMulti.cpp     multiplayer turns (frame 132)
//   MainTimelineOnline.cpp    leaderboard, panels and outside links
// The default groups of the shell's stores are tables of StoreDefaults. Every scripted frame first drops the
// challenge poll and start timer of the frame that was left, so no poll outlives its game.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

using rt::Value;

class MainTimeline : public rt::MovieClip {
public:
    MainTimeline();
    ~MainTimeline() override;

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // The root timeline above `clip`: the one way for the application's classes to reach the root. Null
    // while `clip` is off the stage (or under another kind of root).
    static MainTimeline* of(const rt::DisplayObject& clip);
    // The frame of a game number: n + 4 for 1..99, n + 3 for 101..123; 0 for numbers with no frame.
    static int gameFrame(int game);
    static bool hasGameFrame(double game);

    // ---- fields, in declaration order; Number fields read NaN and untyped ones undefined until set ----
    Value amazon;
    rt::SharedObjectPtr savedGames;
    Value customNames;   // Array of String, the same array as the store "names"
    Value customScores;  // Array of [name, score]
    double currentPlayer = NaN;
    rt::SharedObjectPtr sopic_names;
    double multiplayer = NaN;
    rt::SharedObjectPtr myLang;
    rt::SharedObjectPtr sopic_complete;
    Value completeChallenges;  // Array of Number, the same array as the store key `finished`
    bool challenge = false;
    bool challengeFinished = false;
    double targetScore = NaN;
    double targetID = NaN;
    double challengeScore = NaN;
    double targetReward = NaN;
    double screensOpened = NaN;
    double audio = NaN;
    double gc = NaN;
    double gameID = NaN;
    double gameMode = NaN;
    std::string nick;
    rt::DisplayObjectPtr leader;
    rt::SharedObjectPtr sopic;
    double page = NaN;
    double relax = NaN;
    std::array<Value, 128> progress;  // progress[n] is the field `progressN` (no 100)
    Value newRecord = Value(false);
    Value russ;
    double score = NaN;
    double overall = NaN;
    bool soundComplete = false;
    Value challTimer;  // a Timer while challenge tracking runs
    Value challScore;  // the text field the challenge poll reads
    double gameType = NaN;
    Value lang;
    double barva = NaN;
    double fontColor = NaN;
    double comboR = NaN;
    Value round;
    Value lives;
    double limit = NaN;
    double level = NaN;
    Value startCh;  // the two-second timer before tracking starts
    double current = NaN;
    Value jokes;  // Array
    Value retez;
    Value finished;
    rt::SharedObjectPtr sopic_worder;
    Value g86_finished;
    double og = NaN;
    // Fields other parts of the application read or write on the root.
    double currenWordPage = NaN;
    Value helpAfterStart;
    Value challLimit;

    // ---- start-up (MainTimeline.cpp) ----
    void frame1();
    void frame2();

    // ---- menu, help and game entry (MainTimelineMenu.cpp) ----
    void frame3();
    void frame4();
    void startGame(rt::Event* e);
    void startScreen(const Value& index);
    void finalStart(rt::Event* e = nullptr);
    void again(rt::Event* e);
    void exit(rt::Event* e = nullptr);
    void backMenu(rt::Event* e);
    void playFromSaved(const Value& game);
    void initRelax(const rt::MovieClipPtr& btn);
    void switchRelax(rt::Event* e);
    bool getRelax() const;
    void setPage(const Value& p);

    // ---- services for games (MainTimelineServices.cpp) ----
    void playSound(const Value& sound, const Value& volume, const Value& loops = Value(0),
                   const Value& startTime = Value(0));
    void mute(rt::Event* e);
    void setMute();
    double randomSort(const Value& a, const Value& b);
    std::string getLetterRuss();
    void exitGame(rt::Event* e);
    void endGame(rt::Event* e);
    void showZedazudOptions(rt::Event* e);
    void saveGame11(const Value& value, const Value& slot, const Value& score, const Value& n = Value(1));
    void saveWordTower(const Value& board, const Value& score, const Value& skips);
    void saveDiamondsBest(const Value& score);

    // ---- game frames (MainTimelineGames.cpp) ----
    void gameFrameScript(int game);  // frames 5..126 all dispatch here with their game number

    // ---- result screen (MainTimelineResult.cpp) ----
    void frame134();
    void frame135();
    void saveGame(double score, double game);
    void saveProgress(double score, double game);

    // ---- challenges (MainTimelineChallenge.cpp) ----
    void frame133();
    void startChallenge(const Value& game, const Value& target, const Value& id, const Value& reward);
    void initChallenge(const Value& field, const Value& limit = Value());
    void offSetTimer();
    void initTrackingChallenge(rt::Event* e);
    void checkChallenge(rt::Event* e);
    void openChall(rt::Event* e);
    bool getChallenge() const { return challenge; }
    bool getChallengeFinished() const { return challengeFinished; }
    double getTargetScore() const { return targetScore; }
    // Stops and drops the poll and the start timer (on entering any scripted frame, so on leaving a game).
    void dropChallengeTimers();
    // True when reaching a challenge's target halts the game through a stop hook of its own.
    static bool hasChallengeStopHook(int game);

    // ---- multiplayer (MainTimelineMulti.cpp) ----
    void frame132();
    void showMulti(rt::Event* e);
    void hideMulti(rt::Event* e);
    void saveNames(const Value& names);
    void eraseNames();

    // ---- leaderboard, panels and outside links (MainTimelineOnline.cpp) ----
    void showRes(rt::Event* e);
    void showResScreens(const Value& n);
    void submit(const Value& score);
    void submitTotal(rt::Event* e);
    void checkTotal();
    void closeLeaderboard(rt::Event* e);
    void saveNick(const Value& nick);
    void saveConsent(const Value& value);
    void showNews(rt::Event* e);
    void openImage(rt::Event* e);
    void openPrivacy(rt::Event* e);
    void rate(rt::Event* e);
    void rateEnd(rt::Event* e);
    void showMoreGames(rt::Event* e) {}
    void initMore(const Value&) {}
    void initTimer() {}
    void openSlots(rt::Event* e);
    void showFavs(rt::Event* e);
    void showP(rt::Event* e);
    void showProgress(const Value& game);

    // Handy lookups of the root's stage instances (null when the current frame does not hold them).
    rt::MovieClipPtr clip(const std::string& name) const { return child<rt::MovieClip>(name); }
    rt::TextFieldPtr field(const std::string& name) const { return child<rt::TextField>(name); }
    // The main store's value for a key.
    Value stored(const std::string& key) const;
    // The main store's number for a key, for best scores and totals: missing or non-numeric reads 0.
    double storedNumber(const std::string& key) const;

    std::string className() const override { return "MainTimeline"; }

private:
    void exposeMembers();
    void applyStoreDefaults();
};

}  // namespace lark
