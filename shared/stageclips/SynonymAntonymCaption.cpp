#include "shared/stageclips/SynonymAntonymCaption.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(SynonymAntonymCaption, "CC_720");

SynonymAntonymCaption::SynonymAntonymCaption() { addFrameScript(kSynonyms, [this] { showCaptionForGame(); }); }

void SynonymAntonymCaption::showCaptionForGame() {
    stop();
    rt::Value mode = HostLink::rootField(*this, "gameMode");
    // Loose comparisons: a missing or non-numeric mode is neither, and the caption stays on frame 1.
    if (rt::greaterEqual(mode, kFirstAntonymGame) && rt::lessEqual(mode, kLastAntonymGame)) gotoAndStop(kAntonyms);
}

}  // namespace lark
