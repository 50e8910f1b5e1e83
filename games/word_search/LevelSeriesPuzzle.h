// Symbol `gameWs_150_1560`: a level of game 81, the instance `game` on the level screen's frame "game". A
// 9 x 11 grid hides up to 14 words of 3 to 9 letters of the level's category, listed above it as rows of
// coloured letter tiles; the bonus counts down from 100. A finished level is booked by the level screen
// (saveDone) and the series total goes to the root's saveGame under game 81; the completion panel offers the
// next level and the same level again (both rebuilt in place), the level screen and the leaderboard.
//
// Frames: 1 "preload" (the level's words; plays on), 2 (the set-up; stopped), 3 "restart" (back to "preload").
#pragma once

#include <memory>
#include <string>

#include "games/word_search/LetterBoxPuzzle.h"

namespace lark {

class LevelSeriesScreen;

class LevelSeriesPuzzle : public LetterBoxPuzzle {
public:
    LevelSeriesPuzzle();

    enum Frame { kPreload = 1, kSetUp = 2, kRestart = 3 };
    static constexpr double kStartBonus = 100;
    static constexpr std::size_t kTitleLength = 20;
    static constexpr std::uint32_t kDarkSelection = 0x00CC99, kDarkText = 0xFFFFFF;
    static constexpr double kPulseScale = 1.03, kPulseTime = 0.5;

    // The title: the category, cut to 20 characters and "..." when longer.
    static std::string titleOf(const std::string& category);

    double gameMode = 1, level = 1, maxLevels = 120;  // only feed `tf_level`: always "1/120"

    void frame1();
    void frame2();
    void frame3();
    void endGame();
    void scale2();
    void scaleBack2();
    void exit(rt::Event* e = nullptr);

    void playClick() override;
    void nextLevel() override;
    void finalRestart() override;
    void exitMenu(rt::Event* e = nullptr) override;
    double submittedScore() const override;
    void dressPanel(LevelDonePanel& panel) override;

protected:
    void layOutWordList() override;
    void wordFound(const std::string& word) override;
    void showCompl() override;
    void pressed() override;
    void released() override;
    Look markerLook() const override { return lookOf("HARD"); }

private:
    std::shared_ptr<LevelSeriesScreen> screen() const;
    double stored(const std::string& key) const;
    void pulse(double scale, bool growing);
};

}  // namespace lark
