// A stage on the virtual clock (40 frames a second, 25 ms a frame) for the tween engine's tests, with the
// trace output captured. Every test leaves the engine stopped and its tables fresh.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clock/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/timeline/FrameLoop.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "runtime/value/Trace.h"
#include "shared/tween/TweenEngine.h"

namespace lark::test {

using rt::Args;
using rt::Value;

inline Value params(std::initializer_list<std::pair<const char*, Value>> kv) {
    Value p = Value::newObject();
    for (const auto& [k, v] : kv) p.set(k, v);
    return p;
}

// A callback value running `f`.
inline Value fn(std::function<void()> f) {
    return Value::function([f = std::move(f)](const Args&) {
        f();
        return Value();
    });
}

// A callback value that appends its arguments, joined by ",", after `tag` to `log`.
inline Value logger(std::vector<std::string>& log, const std::string& tag) {
    return Value::function([&log, tag](const Args& a) {
        std::string s = tag;
        for (std::size_t i = 0; i < a.size(); ++i) s += (i ? "," : ":") + a[i].toString();
        log.push_back(s);
        return Value();
    });
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<rt::VirtualClock>();
        rt::Clock::install(clock);
        stage = rt::make<rt::Stage>(400, 700, 40);
        loop = std::make_unique<rt::FrameLoop>(stage);
        rt::setTraceSink([this](const std::string& line) { traces.push_back(line); });
        TweenEngine::init();  // fresh registrations for every test
    }
    void TearDown() override {
        TweenEngine::removeAllTweens();
        TweenEngine::setTimeScale(1);
        loop->runFrames(2);  // one pass cuts the removed entries out, the next stops the engine
        EXPECT_FALSE(engineRunning()) << "a test left the engine running";
        rt::setTraceSink(nullptr);
    }

    // The engine listens on its hidden clip only while it runs, and nothing else here listens for frames.
    static bool engineRunning() { return !rt::EnterFrameRegistry::instance().snapshot().empty(); }

    std::shared_ptr<rt::Sprite> sprite(double x = 0) {
        auto s = rt::make<rt::Sprite>();
        s->setX(x);
        stage->addChild(s);
        return s;
    }
    void frames(int n) { loop->runFrames(n); }

    std::shared_ptr<rt::VirtualClock> clock;
    rt::StagePtr stage;
    std::unique_ptr<rt::FrameLoop> loop;
    std::vector<std::string> traces;
};

}  // namespace lark::test
