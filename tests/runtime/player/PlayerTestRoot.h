// The root timeline of the player tests' document: a mode button, a scoring button, a timer and
// fields of every kind for paths and printing to reach.
#pragma once

#include <limits>
#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace rt {

class PlayerTestRoot : public MovieClip {
public:
    PlayerTestRoot();

    std::string gameMode = "none";
    int score = 0;
    int ticks = 0;
    double ratio = 0.1 + 0.2;
    double half = std::numeric_limits<double>::quiet_NaN();
    Value words = Value::newArray({"cat", "dog"});
    Value info = Value::newObject();
    Value nothing;

private:
    void frame1();
    void onMode(MouseEvent& e);
    void onScore(MouseEvent& e);
    void onTick(TimerEvent& e);
    TimerPtr timer_;
};

}  // namespace rt
