// Boots the real document headless on the virtual clock with a fresh data folder (fresh stores, unless a
// test writes some first), and reads the stores and the display list back. The fixtures of the shell, the
// menus, the games and the online panels build on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"
#include "shell/MainTimeline.h"
#include "runtime/value/SourceDir.h"

namespace lark::test {

// Public, so that helpers of a test file can drive the program through a fixture they are handed.
class AppFixture : public ::testing::Test {
public:
    void SetUp() override {
        makeDataDir();
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(1, 0));
        rt::SoundMixer::stopAll();
    }
    // Also called by tests between runs; a boot after it starts from a new, empty data folder.
    void TearDown() override {
        if (player.running()) player.shutdown();
        rt::SharedObject::setBeforeRenameHook(nullptr);
        rt::SoundMixer::stopAll();
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(1, 0));
        if (!dir.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
            dir.clear();
        }
    }

    // A new, empty data folder that `dir` names from now on.
    void makeDataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "larkapp-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }

    // A store as an earlier run left it (JSON text of its data), before boot.
    void writeStore(const std::string& name, const std::string& json) {
        std::ofstream(dir / (name + ".json")) << json;
    }
    void writeStore(const std::string& name, const char* json) { writeStore(name, std::string(json)); }
    void writeStore(const std::string& name, const rt::Value& data) { writeStore(name, rt::toJson(data)); }

    // Starts the program on the data folder, with these stores written first: name -> JSON text of its data.
    // Booting again ends the running program first.
    void boot(const std::map<std::string, std::string>& stores = {}) {
        if (dir.empty()) makeDataDir();
        for (const auto& [name, json] : stores) writeStore(name, json);
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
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

    // Counts the writes of each store into `into` from now on.
    void countWrites(std::map<std::string, int>& into) {
        rt::SharedObject::setBeforeRenameHook([&into](const std::string& temp) {
            std::string file = std::filesystem::path(temp).filename().string();
            ++into[file.substr(0, file.find(".json"))];
            return true;
        });
    }

    // The store's file as it is on disk now: its text ("" when there is none) or its data (undefined then).
    std::string onDiskText(const std::string& name) const {
        std::ifstream in(dir / (name + ".json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    rt::Value onDisk(const std::string& name) const {
        std::ifstream in(dir / (name + ".json"));
        if (!in) return rt::Value();
        std::stringstream ss;
        ss << in.rdbuf();
        return rt::fromJson(ss.str());
    }

    std::string text(const std::string& path) { return player.read(path + ".text").toString(); }
    bool visible(const std::string& path) { return player.read(path + ".visible").toBoolean(); }

    // Pages the menu's mode chooser until game `game`'s button is there and presses it: its help page opens.
    void pickFromMenu(int game) {
        const std::string button = "modes.btn" + std::to_string(game);
        for (int page = 0; page < 20 && !player.find(button); ++page) player.press("modes.btnNext");
        ASSERT_NE(player.find(button), nullptr) << button;
        player.press(button);
    }
    // The help text written for game `game` (document/tools/help/N.txt), without its closing line break.
    static std::string helpText(int game) {
        std::ifstream in(rt::sourcePath("/document/tools/help/" + std::to_string(game) + ".txt"));
        std::stringstream ss;
        ss << in.rdbuf();
        std::string t = ss.str();
        while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
        return t;
    }
    int frameOf(const std::string& path) { return player.read(path + ".currentFrame").toInt(); }

    std::filesystem::path dir;
    rt::HeadlessPlayer player;
    std::shared_ptr<MainTimeline> root;
};

}  // namespace lark::test
