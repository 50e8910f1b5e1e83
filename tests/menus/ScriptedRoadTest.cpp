// The player's main road driven by a play script: from the splash to the menu, page 2, game 12's help
// screen and its game frame.
#include <sstream>

#include "runtime/player/ScriptRunner.h"
#include "tests/menus/MenuFixture.h"

namespace lark::test {
namespace {

using ScriptedRoad = MenuFixture;

TEST_F(ScriptedRoad, FromTheSplashToGame12) {
    boot();
    std::istringstream script(R"(# the splash leads to the menu by itself
frames 120
print currentLabel
press modes.btnNext
print modes.tf_counter.text
press modes.btn12
print currentLabel
press btnStart
print currentLabel
print gameMode
print lives
print round
)");
    std::ostringstream out, err;
    rt::ScriptRunner runner(player, out, err);
    EXPECT_EQ(runner.run(script), 0) << err.str();
    EXPECT_EQ(out.str(),
              "currentLabel = \"menu\"\n"
              "modes.tf_counter.text = \"GAMES 2/17\"\n"
              "currentLabel = \"howto\"\n"
              "currentLabel = \"g12\"\n"
              "gameMode = 12\n"
              "lives = 5\n"
              "round = 1\n");
}

}  // namespace
}  // namespace lark::test
