// What the letter-building benchmarks share: the real document booted headless on a fresh data folder, one
// game entered from the menu and handed to the benchmark's body, and the folder removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/SourceDir.h"
#include "shell/MainTimeline.h"

namespace bench {

// Enters `game`, lets `frames` frames pass and runs `body` with the game clip found at `path`.
template <class Game, class Body>
void onLetterGame(int game, const char* path, int frames, Body body) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "larkbench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::abort();
    {
        rt::HeadlessPlayer player;
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = dir;
        player.boot(c);
        for (int i = 0; i < 400 && player.read("currentLabel").toString() != "menu"; ++i) player.frames(1);
        auto root = std::dynamic_pointer_cast<lark::MainTimeline>(player.root());
        root->playFromSaved(rt::Value(game));
        player.frames(frames);
        body(std::dynamic_pointer_cast<Game>(player.find(path)));
        player.shutdown();
    }
    rt::SharedObject::closeAll();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace bench
