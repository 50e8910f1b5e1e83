// Symbol `Gamecopy2_755`: THE HEARTS, games 31 to 33 (the root's `game`). A board of 5 × 5 hearts of four
// colours; a drag over touching hearts of one colour (sides and corners) scores n × n × 10 when it holds two
// or more, plus 750 when the bonus bar was full at the release; its hearts burst, the hearts above fall and
// new ones drop in. Game 31 ends after its 25th accepted path, game 32 when its 60-second clock runs out, and
// game 33 when no two touching hearts of one colour are left: there the new hearts are parked off the board,
// and only a path of five or more brings as many parked hearts back as it removed.
//
// Frame 1 runs a short intro bar; frame 2 sets the board up and starts the mode banner (the root's `lvlInfo`).
#pragma once

#include <cstdint>
#include <string>

#include "games/tile_path/TilePathGame.h"
#include "runtime/display/TextField.h"

namespace lark {

class HeartsGame : public TilePathGame {
public:
    enum Frame { kIntro = 1, kPlay = 2 };
    static constexpr int kMovesGame = 31;      // 25 moves
    static constexpr int kClockGame = 32;      // 60 seconds
    static constexpr int kChallengeGame = 33;  // the shrinking board
    static constexpr double kMoves = 25;
    static constexpr double kSeconds = 60;
    static constexpr double kBarBonus = 750;

    HeartsGame();

    rt::MovieClipPtr btnQuit() const { return child<rt::MovieClip>("btnQuit"); }
    rt::MovieClipPtr mcLimit() const { return child<rt::MovieClip>("mcLimit"); }
    rt::MovieClipPtr mcScore() const { return child<rt::MovieClip>("mcScore"); }
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }
    rt::MovieClipPtr bonusGlow() const;  // `scaler.bc`
    rt::TextFieldPtr tf_bonus() const { return child<rt::TextField>("tf_bonus"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_time() const { return child<rt::TextField>("tf_time"); }

    double moves = kMoves;  // accepted paths left (game 31)

    void frame1();
    void ready();
    void frame2();
    void Main() override;
    void startLimit() override;
    void countdown(rt::Event* e = nullptr) override;
    void startDrawing(rt::Event* e = nullptr) override;
    void drawing(rt::Event* e = nullptr) override;
    void stopDrawing(rt::Event* e = nullptr) override;
    void exitGame(rt::Event* e = nullptr);

    // The path line's colour for a heart colour 1 to 4 (0 for anything else).
    static std::uint32_t lineColour(int colour);

protected:
    rt::MovieClipPtr newPiece() override;
    void raiseOverlays() override;

private:
    double gameNumber() const;
    rt::MovieClipPtr newHeart() const;  // `Heart`, or `Heart_color` in colour-blind mode
    TilePathTilePtr makeHeart(int col, int row, bool parked);
    void burst();
    void bringBack(int col, int row, int& returned, double len);
    void playSound(const rt::Value& sound, double volume);
};

}  // namespace lark
