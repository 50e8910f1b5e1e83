// The word builders of games 68 (eight tiles) and 5 (ten tiles): letter tiles `L1`.. drawn once, word slots
// `w1`.., a tick `mcTick` and a notice clip `mcStart`. A tap on a tile in the row sends it to the next free
// slot; a tap on a tile in the word takes it out and closes the gap. A tile is in the row exactly when its y
// equals its home `posY`, and in the word otherwise (a tile still flying counts as in the word). Whenever
// the word in the slots is a dictionary word not found before, the tick is active; tapping it books the
// word. This class holds what both games do alike; each game adds its set-up, its value rule, its notices,
// its shuffle, its booking, its clock and its end.
//
// Unlike a plain copy of the design: taking the clock's handler off also stops the clock, and leaving the
// game's frame by any road stops the clock and the game's tweens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shared/dictionary/WordList.h"

namespace lark {

class WordBuilderGame : public rt::MovieClip {
public:
    enum MarkFrame { kMarkOff = 1, kMarkOn = 2 };
    static constexpr double kTileSeconds = 0.15;

    // ---- children placed by the document ----
    rt::MovieClipPtr tile(int n) const { return child<rt::MovieClip>("L" + std::to_string(n)); }
    rt::MovieClipPtr slot(int n) const { return child<rt::MovieClip>("w" + std::to_string(n)); }
    rt::MovieClipPtr mcTick() const { return child<rt::MovieClip>("mcTick"); }
    rt::MovieClipPtr mcStart() const { return child<rt::MovieClip>("mcStart"); }
    rt::TextFieldPtr tf_current() const { return child<rt::TextField>("tf_current"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_found() const { return child<rt::TextField>("tf_found"); }
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }
    rt::MovieClipPtr btnShuffle() const { return child<rt::MovieClip>("btnShuffle"); }
    rt::MovieClipPtr btnErase() const { return child<rt::MovieClip>("btnErase"); }

    // ---- state ----
    std::string word;                    // the letters of the tiles in the slots, in slot order
    std::vector<rt::MovieClipPtr> poradi;  // the tiles in the slots, in slot order
    double current = 1;                  // the next free slot
    double wordScore = 0;                // the value of `word`
    std::vector<std::string> a_words;    // every word booked, in order
    double score = 0;
    double found = 0;
    double vowels = 0;                   // vowels among the drawn letters
    double limit = 0;                    // seconds left
    rt::Value gameMode;                  // the game's own clock rule, not the root's game number
    rt::TimerPtr tm;                     // the clock, 1 s

    int tiles() const { return tiles_; }
    static bool inRow(const rt::DisplayObject& t) { return t.y() == t.get("posY").toNumber(); }
    static std::string letterOf(const rt::MovieClipPtr& t);
    // The points of a letter (the points table).
    static double getPoints(const std::string& letter);
    static std::string getLetteren();

    // ---- play ----
    void typeLetter(rt::Event* e);
    void createWord(const rt::MovieClipPtr& t);
    void findInWord(const rt::MovieClipPtr& t);
    void posun(std::size_t index);
    void newWord();
    virtual void deleteLetter(const rt::MovieClipPtr& t);
    void showX(rt::Event* e);
    void removeX(rt::Event* e);
    void hideX(const rt::MovieClipPtr& t);
    void erase(rt::Event* e = nullptr);
    virtual void eraseWord();
    // The word in the slots is a dictionary word (three letters from words1 only).
    virtual bool checkWord();
    virtual void submitWord(rt::Event* e = nullptr) = 0;
    virtual void countdown(rt::Event* e = nullptr) = 0;
    virtual void removeListeners();
    // The value of the word in the slots: its letters' points and the game's length bonus.
    double valueOf(const std::vector<rt::MovieClipPtr>& letters) const;

protected:
    WordBuilderGame(int tiles, double dimAlpha);

    // The bonus of an n-letter word.
    virtual double lengthBonus(int n) const = 0;
    // The tick and the notice after the word changed.
    virtual void showReadiness(bool valid, bool foundBefore) = 0;
    // The sound of a tile going into the word; false when the word takes no more letters.
    virtual bool acceptTile() = 0;
    // The fields of a new game: an empty word, no score, nothing found, a new (stopped) clock.
    void resetBoard();
    // Wires the tiles: press, hand cursor, home place, remove marks.
    void wireTiles();
    void startClock();
    void stopClock();
    bool relaxed() const;
    void tweenHome(const rt::MovieClipPtr& t);
    void showCurrent();
    bool isFound(const std::string& w) const;
    const WordList& words1() const;

private:
    void onRemovedFromStage(rt::Event& e);
    int tiles_;
    double dimAlpha_;
};

}  // namespace lark
