// Symbol `editorInfo_304`: the turn and results panel of a multiplayer round, the player editor's child
// `info`. Its message page shows the editor's messages; "player" names whose turn comes (with the previous
// player's score) and starts it; "results" ranks the players by score, highest first, and offers another
// round or the way out.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class PlayerTurnPanel : public rt::MovieClip {
public:
    PlayerTurnPanel();

    enum Frame { kMessage = 1, kTurn = 2, kResults = 4 };

    rt::Value prev;  // the index of the player whose score the turn page shows
    rt::Value i;     // the results page's loop counter

    rt::TextFieldPtr tf_name() const { return child<rt::TextField>("tf_name"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_prev() const { return child<rt::TextField>("tf_prev"); }

    void showMessage();
    void showTurn();
    void showResults();
    void goNext(rt::MouseEvent& e);
    void again(rt::MouseEvent& e);
    void exit(rt::MouseEvent& e);
    // The message page's close button: back to the editor.
    void closeMessage(rt::MouseEvent& e);

    // The game a round started on a help page plays: the chooser pages of ANTONYMS (26) and THE HEARTS (27)
    // share their numbers with SYNONYMS 2 and 3, so a round started there plays the family's first mode.
    static double roundGame(double helpPage);
    // Sorts [name, score] pairs in place, highest score first; equal scores keep their order.
    static void rank(const rt::Value& pairs);

private:
    void closeInEditor();
};

}  // namespace lark
