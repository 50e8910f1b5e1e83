// The figures of the eight themed quizzes: one row per game, read by the quiz engine (ThemedQuiz). Three forms
// share the engine. The next-button form (111, 112) gives every question its own clock and moves on by the
// next button, paying the lives left at the end; the flowing form (64, 76, 92, 96, 101) runs one clock for the
// whole game, moves on by itself after a right answer and adds the seconds left at the end; the idioms form
// (45) takes its wrong meanings from the next rows of the bank and sends a wrongly tapped button flying off.
#pragma once

#include <string>
#include <vector>

namespace lark {

struct ThemedQuizSettings {
    enum class Form { NextButton, Flowing, Idioms };
    enum class HeartLoss { SlideUp, Hide };           // a lost heart slides 200 px up, or vanishes
    enum class LastLifeLook { None, NextScreen, AtOnce };  // when heart l0 takes its last-life frame
    enum class RelaxMark { Untouched, ShiftLeft, Hide };   // the central mark on a relax-mode screen
    enum class ButtonMark { None, OnButton, InBackground };  // where a pressed answer button shows its mark
    enum class ChosenScan { None, LongestQuestion, LongestMeaning };  // the set-up's "chosen:" trace line

    int game = 0;
    std::string title;      // as on the menu
    std::string bankFile;   // under the data folder
    Form form = Form::Flowing;
    int questions = 12;     // questions per game (`maxLevels`)
    int lives = 5;
    double clockSeconds = 0;  // per question (next-button and idioms forms) or for the whole game (flowing)
    bool clockText = false;   // shown as "00:45" rather than as a plain number of seconds
    double rightPoints = 0;   // for a right answer, before any time bonus
    bool timeBonus = false;   // a right answer also earns the seconds left
    double wrongPoints = 0;   // for a wrong answer (negative)
    double timeoutPoints = 0; // for a question the clock closes (next-button form; negative)
    double rightVolume = 2;   // of the right-answer chime
    double lift = 40;         // each answer button moves up this far from its laid-out place
    double gap = 30;          // between the bottom of one answer button and the top of the next
    double backgroundPadding = 0;  // the answer background is the text height plus this (0: no background)
    double answerTextSize = 0;     // re-applied to every answer text (0: as the document sets it)
    bool centreQuestion = false;   // the question text is centred vertically on y = -140
    HeartLoss heartLoss = HeartLoss::Hide;
    LastLifeLook lastLife = LastLifeLook::None;
    double livesBonus = 0;         // per life left when the last question closes (next-button form)
    double heartFlight = 0;        // seconds of the hearts' flight to the score with that bonus
    double barSeconds = 1;         // the loading bar's run
    RelaxMark relaxMark = RelaxMark::Untouched;
    bool relaxEndsOnMenu = false;  // after the last question in relax mode: the menu, not the result screen
    ButtonMark buttonMark = ButtonMark::None;
    bool dimOthersOnRight = false;   // a right answer dims the other answer buttons
    bool hideEmptyWrongAnswer = true;  // a wrong answer with an empty text hides its button
    bool showMute = false;           // the root's mute button is shown on every question screen
    bool setsFinished = true;        // the root's `finished` is set when the last question is done
    ChosenScan chosenScan = ChosenScan::None;

    // The row of game `game`; the row of game 112 for a number that is not a quiz.
    static const ThemedQuizSettings& forGame(int game);
    // Every row, in the order 112, 111, 101, 96, 92, 76, 64, 45.
    static const std::vector<ThemedQuizSettings>& all();
};

}  // namespace lark
