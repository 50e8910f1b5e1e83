// Menu frame, help frame, the ways into a game and the relax switch.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/SoundTransform.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/endSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/stageclips/TextFit.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

// Game-number lists of the help screen.
// A: no multiplayer button.
constexpr int kNoMultiplayer[] = {2, 8, 39, 42, 58, 60, 67, 78, 81, 84, 93, 94, 95, 106, 107, 109};
// B: relax games (the relax switch is shown), 54 numbers.
constexpr int kRelaxGames[] = {1,  4,  5,  6,  8,  10, 12, 16,  17,  18,  19,  20,  21,  22,  23,  24,  37,  43,
                               45, 46, 47, 48, 49, 59, 60, 61,  62,  63,  68,  76,  77,  79,  80,  86,  87,  90,
                               91, 92, 93, 96, 99, 102, 111, 112, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123};
// C: no multiplayer hint.
constexpr int kNoMultiplayerHint[] = {2, 8, 39, 42, 60};
// D: the word-list language chooser.
constexpr int kLanguageChooser[] = {2, 8, 39};
// E: no start button; the help page starts the game itself.
constexpr int kOwnStart[] = {25, 26, 27, 34, 40, 55, 65, 70, 94, 106, 107, 118, 119, 120, 121, 122, 123};

template <std::size_t N>
bool inList(const int (&list)[N], double game) {
    return std::any_of(std::begin(list), std::end(list), [game](int n) { return n == game; });
}

// The game a screen of the screens gallery stands for. Screen 85 shows MOVIE QUIZ (101), and screen 101
// shows MEMORY GAME (118); every number the table does not list stands for itself.
double screenGame(double s) {
    if (s >= 1 && s <= 26) return s;
    if (s == 27) return 37;
    if (s == 28) return 27;
    if (s >= 29 && s <= 31) return s + 5;
    if (s >= 32 && s <= 49) return s + 6;
    if (s >= 50 && s <= 57) return s + 8;
    if (s >= 58 && s <= 61) return s + 9;
    if (s >= 62 && s <= 80) return s + 14;
    if (s >= 81 && s <= 84) return s + 15;
    if (s == 85) return 101;
    if (s >= 86 && s <= 90) return s + 16;
    if (s >= 91 && s <= 100) return s + 17;
    if (s == 101) return 118;
    return s;
}

std::string gameLabel(double game) { return "g" + rt::numberToString(game); }

void press(const rt::DisplayObjectPtr& target, MainTimeline* root, void (MainTimeline::*handler)(rt::Event*)) {
    if (target) target->addEventListener(rt::MouseEvent::MOUSE_DOWN, root, handler);
}

void makeButton(const rt::MovieClipPtr& b) {
    if (!b) return;
    b->buttonMode = true;
    b->setMouseChildren(false);
}

}  // namespace

void MainTimeline::showMenu() {
    press(clip("btnStats"), this, &MainTimeline::showNews);

    // The notice that a game was saved, once per saved game.
    auto mcSave = clip("mcSave");
    if (mcSave) mcSave->gotoAndStop(Value(kClosed));
    if (savedGames) {
        Value data = savedGames->dataValue();
        for (const char* key : {"freshSave", "freshsave2", "wordconnect_freshsave", "wordtower_freshsave"}) {
            if (!data.get(key).looseEquals(Value(1))) continue;
            data.set(key, Value(0));
            savedGames->flush();
            if (mcSave) mcSave->gotoAndPlay(Value(kPlayNotice));
        }
    }

    // The update notice, once.
    auto mcUpdate = clip("mcUpdate");
    showIf(mcUpdate, false);
    if (sopic && stored("mcUpdate115").isNullish()) {
        showIf(mcUpdate, true);
        sopic->dataValue().set("mcUpdate115", Value(1));
        sopic->flush();
    }

    russ = Value::newArray();

    // The outcome of the challenge just played.
    auto mcChallenge = clip("mcChallenge");
    if (challenge) {
        auto mcInfo = mcChallenge ? mcChallenge->child<rt::MovieClip>("mcInfo") : nullptr;
        bool done = getChallengeFinished();
        if (mcInfo) {
            mcInfo->gotoAndPlay(Value(done ? "complete" : "failed"));
            mcInfo->setVisible(true);
        }
        Value sound = done ? Value(std::make_shared<Ding>()) : Value(std::make_shared<endSound>());
        playSound(sound, Value(1), Value(0), Value(0));
        challengeFinished = false;
    } else if (mcChallenge) {
        mcChallenge->setVisible(false);
        mcChallenge->gotoAndStop(Value(kClosed));
    }

    stop();
    press(clip("btnChall"), this, &MainTimeline::openChall);

    relax = 0;
    score = 0;
    // A total that is missing or not a number counts as 0.
    overall = storedNumber("total");
    showOverall(kMenuTotalSize);
    soundComplete = false;

    if (auto res = clip("btnRes100")) {
        press(res, this, &MainTimeline::showRes);
        res->set("num", Value(100));
        makeButton(res);
    }

    setMute();
    checkTotal();
    press(clip("btnPrivacy"), this, &MainTimeline::openPrivacy);

    if (auto modes = clip("modes")) modes->gotoAndStop(Value(page));

    if (auto screens = clip("mcScreens")) {
        if (screensOpened == 0) screens->setVisible(false);
        else screens->call("setScreens", {});
    }

    press(clip("btnImage"), this, &MainTimeline::openImage);
    showIf(clip("btnBrowser"), !stored("btnBrowser").looseEquals(Value(1)));

    // The favourites button shows when any slot holds a game (a stored number that is no game is an empty slot).
    auto btnFav = clip("btnFav");
    auto mcSlots = clip("mcSlots");
    showIf(btnFav, false);
    showIf(mcSlots, false);
    // The panel opens the store in its own set-up; a panel made on this very frame entry has not run it yet,
    // so the store itself (the same object) is read then.
    Value slots = mcSlots ? mcSlots->get("slots") : Value();
    Value slotData = slots.isNullish() ? rt::SharedObject::getLocal("slotss")->dataValue() : slots.get("data");
    for (int s = 1; s <= 7; ++s) {
        if (!hasGameFrame(slotData.get("s" + std::to_string(s)).toNumber())) continue;
        showIf(btnFav, true);
        press(btnFav, this, &MainTimeline::showFavs);
        break;
    }

    if (stored("mute").looseEquals(Value(1))) {
        if (auto mute = clip("btnMute")) mute->setAlpha(0.5);
        audio = 0;
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(0, 0));
    }
    if (stored("setChal").looseEquals(Value(2))) showIf(clip("btnChall"), false);
    layOutIcons();
    if (stored("setScreen").looseEquals(Value(1))) openImage(nullptr);
}

void MainTimeline::layOutIcons() {
    // The icons stand side by side in this order, 64 apart, the row centred: a hidden one leaves no gap.
    static constexpr std::array<const char*, 6> kIcons = {"btnStats", "btnChall", "btnRes100",
                                                          "btnFav",   "btnImage", "btnPrivacy"};
    constexpr double kPitch = 64, kFirstOfSix = 20;
    std::vector<rt::DisplayObjectPtr> shown;
    for (const char* name : kIcons)
        if (auto icon = getChildByName(name); icon && icon->visible()) shown.push_back(icon);
    double x = kFirstOfSix + (static_cast<double>(kIcons.size()) - static_cast<double>(shown.size())) * kPitch / 2;
    for (const auto& icon : shown) {
        icon->setX(x);
        // The NEW badge rides on the corner of the screens button.
        if (icon->name() == "btnImage")
            if (auto badge = getChildByName("btnBrowser")) badge->setX(x + 24);
        x += kPitch;
    }
}

void MainTimeline::showHelp() {
    showIf(clip("mcPlayers"), false);
    auto btnMulti = clip("btnMulti");
    press(btnMulti, this, &MainTimeline::showMulti);
    if (inList(kNoMultiplayer, gameMode)) showIf(btnMulti, false);

    if (auto exitButton = clip("btnExit")) {
        press(exitButton, this, &MainTimeline::backMenu);
        makeButton(exitButton);
    }

    if (auto help = clip("mcHelp")) help->gotoAndStop(Value(gameMode));

    // Flushed by the next writer of the main store.
    if (sopic) {
        sopic->dataValue().set("btnBrowser", Value(1));
        sopic->dataValue().set("news", Value(1));
    }

    auto btnRelax = clip("btnRelax");
    auto btnInfo = clip("btnInfo");
    showIf(btnRelax, false);
    showIf(btnInfo, false);
    initRelax(btnRelax);

    if (inList(kRelaxGames, gameMode)) {
        // The relax hint shows on the first relax game's help screen only.
        showIf(btnRelax, true);
        showIf(btnInfo, true);
        if (stored("relax").looseEquals(Value(1))) {
            showIf(btnInfo, false);
        } else if (sopic) {
            sopic->dataValue().set("relax", Value(1));
            sopic->flush();
        }
    } else {
        if (btnMulti) btnMulti->setX(361);
        // The multiplayer hint shows once.
        if (sopic && stored("multiHelp3").isNullish() && btnMulti && btnMulti->visible()) {
            sopic->dataValue().set("multiHelp3", Value(1));
            sopic->flush();
            if (!inList(kNoMultiplayerHint, gameMode) && btnInfo) {
                btnInfo->setVisible(true);
                btnInfo->gotoAndStop(Value(kMultiplayerHint));
            }
        }
    }

    auto lang = clip("mcLang");
    showIf(lang, false);
    if (inList(kLanguageChooser, gameMode) && lang) {
        Value current = myLang ? myLang->dataValue().get("currentLang") : Value();
        lang->call("initFlag", {current});
        lang->setVisible(true);
    }

    auto start = clip("btnStart");
    if (inList(kOwnStart, gameMode)) {
        showIf(start, false);
        return;
    }
    if (start) {
        press(start, this, &MainTimeline::finalStart);
        makeButton(start);
    }
    if (stored("setHow").looseEquals(Value(2))) finalStart(nullptr);
}

void MainTimeline::startGame(rt::Event* e) {
    // One clip of a later game calls this without an event; there is no game number to take then.
    if (!e || !e->target) return;
    gameMode = e->target->get("num").toNumber();
    if (gameMode == 37 && sopic) {
        sopic->dataValue().set("grammar", Value(1));
        sopic->flush();
    }
    gotoAndStop(Value("howto"));
}

void MainTimeline::startScreen(const Value& index) {
    gameMode = screenGame(index.toNumber());
    if (gameMode == 37 && sopic) {
        sopic->dataValue().set("grammar", Value(1));
        sopic->flush();
    }
    gotoAndStop(Value("howto"));
}

void MainTimeline::finalStart(rt::Event*) { gotoAndStop(Value(gameLabel(gameMode))); }

void MainTimeline::again(rt::Event*) {
    if (leader) {
        if (auto holder = leader->parent()) holder->removeChild(leader);
        leader = nullptr;
    }
    gameMode = og;
    gotoAndStop(Value(gameLabel(gameMode)));
}

void MainTimeline::exit(rt::Event*) { gotoAndStop(Value("menu")); }

void MainTimeline::backMenu(rt::Event*) { gotoAndStop(Value("exitMenu")); }

void MainTimeline::playFromSaved(const Value& game) {
    gameMode = game.toNumber();
    gotoAndStop(Value(gameLabel(gameMode)));
}

void MainTimeline::initRelax(const rt::MovieClipPtr& btn) {
    if (!btn) return;
    btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::switchRelax);
    btn->gotoAndStop(Value(relax == 1 ? kRelaxOn : kRelaxOff));
}

void MainTimeline::switchRelax(rt::Event*) {
    showIf(clip("btnInfo"), false);
    auto notice = clip("r");
    auto btnRelax = clip("btnRelax");
    if (relax == 1) {
        if (notice) notice->gotoAndPlay(Value("off"));
        relax = 0;
        if (btnRelax) btnRelax->gotoAndStop(Value(kRelaxOff));
    } else {
        relax = 1;
        if (notice) notice->gotoAndPlay(Value("on"));
        if (btnRelax) btnRelax->gotoAndStop(Value(kRelaxOn));
    }
}

bool MainTimeline::getRelax() const { return relax != 0 && !std::isnan(relax); }

void MainTimeline::setPage(const Value& p) {
    page = p.toNumber();
    // Not flushed: the next flush of the main store writes it.
    if (sopic) sopic->dataValue().set("page", p);
}

void MainTimeline::showOverall(double artSize) {
    // The smallest size keeps the longest total the store can hold ("1.7976931348623157e+308") whole.
    if (auto tf = field("tf_overall")) TextFit::fit(*tf, rt::numberToString(overall), artSize, 6);
}

}  // namespace lark
