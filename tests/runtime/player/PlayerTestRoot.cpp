/*
 * Root timeline of the player tests: the constructor exposes its fields to path reads and
 * registers a frame-1 script; that script stops the timeline, hooks btn12 and btn13 clicks to the
 * mode and score handlers, and starts a 10 ms timer that counts ticks.
 */
#include "tests/runtime/player/PlayerTestRoot.h"

#include "runtime/display/TextField.h"

namespace rt {

RT_SYMBOL(PlayerTestRoot);

PlayerTestRoot::PlayerTestRoot() {
    expose("gameMode", gameMode);
    expose("score", score);
    expose("ticks", ticks);
    expose("ratio", ratio);
    expose("half", half);
    expose("words", words);
    expose("info", info);
    expose("nothing", nothing);
    info.set("level", 3);
    addFrameScript(1, [this] { frame1(); });
}

void PlayerTestRoot::frame1() {
    stop();
    auto modes = child<DisplayObjectContainer>("modes");
    modes->getChildByName("btn12")->addEventListener(MouseEvent::CLICK, this, &PlayerTestRoot::onMode);
    modes->getChildByName("btn13")->addEventListener(MouseEvent::CLICK, this, &PlayerTestRoot::onScore);
    timer_ = std::make_shared<Timer>(10);
    timer_->addEventListener(TimerEvent::TIMER, this, &PlayerTestRoot::onTick);
    timer_->start();
}

void PlayerTestRoot::onMode(MouseEvent&) {
    gameMode = "twelve";
    gotoAndStop(Value("play"));
}

void PlayerTestRoot::onScore(MouseEvent&) {
    score += 10;
    // The score field is only written when a "game" child is found; otherwise the score still goes
    // up.
    if (auto game = child<DisplayObjectContainer>("game"))
        game->child<TextField>("tf_score")->setText(std::to_string(score));
}

void PlayerTestRoot::onTick(TimerEvent&) { ++ticks; }

}  // namespace rt
