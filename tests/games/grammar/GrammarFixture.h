// The grammar games on the real document: entering a game's frame straight from the menu (the road test
// takes the help page), waiting for its play frame, pressing its tiles and buttons where a player would, and
// reading what the result screen booked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/grammar/SentenceTapGame.h"
#include "runtime/clock/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "tests/support/AppFixture.h"

namespace lark::test {

class GrammarFixture : public AppFixture {
public:
    // Boots to the menu and enters game `game` (in relax mode when asked); the game stands on its play frame.
    template <class G>
    std::shared_ptr<G> enter(int game, bool relax = false, std::uint64_t seed = 0) {
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        if (seed) rt::Math::seedRandom(seed);
        if (relax) root->relax = 1;
        root->playFromSaved(rt::Value(game));
        player.frames(1);
        auto g = root->child<G>("game");
        EXPECT_NE(g, nullptr) << "game " << game;
        if (!g) return nullptr;
        for (int i = 0; i < 60 && g->currentFrame() != SentenceTapGame::kPlay; ++i) player.frames(1);
        EXPECT_EQ(g->currentFrame(), static_cast<int>(SentenceTapGame::kPlay));
        return g;
    }

    // A press where a player's finger would go: the centre of the object on the stage.
    void tap(const rt::DisplayObjectPtr& object) {
        ASSERT_NE(object, nullptr);
        const rt::Rectangle r = object->getBounds(player.stage().get());
        player.pressAt(r.x + r.width / 2, r.y + r.height / 2);
    }

    // The first tile of the round that reads `text` and still waits in the pool.
    static rt::MovieClipPtr poolTile(const SentenceTapGame& game, const std::string& text) {
        auto pool = game.holder();
        for (const auto& tile : game.all)
            if (tile->parentRaw() == pool.get() && SentenceTapGame::textOf(tile) == text) return tile;
        return nullptr;
    }
    // A tile of the pool that is not the piece expected now.
    static rt::MovieClipPtr wrongTile(const SentenceTapGame& game, const std::string& expected) {
        auto pool = game.holder();
        for (const auto& tile : game.all)
            if (tile->parentRaw() == pool.get() && SentenceTapGame::textOf(tile) != expected) return tile;
        return nullptr;
    }
    // The piece the game expects next, as its tile reads.
    static std::string expected(const SentenceTapGame& game) {
        return rt::str::toUpperCase(game.sentOrig.at(static_cast<std::size_t>(game.current)));
    }

    // Runs frames until the game's clock has just ticked: the next tick is a second away.
    void waitForTick(const SentenceTapGame& game) {
        const int count = game.tm->currentCount();
        for (int i = 0; i < 60 && game.tm->currentCount() == count; ++i) player.frames(1);
    }

    // What the result screen booked for `game`: the best, the last score of the history, the overall total.
    double best(int game) { return root->stored("g" + std::to_string(game)).toNumber(); }
    double lastBooked(int game) {
        auto history = root->stored("progress" + std::to_string(game)).asArray();
        return history && history->length() ? history->at(history->length() - 1).toNumber() : -1;
    }
    std::size_t bookings(int game) {
        auto history = root->stored("progress" + std::to_string(game)).asArray();
        return history ? history->length() : 0;
    }
    double total() { return root->storedNumber("total"); }
};

}  // namespace lark::test
