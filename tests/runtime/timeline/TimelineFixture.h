// Shared set-up for the timeline tests: the runtime's own test document, a virtual clock, and Probe, a clip
// class whose every frame script logs "<instance name>:<frame>" and then runs an optional per-test action.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/clock/Clock.h"
#include "runtime/clock/Timer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/timeline/Document.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Trace.h"
#include "runtime/value/SourceDir.h"

namespace rt::test {

inline std::string fixtureDocPath() { return rt::sourcePath("/tests/fixtures/runtime_doc"); }

class Probe : public MovieClip {
public:
    Probe() {
        // Scripts are added after the base constructor built frame 1, as generated game classes do.
        for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this, f] { onFrame(f); });
    }
    static std::vector<std::string>& log() {
        static std::vector<std::string> l;
        return l;
    }
    // Keyed "<instance name>:<frame>".
    static std::map<std::string, std::function<void(Probe&)>>& actions() {
        static std::map<std::string, std::function<void(Probe&)>> a;
        return a;
    }

private:
    void onFrame(int f) {
        std::string key = (name().empty() ? symbolName() : name()) + ":" + std::to_string(f);
        log().push_back(key);
        auto it = actions().find(key);
        if (it != actions().end()) {
            auto action = it->second;
            action(*this);
        }
    }
};

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::shared_ptr<Document> doc = Document::load(fixtureDocPath());
        Document::setCurrent(doc);
        for (const char* s : {"Host", "Kid", "Leaf"})
            SymbolRegistry::instance().add(s, [] { return std::make_shared<Probe>(); });
        clock = std::make_shared<VirtualClock>();
        Clock::install(clock);
        Timer::stopAll();
        EnterFrameRegistry::instance().clear();
        MovieClip::flushPendingScripts();
        Probe::log().clear();
        Probe::actions().clear();
        traces.clear();
        setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    void TearDown() override {
        setTraceSink(nullptr);
        Timer::stopAll();
        Probe::actions().clear();
    }

    // A Host clip made by code, named "host" (its frame-1 script is still queued).
    std::shared_ptr<Probe> makeHost() {
        auto h = std::dynamic_pointer_cast<Probe>(SymbolRegistry::instance().create("Host"));
        h->setName("host");
        return h;
    }
    // A Host that has shown frame 1 (queued scripts run), with the log cleared.
    std::shared_ptr<Probe> shownHost() {
        auto h = makeHost();
        MovieClip::flushPendingScripts();
        Probe::log().clear();
        return h;
    }
    static std::vector<std::string> childNames(const DisplayObjectContainer& c) {
        std::vector<std::string> out;
        for (const auto& ch : c.children()) out.push_back(ch->name());
        return out;
    }
    static std::vector<std::string>& log() { return Probe::log(); }

    std::shared_ptr<VirtualClock> clock;
    std::vector<std::string> traces;
};

}  // namespace rt::test
