/*
 * The stop frame is fixed at construction: its one script is added only in the constructor.
 */
#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

StopOnFrameClip::StopOnFrameClip(const std::string& symbol, int frame) : rt::MovieClip(symbol), stopFrame_(frame) {
    addFrameScript(frame, [this] { frameStop(); });
}

}  // namespace lark
