// Challenge tracking: the shown score of the running game is polled four times a second; when it reaches the
// target the game is halted and "endChallenge" books the challenge. Exactly one poll runs per challenge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/value/Array.h"
#include "runtime/value/Trace.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

constexpr double kPollMs = 250;
constexpr double kStartDelayMs = 2000;

// Games whose score field is taken two seconds after their frame was entered.
constexpr int kDelayedGames[] = {14, 15, 16, 17, 20, 22, 34, 45, 47};

// How a game is halted when its challenge target is reached. Each step names an instance path from the
// root ("game.game") and what to do with it; an instance or member that is not there is skipped.
struct HaltStep {
    enum class Kind { Call, StopTimer, Disallow } kind;
    const char* path;
    const char* member;  // the member called, or the field set false
};
struct StopHook {
    std::vector<int> games;
    std::vector<HaltStep> steps;
};

using K = HaltStep::Kind;

// The game's own timers are stopped, so their listeners fire no more; a listener of another class cannot be
// taken off by name from here.
const std::vector<StopHook>& stopHooks() {
    static const std::vector<StopHook> t{
        {{1}, {{K::Call, "game.game", "removeListeners"}}},
        {{4}, {{K::Call, "game4.game", "removeListeners"}}},
        {{5}, {{K::Call, "game5", "removeListeners"}}},
        {{6}, {{K::Call, "game6", "cleanUp"}}},
        {{9}, {{K::StopTimer, "g9.tm", nullptr}}},
        {{11, 16, 17, 20, 40, 45, 35}, {{K::Call, "game", "removeListeners"}}},
        {{14, 34, 41, 47}, {{K::StopTimer, "game.tm", nullptr}}},
        {{15, 18, 19}, {{K::StopTimer, "game.tm", nullptr}, {K::StopTimer, "game.tmLimit", nullptr}}},
        {{38}, {{K::StopTimer, "g38.tm", nullptr}}},
        {{44}, {{K::Disallow, "game", "allowed"}}},
    };
    return t;
}

// Follows a dotted instance path from the root; undefined as soon as a step is missing.
Value resolve(const rt::Object& root, const std::string& path) {
    Value v;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        v = first ? root.get(part) : v.get(part);
        if (v.isNullish() || dot == std::string::npos) return v;
        start = dot + 1;
    }
}

}  // namespace

void MainTimeline::startChallenge(const Value& game, const Value& target, const Value& id, const Value& reward) {
    // A challenge names a game that has a frame and numbers for the rest; anything else starts nothing (a
    // target that is not a number would count as reached at the first poll).
    const double g = game.toNumber(), t = target.toNumber(), i = id.toNumber(), r = reward.toNumber();
    if (!hasGameFrame(g) || !std::isfinite(t) || !std::isfinite(i) || !std::isfinite(r)) {
        rt::traceLine("startChallenge refused: " + game.toString() + "/" + target.toString());
        return;
    }
    gameMode = g;
    targetScore = t;
    targetID = i;
    challenge = true;
    targetReward = r;
    rt::trace("gameMode:" + rt::numberToString(gameMode), targetScore, targetID);
    gotoAndStop(Value("g" + rt::numberToString(gameMode)));
}

void MainTimeline::initChallenge(const Value& scoreField, const Value& limitArg) {
    if (!challenge) return;
    challScore = scoreField;
    challLimit = limitArg;
    // A poll armed earlier (a game left without passing "over") never runs beside the new one.
    if (auto old = challTimer.as<rt::Timer>()) {
        old->removeEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::checkChallenge);
        old->stop();
    }
    auto t = std::make_shared<rt::Timer>(kPollMs, 0);
    t->addEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::checkChallenge);
    t->start();
    challTimer = Value(t);
}

void MainTimeline::offSetTimer() {
    if (!challenge) return;
    if (auto old = startCh.as<rt::Timer>()) {
        old->removeEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::initTrackingChallenge);
        old->stop();
    }
    auto t = std::make_shared<rt::Timer>(kStartDelayMs, 1);
    t->addEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::initTrackingChallenge);
    t->start();
    startCh = Value(t);
}

void MainTimeline::initTrackingChallenge(rt::Event*) {
    if (std::find(std::begin(kDelayedGames), std::end(kDelayedGames), gameMode) == std::end(kDelayedGames)) return;
    // The game may have left the stage while the start timer ran: then there is nothing to watch.
    Value tf = get("game").get("tf_score");
    if (tf.isNullish()) return;
    initChallenge(tf);
}

void MainTimeline::checkChallenge(rt::Event*) {
    if (!challenge || challScore.isNullish()) return;
    std::string shown = challScore.get("text").toString();
    rt::traceLine("here challenge:" + shown);
    double reached = rt::stringToNumber(shown);
    if (std::isnan(reached) || reached < targetScore) return;

    TweenEngine::removeAllTweens();
    if (auto t = challTimer.as<rt::Timer>())
        t->removeEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::checkChallenge);
    challengeFinished = true;
    rt::traceLine("challenge complete");

    for (const StopHook& hook : stopHooks()) {
        if (std::find(hook.games.begin(), hook.games.end(), gameMode) == hook.games.end()) continue;
        for (const HaltStep& step : hook.steps) {
            Value target = resolve(*this, step.path);
            if (target.isNullish()) continue;
            switch (step.kind) {
            case K::Call: target.call(step.member, {}); break;
            case K::StopTimer: target.call("stop", {}); break;
            case K::Disallow: target.set(step.member, Value(false)); break;
            }
        }
    }
    gotoAndStop(Value("endChallenge"));
}

void MainTimeline::bookChallenge() {
    if (!getChallenge()) return;
    if (auto t = challTimer.as<rt::Timer>())
        t->removeEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::checkChallenge);
    rt::traceLine("finished:" + Value(challengeFinished).toString());
    if (challengeFinished && sopic_complete) {
        // A list that is not an array (an unreadable store) starts again rather than failing.
        if (!completeChallenges.isArray()) completeChallenges = Value::newArray();
        auto done = completeChallenges.asArray();
        // The reward is booked once per challenge id, however often this frame is reached. Ids kept as
        // numeric texts (an older or edited store) name the same challenge as the number.
        bool booked = false;
        for (std::size_t k = 0; k < done->length() && !booked; ++k) booked = done->at(k).toNumber() == targetID;
        if (!booked) {
            done->push(Value(targetID));
            if (std::isnan(challengeScore)) challengeScore = 0;
            challengeScore += targetReward;
            sopic_complete->data()->set("score", Value(challengeScore));
        }
        // Written back and flushed together, so the finished mark cannot be lost while the reward is kept.
        sopic_complete->data()->set("finished", completeChallenges);
        sopic_complete->flush();
    }
    gotoAndStop(Value("menu"));
}

void MainTimeline::openChall(rt::Event*) {
    Value panel = get("mcChallenge");
    panel.set("visible", Value(true));
    Value store = panel.get("sopic");
    store.get("data").set("clickedNew", Value(1));
    store.call("flush", {});
    get("btnChall").call("gotoAndStop", {Value(kClosed)});
}

bool MainTimeline::hasChallengeStopHook(int game) {
    return std::any_of(stopHooks().begin(), stopHooks().end(), [game](const StopHook& hook) {
        return std::find(hook.games.begin(), hook.games.end(), game) != hook.games.end();
    });
}

void MainTimeline::dropChallengeTimers() {
    if (auto t = challTimer.as<rt::Timer>()) {
        t->removeEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::checkChallenge);
        t->stop();
    }
    if (auto t = startCh.as<rt::Timer>()) {
        t->removeEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::initTrackingChallenge);
        t->stop();
    }
    challTimer = Value();
    startCh = Value();
}

}  // namespace lark
