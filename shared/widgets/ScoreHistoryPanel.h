// Symbol `progress_2104`: the score-history panel, the root's `mcProgress`. Frame 1 is closed; frame 2 draws
// the history of the root's `gameMode` as a line graph on `graph1` (origin at the lower left corner): x runs
// evenly over 390 pixels from the first entry (the store's initial 0) to the latest result, every score is
// scaled against the highest one, which stands 220 pixels up, and one `mcPoint` marks each entry. `tf_best`
// shows the game's best score and `tf_played` the number of booked results ("3x").
//
// A history whose scores are all 0 (a game with no booked result, or none above 0) has no highest score to
// scale against: the panel then draws only the base line. Each drawing starts from an empty `graph1`.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ScoreHistoryPanel : public rt::MovieClip {
public:
    enum Frame { kClosed = 1, kOpen = 2 };
    static constexpr double GRAPH_WIDTH = 390;
    static constexpr double GRAPH_HEIGHT = 220;
    static constexpr double LINE_THICKNESS = 3;
    static constexpr std::uint32_t LINE_COLOR = 0x0099FF;

    ScoreHistoryPanel();

    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }  // close
    rt::MovieClipPtr graph1() const { return child<rt::MovieClip>("graph1"); }    // the drawing area
    rt::TextFieldPtr tf_best() const { return child<rt::TextField>("tf_best"); }
    rt::TextFieldPtr tf_played() const { return child<rt::TextField>("tf_played"); }

    // The panel opened: wires its close button and draws the history of the root's `gameMode`.
    void showRootGame();
    // Draws the history of `game` (the root's `progress<game>`) and its texts.
    void initProgress(double game);
    // Closes the panel (back to frame 1).
    void closeMe(rt::Event* e = nullptr);

private:
    // The marker of one entry: the linkage clip `mcPoint`, or a plain dot where it is not available.
    static rt::DisplayObjectPtr makePoint();
};

}  // namespace lark
