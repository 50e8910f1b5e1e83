// Symbol `game4_352`: the screen of game 4 (RARA ZIVOZUV) around its board `game`: the start countdown
// `lvlInfo`, the cover `blocker`, the background `bc` with its switch `prepinac`, the exit button and the
// time, total, word, points and colour-count fields the board writes. The root's frame places it as `game4`.
// The exit books the score reached so far; the background switch alternates the two backgrounds (a new
// screen opens on the other one than the document places).
#pragma once

#include "games/word_chain/WordChainHost.h"

namespace lark {

class WordConnectHost : public WordChainHost {
public:
    WordConnectHost();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr prepinac() const { return child<rt::MovieClip>("prepinac"); }

    void frame1();
    void prepni(rt::Event* e = nullptr);
    void setBc(int frame);
};

}  // namespace lark
