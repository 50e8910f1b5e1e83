// The result screen: every game ends on "over", where the result is booked once and shown.
#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/value/Array.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/SuccessSound.h"
#include "shared/sounds/endSound.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

// Games whose best-score key holds a running total: the stored value is added to every new result.
constexpr std::array<int, 6> kRunningTotals{8, 39, 42, 60, 93, 67};
// Games whose score means nothing in relax mode: the screen shows a dash instead.
constexpr std::array<int, 39> kDashInRelax{8,  16, 17, 18, 19,  20,  21,  22,  23,  24,  37,  43,  45,
                                           46, 47, 48, 49, 59,  60,  61,  62,  63,  68,  76,  77,  86,
                                           87, 90, 91, 92, 93,  96,  99,  102, 111, 112, 114, 115, 116};
// Games that end in silence unless a new best was announced.
constexpr std::array<int, 5> kSilentEnd{58, 65, 66, 98, 103};

template <std::size_t N>
bool among(const std::array<int, N>& list, double game) {
    return std::find(list.begin(), list.end(), game) != list.end();
}

std::string gameKey(const std::string& prefix, double game) { return prefix + rt::numberToString(game); }

}  // namespace

void MainTimeline::showResult() {
    // A challenge that ends here was lost: back to the menu, which reports it.
    if (challenge) {
        if (auto t = challTimer.as<rt::Timer>())
            t->removeEventListener(rt::TimerEvent::TIMER, this, &MainTimeline::checkChallenge);
        gotoAndStop(Value("menu"));
        return;
    }
    // A multiplayer turn is booked by the "multi" frame, with the score as the game left it.
    if (multiplayer != 0 && !std::isnan(multiplayer)) {
        gotoAndStop(Value("multi"));
        return;
    }

    newRecord = Value(false);
    og = gameMode;
    // Never booked below 0; a game that left no number books 0 rather than poisoning the total.
    if (!(score >= 0)) score = 0;

    if (relax == 0) {
        for (int g : kRunningTotals) {
            if (gameMode == g) score += storedNumber(gameKey("g", g));
        }
        if (stored("autoSubmit") == Value(1)) submit(Value(score));
        saveGame(score, gameMode);
        saveProgress(score, gameMode);
    }

    if (auto tf = field("tf_score"))
        tf->setText(relax == 1 && among(kDashInRelax, gameMode) ? "-" : rt::numberToString(score));

    if (auto b = getChildByName("btnExit")) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::exit);
    if (auto b = getChildByName("btnOver")) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::exit);
    if (auto b = getChildByName("btnAgain"))
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::again);

    std::shared_ptr<rt::Sound> endTune;
    if (newRecord.toBoolean()) {
        endTune = std::make_shared<SuccessSound>();
    } else if (among(kSilentEnd, gameMode)) {
        // silent
    } else if (soundComplete) {
        endTune = std::make_shared<SuccessSound>();
        soundComplete = false;
    } else {
        Value choice = stored("goversound");
        if (choice == Value(1)) endTune = std::make_shared<endSound>();
        else if (choice == Value(2)) endTune = std::make_shared<SuccessSound>();
        else if (choice == Value(3)) endTune = std::make_shared<ComboSound>();
    }
    if (endTune) playSound(Value(endTune), Value(1), Value(0), Value(0));

    if (gameMode == 86 && g86_finished.toBoolean()) {
        rt::SoundMixer::stopAll();
        g86_finished = Value(false);
    }

    gc += 1;
    if (auto d = getChildByName("dialog")) {
        d->setVisible(false);
        if (!(stored("dontshow") == Value(1)) && gc == 3) d->setVisible(true);
    }

    overall = storedNumber("total");
    showOverall(kResultTotalSize);

    setMute();
    checkTotal();

    if (auto b = clip("btnRes" + rt::numberToString(100))) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::showRes);
        b->set("num", Value(100));
        b->setMouseChildren(false);
        b->buttonMode = true;
    }

    if (auto b = getChildByName("btnRate")) {
        if (stored("dontshow") == Value(1)) b->setVisible(false);
        else b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::rateEnd);
    }

    if (auto b = getChildByName("btnProgress")) {
        if (getRelax()) b->setAlpha(0.3);
        else b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::showP);
    }

    if (auto slots = getChildByName("mcSlots")) slots->setVisible(false);
    if (auto b = getChildByName("btnAdd")) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::openSlots);

    // A finished game cannot be continued: its saved position loses its score.
    if (savedGames) {
        auto data = savedGames->data();
        if (gameMode == 7) data->set("score11", Value(0));
        if (gameMode == 11) data->set("score7", Value(0));
        if (gameMode == 4 && !getRelax()) data->set("wordconnect_score", Value(0));
        if (gameMode == 52) data->set("wordtower_score", Value(0));
        savedGames->flush();
    }
}

void MainTimeline::returnToMenu() { gotoAndStop(Value("menu")); }

void MainTimeline::saveGame(double result, double game) {
    if (!sopic) return;
    auto data = sopic->data();
    data->set("total", Value(storedNumber("total") + result));
    const std::string key = gameKey("g", game);
    if (storedNumber(key) < result) {
        data->set(key, Value(result));
        if (auto best = clip("mcBest")) best->gotoAndPlay(Value(kPlayNotice));
        if (leader) {
            Value(leader).get("tf_best").set("text", Value("YOUR NEW BEST!"));
            newRecord = Value(true);
            rt::SoundMixer::stopAll();
        }
    } else if (leader) {
        Value(leader).get("tf_best").set("text", Value("YOUR BEST: " + rt::numberToString(storedNumber(key))));
    }
    sopic->flush();
}

void MainTimeline::saveProgress(double result, double game) {
    if (!sopic) return;
    // Histories exist for 1 to 127 but not for 100, the overall total.
    if (game == std::floor(game) && game >= 1 && game <= 127 && game != 100) {
        Value& history = progress[static_cast<int>(game)];
        // A history that is not a list (an unreadable old value) starts again rather than failing.
        if (!history.isArray()) history = Value::newArray();
        history.asArray()->push(Value(result));
        sopic->data()->set(gameKey("progress", game), history);
    }
    sopic->flush();
}

}  // namespace lark
