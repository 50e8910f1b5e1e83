/*
 * Builds the data a play screen reads from its parent level screen. The constructor exposes three
 * fields by name, and the frame-1 script fills them: it opens the store and defaults `bc_champ` to
 * 1, picks the board from the root's `gameMode`, turns each letter into a one-character value in
 * `toPlayWith`, and lists the bonus positions in `bonuses`. It then hides the completion panel and
 * wires its end button to `showEnd` on the child named "game". `standInDocument` supplies the JSON
 * symbols that the test document adds beside the real ones.
 */
#include <string>

#include "runtime/value/Array.h"
#include "tests/games/tile_path/ChampionFixture.h"

namespace lark::test {

RT_SYMBOL_AS(ChampionStandIn, "test_ChampionStandIn");

// The boards of games 70 and 75 (letters column by column, eleven to a column, and their bonus positions).
const char* const ChampionStandIn::kBoard70 =
    "UESONSLDEESVIORMOASRIEIGNYOCISEAOMARCOYTTUOAOEAYYANWCOLCTPIERUSLEIURBRTTAFODE";
const char* const ChampionStandIn::kBoard75 =
    "NORACIOSASTUTPETTRAPONNSOIESPLRICOHTUNEAHHEREHQSIAEIELEWRVIRHOHLTFHMNRNOAOMFI";
// Repeated seven times, this column makes the 77-letter board for every game number other than 70
// and 75.
const char* const ChampionStandIn::kClearingColumn = "SEATSEATTEA";

// The fields are exposed by name so that the play screen can read them from its parent; they stay
// empty until `frame1` runs.
ChampionStandIn::ChampionStandIn() {
    expose("toPlayWith", toPlayWith);
    expose("bonuses", bonuses);
    expose("sopicc", sopicc);
    addFrameScript(1, [this] { frame1(); });
}

void ChampionStandIn::frame1() {
    sopicc = rt::SharedObject::getLocal("direzidudozeSsss");
    // Only an undefined value gets the default; a stored 0, 9 or string is kept as it is.
    if (sopicc->data()->get("bc_champ").isUndefined()) sopicc->data()->set("bc_champ", rt::Value(1));
    const double number = MainTimeline::of(*this) ? MainTimeline::of(*this)->gameMode : 0;
    std::string letters;
    std::vector<rt::Value> positions;
    if (number == 70) {
        letters = kBoard70;
        // The play test reads these as tiles counted from 1 in board order: 63 is letter 62, which
        // is column 5, row 7.
        for (int p : {63, 70, 8, 28, 5}) positions.emplace_back(p);
    } else if (number == 75) {
        letters = kBoard75;
        for (int p : {57, 42, 73, 8, 14}) positions.emplace_back(p);
    } else {
        for (int col = 0; col < 7; ++col) letters += kClearingColumn;
        if (number == 73) {
            // The offset turns each capital into its lower-case letter; this works because the
            // clearing column holds only capitals.
            for (char& ch : letters) ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    std::vector<rt::Value> tiles;
    for (char ch : letters) tiles.emplace_back(std::string(1, ch));
    toPlayWith = rt::Value::newArray(std::move(tiles));
    bonuses = rt::Value::newArray(std::move(positions));
    stop();
    auto panel = child<rt::MovieClip>("mcComplete");
    // Without a panel, setup ends once the arrays are set, and no end button gets wired.
    if (!panel) return;
    panel->setVisible(false);
    // The panel's end button ends the game through the play screen, by name as the level screen does.
    if (auto end = panel->getChildByName("btnEnd")) {
        std::weak_ptr<rt::Object> weak = self();
        end->addEventListener(rt::MouseEvent::MOUSE_DOWN, "showEnd", [weak](rt::Event&) {
            if (auto me = std::dynamic_pointer_cast<ChampionStandIn>(weak.lock()))
                rt::Value(me->getChildByName("game")).call("showEnd", {});
        });
    }
}

std::string ChampionFixture::standInDocument() {
    return R"({
  "symbols": {
    "test_ChampionStandIn": {"frames": 1, "placements": [
      {"name": "bc", "symbol": "test_ChampBackgrounds"},
      {"name": "game", "x": 11, "y": 96, "symbol": "Game_tch_1459"},
      {"name": "lvlInfo", "symbol": "Symbol40_tch_1466"},
      {"name": "mcComplete", "symbol": "test_ChampComplete"}
    ]},
    "test_ChampBackgrounds": {"frames": 3, "class": "RestingClip", "rests": [1, 2, 3], "placements": [
      {"from": 1, "to": 1, "shape": [["beginFill", "#fdf6e3", 1], ["rect", 0, 0, 400, 700], ["endFill"]]},
      {"from": 2, "to": 2, "shape": [["beginFill", "#e8f0f7", 1], ["rect", 0, 0, 400, 700], ["endFill"]]},
      {"from": 3, "to": 3, "shape": [["beginFill", "#eef7f0", 1], ["rect", 0, 0, 400, 700], ["endFill"]]}
    ]},
    "test_ChampComplete": {"frames": 1, "placements": [
      {"shape": [["lineStyle", 2, "#d8d0bc", 1], ["beginFill", "#ffffff", 1], ["roundRect", 40, 250, 320, 170, 16], ["endFill"]]},
      {"y": 276, "text": {"text": "LEVEL COMPLETE", "width": 400, "height": 36, "size": 28, "color": "#3f8f5a", "bold": true, "align": "center"}},
      {"name": "btnEnd", "x": 100, "y": 340, "buttonMode": true, "mouseChildren": false, "symbol": "HeartsEndButton"}
    ]}
  },
  "extend": {"MainTimeline": {"placements": [
    {"name": "game", "from": 74, "to": 74, "symbol": "test_ChampionStandIn"},
    {"name": "game", "from": 76, "to": 76, "symbol": "test_ChampionStandIn"},
    {"name": "game", "from": 77, "to": 77, "symbol": "test_ChampionStandIn"},
    {"name": "game", "from": 79, "to": 79, "symbol": "test_ChampionStandIn"}
  ]}}
})";
}

}  // namespace lark::test
