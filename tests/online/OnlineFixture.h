// Common ground of the online panels' tests: the real document booted headless with a fresh data folder
// (optionally seeded with stores), a loopback service that the services' address points at, and a way to
// let frames run until a reply has been handled.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/clock/Clock.h"
#include "runtime/net/Net.h"
#include "runtime/net/NetSettings.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"
#include "shell/MainTimeline.h"
#include "tests/support/LoopbackServer.h"

namespace lark::test {

class OnlineFixture : public ::testing::Test {
protected:
    using LarkServer = larktest::LoopbackServer;

    void SetUp() override {
        rt::Net::shutdown();
        rt::MainQueue::instance().drain();
        rt::NetSettings::instance().reset();
        std::string tmpl = (std::filesystem::temp_directory_path() / "larkonline-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        rt::Net::shutdown();
        rt::MainQueue::instance().drain();
        if (player.running()) player.shutdown();
        rt::NetSettings::instance().reset();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A store as an earlier run left it (JSON text of its data), before boot.
    void writeStore(const std::string& name, const std::string& json) { std::ofstream(dir / (name + ".json")) << json; }

    // Starts the loopback service and points the services' address at it. Without this call the program
    // is offline.
    LarkServer& serve() {
        server = std::make_unique<LarkServer>();
        rt::NetSettings::instance().setServicesUrl(server->baseUrl());
        return *server;
    }

    void boot() {
        rt::HeadlessPlayer::Config c;
        c.document = LARK_SOURCE_DIR "/document";
        c.dataDir = dir.string();
        player.boot(c);
        root = std::dynamic_pointer_cast<MainTimeline>(player.root());
        ASSERT_TRUE(root);
    }
    // Lets the splash run until the root rests on the menu.
    void bootToMenu() {
        boot();
        for (int i = 0; i < 400 && root->currentLabel() != "menu"; ++i) player.frames(1);
        ASSERT_EQ(root->currentLabel(), "menu");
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

    std::string text(const std::string& path) { return player.read(path + ".text").toString(); }
    bool visible(const std::string& path) { return player.read(path + ".visible").toBoolean(); }
    std::string label(const std::string& path) { return player.read(path + ".currentLabel").toString(); }
    int frameOf(const std::string& path) { return player.read(path + ".currentFrame").toInt(); }
    rt::Value store(const std::string& name) const { return rt::SharedObject::getLocal(name)->dataValue(); }
    // The store's file as it is on disk now (undefined when there is none).
    rt::Value onDisk(const std::string& name) const {
        std::ifstream in(dir / (name + ".json"));
        if (!in) return rt::Value();
        std::stringstream ss;
        ss << in.rdbuf();
        return rt::fromJson(ss.str());
    }

    std::filesystem::path dir;
    std::unique_ptr<LarkServer> server;
    rt::HeadlessPlayer player;
    std::shared_ptr<MainTimeline> root;
};

}  // namespace lark::test
