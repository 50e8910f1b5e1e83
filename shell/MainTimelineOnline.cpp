// The leaderboard panel and the root's other outward members: news, unlocked screens, privacy, the store
// page, favourites and the score-history graph.
#include "runtime/net/NetSettings.h"
#include "runtime/net/navigateToURL.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

// Both axes of every panel use this scale, and each opener that gets a panel then sets its x to
// kPanelX.
constexpr double kPanelScale = 0.85;
constexpr double kPanelX = -5;

// A panel is recognised by its class name, so a panel that `openPanel` replaced can still be found
// after `leader` points elsewhere.
bool isPanel(const rt::DisplayObject& d) { return d.className() == "leaderboard"; }

// Only one panel is ever open: a new one replaces the old, which would otherwise stay on the stage with
// nothing referring to it (and outlive `again`). The replaced panel keeps its own pending requests, whose
// replies reach only it. A program built without the panel class opens nothing.
rt::DisplayObjectPtr openPanel(MainTimeline& root, int frame, bool raiseCover) {
    if (root.leader) {
        if (auto p = root.leader->parent()) p->removeChild(root.leader);
        root.leader = nullptr;
    }
    auto panel = rt::SymbolRegistry::instance().create("leaderboard");
    if (!panel) return nullptr;
    root.leader = panel;
    root.addChild(panel);
    // Adding the cover again puts it back above the panel just added; `showResScreens` passes
    // false and leaves the cover below the panel.
    if (auto cover = root.getChildByName("kryt"); cover && raiseCover) root.addChild(cover);
    Value(panel).call("gotoAndStop", {Value(frame)});
    panel->setScaleY(kPanelScale);
    panel->setScaleX(kPanelScale);
    return panel;
}

}  // namespace

void MainTimeline::showRes(rt::Event* e) {
    // Without an event or target the mode becomes NaN. The menu's and result screen's btnRes100
    // carry num 100, so pressing either opens results for game 100.
    gameMode = e && e->target ? e->target->get("num").toNumber() : NaN;
    if (auto panel = openPanel(*this, kResultsPage, true)) panel->setX(kPanelX);
}

void MainTimeline::showResScreens(const Value& n) {
    gameMode = n.toNumber();
    if (auto panel = openPanel(*this, kResultsPage, false)) panel->setX(kPanelX);
}

// The score field of the submit page gets the result as text; if no panel can be made, nothing is
// shown. `showResult` calls this when autoSubmit is 1.
void MainTimeline::submit(const Value& result) {
    auto panel = openPanel(*this, kSubmitPage, true);
    if (!panel) return;
    Value(panel).get("score").set("text", Value(result.toString()));
    panel->setX(kPanelX);
}

void MainTimeline::submitTotal(rt::Event*) {
    // The overall total is submitted under game number 100.
    gameMode = 100;
    submit(Value(overall));
}

// Example: best 500 and overall 800 arms the button; best 800 and overall 800 hides it. An overall
// of 0 hides it whatever best holds.
void MainTimeline::checkTotal() {
    auto btn = clip("btnSubmit");
    if (!btn) return;
    // A total never submitted (no `best` stored) counts as 0 submitted.
    if (storedNumber("best") < overall) {
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::submitTotal);
        btn->buttonMode = true;
    } else {
        btn->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::submitTotal);
        btn->setVisible(false);
    }
    if (overall == 0) {
        btn->setVisible(false);
        btn->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::submitTotal);
    }
}

void MainTimeline::closeLeaderboard(rt::Event* e) {
    // The panel whose close button was pressed, else the open one.
    rt::DisplayObjectPtr panel;
    if (e) {
        // Walks up from the pressed object to the first panel. A replaced panel's close button
        // therefore removes that panel and not the open one.
        for (auto d = std::dynamic_pointer_cast<rt::DisplayObject>(e->target); d; d = d->parent()) {
            if (d == leader || isPanel(*d)) {
                panel = d;
                break;
            }
        }
    }
    if (!panel) panel = leader;
    if (panel) {
        if (auto p = panel->parent()) p->removeChild(panel);
    }
    // `leader` is cleared only when the open panel was the one removed.
    if (!panel || panel == leader) leader = nullptr;

    if (gameMode == 200) get("mcChallenge").call("checkTotal", {});
    // Game 42 goes back to its own frame unless the menu is showing; every other mode rechecks the
    // submit button.
    if (gameMode == 42) {
        if (currentLabel() != "menu") gotoAndStop(Value("g42"));
    } else {
        checkTotal();
    }
}

void MainTimeline::saveNick(const Value& name) {
    if (!sopic) return;
    sopic->data()->set("nick", name);
    sopic->flush();
}

void MainTimeline::saveConsent(const Value& value) {
    if (!sopic) return;
    sopic->data()->set("consent", value);
    sopic->flush();
}

void MainTimeline::showNews(rt::Event*) {
    if (sopic) {
        sopic->data()->set("news", Value(1));
        sopic->flush();
    }
    get("news").call("gotoAndStop", {Value(kOpen)});
}

void MainTimeline::openImage(rt::Event*) {
    if (sopic) sopic->data()->set("btnBrowser", Value(1));
    if (auto btn = getChildByName("btnBrowser")) btn->setVisible(false);
    if (sopic) sopic->flush();
    // Once set, later menu entries call setScreens instead of hiding the gallery.
    if (screensOpened == 0) screensOpened = 1;
    Value screens = get("mcScreens");
    screens.call("setScreens", {});
    screens.set("visible", Value(true));
}

void MainTimeline::openPrivacy(rt::Event*) {
    auto panel = clip("mcPrivacy");
    if (!panel) return;
    // Any frame other than kClosed counts as open, so a press closes it.
    panel->gotoAndStop(Value(panel->currentFrame() == kClosed ? kOpen : kClosed));
}

void MainTimeline::rate(rt::Event*) {
    // With dontshow set, `showResult` hides btnRate and never shows the dialog again.
    if (sopic) sopic->data()->set("dontshow", Value(1));
    rt::navigateToURL(rt::URLRequest(rt::NetSettings::instance().storePage));
    if (sopic) sopic->flush();
}

void MainTimeline::rateEnd(rt::Event* e) {
    if (auto btn = getChildByName("btnRate")) btn->setVisible(false);
    rate(e);
}

void MainTimeline::openSlots(rt::Event*) {
    // `og` holds the game `showResult` last booked, so the slots panel opens on the finished game
    // rather than whatever mode a panel left.
    gameMode = og;
    Value slots = get("mcSlots");
    slots.set("visible", Value(true));
    slots.call("initExit", {});
}

void MainTimeline::showFavs(rt::Event*) {
    Value slots = get("mcSlots");
    slots.set("visible", Value(true));
    slots.get("info").call("gotoAndStop", {Value(kFavouritesPage)});
    slots.call("initExit", {});
}

void MainTimeline::showP(rt::Event*) {
    gameMode = og;
    showProgress(Value(og));
}

void MainTimeline::showProgress(const Value& game) {
    // The mode is set before the panel opens, so it holds the requested game, not the one last
    // played.
    gameMode = game.toNumber();
    get("mcProgress").call("gotoAndStop", {Value(kOpen)});
}

}  // namespace lark
