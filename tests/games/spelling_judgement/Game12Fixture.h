// Game 12 on the real document: entering its root frame, waiting out the round intro, answering the four
// words right or wrong on purpose, checking and waiting for the end of the round.
#pragma once

#include <array>
#include <string>

#include "games/spelling_judgement/SpellingCheckGame.h"
#include "runtime/events/Event.h"
#include "tests/games/spelling_judgement/SpellingFixture.h"

namespace lark::test {

class Game12Fixture : public SpellingFixture {
protected:
    // Straight from the menu to game 12's frame (the help screen is the play-through test's business).
    void enter(bool relax = false) {
        bootToMenu();
        root->relax = relax ? 1 : 0;
        root->playFromSaved(rt::Value(12));
        bind();
    }
    void bind() {
        game = root->child<SpellingCheckGame>("g12");
        ASSERT_NE(game, nullptr);
    }
    // Runs the round set-up again with what the root holds now (fresh children, as between rounds).
    void restartRound() { game->gotoAndStop(rt::Value("next")); }

    int infoFrame() const { return game->info() ? game->info()->currentFrame() : 0; }
    rt::MovieClipPtr button(int n) const { return game->child<rt::MovieClip>("b" + std::to_string(n)); }
    std::string word(int n) { return text("g12.b" + std::to_string(n) + ".tf_word"); }
    bool showsCorrect(int n) const { return button(n)->get("correct").toNumber() == 1; }
    int tickFrame(int n) { return frameOf("g12.b" + std::to_string(n) + ".check"); }
    int markerFrame(int n) { return frameOf("g12.b" + std::to_string(n) + ".bonus"); }
    bool markerShown(int n) { return visible("g12.b" + std::to_string(n) + ".bonus"); }
    std::string label() { return text("g12.btnCheck.tf_info"); }
    bool heartShown(int k) { return visible("g12.mcLives.l" + std::to_string(k)); }
    int heartsShown() {
        int n = 0;
        for (int k = 0; k < 5; ++k) n += heartShown(k) ? 1 : 0;
        return n;
    }

    // Waits until the intro bar has started play.
    void untilPlay() {
        for (int i = 0; i < 200 && infoFrame() != SpellingCheckGame::kInfoPlaying; ++i) player.frames(1);
        ASSERT_EQ(infoFrame(), SpellingCheckGame::kInfoPlaying);
    }
    void tick(int n) { player.press("g12.b" + std::to_string(n)); }
    // Ticks the word when that makes its judgement come out as asked.
    void answer(int n, bool right) {
        if (right == showsCorrect(n)) tick(n);
    }
    void answerAll(const std::array<bool, 4>& rights) {
        for (int n = 1; n <= 4; ++n) answer(n, rights[n - 1]);
    }
    void pressCheck() { player.press("g12.btnCheck"); }
    bool roundOver() const {
        return game->btnCheck() &&
               game->btnCheck()->hasListener(rt::MouseEvent::MOUSE_DOWN, game.get(), &SpellingCheckGame::goNext);
    }
    void untilRoundOver(double maxMs = 3000) {
        for (double t = 0; t < maxMs && !roundOver(); t += 25) player.wait(25);
        ASSERT_TRUE(roundOver());
    }
    // One round from its intro to the offer of the next step, checked at once (45 seconds left).
    void playRound(const std::array<bool, 4>& rights) {
        untilPlay();
        answerAll(rights);
        pressCheck();
        untilRoundOver();
    }
    static constexpr std::array<bool, 4> kAllRight{true, true, true, true};

    std::shared_ptr<SpellingCheckGame> game;
};

}  // namespace lark::test
