// Symbol `_53_Symbol146_1093`: the banner `mcCombo` of game 52, with three notices played from their labels
// ("complete" for a cleared tower, "new" for a mix, and one more); each notice ends by sending the banner
// back to rest on frame 1 (frames 32, 58 and 82).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordTowerBanner : public rt::MovieClip {
public:
    WordTowerBanner();
};

}  // namespace lark
