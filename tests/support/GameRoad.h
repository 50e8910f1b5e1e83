// The roads into a game and out of it, taken through the headless player as a player takes them: the menu
// opens the game's help screen, whose start button (or a chooser page's play button) starts it, with the
// relax switch on or off; the challenges list starts a challenge straight away; a game is left by its own
// exit button, then the result screen's menu button, and only when neither leads back by the root's menu road.
// The random-play test and the random-play benchmark share these roads.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/input/InputRouter.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"
#include "shell/MainTimeline.h"

namespace lark::test {

class GameRoad {
public:
    enum class Mode { Normal, Relax, Challenge };
    static const char* name(Mode m) { return m == Mode::Normal ? "normal" : m == Mode::Relax ? "relax" : "challenge"; }

    GameRoad(rt::HeadlessPlayer& player, MainTimeline& root) : player_(player), root_(root) {}

    static bool hasFrame(int game) { return MainTimeline::gameFrame(game) != 0; }
    bool onGame(int game) const { return root_.currentFrame() == MainTimeline::gameFrame(game); }
    bool atMenu() const { return root_.currentLabel() == "menu"; }
    // A game not built yet shows the placeholder card on its frame.
    bool placeholderShown() const { return root_.getChildByName("gameCard") != nullptr; }

    // The help screen of `game`, opened as a menu button opens it.
    void openHelp(int game) {
        if (!atMenu()) root_.exit();
        auto button = rt::make<rt::MovieClip>();
        button->set("num", rt::Value(game));
        rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN);
        press.target = button;
        root_.startGame(&press);
    }
    // True when the help screen that starts the game shows the relax switch.
    bool offersRelax(int game) {
        openStartPage(game);
        bool shown = shownOnStage(root_.getChildByName("btnRelax"));
        root_.exit();
        return shown;
    }

    // Starts `game` from the menu; "" when its frame is reached, else what went wrong. A challenge starts
    // with a target of 1, which any scoring play reaches.
    std::string start(int game, Mode mode) {
        if (!atMenu()) root_.exit();
        if (mode == Mode::Challenge) {
            root_.startChallenge(rt::Value(game), rt::Value(1), rt::Value(900000 + ++challenges_), rt::Value(1));
        } else {
            const std::string play = openStartPage(game);
            if (root_.currentLabel() != "howto") return "the menu did not open the help screen";
            if (mode == Mode::Relax) {
                if (!pressIfShown(root_.getChildByName("btnRelax"))) return "the help screen shows no relax switch";
                if (!root_.getRelax()) return "the relax switch did not turn relax mode on";
            } else if (root_.getRelax()) {
                return "relax mode is on after the menu";
            }
            auto help = root_.getChildByName("mcHelp");
            bool pressed = play.empty() ? pressIfShown(root_.getChildByName("btnStart")) ||
                                              pressIfShown(child(help, "btnStart"))
                                        : pressIfShown(child(help, play));
            if (!pressed) return "the help screen offers no way to start the game";
        }
        player_.frames(1);
        return onGame(game) ? "" : "the game's frame was not reached (the root shows '" + root_.currentLabel() + "')";
    }

    // Leaves whatever the root shows for the menu, and returns the frames it took. On the game's frame its
    // own exit button is pressed, on the result screen a panel's close button and then the menu button; when
    // that has not led to the menu within a few seconds, the root's menu road is taken.
    int leave(int game) {
        static const std::vector<std::string> gameExits{"btnExit", "btnBackToMenu", "btnMenu", "btnQuit", "btnOver"};
        static const std::vector<std::string> resultExits{"btnClose", "btnClose2", "btnClose3", "btnOver", "btnExit"};
        int frames = 0;
        for (int attempt = 0; attempt < kLeaveAttempts && !atMenu(); ++attempt) {
            if (onGame(game)) pressFirst(gameExits);
            else if (root_.currentLabel() == "over") pressFirst(resultExits);
            player_.frames(kLeaveStepFrames);
            frames += kLeaveStepFrames;
        }
        if (!atMenu()) {
            root_.backMenu(nullptr);
            player_.frames(1);
            ++frames;
        }
        if (!atMenu()) {
            root_.exit();
            player_.frames(1);
            ++frames;
        }
        return frames;
    }

    // Most frames leave() can take.
    static constexpr int kLeaveAttempts = 8;
    static constexpr int kLeaveStepFrames = 20;
    static constexpr int kMaxLeaveFrames = kLeaveAttempts * kLeaveStepFrames + 2;

private:
    static bool shownOnStage(const rt::DisplayObjectPtr& d) {
        if (!d || !d->stage()) return false;
        for (rt::DisplayObject* o = d.get(); o; o = o->parent().get()) {
            if (!o->visible()) return false;
        }
        return true;
    }
    // Every object shown on stage under `box` whose name is one of `names`, depth first.
    static void collectShown(const rt::DisplayObjectContainer& box, const std::vector<std::string>& names,
                             std::vector<rt::DisplayObjectPtr>& out) {
        for (const auto& c : box.children()) {
            if (!c->visible()) continue;
            if (std::find(names.begin(), names.end(), c->name()) != names.end()) out.push_back(c);
            if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(c)) collectShown(*inner, names, out);
        }
    }
    // Presses the first object, by the order of `names`, that a press at its centre reaches.
    bool pressFirst(const std::vector<std::string>& names) {
        std::vector<rt::DisplayObjectPtr> shown;
        collectShown(root_, names, shown);
        for (const std::string& n : names) {
            for (const auto& d : shown) {
                if (d->name() == n && pressIfShown(d)) return true;
            }
        }
        return false;
    }
    // Presses the object at its centre when it is shown there on the stage and nothing covers it.
    bool pressIfShown(const rt::DisplayObjectPtr& d) {
        if (!shownOnStage(d)) return false;
        auto stage = d->stage();
        rt::Rectangle r = d->getBounds(stage.get());
        rt::Point p = r.isEmpty() ? d->localToGlobal(rt::Point(0, 0)) : rt::Point(r.x + r.width / 2, r.y + r.height / 2);
        if (!(p.x >= 0 && p.y >= 0 && p.x < stage->stageWidth() && p.y < stage->stageHeight())) return false;
        player_.moveTo(p.x, p.y);
        bool reached = false;
        for (auto o = player_.input().hovered(); o && !reached; o = o->parent()) reached = o == d;
        if (!reached) return false;
        player_.pressAt(p.x, p.y);
        return true;
    }
    static rt::DisplayObjectPtr child(const rt::DisplayObjectPtr& box, const std::string& name) {
        auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(box);
        return c ? c->getChildByName(name) : nullptr;
    }

    bool startShown() const {
        return shownOnStage(root_.getChildByName("btnStart")) ||
               shownOnStage(child(root_.getChildByName("mcHelp"), "btnStart"));
    }
    // Opens the help page that starts `game`: its own, when that has a start button, else the chooser page
    // that lists it (a chooser page lists games from its own number up). Returns the chooser's play button,
    // or "" for a start button.
    std::string openStartPage(int game) {
        if (auto known = startPages_.find(game); known != startPages_.end()) {
            openHelp(known->second.first);
            return known->second.second;
        }
        openHelp(game);
        if (startShown()) return startPages_[game] = {game, ""}, "";
        for (int page = game; page >= 1; --page) {
            if (!hasFrame(page)) continue;
            openHelp(page);
            if (startShown()) continue;
            auto help = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root_.getChildByName("mcHelp"));
            if (!help) continue;
            const std::string n = std::to_string(game);
            for (const auto& c : help->children()) {
                if ((c->name() == "btn" + n || c->name() == "b" + n) && c->get("num").toNumber() == game) {
                    startPages_[game] = {page, c->name()};
                    return c->name();
                }
            }
        }
        openHelp(game);
        return "";
    }

    rt::HeadlessPlayer& player_;
    MainTimeline& root_;
    int challenges_ = 0;
    std::map<int, std::pair<int, std::string>> startPages_;  // game -> (help page, play button or "")
};

}  // namespace lark::test
