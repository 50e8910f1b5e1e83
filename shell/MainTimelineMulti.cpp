// Multiplayer turns: two to five named players play the chosen game one after another; the "multi" frame
// books each turn and hands the round on. Only `hideMulti` ends the mode: a game left through its own exit
// leaves the round waiting, and the next result of any game is booked as the waiting player's turn.
#include <cmath>

#include "runtime/value/Array.h"
#include "shared/sounds/endSound.h"
#include "shared/sounds/konecSound.h"
#include "shell/MainTimeline.h"

namespace lark {

void MainTimeline::showMulti(rt::Event*) {
    if (auto panel = getChildByName("mcPlayers")) {
        panel->setVisible(true);
        // The editor is made hidden with the help screen; its first-use help waits for this showing.
        panel->call("checkFirstUse", {});
    }
    multiplayer = 1;
    if (auto info = getChildByName("btnInfo")) info->setVisible(false);
    if (sopic) {
        sopic->data()->set("multiHelp3", Value(1));
        sopic->flush();
    }
}

void MainTimeline::hideMulti(rt::Event*) {
    if (auto panel = getChildByName("mcPlayers")) panel->setVisible(false);
    multiplayer = 0;
}

void MainTimeline::saveNames(const Value& names) {
    if (!sopic_names) return;
    sopic_names->data()->set("customNames", names);
    sopic_names->flush();
}

void MainTimeline::eraseNames() {
    if (!sopic_names) return;
    sopic_names->data()->set("customNames", Value::newArray());
    sopic_names->flush();
}

void MainTimeline::bookMultiplayerTurn() {
    // A result that arrives when every player of the round has already played (a game started without
    // the next player's page) has no pair to go into: the round's pairs stay as they are.
    bool index = currentPlayer >= 0 && currentPlayer < 1e6 && currentPlayer == std::floor(currentPlayer);
    Value pair = index ? customScores[static_cast<int>(currentPlayer)] : Value();
    if (pair.isArray() && pair.asArray()->length() >= 2) {
        pair.asArray()->put(1, Value(score));
        currentPlayer += 1;
    }
    Value info = get("mcPlayers").get("info");
    info.set("visible", Value(true));
    double players = customNames.get("length").toNumber();
    if (players - 1 < currentPlayer) {
        playSound(Value(std::make_shared<konecSound>()), Value(1), Value(0), Value(0));
        info.call("gotoAndStop", {Value("results")});
    } else {
        playSound(Value(std::make_shared<endSound>()), Value(1), Value(0), Value(0));
        info.call("gotoAndStop", {Value("player")});
    }
}

}  // namespace lark
