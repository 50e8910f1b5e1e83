// Common ground of the URL loading tests: clean settings and worker per test, a way to run the main queue
// as the frame loop does, and a recorder of the events a loader dispatches.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/clock/Clock.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpWorker.h"
#include "runtime/net/Net.h"
#include "runtime/net/NetSettings.h"

namespace larktest {

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Net::shutdown();
        rt::MainQueue::instance().drain();
        rt::NetSettings::instance().reset();
    }
    void TearDown() override {
        rt::Net::shutdown();
        rt::MainQueue::instance().drain();
        rt::NetSettings::instance().reset();
    }

    // One main-queue drain, marked so listeners can tell they run inside it.
    void drainOnce() {
        draining_ = true;
        rt::MainQueue::instance().drain();
        draining_ = false;
    }
    // Drains until `done` holds or `limit` passes; returns done().
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            drainOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        drainOnce();
        return done();
    }
    void pumpFor(std::chrono::milliseconds span) {
        pumpUntil([] { return false; }, span);
    }

    bool draining_ = false;
};

// Records "complete", "ioError", "securityError" and "httpStatus:<n>" in order, and whether every event
// came on the test's (main) thread from inside a drain.
struct EventLog {
    std::vector<std::string> events;
    bool allOnMainInsideDrain = true;
    std::string lastErrorText;

    void attach(rt::EventDispatcher& d, const bool& draining) {
        const auto main = std::this_thread::get_id();
        auto note = [this, main, &draining](const std::string& what) {
            if (std::this_thread::get_id() != main || !draining) allOnMainInsideDrain = false;
            events.push_back(what);
        };
        const std::string tag = "log" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
        d.addEventListener(rt::Event::COMPLETE, tag, [note](rt::Event&) { note("complete"); });
        d.addEventListener(rt::IOErrorEvent::IO_ERROR, tag, [this, note](rt::Event& e) {
            lastErrorText = static_cast<rt::IOErrorEvent&>(e).text;
            note("ioError");
        });
        d.addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, tag, [note](rt::Event&) { note("securityError"); });
        d.addEventListener(rt::HTTPStatusEvent::HTTP_STATUS, tag, [note](rt::Event& e) {
            note("httpStatus:" + std::to_string(static_cast<rt::HTTPStatusEvent&>(e).status));
        });
    }
    // True once a final event (complete or an error) has arrived.
    bool finished() const {
        for (const auto& e : events)
            if (e == "complete" || e == "ioError" || e == "securityError") return true;
        return false;
    }
};

}  // namespace larktest
