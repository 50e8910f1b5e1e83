// The tile-tapping engine the grammar games stand on (games 47 and 48, the gap games 87 to 117 and 49): the
// pieces of a text become `Word` or `WordArt` tiles laid out in rows up to 380 pixels wide in `holder`; a tap
// judges a tile by its text, a right one moves into the answer rows of `holder2` by the same row rule, a wrong
// one shakes and costs points and a life unless the game is in practice; the colour button `btnBc` turns by half
// a turn and switches every tile between its own colour and the alternative look.
//
// The engine owns the game's clock `tm`, its one-shot timers and its shake effect. The end of a game (its
// `showEnd`) and leaving the stage by any road stop all of them: a clock or a pending timer does nothing once
// the game is over, and no shake goes on moving a clip of a game that has gone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/grammar/ShakeEffect.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/sound/Sound.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SentenceTapGame : public rt::MovieClip {
public:
    enum Frame { kIntro = 1, kPlay = 2 };
    // Frames of a tile's face `BC`: its own colours are 1 to 3, the colour button's look is 4.
    static constexpr int kSwitchedLook = 4;
    // The row rule: a tile starts a new row when it would reach past 380 pixels with a 20 pixel margin.
    static constexpr double kRowWidth = 380;
    static constexpr double kRowMargin = 20;
    // A tile whose face is narrower ("." or "A") still takes a tap this wide, centred on its face; it reaches
    // less than half the gap between two tiles into it, so two narrow neighbours never share a point.
    static constexpr double kMinTapWidth = 40;
    // The intro bar of frame 1 grows to this width in 0.75 s.
    static constexpr double kIntroWidth = 200;
    // Modes of the game's own `gameMode`: the timed game (a clock per round), practice (relax mode: nothing
    // counted), and one time limit for the whole game.
    static constexpr double kTimed = 1, kPractice = 2, kTimeLimit = 3;

    ~SentenceTapGame() override;

    // ---- instances the engine addresses ----
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }    // the intro bar of frame 1
    rt::MovieClipPtr holder() const { return child<rt::MovieClip>("holder"); }    // tiles not yet placed
    rt::MovieClipPtr holder2() const { return child<rt::MovieClip>("holder2"); }  // the placed tiles
    rt::MovieClipPtr mcHelp() const { return child<rt::MovieClip>("mcHelp"); }
    rt::MovieClipPtr btnBc() const { return child<rt::MovieClip>("btnBc"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr btnNext() const { return child<rt::MovieClip>("btnNext"); }
    rt::MovieClipPtr btnHint() const { return child<rt::MovieClip>("btnHint"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_lives() const { return child<rt::TextField>("tf_lives"); }
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }

    // ---- state ----
    rt::Value a;                        // the bank in the order of play
    double current_a = 0;               // index in `a` of the round's entry
    std::vector<std::string> sentOrig;  // the pieces (or candidates) of the round, in bank order
    std::string sentence;               // the round's text in upper case
    double current = 0;                 // right pieces placed this round
    std::vector<rt::MovieClipPtr> all;  // every tile of the round, placed or not
    double score = 0;
    double lives = 0;
    double timeLimit = 0;               // seconds left on the clock
    rt::TimerPtr tm;                    // the clock, 1000 ms
    double gameMode = kTimed;           // the game's own mode, not the root's game number
    bool allow = true;                  // taps on tiles are judged only while true
    double posX = 0;                    // the layout cursor: x of the next tile in its row
    double lineSpace = 0;               // and y of that row
    double spacer = 15;                 // gap between two tiles of a row
    double spacerY = 58;                // distance between two rows

    // ---- what every game of the engine does alike ----
    void ready();                                   // the intro bar is full: on to the frame "game"
    void addScore(double points);                   // a negative amount also takes a life; none left ends it
    void countdown(rt::Event* e = nullptr);         // a tick of `tm`
    void changeColor(rt::Event* e = nullptr);       // `btnBc`
    void shake(const rt::MovieClipPtr& clip, int frames, int amount);
    virtual void tapWord(rt::Event& e) = 0;         // a press on a tile
    virtual void showEnd(rt::Event* e = nullptr) = 0;
    static double randomSort(const rt::Value& x, const rt::Value& y);

    // A new tile of `symbol` ("Word" or "WordArt") showing `text` in upper case, in colour (index mod 3) + 1.
    static rt::MovieClipPtr makeTile(const std::string& symbol, const std::string& text, int index);
    static rt::MovieClipPtr faceOf(const rt::MovieClipPtr& tile);  // its `BC`
    static std::string textOf(const rt::MovieClipPtr& tile);       // what its `tf` reads
    // Puts `tile` at the layout cursor by the row rule and moves the cursor on.
    void layOut(const rt::MovieClipPtr& tile);
    // Moves `tile` into the answer rows (`holder2`) by the row rule.
    void addLast(const rt::MovieClipPtr& tile);

    bool ended() const { return ended_; }
    ShakeEffect& shaker() { return *shaker_; }
    // The one-shot timers still waiting, the latest last.
    const std::vector<rt::TimerPtr>& pendingTimers() const { return pending_; }

protected:
    SentenceTapGame();

    // Frame 1: the clip stops and the intro bar `scaler` grows from 0 to `width` in 0.75 s, then `ready`.
    void playIntro(double width);
    // The start values of a game: no score, the first entry, an empty round, `startLives` lives, a new clock.
    void resetPlay(double startLives);
    // Outside practice the lives and `seconds` on the clock show and the clock starts; in practice the
    // lives, the clock and the score are hidden.
    void showCounters(double seconds);
    // The new clock of a game: 1000 ms, endless, `countdown` on its ticks; started by `startClock`.
    void makeClock();
    void startClock();
    // Shuffles `array` in place by sorting it `times` over with `randomSort`.
    static void shuffle(const rt::Value& array, int times);
    // The tiles of one round: `pieces` shuffled `times` over, laid out in `holder` and made tappable.
    void layOutPool(const std::vector<std::string>& pieces, const std::string& symbol, int times);
    // A right tile: it takes no more taps and moves into the answer rows.
    void placeRight(const rt::MovieClipPtr& tile);
    // A wrong tap's cost unless in practice: false when it took the last life (the game has ended).
    bool chargeWrongTap(double points);
    // A tap of the broken words and sentences, judged against the piece expected next: a right tile is placed
    // and earns `rightPoints`, a wrong one shakes and costs `wrongPoints`; false when that took the last life.
    bool judgePiece(const rt::MovieClipPtr& tile, double rightPoints, double wrongPoints);
    // In the timed game the clock starts again from `seconds` for a new round.
    void restartRoundClock(double seconds);
    // Empties both holders and the round's tile list.
    void clearRound();
    // `btnBc` turns the tiles' colours from now on.
    void wireColourButton();
    // A one-shot timer of `ms` whose firing calls `handler` (a member that checks `ended()` first).
    template <class C>
    void after(double ms, C* owner, void (C::*handler)(rt::Event*)) {
        auto t = std::make_shared<rt::Timer>(ms, 1);
        t->addEventListener(rt::TimerEvent::TIMER, owner, handler);
        t->start();
        std::erase_if(pending_, [](const rt::TimerPtr& done) { return !done->running(); });
        pending_.push_back(t);
    }
    // The end of the game: the clock is detached and stopped with every pending timer; `score` goes to
    // the root when `handScore`, and the root goes to `frame`.
    void endOnRoot(bool handScore, const std::string& frame);
    // Called when the clock reaches 0 (the clock stays at 0).
    virtual void clockRanOut() {}
    void playRootSound(const std::shared_ptr<rt::Sound>& sound) const;
    void setText(const rt::TextFieldPtr& field, double value) const;

private:
    void stopEverything();
    void leftStage(rt::Event& e);

    std::shared_ptr<ShakeEffect> shaker_;
    std::vector<rt::TimerPtr> pending_;
    bool ended_ = false;
};

}  // namespace lark
