// Boots the real document with a fresh data folder, optionally seeded with stores, and walks the root to
// its menu.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/player/PathResolver.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/MainTimeline.h"

namespace lark::test {

class MenuFixture : public ::testing::Test {
public:
    void TearDown() override {
        if (player.running()) player.shutdown();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // Stores to write before start-up: name -> JSON text of its data.
    void boot(const std::map<std::string, std::string>& stores = {}) {
        char tmpl[] = "/tmp/lark-menus-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        for (const auto& [name, json] : stores) std::ofstream(dir / (name + ".json")) << json;
        rt::HeadlessPlayer::Config c;
        c.document = LARK_SOURCE_DIR "/document";
        c.dataDir = dir.string();
        player.boot(c);
        root = std::dynamic_pointer_cast<MainTimeline>(player.root());
        ASSERT_NE(root, nullptr);
    }

    // Lets the splash run until the root rests on `label`.
    void waitFor(const std::string& label, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && root->currentLabel() != label; ++i) player.frames(1);
        ASSERT_EQ(root->currentLabel(), label);
    }

    void bootToMenu(const std::map<std::string, std::string>& stores = {}) {
        boot(stores);
        waitFor("menu");
    }

    std::string print(const std::string& path) { return rt::PathResolver::format(player.read(path)); }
    std::string text(const std::string& path) { return player.read(path + ".text").toString(); }
    bool visible(const std::string& path) { return player.read(path + ".visible").toBoolean(); }
    int frameOf(const std::string& path) { return player.read(path + ".currentFrame").toInt(); }
    rt::Value store(const std::string& key) { return root->stored(key); }
    // What the store's file holds now.
    std::string onDisk(const std::string& name) {
        std::ifstream in(dir / (name + ".json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
    rt::HeadlessPlayer player;
    std::shared_ptr<MainTimeline> root;
};

}  // namespace lark::test
