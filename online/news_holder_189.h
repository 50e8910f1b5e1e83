// The latest-scores panel, the root's `news`: frame 1 closed, frame 2 open. Each opening asks the services
// for the latest scores (rows of `holder`) and for four featured games (tiles `b1` to `b4`); a row or tile
// starts its game directly. Replies are checked before they build anything: counts are bounded, and only
// game numbers that have a game frame become rows or tiles.
#pragma once

#include <string>

#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class news_holder_189 : public rt::MovieClip {
public:
    news_holder_189();

    static constexpr int kTiles = 4;
    static constexpr double kRowStep = 65;

    rt::URLLoaderPtr myLoaderRes;
    rt::URLLoaderPtr myLoaderRes2;
    double spacerY = 0;

    void frame1();
    void frame2();
    void onResLoad(rt::Event* e = nullptr);
    void onResLoad2(rt::Event* e = nullptr);
    void handleLoadError(rt::Event* e = nullptr);
    void handleLoadError2(rt::Event* e = nullptr);
    void playGame(rt::Event* e);
    void closeMe(rt::Event* e = nullptr);
    std::string getName(const rt::Value& n) const;

    std::string className() const override { return "news_holder_189"; }

private:
    // True while this panel is the shell's open `news`: replies for a closed or replaced panel are dropped.
    bool showing() const;
    void dropLoads();
};

}  // namespace lark
