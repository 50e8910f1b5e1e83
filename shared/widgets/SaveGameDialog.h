// The continue-or-new-game panel a resumable game carries as its child `dialogSave`. The host shows it when
// its saved position is present and holds its own start until the player answers: Continue (`btn1`) tells
// the host to resume, New game (`btn2`) discards the save by writing 0 to the host's score key in the
// saved-games store and tells the host to start afresh. The panel never reads the store and keeps no state;
// the saved board itself is left in the store (a save counts only while its score key is above 0).
//
// Host: the panel's parent (fields `playSave`, member `initGame()`). Root: the store `savedGames`.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SaveGameDialog : public rt::MovieClip {
public:
    // `scoreKey`: the host's key in the store "savedgame11".
    explicit SaveGameDialog(std::string scoreKey);

    rt::MovieClipPtr btn1() const { return child<rt::MovieClip>("btn1"); }  // Continue
    rt::MovieClipPtr btn2() const { return child<rt::MovieClip>("btn2"); }  // New game

    // Wires Continue and New game (frame 1).
    void wireAnswers();
    // Continue: hidden; host `playSave` = 1; host `initGame()`. The store is not written.
    void loadGame(rt::Event* e = nullptr);
    // New game: hidden; the score key 0, flushed; host `playSave` = 0; then the host's fresh start.
    virtual void newGame(rt::Event* e = nullptr);

    const std::string& scoreKey() const { return scoreKey_; }

protected:
    // The host's fresh start after New game.
    virtual void startAfresh() = 0;
    // The end of frame 1's wiring (the exit-menu dialog stops there).
    virtual void afterWiringAnswers() {}

    rt::Value host() const;
    // Writes 0 to the score key of the root's `savedGames` and flushes it.
    void discardSave();
    // A class serving several symbols whose games keep their saves under keys of their own.
    void setScoreKey(std::string key) { scoreKey_ = std::move(key); }

private:
    std::string scoreKey_;
};

}  // namespace lark
