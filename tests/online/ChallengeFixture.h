// The challenges panel against the loopback service: the list's path, the panel's rows, and presses on a
// row's GO button (rows are added by code and carry no instance name).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "online/ChallengeInfoClip.h"
#include "online/ChallengesPanel.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "shared/clips/HomeWork.h"
#include "tests/online/OnlineFixture.h"

namespace lark::test {

// True when `target` is `prefix` followed directly by a number from [0, 1) in decimal notation.
inline bool cacheBreaking(const std::string& target, const std::string& prefix) {
    if (target.rfind(prefix, 0) != 0) return false;
    const std::string rest = target.substr(prefix.size());
    if (rest.empty() || rest.find_first_not_of("0123456789.e-") != std::string::npos) return false;
    try {
        std::size_t used = 0;
        double d = std::stod(rest, &used);
        return used == rest.size() && d >= 0 && d < 1;
    } catch (const std::exception&) {
        return false;
    }
}

class ChallengeFixture : public OnlineFixture {
protected:
    static constexpr const char* kListPath = "/settings/larkspoon/challenges.txt";

    // The requests of the challenge list that reached the service.
    std::vector<LarkServer::Request> listRequests() const {
        std::vector<LarkServer::Request> out;
        if (!server) return out;
        for (const auto& r : server->requests())
            if (r.path == kListPath) out.push_back(r);
        return out;
    }
    // Frames until the panel's request has ended (the loading indicator goes away).
    bool listLoaded() {
        return frameUntil([this] {
            auto loading = player.find("mcChallenge.mcLoading");
            return loading && !loading->visible();
        });
    }
    // The panel open on the menu, its welcome page already closed once.
    void openPanel() {
        player.press("btnChall");
        ASSERT_TRUE(visible("mcChallenge"));
    }

    std::vector<std::shared_ptr<HomeWork>> rows() const {
        std::vector<std::shared_ptr<HomeWork>> out;
        auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(player.find("mcChallenge.holder"));
        if (!holder) return out;
        for (const auto& c : holder->children())
            if (auto row = std::dynamic_pointer_cast<HomeWork>(c)) out.push_back(row);
        return out;
    }
    std::vector<std::string> rowIds() const {
        std::vector<std::string> ids;
        for (const auto& r : rows()) ids.push_back(r->tf_id() ? r->tf_id()->text() : "?");
        return ids;
    }
    std::shared_ptr<HomeWork> row(const std::string& id) const {
        for (const auto& r : rows())
            if (r->tf_id() && r->tf_id()->text() == id) return r;
        return nullptr;
    }
    // Presses the GO button of the row shown with `id` ("#5") where it is on the stage.
    void pressGo(const std::string& id) {
        auto r = row(id);
        ASSERT_TRUE(r && r->btnGo()) << id;
        rt::Rectangle b = r->btnGo()->getBounds(player.stage().get());
        player.pressAt(b.x + b.width / 2, b.y + b.height / 2);
    }

    // A data folder whose challenge stores say the welcome page was closed once.
    void welcomed(const std::string& finished = "[]", double score = 0) {
        writeStore("CHALLENGESsss", R"({"finished": )" + finished + R"(, "score": )" + std::to_string(score) +
                                        R"(, "welcome": 1})");
    }
};

}  // namespace lark::test
