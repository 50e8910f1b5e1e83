// The game frames ("g1" to "g123"): each records its game number, resets the result, wires the sound button
// and hands the game what it takes from the root. The instances a frame addresses belong to the game on that
// frame; a game that has not been built yet is not there, so every such access is skipped when the instance
// is missing. Leaving a game frame drops its challenge poll: every root frame script first calls
// dropChallengeTimers (see the constructor).
#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "shell/HiddenAnswerBanks.h"
#include "shell/MainTimeline.h"
#include "shell/StoreDefaults.h"

namespace lark {

namespace {

using Bank = HiddenAnswerBanks::Bank;

// The challenge poll watches a score field of the game; without the game there is nothing to watch.
void armChallenge(MainTimeline& root, const Value& scoreField) {
    if (!scoreField.isNullish()) root.initChallenge(scoreField);
}

void wireExit(MainTimeline& root, void (MainTimeline::*handler)(rt::Event*)) {
    if (auto btn = root.getChildByName("btnExit")) btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, &root, handler);
}

void hideMute(MainTimeline& root) {
    if (auto btn = root.getChildByName("btnMute")) btn->setVisible(false);
}

// The hidden-letter games read `jokes[current]`: a fresh copy of the bank, shuffled, from the first entry.
void startHiddenAnswers(MainTimeline& root, Bank bank, const char* gameClip) {
    root.current = 0;
    root.jokes = HiddenAnswerBanks::make(bank);
    // The tolerant sort: a comparator answering at random still gives a permutation.
    root.jokes.asArray()->sort([&root](const Value& a, const Value& b) { return root.randomSort(a, b); });
    root.get(gameClip).call("gotoAndStop", {Value(MainTimeline::kHiddenAnswersStart)});
}

}  // namespace

void MainTimeline::enterGame(int game) {
    switch (game) {
    // The common script: game number, result reset, sound button.
    case 25: case 27: case 28: case 29: case 30: case 31: case 32: case 36: case 50: case 51: case 52:
    case 60: case 61: case 62: case 66: case 77: case 79: case 80: case 82: case 83: case 84: case 85:
    case 87: case 88: case 89: case 90: case 91: case 93: case 94: case 95: case 97: case 98: case 99:
    case 103: case 105: case 106: case 107: case 108: case 109: case 110: case 113: case 114: case 116:
    case 117: case 118: case 119: case 120: case 121: case 122: case 123:
        gameMode = game;
        score = 0;
        setMute();
        break;

    // Games with a sound button of their own, or none.
    case 39: case 43: case 48: case 49: case 53: case 54: case 55: case 56: case 57: case 58: case 59:
    case 70: case 71: case 72: case 73: case 74: case 75: case 78: case 102: case 104: case 111: case 112:
        gameMode = game;
        score = 0;
        break;
    case 42:
        currenWordPage = 0;  // the daily word search opens on the first page of its puzzle list
        gameMode = game;
        score = 0;
        break;

    // The themed quizzes set `finished` when they end.
    case 76: case 92: case 96: case 101:
        gameMode = game;
        score = 0;
        finished = Value(false);
        break;

    // Games that hand their own result over when they end: the score is kept.
    case 2: case 8: case 10:
        stop();
        gameMode = game;
        setMute();
        break;

    // Challenge tracking starts two seconds after the frame.
    case 14: case 15: case 16: case 17: case 20: case 22: case 34:
        gameMode = game;
        score = 0;
        setMute();
        offSetTimer();
        break;

    case 18: case 19: case 35: case 41:
        gameMode = game;
        score = 0;
        setMute();
        armChallenge(*this, get("game").get("tf_score"));
        break;
    case 40: case 44:
        gameMode = game;
        score = 0;
        armChallenge(*this, get("game").get("tf_score"));
        break;

    case 3: case 4: case 5: case 6: case 9: {
        stop();
        gameMode = game;
        setMute();
        Value field = game == 3   ? get("game3").get("tf_score")
                      : game == 4 ? get("game4").get("tf_total")
                      : game == 5 ? get("game5").get("tf_score")
                      : game == 6 ? get("game6").get("tf_score")
                                  : get("g9").get("tf_score");
        armChallenge(*this, field);
        break;
    }

    // The hidden-letter games take their puzzles from the root.
    case 21: case 23: case 24: case 67:
        gameMode = game;
        score = 0;
        setMute();
        if (game == 21) startHiddenAnswers(*this, Bank::Jokes, "g21");
        else if (game == 23) startHiddenAnswers(*this, Bank::Animals, "g23");
        else if (game == 24) startHiddenAnswers(*this, Bank::Countries, "g23");
        else startHiddenAnswers(*this, Bank::Riddles, "g67");
        break;

    // Frames with a script of their own.
    case 1:
        stop();
        gameMode = 1;
        wireExit(*this, &MainTimeline::endGame);
        setMute();
        armChallenge(*this, get("game").get("game").get("tf_score"));
        break;
    case 7:
        stop();
        gameMode = 7;
        setMute();
        // An empty saved board (even [] for column a) is a board: only a missing one gets the defaults.
        if (savedGames) StoreDefaults::apply(*savedGames, StoreDefaults::savedGame7());
        break;
    case 11:
        stop();
        gameType = 3;
        lang = Value("en");
        gameMode = 11;
        setMute();
        barva = 2;
        fontColor = 16777215;
        comboR = 0;
        helpAfterStart = Value(false);
        wireExit(*this, &MainTimeline::showZedazudOptions);
        armChallenge(*this, get("game").get("tf_score"));
        break;
    case 12:
        stop();
        gameMode = 12;
        round = Value(1);
        lives = Value(5);
        score = 0;
        setMute();
        break;
    case 13:
        limit = 5;
        level = 1;
        gameMode = 13;
        score = 0;
        setMute();
        break;
    case 26:
        gameMode = 26;
        score = 0;
        setMute();
        if (auto btn = getChildByName("btnMute")) btn->setY(3000);
        break;
    case 33:
        gameMode = 33;
        retez = Value(5);
        score = 0;
        setMute();
        break;
    case 37:
        gameMode = 37;
        score = 0;
        setMute();
        hideMute(*this);
        break;
    case 38:
        gameMode = 38;
        score = 0;
        setMute();
        if (auto g38 = getChildByName("g38")) {
            g38->setScaleY(0.81);
            g38->setScaleX(0.81);
        }
        armChallenge(*this, get("g38").get("tf_score"));
        break;
    case 45:
        gameMode = 45;
        score = 0;
        setMute();
        hideMute(*this);
        offSetTimer();
        break;
    case 46:
        // Written here too: a jump to "g46" from the news feed would otherwise book under the previous game.
        gameMode = 46;
        score = 0;
        stop();
        break;
    case 47:
        gameMode = 47;
        score = 0;
        offSetTimer();
        break;
    case 63:
        gameMode = 63;
        score = 0;
        round = Value(1);
        lives = Value(3);
        setMute();
        break;
    case 64:
        score = 0;
        gameMode = 64;
        finished = Value(false);
        hideMute(*this);
        setMute();
        stop();
        break;
    case 65:
        score = 0;
        gameMode = 65;
        setMute();
        stop();
        break;
    case 68:
        // The word-order game's options; written out with the store's next flush.
        sopic_worder = rt::SharedObject::getLocal("worder");
        StoreDefaults::apply(*sopic_worder, StoreDefaults::worder());
        sopic_worder->data()->set("marks", Value(1));
        score = 0;
        gameMode = 68;
        setMute();
        stop();
        break;
    case 69:
        score = 0;
        gameMode = 69;
        stop();
        break;
    case 81:
        gameMode = 81;
        break;
    case 86:
        gameMode = 86;
        score = 0;
        g86_finished = Value(false);
        break;
    case 115:
        gameMode = 115;
        setMute();
        score = 0;
        if (auto cover = getChildByName("kryt")) addChild(cover);
        break;

    default:
        break;
    }
}

}  // namespace lark
