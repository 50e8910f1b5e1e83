// The figures of the eight quizzes, one table row per game, and the clock text of the next-button quizzes.
#include <gtest/gtest.h>

#include "games/trivia/ThemedQuiz.h"
#include "games/trivia/ThemedQuizSettings.h"

namespace lark::test {
namespace {

using S = ThemedQuizSettings;

// Holds one expected row per game; the table below fills it by aggregate initialisation, so its
// fields are set in declaration order and moving or adding a field shifts every row's values.
struct Figures {
    int game;
    S::Form form;
    int questions;
    double clock;
    bool clockText;
    double right;
    bool timeBonus;
    double wrong, timeout, volume, lift, gap, padding, textSize;
    S::HeartLoss heartLoss;
    S::LastLifeLook lastLife;
    double livesBonus, heartFlight, bar;
    S::RelaxMark relaxMark;
    bool relaxToMenu;
    S::ButtonMark mark;
    bool hideEmpty, showMute, finished, centre;
    S::ChosenScan scan;
};

// Checks each setting against the table, one traced game per row, so a failure names the game
// whose figure differs.
TEST(QuizSettings, EveryFigureOfEveryQuiz) {
    using F = S::Form;
    using H = S::HeartLoss;
    using L = S::LastLifeLook;
    using R = S::RelaxMark;
    using M = S::ButtonMark;
    using C = S::ChosenScan;
    // Each row: game, form, questions, clock, clock text, right, time bonus, wrong, time-out, volume, lift, gap,
    // padding, text size; then heart loss, last-life look, lives bonus, flight, bar, relax mark, relax end on the
    // menu, button mark, empty wrong answer hidden, mute shown, `finished` set, question centred, "chosen:" scan.
    const Figures table[] = {
        {112, F::NextButton, 12, 45, true, 20, true, -5, -10, 2, 40, 30, 15, 0,  //
         H::SlideUp, L::None, 20, 0.6, 1.5, R::Untouched, true, M::OnButton, true, false, true, false, C::None},
        {111, F::NextButton, 15, 30, true, 20, true, -5, -5, 2, 40, 30, 10, 0,  //
         H::Hide, L::NextScreen, 20, 0.5, 1.5, R::Untouched, true, M::InBackground, true, false, true, false, C::None},
        {101, F::Flowing, 20, 240, true, 20, false, -10, 0, 2, 40, 30, 10, 0,  //
         H::Hide, L::AtOnce, 0, 0, 1, R::ShiftLeft, false, M::None, true, false, true, true, C::None},
        {96, F::Flowing, 15, 240, false, 25, false, -5, 0, 2, 40, 45, 0, 24,  //
         H::Hide, L::AtOnce, 0, 0, 1, R::ShiftLeft, false, M::None, true, false, true, false, C::None},
        {92, F::Flowing, 12, 240, false, 25, false, -5, 0, 2, 40, 45, 0, 24,  //
         H::Hide, L::AtOnce, 0, 0, 1, R::ShiftLeft, false, M::None, true, false, true, false, C::None},
        {76, F::Flowing, 12, 300, false, 25, false, -5, 0, 2, 40, 45, 0, 20,  //
         H::Hide, L::AtOnce, 0, 0, 1, R::Untouched, false, M::None, true, false, true, false, C::LongestQuestion},
        {64, F::Flowing, 12, 180, false, 25, false, -5, 0, 2, 40, 45, 0, 20,  //
         H::Hide, L::AtOnce, 0, 0, 1, R::Hide, false, M::None, false, true, true, false, C::LongestQuestion},
        {45, F::Idioms, 7, 90, false, 0, true, -10, 0, 3, 80, 55, 0, 20,  //
         H::Hide, L::AtOnce, 0, 0, 0.75, R::Hide, false, M::None, true, true, false, false, C::LongestMeaning},
    };
    // The table must have as many rows as the settings have games, so a game added to the settings
    // without a row here fails at once rather than going unchecked.
    ASSERT_EQ(S::all().size(), std::size(table));
    for (const Figures& f : table) {
        SCOPED_TRACE(f.game);
        // The row's game number selects the settings; checking s.game back confirms the lookup
        // returned that game's own entry.
        const S& s = S::forGame(f.game);
        EXPECT_EQ(s.game, f.game);
        EXPECT_EQ(s.form, f.form);
        EXPECT_EQ(s.questions, f.questions);
        // Lives have no column: every game is expected to start with five.
        EXPECT_EQ(s.lives, 5);
        EXPECT_EQ(s.clockSeconds, f.clock);
        EXPECT_EQ(s.clockText, f.clockText);
        EXPECT_EQ(s.rightPoints, f.right);
        EXPECT_EQ(s.timeBonus, f.timeBonus);
        EXPECT_EQ(s.wrongPoints, f.wrong);
        EXPECT_EQ(s.timeoutPoints, f.timeout);
        EXPECT_EQ(s.rightVolume, f.volume);
        EXPECT_EQ(s.lift, f.lift);
        EXPECT_EQ(s.gap, f.gap);
        EXPECT_EQ(s.backgroundPadding, f.padding);
        EXPECT_EQ(s.answerTextSize, f.textSize);
        EXPECT_EQ(s.heartLoss, f.heartLoss);
        EXPECT_EQ(s.lastLife, f.lastLife);
        EXPECT_EQ(s.livesBonus, f.livesBonus);
        EXPECT_EQ(s.heartFlight, f.heartFlight);
        EXPECT_EQ(s.barSeconds, f.bar);
        EXPECT_EQ(s.relaxMark, f.relaxMark);
        EXPECT_EQ(s.relaxEndsOnMenu, f.relaxToMenu);
        EXPECT_EQ(s.buttonMark, f.mark);
        // Dimming the other answers after a right one is derived rather than tabled: it must hold
        // exactly for the NextButton rows (112 and 111) and for no Flowing or Idioms row.
        EXPECT_EQ(s.dimOthersOnRight, f.form == F::NextButton);
        EXPECT_EQ(s.hideEmptyWrongAnswer, f.hideEmpty);
        EXPECT_EQ(s.showMute, f.showMute);
        EXPECT_EQ(s.setsFinished, f.finished);
        EXPECT_EQ(s.centreQuestion, f.centre);
        EXPECT_EQ(s.chosenScan, f.scan);
    }
}

// Under an hour the clock shows minutes and seconds; from 3600 seconds on it adds hours, e.g. 3725
// is 1 hour, 2 minutes and 5 seconds, so "01:02:05", while 240 stays "04:00".
TEST(QuizSettings, ClockText) {
    const std::pair<double, const char*> cases[] = {
        {45, "00:45"}, {44, "00:44"}, {30, "00:30"}, {0, "00:00"}, {240, "04:00"}, {59, "00:59"}, {60, "01:00"},
        {3725, "01:02:05"}, {3600, "01:00:00"}, {7384, "02:03:04"},
    };
    // The structured binding copies each pair, and the streamed seconds label the failing case.
    for (auto [seconds, shown] : cases) EXPECT_EQ(ThemedQuiz::convertToHHMMSS(seconds), shown) << seconds;
    // Values below ten get a leading zero; wider values such as 123 are kept whole, not cut to two
    // digits.
    EXPECT_EQ(ThemedQuiz::doubleDigitFormat(7), "07");
    EXPECT_EQ(ThemedQuiz::doubleDigitFormat(9), "09");
    EXPECT_EQ(ThemedQuiz::doubleDigitFormat(12), "12");
    EXPECT_EQ(ThemedQuiz::doubleDigitFormat(123), "123");
    EXPECT_EQ(ThemedQuiz::doubleDigitFormat(7.9), "07") << "truncated to a whole number";
}

}  // namespace
}  // namespace lark::test
