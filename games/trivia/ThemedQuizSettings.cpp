/*
 * Builds the table of themed-quiz rows once and looks rows up by game number. Two helpers fill the
 * fields shared by the next-button and flowing forms. makeTable starts each of those rows from a
 * helper and then overrides only the fields that differ; the idioms row is set field by field on
 * top of the struct's defaults. all() keeps the table in a function-local static built on its
 * first call, and forGame scans it in order.
 */
#include "games/trivia/ThemedQuizSettings.h"

namespace lark {

namespace {

using Settings = ThemedQuizSettings;

// Starts a next-button row: a per-question clock shown as text, 20 points for a right answer plus
// the seconds left, -5 for a wrong one, and 20 per life left at the end. Fields it does not set
// keep the struct defaults, for example 5 lives and 0 timeout points.
Settings nextButtonQuiz(int game, const char* title, const char* bank, int questions, double clock) {
    Settings s;
    s.game = game;
    s.title = title;
    s.bankFile = bank;
    s.form = Settings::Form::NextButton;
    s.questions = questions;
    s.clockSeconds = clock;
    s.clockText = true;
    s.rightPoints = 20;
    s.timeBonus = true;
    s.wrongPoints = -5;
    s.livesBonus = 20;
    s.barSeconds = 1.5;
    s.relaxEndsOnMenu = true;
    s.dimOthersOnRight = true;
    return s;
}

// Starts a flowing row: one game-long clock, 25 for a right answer, -5 for a wrong one and a 45 px
// gap. timeBonus stays false here, so a right answer earns only rightPoints.
Settings flowingQuiz(int game, const char* title, const char* bank, int questions, double clock) {
    Settings s;
    s.game = game;
    s.title = title;
    s.bankFile = bank;
    s.form = Settings::Form::Flowing;
    s.questions = questions;
    s.clockSeconds = clock;
    s.rightPoints = 25;
    s.wrongPoints = -5;
    s.gap = 45;
    s.lastLife = Settings::LastLifeLook::AtOnce;
    return s;
}

std::vector<Settings> makeTable() {
    Settings thanksgiving = nextButtonQuiz(112, "THANKSGIVING QUIZ", "banks/quiz-thanksgiving.json", 12, 45);
    // Overrides run after the helper, so each one replaces the helper's value for this row only.
    thanksgiving.timeoutPoints = -10;
    thanksgiving.backgroundPadding = 15;
    thanksgiving.heartLoss = Settings::HeartLoss::SlideUp;
    thanksgiving.heartFlight = 0.6;
    thanksgiving.buttonMark = Settings::ButtonMark::OnButton;

    Settings capitals = nextButtonQuiz(111, "CAPITAL CITIES", "banks/quiz-capitals.json", 15, 30);
    capitals.timeoutPoints = -5;
    capitals.backgroundPadding = 10;
    capitals.lastLife = Settings::LastLifeLook::NextScreen;
    capitals.heartFlight = 0.5;
    capitals.buttonMark = Settings::ButtonMark::InBackground;

    // The movie row replaces the helper's 25/-5 points and 45 px gap with 20/-10 and 30, and shows
    // its clock as text.
    Settings movies = flowingQuiz(101, "MOVIE QUIZ", "banks/quiz-movies.json", 20, 240);
    movies.clockText = true;
    movies.rightPoints = 20;
    movies.wrongPoints = -10;
    movies.gap = 30;
    movies.backgroundPadding = 10;
    movies.centreQuestion = true;
    movies.relaxMark = Settings::RelaxMark::ShiftLeft;

    Settings christmas = flowingQuiz(96, "X-MAS QUIZ", "banks/quiz-christmas.json", 15, 240);
    christmas.answerTextSize = 24;
    christmas.relaxMark = Settings::RelaxMark::ShiftLeft;

    Settings halloween = flowingQuiz(92, "HALLOWEEN QUIZ", "banks/quiz-halloween.json", 12, 240);
    halloween.answerTextSize = 24;
    halloween.relaxMark = Settings::RelaxMark::ShiftLeft;

    Settings easter = flowingQuiz(76, "EASTER QUIZ", "banks/quiz-easter.json", 12, 300);
    easter.answerTextSize = 20;
    easter.chosenScan = Settings::ChosenScan::LongestQuestion;

    Settings valentines = flowingQuiz(64, "VALENTINE'Settings QUIZ", "banks/quiz-valentines.json", 12, 180);
    valentines.answerTextSize = 20;
    valentines.relaxMark = Settings::RelaxMark::Hide;
    valentines.hideEmptyWrongAnswer = false;
    valentines.showMute = true;
    valentines.chosenScan = Settings::ChosenScan::LongestQuestion;

    // No helper is used here, so any field not set keeps its struct default. rightPoints stays 0
    // with timeBonus on, so a right answer earns only the seconds left: 37 seconds left gives 37
    // points.
    Settings idioms;
    idioms.game = 45;
    idioms.title = "IDIOMS";
    idioms.bankFile = "banks/idioms.json";
    idioms.form = Settings::Form::Idioms;
    idioms.questions = 7;
    idioms.clockSeconds = 90;
    idioms.timeBonus = true;
    idioms.wrongPoints = -10;
    idioms.rightVolume = 3;
    idioms.lift = 80;
    idioms.gap = 55;
    idioms.answerTextSize = 20;
    idioms.lastLife = Settings::LastLifeLook::AtOnce;
    idioms.barSeconds = 0.75;
    idioms.relaxMark = Settings::RelaxMark::Hide;
    idioms.showMute = true;
    idioms.setsFinished = false;
    idioms.chosenScan = Settings::ChosenScan::LongestMeaning;

    // The order of this list is the order forGame searches, and its first entry is the fallback
    // row. Moving a row to the front changes what unknown game numbers get.
    return {thanksgiving, capitals, movies, christmas, halloween, easter, valentines, idioms};
}

}  // namespace

const std::vector<ThemedQuizSettings>& ThemedQuizSettings::all() {
    // The table is built on the first call only, and C++ makes that first initialisation
    // thread-safe. The returned reference stays valid for the rest of the program.
    static const std::vector<ThemedQuizSettings> table = makeTable();
    return table;
}

const ThemedQuizSettings& ThemedQuizSettings::forGame(int game) {
    // The first row whose game matches wins. A duplicated game number would hide the later row.
    for (const auto& s : all())
        if (s.game == game) return s;
    // Any number not in the table falls back to the first row. For example, forGame(7) returns the
    // game 112 row.
    return all().front();
}

}  // namespace lark
