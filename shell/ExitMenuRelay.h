// Symbol `ExitMenuRelay`: the clip on the root frame labelled "exitMenu": the exit buttons that send the root
// there land on the menu, and the root never plays on into the frames after it.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class ExitMenuRelay : public rt::MovieClip {
public:
    ExitMenuRelay();
    void sendRootToMenu();  // frame 1
};

}  // namespace lark
