// Game 58 on the real document: entering its root frame (with a saved level when a test writes the store
// "spellingfast" first), waiting out the start fill, judging words right or wrong on purpose and letting the
// bar run out.
#pragma once

#include <cmath>
#include <string>

#include "games/spelling_judgement/SpellingFastGame.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/spelling_judgement/SpellingFixture.h"

namespace lark::test {

class Game58Fixture : public SpellingFixture {
protected:
    // Ends this run of the program, so that a test can boot it again (with the stores as they are on disk).
    void restart() { player.shutdown(); }
    // Boots to the menu and enters game 58's frame straight (the help screen is the road test's business).
    void enter(const std::map<std::string, std::string>& stores = {}) {
        bootToMenu(stores);
        keepLeaderboardClosed();
        root->playFromSaved(rt::Value(58));
        bind();
    }
    // The leaderboard panel belongs to another part of the program; the result screen leaves it closed.
    void keepLeaderboardClosed() {
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    }
    void bind() {
        game = root->child<SpellingFastGame>("game");
        ASSERT_NE(game, nullptr);
    }
    // From the entry frame (no saved game) to the level set-up.
    void untilSetUp() {
        for (int i = 0; i < 5 && game->currentFrame() != SpellingFastGame::kLevelFrame; ++i) player.frames(1);
        ASSERT_EQ(game->currentLabel(), "game");
    }
    // Until a word is shown and answers count.
    void untilWord() {
        for (int i = 0; i < 200 && game->started == 0; ++i) player.frames(1);
        ASSERT_EQ(game->started, 1);
    }
    void enterAndPlay(const std::map<std::string, std::string>& stores = {}) {
        enter(stores);
        untilSetUp();
        untilWord();
    }

    double bar() const {
        auto s = game->getChildByName("scaler");
        return s ? s->scaleX() : -1;
    }
    // The button that judges the shown word right (or, with `right` false, wrong).
    std::string buttonFor(bool right) const {
        bool spelledRight = game->correct == 1;
        return spelledRight == right ? "game.btn1" : "game.btn0";
    }
    void answer(bool right) { player.press(buttonFor(right)); }
    // Lets the bar of the current word run out (the word ends: the next word, a panel or the last life).
    void runOut() {
        double c = game->counter, l = game->lives;
        for (int i = 0; i < 400 && game->counter == c && game->lives == l; ++i) player.frames(1);
        ASSERT_TRUE(game->counter != c || game->lives != l);
    }
    bool panelShown(const std::string& name) {
        auto p = game->getChildByName(name);
        return p && p->x() == 0;
    }
    bool heartShown(int k) { return visible("game.mcLives.l" + std::to_string(k)); }
    int heartsShown() { return heartShown(0) + heartShown(1) + heartShown(2); }
    std::string shownWord() { return text("game.tf_word"); }
    // The entry of the shown word: the list's first entry after the word's shuffle.
    rt::Value entry() const { return game->a.asArray() ? game->a.asArray()->at(0) : rt::Value(); }

    // The store "spellingfast" as the game holds it.
    static rt::Value saved(const std::string& key) {
        return rt::SharedObject::getLocal("spellingfast")->data()->get(key);
    }
    // The store "spellingfast" as its file holds it ("" when there is no file).
    std::string savedOnDisk() const { return onDiskText("spellingfast"); }
    static std::string savedGame(double level, double score) {
        return "{\"lastlevel\":" + rt::numberToString(level) + ",\"lastscore\":" + rt::numberToString(score) + "}";
    }

    std::shared_ptr<SpellingFastGame> game;
};

}  // namespace lark::test
