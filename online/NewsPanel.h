// Symbol `news_holder_189`: the latest-scores panel, the root's `news`, closed or open. Each opening asks the
// services for the latest scores (rows of `holder`) and for four featured games (tiles `b1` to `b4`); a row
// or tile starts its game directly. Replies are checked before they build anything: counts are bounded, and
// only game numbers that have a game frame become rows or tiles.
#pragma once

#include <string>

#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class NewsPanel : public rt::MovieClip {
public:
    NewsPanel();

    enum Frame { kClosed = 1, kOpen = 2 };

    static constexpr int kTiles = 4;
    static constexpr double kRowStep = 65;

    rt::URLLoaderPtr myLoaderRes;   // the latest scores
    rt::URLLoaderPtr myLoaderRes2;  // the featured games
    double spacerY = 0;             // where the next row goes

    rt::DisplayObjectContainerPtr holder() const { return child<rt::DisplayObjectContainer>("holder"); }
    rt::MovieClipPtr mcLoading() const { return child<rt::MovieClip>("mcLoading"); }
    rt::MovieClipPtr tile(int n) const { return child<rt::MovieClip>("b" + std::to_string(n)); }

    void rest();         // closed: stops and drops the requests of the last opening
    void requestNews();  // open: asks for the latest scores and the featured games
    void onResLoad(rt::Event* e = nullptr);
    void onResLoad2(rt::Event* e = nullptr);
    void handleLoadError(rt::Event* e = nullptr);
    void handleLoadError2(rt::Event* e = nullptr);
    void playGame(rt::Event* e);
    void closeMe(rt::Event* e = nullptr);
    std::string getName(const rt::Value& n) const;

private:
    // True while this panel is the shell's open `news`: replies for a closed or replaced panel are dropped.
    bool showing() const;
    void dropLoads();
};

}  // namespace lark
