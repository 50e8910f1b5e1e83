// Boots the real document on the virtual clock with a fresh data folder and parks the root on a frame
// without script or content, so a test can put a widget (made from its document symbol) under the root or
// under a recording host and press it as a player would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Array.h"
#include "runtime/value/SourceDir.h"

namespace lark::test {

using rt::Value;

// A clip whose members, called by name, write a line to a shared log; the line is what `note` makes of the
// arguments (by default the member's name).
class RecordingClip : public rt::MovieClip {
public:
    explicit RecordingClip(std::vector<std::string>& log, const std::string& symbol = "")
        : rt::MovieClip(symbol), log_(log) {}
    void record(const std::string& member, std::function<std::string(const rt::Args&)> note = nullptr) {
        method(member, [this, member, note](const rt::Args& a) {
            log_.push_back(note ? note(a) : member);
            return Value();
        });
    }

private:
    std::vector<std::string>& log_;
};

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "larkwidgets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = dir.string();
        player.boot(c);
        root = std::dynamic_pointer_cast<rt::MovieClip>(player.root());
        ASSERT_TRUE(root);
        root->gotoAndStop(Value(128));
    }
    void TearDown() override {
        player.shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A widget as the document makes it: its class, named children, frame 1 shown (scripts still queued).
    template <class T = rt::MovieClip>
    static std::shared_ptr<T> create(const std::string& symbol) {
        auto made = std::dynamic_pointer_cast<T>(rt::SymbolRegistry::instance().create(symbol));
        EXPECT_TRUE(made) << symbol;
        return made;
    }
    // Runs the frame scripts of clips made by code, as the next frame would.
    void settle() { player.frames(1); }

    // Pointer input at the centre of an object, wherever it sits on the stage.
    rt::Point centre(const rt::DisplayObjectPtr& d) const {
        rt::Rectangle r = d->getBounds(player.stage().get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void down(const rt::DisplayObjectPtr& d) {
        auto p = centre(d);
        player.down(p.x, p.y);
    }
    void up(const rt::DisplayObjectPtr& d) {
        auto p = centre(d);
        player.up(p.x, p.y);
    }
    void press(const rt::DisplayObjectPtr& d) {
        down(d);
        up(d);
    }

    static rt::DisplayObjectPtr childOf(const rt::DisplayObjectPtr& parent, const std::string& name) {
        auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent);
        auto found = c ? c->getChildByName(name) : nullptr;
        EXPECT_TRUE(found) << "no child " << name;
        return found;
    }

    // A store's file as it is on disk now (undefined when there is none).
    Value onDisk(const std::string& name) const {
        std::ifstream in(dir / (name + ".json"));
        if (!in) return Value();
        std::stringstream ss;
        ss << in.rdbuf();
        return rt::fromJson(ss.str());
    }
    static Value store(const std::string& name) { return rt::SharedObject::getLocal(name)->dataValue(); }

    std::filesystem::path dir;
    rt::HeadlessPlayer player;
    rt::MovieClipPtr root;
};

inline std::string json(const Value& v) { return rt::toJson(v); }

}  // namespace lark::test
