// Common ground of the online panels' tests: the real document booted headless with a fresh data folder
// (optionally seeded with stores), a loopback service that the services' address points at, and a way to
// let frames run until a reply has been handled.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/clock/Clock.h"
#include "runtime/net/Net.h"
#include "runtime/net/NetSettings.h"
#include "runtime/store/SharedObject.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LoopbackServer.h"

namespace lark::test {

class OnlineFixture : public AppFixture {
protected:
    using LarkServer = larktest::LoopbackServer;

    void SetUp() override {
        rt::Net::shutdown();
        rt::MainQueue::instance().drain();
        rt::NetSettings::instance().reset();
        AppFixture::SetUp();
    }
    void TearDown() override {
        rt::Net::shutdown();
        rt::MainQueue::instance().drain();
        AppFixture::TearDown();
        rt::NetSettings::instance().reset();
        server.reset();
    }

    // Starts the loopback service and points the services' address at it. Without this call the program
    // is offline.
    LarkServer& serve() {
        server = std::make_unique<LarkServer>();
        rt::NetSettings::instance().setServicesUrl(server->baseUrl());
        return *server;
    }

    // Runs frames until `done` holds (replies arrive on the wall clock); false when it never did.
    bool frameUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            player.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The requests to `path` (without the query) that reached the service; the menu's own panels ask
    // for their lists too.
    std::vector<LarkServer::Request> requestsTo(const std::string& path) const {
        std::vector<LarkServer::Request> out;
        if (!server) return out;
        for (const auto& r : server->requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // Runs frames until `n` requests to `path` reached the service and then a little longer, so that
    // their replies are handled; false when they never came.
    bool settle(const std::string& path, std::size_t n,
                std::chrono::milliseconds after = std::chrono::milliseconds(150)) {
        if (!frameUntil([&] { return requestsTo(path).size() >= n; })) return false;
        const auto end = std::chrono::steady_clock::now() + after;
        while (std::chrono::steady_clock::now() < end) {
            player.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::string label(const std::string& path) { return player.read(path + ".currentLabel").toString(); }
    rt::Value store(const std::string& name) const { return rt::SharedObject::getLocal(name)->dataValue(); }

    std::unique_ptr<LarkServer> server;
};

}  // namespace lark::test
