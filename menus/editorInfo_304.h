// The turn and results panel of a multiplayer round, the player editor's child `info`. Frame 1 shows the
// editor's messages; "player" names whose turn comes (with the previous player's score) and starts it;
// "results" ranks the players by score, highest first, and offers another round or the way out.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class editorInfo_304 : public rt::MovieClip {
public:
    editorInfo_304();

    rt::Value prev;
    rt::Value i;

    void frame1();
    void frame2();
    void frame4();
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

    std::string className() const override { return "editorInfo_304"; }
};

}  // namespace lark
