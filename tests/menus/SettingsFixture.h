// The menu fixture with what the settings tests add: outside links recorded instead of opened, store
// writes counted, and a restart that starts from the stores exactly as they are on disk (as after the
// program was killed, with no write at exit).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/net/NetSettings.h"
#include "runtime/net/UrlOpener.h"
#include "tests/menus/MenuFixture.h"

namespace lark::test {

class SettingsFixture : public MenuFixture {
public:
    void SetUp() override {
        rt::NetSettings::instance().reset();
        rt::UrlOpener::set([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        countWrites(writes);
        MenuFixture::SetUp();
    }
    void TearDown() override {
        rt::UrlOpener::set(nullptr);
        MenuFixture::TearDown();
        for (const auto& d : oldDirs) std::filesystem::remove_all(d);
    }

    // Kills the program and starts it again on a copy of the stores as they are on disk now.
    void restartAfterKill() {
        std::filesystem::path old = dir;
        makeDataDir();
        for (const auto& entry : std::filesystem::directory_iterator(old))
            if (entry.path().extension() == ".json")
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        // Booting again ends the running program first; whatever that writes goes to the old folder only.
        oldDirs.push_back(old);
        bootToMenu();
    }

    // A key of a store as its file holds it now.
    rt::Value onDiskValue(const std::string& store, const std::string& key) {
        std::string text = onDiskText(store);
        return text.empty() ? rt::Value() : rt::fromJson(text).get(key);
    }

    // The pointer goes down on an object and stays down (the buttons act on press, not on release).
    void pressDown(const std::string& path) {
        rt::Point p = player.centreOf(path);
        player.down(p.x, p.y);
    }

    std::vector<std::string> opened;
    std::map<std::string, int> writes;
    std::vector<std::filesystem::path> oldDirs;
};

}  // namespace lark::test
