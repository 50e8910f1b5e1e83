// Boots the real document on the virtual clock with a fresh data folder, and reads the stores back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "shell/MainTimeline.h"

namespace lark::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "larkshell-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(1, 0));
        rt::SoundMixer::stopAll();
    }
    void TearDown() override {
        player.shutdown();
        rt::SharedObject::setBeforeRenameHook(nullptr);
        rt::SoundMixer::stopAll();
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(1, 0));
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A store as an earlier run left it, before boot.
    void writeStore(const std::string& name, const std::string& json) {
        std::ofstream(dir / (name + ".json")) << json;
    }
    void writeStore(const std::string& name, const char* json) { writeStore(name, std::string(json)); }
    void writeStore(const std::string& name, const rt::Value& data) { writeStore(name, rt::toJson(data)); }

    void boot() {
        rt::HeadlessPlayer::Config c;
        c.document = LARK_SOURCE_DIR "/document";
        c.dataDir = dir.string();
        player.boot(c);
        root = std::dynamic_pointer_cast<MainTimeline>(player.root());
        ASSERT_TRUE(root);
    }

    // Counts the writes of each store from now on.
    void countFlushes() {
        rt::SharedObject::setBeforeRenameHook([this](const std::string& temp) {
            std::string file = std::filesystem::path(temp).filename().string();
            ++flushes[file.substr(0, file.find(".json"))];
            return true;
        });
    }

    // The store's file as it is on disk now (undefined when there is none).
    rt::Value onDisk(const std::string& name) const {
        std::ifstream in(dir / (name + ".json"));
        if (!in) return rt::Value();
        std::stringstream ss;
        ss << in.rdbuf();
        return rt::fromJson(ss.str());
    }
    // The store's data in memory.
    static rt::Value store(const std::string& name) { return rt::SharedObject::getLocal(name)->dataValue(); }

    // A root frame with no script and no content: tests that drive the root directly wait here.
    void park() { root->gotoAndStop(rt::Value(128)); }

    std::filesystem::path dir;
    rt::HeadlessPlayer player;
    std::shared_ptr<MainTimeline> root;
    std::map<std::string, int> flushes;
};

inline std::string json(const rt::Value& v) { return rt::toJson(v); }

}  // namespace lark::test
