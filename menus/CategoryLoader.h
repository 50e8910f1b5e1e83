// Symbol `placeHolder_79`: the loading clip of the category browser (`mcLoad`). Played from frame 2, it
// reaches its fill frame three frames later, stops there and has the browser fill its thumbnails; it rests
// on its last frame and on its frame labelled "loaded".
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class CategoryLoader : public rt::MovieClip {
public:
    CategoryLoader();

    enum Frame { kPlayFrom = 2, kFill = 5, kLast = 24 };

    void fillBrowser();
};

}  // namespace lark
