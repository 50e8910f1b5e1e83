// Symbol `MainTimeline`: the root timeline. The application's screens are its frames, its fields are the
// state the shell shares with every game, and its members are the services the games and panels use. Games
// reach it typed (MainTimeline::of); the layers that cannot see this class (`shared/`, `menus/`, `online/`)
// call its members and read its fields by name through HostLink, so every field and the members they call
// are exposed under their own names.
//
// The class is large, so its implementation is spread over several files of this folder, one concern each:
//   MainTimeline.cpp          constructor, field exposure, start-up (kStartUpFrame, kSplashFrame)
//   MainTimelineMenu.cpp      menu and help frames, game entry, relax switch, menu paging
//   MainTimelineServices.cpp  services for games: sound, mute, shuffling, leaving a game, saving boards
//   MainTimelineGames.cpp     the game frames and the hidden-answer banks
//   MainTimelineResult.cpp    result screen and score booking
//   MainTimelineChallenge.cpp challenge tracking
//   MainTimelineMulti.cpp     multiplayer turns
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
    // The root's frames. Code sends the root to a screen by its label ("menu", "howto", "g12", "over", ...);
    // the numbers are named here for the frame scripts and for tests that drive the root by number.
    enum Frame {
        kStartUpFrame = 1,         // opens the stores and writes their missing defaults
        kSplashFrame = 2,          // stops; the splash leads on to "menu"
        kMenuFrame = 3,            // "menu"
        kHelpFrame = 4,            // "howto": the help screen of the chosen game
        kFirstGameFrame = 5,       // "g1"; game n stands on n + 4 (1 to 99) or n + 3 (101 to 123)
        kLastGameFrame = 126,      // "g123"
        kExitMenuFrame = 127,      // "exitMenu": on the way back to the menu (frames 127 to 131 have no script)
        kIdleFrame = 128,          // no script and no screen of its own: tests park the root here
        kMultiFrame = 132,         // "multi": a multiplayer turn is booked
        kEndChallengeFrame = 133,  // "endChallenge": a won challenge is booked
        kResultFrame = 134,        // "over": the result screen
        kBackToMenuFrame = 135,    // straight back to "menu"
    };

    // Frames the shell sends the root's stage instances to.
    enum InstanceFrame {
        kClosed = 1,              // a panel or notice at rest: `mcSave`, `mcChallenge`, `mcPrivacy`, `btnChall`
        kPlayNotice = 2,          // `mcSave` and `mcBest` play their notice from here
        kOpen = 2,                // `news`, `mcProgress`, `mcPrivacy` and a game's `dialogSave` opened
        kRelaxOff = 1,            // `btnRelax`
        kRelaxOn = 2,             // `btnRelax`
        kMultiplayerHint = 2,     // `btnInfo`: the hint at the multiplayer button
        kFavouritesPage = 3,      // `mcSlots.info`: the favourites list
        kSubmitPage = 1,          // the leaderboard panel's submission page
        kResultsPage = 2,         // the leaderboard panel's results page
        kHiddenAnswersStart = 2,  // a hidden-letter game's clip starts its puzzles here
    };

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
    Value amazon;                       // store-link switch of the store-page link: 0 the default store
    rt::SharedObjectPtr savedGames;     // store "savedgame11": saved boards of games 4, 7, 11, 52 and 69
    Value customNames;                  // multiplayer names in turn order: the same array as the store's
    Value customScores;                 // multiplayer results: one [name, score] pair per player
    double currentPlayer = NaN;         // index of the player whose turn it is
    rt::SharedObjectPtr sopic_names;    // store "names": the multiplayer names
    double multiplayer = NaN;           // 1 while multiplayer turns are on, else 0
    rt::SharedObjectPtr myLang;         // store "language": the word-list language of the word searches
    rt::SharedObjectPtr sopic_complete; // store "CHALLENGESsss": completed challenges and their rewards
    Value completeChallenges;           // ids of completed challenges: the same array as the store's `finished`
    bool challenge = false;             // a challenge is running
    bool challengeFinished = false;     // the running challenge reached its target
    double targetScore = NaN;           // the score the running challenge asks for
    double targetID = NaN;              // the id of the running challenge
    double challengeScore = NaN;        // the total reward of completed challenges
    double targetReward = NaN;          // the reward of the running challenge
    double screensOpened = NaN;         // 1 once the unlocked-screens panel was opened in this run
    double audio = NaN;                 // 1 sound on, 0 muted
    double gc = NaN;                    // result screens shown in this run; the rate invitation opens at the third
    double gameID = NaN;                // this application's id in leaderboard requests (230)
    double gameMode = NaN;              // the current game number (100 the overall total, 200 the challenges total)
    std::string nick;                   // the player's leaderboard name
    rt::DisplayObjectPtr leader;        // the open leaderboard panel, or null
    rt::SharedObjectPtr sopic;          // the main store "larkspoonpro": bests, histories, settings
    double page = NaN;                  // the game menu's page
    double relax = NaN;                 // relax mode: 1 on, 0 off
    std::array<Value, 128> progress;    // progress[n] is the field `progressN` (no 100): game n's score history
    Value newRecord = Value(false);     // true while the result screen has announced a new best
    Value russ;                         // the working letter list of getLetterRuss
    double score = NaN;                 // the score a game hands to the result screen
    double overall = NaN;               // the overall total shown on the menu and the result screen
    bool soundComplete = false;         // a game finished completely: the result screen plays the success sound
    Value challTimer;                   // the 250 ms challenge poll (a Timer while tracking runs)
    Value challScore;                   // the score text field the challenge poll reads
    double gameType = NaN;              // an option game 11 reads: its game type (3)
    Value lang;                         // an option game 11 reads: its word language ("en")
    double barva = NaN;                 // an option game 11 reads: its colour scheme (2)
    double fontColor = NaN;             // an option game 11 reads: its text colour (white)
    double comboR = NaN;                // game 11's best combo: reset by its frame, written by the game
    Value round;                        // the round of games 12 and 63
    Value lives;                        // the lives of games 12 and 63
    double limit = NaN;                 // game 13's right answers still needed in the level
    double level = NaN;                 // game 13's level
    Value startCh;                      // the two-second timer before challenge tracking starts
    double current = NaN;               // the hidden-letter games' index into `jokes`
    Value jokes;                        // the hidden-letter games' shuffled bank (Array)
    Value retez;                        // the chain length game 33 plays with (5)
    Value finished;                     // the end flag of the trivia quizzes
    rt::SharedObjectPtr sopic_worder;   // store "worder": the word-order game's options (opened by its frame)
    Value g86_finished;                 // game 86's end flag: its music stops on the result screen
    double og = NaN;                    // the game number of the last result screen ("again" and the panels)
    // Fields other parts of the application read or write on the root.
    double currenWordPage = NaN;        // the daily word search's page of its puzzle list
    Value helpAfterStart;               // set false by game 11's frame; nothing reads it
    Value challLimit;                   // the limit a game frame passed to initChallenge (not used by the poll)

    // Members exposed by name are marked "(by name)"; the handlers among them take the pressed object as
    // their one argument when called so.

    // ---- start-up (MainTimeline.cpp) ----
    void startUp();     // kStartUpFrame: the stores, their defaults and the fields' first values
    void holdSplash();  // kSplashFrame: stops

    // ---- menu, help and game entry (MainTimelineMenu.cpp) ----
    void showMenu();                             // "menu"
    void showHelp();                             // "howto": the help screen of `gameMode`
    void layOutIcons();                          // (by name) the menu's icon row: shown buttons, no gaps
    void startGame(rt::Event* e);                // (by name) a game button: its `num` to "howto"
    void startScreen(const Value& index);        // (by name) a gallery screen: its game to "howto"
    void finalStart(rt::Event* e = nullptr);     // (by name) the start button: the frame of `gameMode`
    void again(rt::Event* e);                    // (by name) the result screen: the last game again
    void exit(rt::Event* e = nullptr);           // (by name) to "menu"
    void backMenu(rt::Event* e);                 // (by name) the help screen's exit: to "exitMenu"
    void playFromSaved(const Value& game);       // (by name) a favourite: straight to the game's frame
    void initRelax(const rt::MovieClipPtr& btn); // wires the relax switch and shows its state
    void switchRelax(rt::Event* e);              // the relax switch: relax mode on or off
    bool getRelax() const;                       // (by name) relax mode is on
    void setPage(const Value& p);                // (by name) the game menu's page, kept in the main store

    // ---- services for games (MainTimelineServices.cpp) ----
    // (by name) Plays `sound` at `volume` unless the store says muted.
    void playSound(const Value& sound, const Value& volume, const Value& loops = Value(0),
                   const Value& startTime = Value(0));
    void mute(rt::Event* e);            // (by name) the sound button: muted or not, kept in the main store
    void setMute();                     // (by name) wires the sound button and shows the sound's state
    double randomSort(const Value& a, const Value& b);  // (by name) the shuffles' comparator: -1 or 1
    std::string getLetterRuss();        // (by name) a random Cyrillic capital for the word-search grids
    void exitGame(rt::Event* e);        // (by name) the saved-game dialog's exit: the game's score to "over"
    void endGame(rt::Event* e);         // (by name) game 1's exit button: its inner game ends
    void showZedazudOptions(rt::Event* e);  // (by name) game 11's exit button: its save-or-leave dialog
    // (by name) Saves a board of game 11 (`n` 1 also shows the menu's "saved" notice once).
    void saveGame11(const Value& value, const Value& slot, const Value& score, const Value& n = Value(1));
    void saveWordTower(const Value& board, const Value& score, const Value& skips);  // (by name)
    void saveDiamondsBest(const Value& score);  // (by name) the diamond mine's best, when higher

    // ---- game frames (MainTimelineGames.cpp) ----
    // The frames kFirstGameFrame to kLastGameFrame all enter here with their game number.
    void enterGame(int game);

    // ---- result screen (MainTimelineResult.cpp) ----
    void showResult();     // "over": books the result once and shows it
    void returnToMenu();   // kBackToMenuFrame
    void saveGame(double score, double game);      // (by name) books a best score and the overall total
    void saveProgress(double score, double game);  // (by name) appends to the game's score history

    // ---- challenges (MainTimelineChallenge.cpp) ----
    void bookChallenge();  // "endChallenge": a won challenge's reward, once per id; then "menu"
    // (by name) The challenges panel starts a challenge: the game's frame, with its target.
    void startChallenge(const Value& game, const Value& target, const Value& id, const Value& reward);
    void initChallenge(const Value& field, const Value& limit = Value());  // (by name) starts the poll of `field`
    void offSetTimer();                        // (by name) starts the poll two seconds from now
    void initTrackingChallenge(rt::Event* e);  // the two seconds are over: the poll starts
    void checkChallenge(rt::Event* e);         // (by name) one poll: the target reached halts the game
    void openChall(rt::Event* e);              // (by name) the menu's challenges button
    bool getChallenge() const { return challenge; }                    // (by name)
    bool getChallengeFinished() const { return challengeFinished; }    // (by name)
    double getTargetScore() const { return targetScore; }              // (by name)
    // Stops and drops the poll and the start timer (on entering any scripted frame, so on leaving a game).
    void dropChallengeTimers();
    // True when reaching a challenge's target halts the game through a stop hook of its own.
    static bool hasChallengeStopHook(int game);

    // ---- multiplayer (MainTimelineMulti.cpp) ----
    void bookMultiplayerTurn();          // "multi": the turn's score, then the next player or the table
    void showMulti(rt::Event* e);        // (by name) the help screen's multiplayer button: the player editor
    void hideMulti(rt::Event* e);        // (by name) multiplayer off
    void saveNames(const Value& names);  // (by name) the player editor's names, stored
    void eraseNames();                   // (by name) the stored names, emptied

    // ---- leaderboard, panels and outside links (MainTimelineOnline.cpp) ----
    void showRes(rt::Event* e);            // (by name) a leaderboard button: the results of its `num`
    void showResScreens(const Value& n);   // (by name) the results of game `n`
    void submit(const Value& score);       // (by name) the leaderboard's submission page for `score`
    void submitTotal(rt::Event* e);        // (by name) submits the overall total (game number 100)
    void checkTotal();                     // (by name) offers the submit button while the total beats `best`
    void closeLeaderboard(rt::Event* e);   // (by name) the leaderboard's close button
    void saveNick(const Value& nick);      // (by name) the leaderboard name, stored
    void saveConsent(const Value& value);  // (by name) the leaderboard consent, stored
    void showNews(rt::Event* e);           // (by name) the news feed
    void openImage(rt::Event* e);          // (by name) the unlocked screens
    void openPrivacy(rt::Event* e);        // (by name) the privacy panel, open or closed
    void rate(rt::Event* e);               // (by name) the store page; the rate invitation is not shown again
    void rateEnd(rt::Event* e);            // (by name) the result screen's rate button
    void showMoreGames(rt::Event* e) {}    // (by name) kept for its callers; does nothing here
    void initMore(const Value&) {}         // (by name) kept for its callers; does nothing here
    void initTimer() {}                    // (by name) kept for its callers; does nothing here
    void openSlots(rt::Event* e);          // (by name) the result screen's add-to-favourites button
    void showFavs(rt::Event* e);           // (by name) the menu's favourites button
    void showP(rt::Event* e);              // (by name) the result screen's history button: game `og`'s graph
    void showProgress(const Value& game);  // (by name) the score-history graph of `game`

    // Handy lookups of the root's stage instances (null when the current frame does not hold them).
    rt::MovieClipPtr clip(const std::string& name) const { return child<rt::MovieClip>(name); }
    rt::TextFieldPtr field(const std::string& name) const { return child<rt::TextField>(name); }
    // The main store's value for a key.
    Value stored(const std::string& key) const;
    // The main store's number for a key, for best scores and totals: missing or non-numeric reads 0.
    double storedNumber(const std::string& key) const;

private:
    void exposeMembers();
    void applyStoreDefaults();
    // Shows `overall` in this screen's `tf_overall`, at the art's size `artSize` or smaller so that a long
    // total fits whole.
    void showOverall(double artSize);
    static constexpr double kMenuTotalSize = 22, kResultTotalSize = 32;  // `tf_overall` in the art
};

}  // namespace lark
