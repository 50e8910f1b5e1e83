// Boots the real document headless on the virtual clock with a fresh data folder (fresh stores, unless a
// test writes some first), for the tests of the spelling judgement games.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/MainTimeline.h"

namespace lark::test {

class SpellingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "larkspell-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(1, 0));
        rt::SoundMixer::stopAll();
    }
    void TearDown() override {
        if (player.running()) player.shutdown();
        rt::SoundMixer::stopAll();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Stores to write before start-up: name -> JSON text of its data.
    void boot(const std::map<std::string, std::string>& stores = {}) {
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

    std::string text(const std::string& path) { return player.read(path + ".text").toString(); }
    bool visible(const std::string& path) { return player.read(path + ".visible").toBoolean(); }
    int frameOf(const std::string& path) { return player.read(path + ".currentFrame").toInt(); }
    // The main store's value for a key.
    rt::Value stored(const std::string& key) { return root->stored(key); }

    std::filesystem::path dir;
    rt::HeadlessPlayer player;
    std::shared_ptr<MainTimeline> root;
};

}  // namespace lark::test
