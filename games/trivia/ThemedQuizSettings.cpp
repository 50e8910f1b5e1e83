#include "games/trivia/ThemedQuizSettings.h"

namespace lark {

namespace {

using S = ThemedQuizSettings;

S nextButtonQuiz(int game, const char* title, const char* bank, int questions, double clock) {
    S s;
    s.game = game;
    s.title = title;
    s.bankFile = bank;
    s.form = S::Form::NextButton;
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

S flowingQuiz(int game, const char* title, const char* bank, int questions, double clock) {
    S s;
    s.game = game;
    s.title = title;
    s.bankFile = bank;
    s.form = S::Form::Flowing;
    s.questions = questions;
    s.clockSeconds = clock;
    s.rightPoints = 25;
    s.wrongPoints = -5;
    s.gap = 45;
    s.lastLife = S::LastLifeLook::AtOnce;
    return s;
}

std::vector<S> makeTable() {
    S thanksgiving = nextButtonQuiz(112, "THANKSGIVING QUIZ", "banks/quiz-thanksgiving.json", 12, 45);
    thanksgiving.timeoutPoints = -10;
    thanksgiving.backgroundPadding = 15;
    thanksgiving.heartLoss = S::HeartLoss::SlideUp;
    thanksgiving.heartFlight = 0.6;
    thanksgiving.buttonMark = S::ButtonMark::OnButton;

    S capitals = nextButtonQuiz(111, "CAPITAL CITIES", "banks/quiz-capitals.json", 15, 30);
    capitals.timeoutPoints = -5;
    capitals.backgroundPadding = 10;
    capitals.lastLife = S::LastLifeLook::NextScreen;
    capitals.heartFlight = 0.5;
    capitals.buttonMark = S::ButtonMark::InBackground;

    S movies = flowingQuiz(101, "MOVIE QUIZ", "banks/quiz-movies.json", 20, 240);
    movies.clockText = true;
    movies.rightPoints = 20;
    movies.wrongPoints = -10;
    movies.gap = 30;
    movies.backgroundPadding = 10;
    movies.centreQuestion = true;
    movies.relaxMark = S::RelaxMark::ShiftLeft;

    S christmas = flowingQuiz(96, "X-MAS QUIZ", "banks/quiz-christmas.json", 15, 240);
    christmas.answerTextSize = 24;
    christmas.relaxMark = S::RelaxMark::ShiftLeft;

    S halloween = flowingQuiz(92, "HALLOWEEN QUIZ", "banks/quiz-halloween.json", 12, 240);
    halloween.answerTextSize = 24;
    halloween.relaxMark = S::RelaxMark::ShiftLeft;

    S easter = flowingQuiz(76, "EASTER QUIZ", "banks/quiz-easter.json", 12, 300);
    easter.answerTextSize = 20;
    easter.chosenScan = S::ChosenScan::LongestQuestion;

    S valentines = flowingQuiz(64, "VALENTINE'S QUIZ", "banks/quiz-valentines.json", 12, 180);
    valentines.answerTextSize = 20;
    valentines.relaxMark = S::RelaxMark::Hide;
    valentines.hideEmptyWrongAnswer = false;
    valentines.showMute = true;
    valentines.chosenScan = S::ChosenScan::LongestQuestion;

    S idioms;
    idioms.game = 45;
    idioms.title = "IDIOMS";
    idioms.bankFile = "banks/idioms.json";
    idioms.form = S::Form::Idioms;
    idioms.questions = 7;
    idioms.clockSeconds = 90;
    idioms.timeBonus = true;
    idioms.wrongPoints = -10;
    idioms.rightVolume = 3;
    idioms.lift = 80;
    idioms.gap = 55;
    idioms.answerTextSize = 20;
    idioms.lastLife = S::LastLifeLook::AtOnce;
    idioms.barSeconds = 0.75;
    idioms.relaxMark = S::RelaxMark::Hide;
    idioms.showMute = true;
    idioms.setsFinished = false;
    idioms.chosenScan = S::ChosenScan::LongestMeaning;

    return {thanksgiving, capitals, movies, christmas, halloween, easter, valentines, idioms};
}

}  // namespace

const std::vector<ThemedQuizSettings>& ThemedQuizSettings::all() {
    static const std::vector<ThemedQuizSettings> table = makeTable();
    return table;
}

const ThemedQuizSettings& ThemedQuizSettings::forGame(int game) {
    for (const auto& s : all())
        if (s.game == game) return s;
    return all().front();
}

}  // namespace lark
