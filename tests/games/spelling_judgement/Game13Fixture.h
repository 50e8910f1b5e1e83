// Game 13 on the real document: entering its root frame, waiting out the level panel's pre-load bar,
// judging the word on screen right or wrong on purpose, and watching the level's bonus.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/spelling_judgement/SpellingChallengeGame.h"
#include "runtime/value/Trace.h"
#include "tests/games/spelling_judgement/SpellingFixture.h"

namespace lark::test {

class Game13Fixture : public SpellingFixture {
protected:
    static constexpr int kFrameRate = 40;
    static constexpr double kFrameMs = 1000.0 / kFrameRate;

    void TearDown() override {
        rt::setTraceSink(nullptr);
        SpellingFixture::TearDown();
    }

    // Straight from the menu to game 13's frame (the help screen is the play-through test's business).
    void enter(bool relax = false) {
        bootToMenu();
        root->relax = relax ? 1 : 0;
        root->playFromSaved(rt::Value(13));
        bind();
    }
    void bind() {
        game = root->child<SpellingChallengeGame>("g13");
        ASSERT_NE(game, nullptr);
    }
    // Lets the panel's pre-load bar run out; play has started when the answer buttons show.
    void untilPlay() {
        for (int i = 0; i < 200 && !visible("g13.btnCorrect"); ++i) player.frames(1);
        ASSERT_TRUE(visible("g13.btnCorrect"));
    }
    void enterAndPlay(bool relax = false) {
        enter(relax);
        untilPlay();
    }
    // A new game on the booted player: back to the menu, then game 13's frame again.
    void replay() {
        root->gotoAndStop(rt::Value("menu"));
        root->playFromSaved(rt::Value(13));
        bind();
        untilPlay();
    }

    // Presses the answer button that makes the judgement of the word on screen come out as asked.
    void judge(bool right) {
        bool shownCorrect = game->correct == 1;
        player.press(right == shownCorrect ? "g13.btnCorrect" : "g13.btnWrong");
    }
    // "R" right, "W" wrong, one press each, with no frame in between.
    void judgeAll(const std::string& answers) {
        for (char c : answers) judge(c == 'R');
    }

    std::string word() { return text("g13.mcWord.tf_word"); }
    bool heartShown(int k) { return visible("g13.l" + std::to_string(k)); }
    int heartsShown() {
        int n = 0;
        for (int k = 0; k < 5; ++k) n += heartShown(k) ? 1 : 0;
        return n;
    }
    rt::MovieClipPtr bar() const { return game->child<rt::MovieClip>("scaler"); }
    rt::MovieClipPtr panel() const { return game->child<rt::MovieClip>("mcInfo"); }
    bool nextShown() { return visible("g13.mcInfo.btnNext"); }

    // The bonus is over when the panel offers the next level.
    void untilNextOffered(int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !(panel()->currentLabel() == "complete" && nextShown()); ++i)
            player.frames(1);
        ASSERT_TRUE(nextShown());
    }

    // Collects the trace lines from now on.
    void captureTrace() {
        rt::setTraceSink([this](const std::string& line) { traced.push_back(line); });
    }

    std::shared_ptr<SpellingChallengeGame> game;
    std::vector<std::string> traced;
};

}  // namespace lark::test
