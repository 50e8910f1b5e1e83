// The spelling choice games on the real document: entering a game's frame straight from the menu (the help
// screen is the road test's business), with relax mode or a challenge when a test asks, and reading back what
// the result screen booked. Every game starts from the same seed, so a failing play-through plays again alike.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "tests/support/AppFixture.h"

namespace lark::test {

// What the store held for a game before it was played: its best, the length of its history and the total.
struct Booking {
    double best = 0;
    std::size_t history = 0;
    double total = 0;
};

class SpellingChoiceFixture : public AppFixture {
protected:
    // Boots to the menu and enters game `game` (relax mode on when asked), recording the store before it.
    void enter(int game, bool relax = false) {
        bootToMenu();
        // The leaderboard's submit form belongs to another part of the program: the result screen leaves it closed.
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        before = booking(game);
        rt::Math::seedRandom(kSeed);
        root->relax = relax ? 1 : 0;
        root->playFromSaved(rt::Value(game));
        player.frames(1);
    }
    // As enter, with a challenge of `target` points for `game` running.
    void enterChallenge(int game, double target) {
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        before = booking(game);
        rt::Math::seedRandom(kSeed);
        root->startChallenge(rt::Value(game), rt::Value(target), rt::Value(kChallengeId), rt::Value(5));
        player.frames(1);
    }

    // The challenge started by enterChallenge has been booked as finished.
    bool challengeBooked() const {
        auto done = root->completeChallenges.asArray();
        return done && done->indexOf(rt::Value(kChallengeId)) >= 0;
    }

    Booking booking(int game) {
        Booking b;
        b.best = root->storedNumber("g" + std::to_string(game));
        auto history = root->stored("progress" + std::to_string(game)).asArray();
        b.history = history ? history->length() : 0;
        b.total = root->storedNumber("total");
        return b;
    }

    // The result screen shows `score` and has booked it: the best (when beaten), one more history entry and
    // the overall total.
    void expectBooked(int game, double score) {
        ASSERT_EQ(root->currentLabel(), "over");
        EXPECT_EQ(text("tf_score"), rt::numberToString(score));
        EXPECT_EQ(root->storedNumber("g" + std::to_string(game)), std::max(before.best, score));
        auto history = root->stored("progress" + std::to_string(game)).asArray();
        ASSERT_TRUE(history);
        ASSERT_EQ(history->length(), before.history + 1);
        EXPECT_EQ(history->at(before.history).toNumber(), score);
        EXPECT_EQ(root->storedNumber("total"), before.total + score);
    }
    // Relax mode: the result screen shows the score and books nothing.
    void expectNothingBooked(int game) {
        ASSERT_EQ(root->currentLabel(), "over");
        const Booking now = booking(game);
        EXPECT_EQ(now.best, before.best);
        EXPECT_EQ(now.history, before.history);
        EXPECT_EQ(now.total, before.total);
    }

    template <class G>
    std::shared_ptr<G> game() const {
        return root->child<G>("game");
    }

    static constexpr double kChallengeId = 900;
    static constexpr std::uint64_t kSeed = 24;
    Booking before;
};

}  // namespace lark::test
