// The loading clip of the category browser (`mcLoad`): played from frame 2, it reaches frame 5 three frames
// later and has the browser fill its thumbnails; it rests on frame 24 and on its frame labelled "loaded".
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class placeHolder_79 : public rt::MovieClip {
public:
    placeHolder_79();
    void frame5();
    std::string className() const override { return "placeHolder_79"; }
};

}  // namespace lark
