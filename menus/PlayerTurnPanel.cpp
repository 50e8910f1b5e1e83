/*
 * Each page's frame script wires that page's buttons and fills its text from three root values:
 * customNames, customScores (an array of [name, score] pairs) and currentPlayer. The turn page
 * names the current player and, on the root's frame "multi", reports the previous pair; its ready
 * button hands control to the root's finalStart. The results page sorts customScores in place and
 * writes it back before listing it. Closing goes to the menu on "multi" and back into the editor
 * elsewhere.
 */
#include "menus/PlayerTurnPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "menus/PlayerEditor.h"
#include "shared/widgets/HostLink.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"

namespace lark {

RT_SYMBOL_AS(PlayerTurnPanel, "editorInfo_304");

namespace {

bool onMultiFrame(const rt::DisplayObjectPtr& root) {
    return root && root->get("currentLabel").toString() == "multi";
}

// A score that is not a number ranks last rather than upsetting the order.
double rankKey(const rt::Value& pair) {
    double s = pair[1].toNumber();
    return std::isnan(s) ? -std::numeric_limits<double>::infinity() : s;
}

// Pairs every name with a score of 0; a value that is not an array gives an empty list.
rt::Value freshScores(const rt::Value& names) {
    std::vector<rt::Value> pairs;
    int count = names.isArray() ? names.get("length").toInt() : 0;
    for (int k = 0; k < count; ++k) pairs.push_back(rt::Value::newArray({names[k], rt::Value(0)}));
    return rt::Value::newArray(std::move(pairs));
}

// An undefined or null value prints as nothing.
std::string textOf(const rt::Value& v) { return v.isNullish() ? "" : v.toString(); }

}  // namespace

PlayerTurnPanel::PlayerTurnPanel() {
    expose("prev", prev);
    expose("i", i);
    addFrameScript(kMessage, [this] { showMessage(); });
    addFrameScript(kTurn, [this] { showTurn(); });
    addFrameScript(kResults, [this] { showResults(); });
}

double PlayerTurnPanel::roundGame(double helpPage) {
    if (helpPage == 26) return 28;
    if (helpPage == 27) return 31;
    // Any other page number, such as 28, passes through unchanged.
    return helpPage;
}

void PlayerTurnPanel::rank(const rt::Value& pairs) {
    auto list = pairs.asArray();
    if (!list) return;
    // A stable sort with a strict greater-than keeps ties in order: [A,3], [B,5], [C,3] become B,
    // A, C, and a score that is not a number sorts after every number.
    std::stable_sort(list->items().begin(), list->items().end(),
                     [](const rt::Value& a, const rt::Value& b) { return rankKey(a) > rankKey(b); });
}

void PlayerTurnPanel::showMessage() {
    // The stop keeps the panel on the message page until something sends it elsewhere.
    stop();
    if (auto close = getChildByName("btnClose"))
        close->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerTurnPanel::closeMessage);
}

void PlayerTurnPanel::closeMessage(rt::MouseEvent&) { closeInEditor(); }

void PlayerTurnPanel::closeInEditor() {
    if (auto editor = host<PlayerEditor>()) editor->closeInfo();
}

void PlayerTurnPanel::showTurn() {
    auto root = HostLink::root(*this);
    if (!root) return;
    rt::Value names = root->get("customNames");
    rt::Value scores = root->get("customScores");
    double player = root->get("currentPlayer").toNumber();
    if (auto name = tf_name())
        name->setText(textOf(player >= 0 && player < 1e6 ? names[static_cast<int>(player)] : rt::Value()) + "!");
    if (auto close = getChildByName("btnClose"))
        close->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerTurnPanel::exit);
    if (auto ready = getChildByName("btnReady"))
        ready->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerTurnPanel::goNext);
    auto tfPrev = tf_prev();
    auto tfScore = tf_score();
    // Off "multi", or for the first player, there is no previous score to show, so the labels read
    // "PLAYER 1" and nothing.
    if (!onMultiFrame(root) || player == 0) {
        if (tfPrev) tfPrev->setText("PLAYER 1");
        if (tfScore) tfScore->setText("");
        return;
    }
    // With currentPlayer 2, prev is 1 and the page shows the second pair of customScores.
    prev = rt::Value(player - 1);
    rt::Value pair = scores[prev.toInt()];
    if (tfPrev) tfPrev->setText(textOf(pair[0]) + " SCORED:");
    if (tfScore) tfScore->setText(textOf(pair[1]) + " POINTS");
}

void PlayerTurnPanel::showResults() {
    auto root = HostLink::root(*this);
    if (!root) return;
    rt::Value scores = root->get("customScores");
    rank(scores);
    // The sorted list is also set on the root, so customScores stays ranked after this page.
    root->set("customScores", scores);
    auto names = tf_name();
    auto points = tf_score();
    int count = scores.isArray() ? scores.get("length").toInt() : 0;
    for (i = rt::Value(0); i.toNumber() < count; i = rt::Value(i.toNumber() + 1)) {
        rt::Value pair = scores[i.toInt()];
        // Lines are appended to whatever the fields already hold, numbered from 1.
        if (names) names->appendText(rt::numberToString(i.toNumber() + 1) + ". " + textOf(pair[0]) + "\n");
        if (points) points->appendText(textOf(pair[1]) + "\n");
    }
    if (auto b = getChildByName("btnAgain"))
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerTurnPanel::again);
    if (auto b = getChildByName("btnClose2"))
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerTurnPanel::exit);
}

void PlayerTurnPanel::goNext(rt::MouseEvent& e) {
    auto root = HostLink::root(*this);
    if (!root) return;
    root->set("relax", rt::Value(0));
    // Only on the help frame "howto" is the game mode mapped through roundGame, so a round started
    // from page 26 plays mode 28.
    if (root->get("currentLabel").toString() == "howto")
        root->set("gameMode", rt::Value(roundGame(root->get("gameMode").toNumber())));
    auto pressed = std::dynamic_pointer_cast<rt::Object>(e.target);
    // The pressed object, or null, is passed on to the root's finalStart.
    root->call("finalStart", {pressed ? rt::Value(pressed) : rt::Value(nullptr)});
}

void PlayerTurnPanel::again(rt::MouseEvent&) {
    auto root = HostLink::root(*this);
    if (!root) return;
    // Another round resets every score to 0, returns to player 0 and shows the turn page again.
    root->set("customScores", freshScores(root->get("customNames")));
    root->set("currentPlayer", rt::Value(0));
    gotoAndStop(rt::Value(kTurn));
}

void PlayerTurnPanel::exit(rt::MouseEvent&) {
    auto root = HostLink::root(*this);
    // On "multi" the root hides the multiplayer view and returns to "menu"; elsewhere, including
    // when no root is found, the panel closes back into the editor.
    if (onMultiFrame(root)) {
        root->call("hideMulti", {rt::Value(nullptr)});
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(root)) clip->gotoAndStop(rt::Value("menu"));
    } else {
        closeInEditor();
    }
}

}  // namespace lark
