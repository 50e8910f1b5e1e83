/*
 * Builds the root timeline. The constructor exposes every field and by-name member to the untyped
 * layers, then registers each scripted frame behind a wrapper that drops the challenge timers
 * first. Start-up opens the five shared stores, writes their missing defaults through
 * StoreDefaults and copies stored values into the fields that the later frames read. Static
 * helpers map game numbers to frames and find the root above any clip.
 */
#include "shell/MainTimeline.h"

#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "shell/StoreDefaults.h"

namespace lark {

namespace {

// A missing trailing argument reads as `otherwise`, which is undefined by default, so a by-name
// caller may pass fewer arguments than the member takes.
rt::Value arg(const rt::Args& a, std::size_t i, const rt::Value& otherwise = rt::Value()) {
    return i < a.size() ? a[i] : otherwise;
}

// Handlers called by name get the event they were given, if any. A caller that has no event object of its
// own passes the pressed object (or something with a `target`), which then stands as the event's target.
std::shared_ptr<rt::Event> eventArg(const rt::Args& a) {
    // Only the first argument counts. For example, a button clip passed directly becomes the
    // target, and a plain object with a `target` clip gives that clip. A number, or an object
    // whose `target` is not a dispatcher, gives null, and the handler then runs with no event.
    rt::Value v = arg(a, 0);
    if (v.isNullish()) return nullptr;
    auto target = v.as<rt::EventDispatcher>();
    if (!target && v.isObject()) target = v.get("target").as<rt::EventDispatcher>();
    if (!target) return nullptr;
    // The event built here is always a MOUSE_DOWN whose target and currentTarget are the same
    // object. The caller's shared pointer keeps it alive for the handler's call.
    auto e = std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN);
    e->target = target;
    e->currentTarget = target;
    return e;
}

}  // namespace

// The clip itself is cast first, so the root resolves to itself. Otherwise the clip's root is
// cast, which gives null off the stage or under another kind of root.
MainTimeline* MainTimeline::of(const rt::DisplayObject& clip) {
    if (auto* self = dynamic_cast<const MainTimeline*>(&clip)) return const_cast<MainTimeline*>(self);
    auto r = clip.root();
    return dynamic_cast<MainTimeline*>(r.get());
}

MainTimeline::MainTimeline() : rt::MovieClip("MainTimeline") {
    exposeMembers();
    // Every scripted frame passes through the same door first: a frame entered means any game frame that
    // was shown has been left, so its challenge poll and start timer must not outlive it.
    auto reg = [this](int frame, std::function<void()> script) {
        // The script is moved into the wrapper, and dropChallengeTimers runs before it on every
        // registered frame, start-up included.
        addFrameScript(frame, [this, script = std::move(script)] {
            dropChallengeTimers();
            script();
        });
    };
    reg(kStartUpFrame, [this] { startUp(); });
    reg(kSplashFrame, [this] { holdSplash(); });
    reg(kMenuFrame, [this] { showMenu(); });
    reg(kHelpFrame, [this] { showHelp(); });
    // Game 100 gets 0 from gameFrame and is skipped, so 122 game frames are registered: 99 for
    // games 1 to 99 and 23 for games 101 to 123.
    for (int game = 1; game <= 123; ++game)
        if (int f = gameFrame(game)) reg(f, [this, game] { enterGame(game); });
    reg(kMultiFrame, [this] { bookMultiplayerTurn(); });
    reg(kEndChallengeFrame, [this] { bookChallenge(); });
    reg(kResultFrame, [this] { showResult(); });
    reg(kBackToMenuFrame, [this] { returnToMenu(); });
}

MainTimeline::~MainTimeline() = default;

int MainTimeline::gameFrame(int game) {
    // Game 1 goes to frame 5 and game 99 to frame 103. Game 100 has no frame, so the second range
    // is shifted down by one to stay contiguous: game 101 goes to 101 + 5 - 2 = 104, and game 123
    // goes to 126, kLastGameFrame.
    if (game >= 1 && game <= 99) return game + kFirstGameFrame - 1;
    if (game >= 101 && game <= 123) return game + kFirstGameFrame - 2;
    return 0;
}

bool MainTimeline::hasGameFrame(double game) {
    // Fractions and out-of-range values are rejected before the int cast. For example, 12.5 fails
    // the floor test, and NaN fails every comparison, so the cast only ever sees 1 to 123.
    return game == std::floor(game) && game >= 1 && game <= 123 && gameFrame(static_cast<int>(game)) != 0;
}

Value MainTimeline::stored(const std::string& key) const {
    // Reads undefined before start-up has opened the main store, or when the store has no data
    // object.
    if (!sopic || !sopic->data()) return Value();
    return sopic->data()->get(key);
}

double MainTimeline::storedNumber(const std::string& key) const {
    double d = stored(key).toNumber();
    // Only NaN becomes 0; negatives and infinities pass through unchanged.
    return std::isnan(d) ? 0 : d;
}

void MainTimeline::exposeMembers() {
    // Fields, in declaration order.
    expose("amazon", amazon);
    expose("savedGames", savedGames);
    expose("customNames", customNames);
    expose("customScores", customScores);
    expose("currentPlayer", currentPlayer);
    expose("sopic_names", sopic_names);
    expose("multiplayer", multiplayer);
    expose("myLang", myLang);
    expose("sopic_complete", sopic_complete);
    expose("completeChallenges", completeChallenges);
    expose("challenge", challenge);
    expose("challengeFinished", challengeFinished);
    expose("targetScore", targetScore);
    expose("targetID", targetID);
    expose("challengeScore", challengeScore);
    expose("targetReward", targetReward);
    expose("screensOpened", screensOpened);
    expose("audio", audio);
    expose("gc", gc);
    expose("gameID", gameID);
    expose("gameMode", gameMode);
    expose("nick", nick);
    expose("leader", leader);
    expose("sopic", sopic);
    expose("page", page);
    expose("relax", relax);
    // The histories progress1 to progress127 skip 100, the game number of the overall total.
    // progress[0] and progress[100] are never exposed.
    for (int n = 1; n <= 127; ++n) {
        if (n != 100) expose("progress" + std::to_string(n), progress[n]);
    }
    expose("newRecord", newRecord);
    expose("russ", russ);
    expose("score", score);
    expose("overall", overall);
    expose("soundComplete", soundComplete);
    expose("challTimer", challTimer);
    expose("challScore", challScore);
    expose("gameType", gameType);
    expose("lang", lang);
    expose("barva", barva);
    expose("fontColor", fontColor);
    expose("comboR", comboR);
    expose("round", round);
    expose("lives", lives);
    expose("limit", limit);
    expose("level", level);
    expose("startCh", startCh);
    expose("current", current);
    expose("jokes", jokes);
    expose("retez", retez);
    expose("finished", finished);
    expose("sopic_worder", sopic_worder);
    expose("g86_finished", g86_finished);
    expose("og", og);
    expose("currenWordPage", currenWordPage);
    expose("helpAfterStart", helpAfterStart);
    expose("challLimit", challLimit);

    // Members the other layers, scripts and tests call by name (marked "(by name)" in the header).
    using Handler = void (MainTimeline::*)(rt::Event*);
    // A handler receives eventArg's built event, or null, and the by-name call returns undefined.
    // `plain` wrappers receive the raw argument list instead.
    auto handler = [this](const std::string& name, Handler m) {
        method(name, [this, m](const rt::Args& a) {
            auto e = eventArg(a);
            (this->*m)(e.get());
            return Value();
        });
    };
    auto plain = [this](const std::string& name, std::function<void(const rt::Args&)> fn) {
        method(name, [fn = std::move(fn)](const rt::Args& a) {
            fn(a);
            return Value();
        });
    };

    handler("startGame", &MainTimeline::startGame);
    plain("startScreen", [this](const rt::Args& a) { startScreen(arg(a, 0)); });
    handler("finalStart", &MainTimeline::finalStart);
    handler("again", &MainTimeline::again);
    handler("exit", &MainTimeline::exit);
    handler("backMenu", &MainTimeline::backMenu);
    plain("playFromSaved", [this](const rt::Args& a) { playFromSaved(arg(a, 0)); });
    method("getRelax", [this](const rt::Args&) { return Value(getRelax()); });
    plain("setPage", [this](const rt::Args& a) { setPage(arg(a, 0)); });

    plain("playSound", [this](const rt::Args& a) {
        // Loops and start time read 0 when the caller omits them.
        playSound(arg(a, 0), arg(a, 1), arg(a, 2, Value(0)), arg(a, 3, Value(0)));
    });
    handler("mute", &MainTimeline::mute);
    plain("setMute", [this](const rt::Args&) { setMute(); });
    method("randomSort", [this](const rt::Args& a) { return Value(randomSort(arg(a, 0), arg(a, 1))); });
    method("getLetterRuss", [this](const rt::Args&) { return Value(getLetterRuss()); });
    handler("exitGame", &MainTimeline::exitGame);
    handler("endGame", &MainTimeline::endGame);
    handler("showZedazudOptions", &MainTimeline::showZedazudOptions);
    plain("saveGame11",
          [this](const rt::Args& a) { saveGame11(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3, Value(1))); });
    plain("saveWordTower", [this](const rt::Args& a) { saveWordTower(arg(a, 0), arg(a, 1), arg(a, 2)); });
    plain("saveDiamondsBest", [this](const rt::Args& a) { saveDiamondsBest(arg(a, 0)); });

    // Both arguments are converted to numbers here, before the members see them.
    plain("saveGame", [this](const rt::Args& a) { saveGame(arg(a, 0).toNumber(), arg(a, 1).toNumber()); });
    plain("saveProgress", [this](const rt::Args& a) { saveProgress(arg(a, 0).toNumber(), arg(a, 1).toNumber()); });

    plain("startChallenge",
          [this](const rt::Args& a) { startChallenge(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3)); });
    plain("initChallenge", [this](const rt::Args& a) { initChallenge(arg(a, 0), arg(a, 1)); });
    plain("offSetTimer", [this](const rt::Args&) { offSetTimer(); });
    handler("checkChallenge", &MainTimeline::checkChallenge);
    handler("openChall", &MainTimeline::openChall);
    method("getChallenge", [this](const rt::Args&) { return Value(getChallenge()); });
    method("getChallengeFinished", [this](const rt::Args&) { return Value(getChallengeFinished()); });
    method("getTargetScore", [this](const rt::Args&) { return Value(getTargetScore()); });

    handler("showMulti", &MainTimeline::showMulti);
    handler("hideMulti", &MainTimeline::hideMulti);
    plain("saveNames", [this](const rt::Args& a) { saveNames(arg(a, 0)); });
    plain("eraseNames", [this](const rt::Args&) { eraseNames(); });

    plain("layOutIcons", [this](const rt::Args&) { layOutIcons(); });
    handler("showRes", &MainTimeline::showRes);
    plain("showResScreens", [this](const rt::Args& a) { showResScreens(arg(a, 0)); });
    plain("submit", [this](const rt::Args& a) { submit(arg(a, 0)); });
    handler("submitTotal", &MainTimeline::submitTotal);
    plain("checkTotal", [this](const rt::Args&) { checkTotal(); });
    handler("closeLeaderboard", &MainTimeline::closeLeaderboard);
    plain("saveNick", [this](const rt::Args& a) { saveNick(arg(a, 0)); });
    plain("saveConsent", [this](const rt::Args& a) { saveConsent(arg(a, 0)); });
    handler("showNews", &MainTimeline::showNews);
    handler("openImage", &MainTimeline::openImage);
    handler("openPrivacy", &MainTimeline::openPrivacy);
    handler("rate", &MainTimeline::rate);
    handler("rateEnd", &MainTimeline::rateEnd);
    handler("showMoreGames", &MainTimeline::showMoreGames);
    plain("initMore", [this](const rt::Args& a) { initMore(arg(a, 0)); });
    plain("initTimer", [this](const rt::Args&) { initTimer(); });
    handler("openSlots", &MainTimeline::openSlots);
    handler("showFavs", &MainTimeline::showFavs);
    handler("showP", &MainTimeline::showP);
    plain("showProgress", [this](const rt::Args& a) { showProgress(arg(a, 0)); });
}

// Start-up. The order of the steps is the order in which older stores receive their missing keys.
void MainTimeline::startUp() {
    amazon = Value(0);

    savedGames = rt::SharedObject::getLocal("savedgame11");
    StoreDefaults::apply(*savedGames, StoreDefaults::savedGames());

    // Both arrays start empty on each run. customNames is replaced below by the store's own array
    // once the names defaults exist.
    customNames = Value::newArray();
    customScores = Value::newArray();
    currentPlayer = 0;
    sopic_names = rt::SharedObject::getLocal("names");
    multiplayer = 0;
    StoreDefaults::apply(*sopic_names, StoreDefaults::names());
    // The same array object: the player editor's changes to the field are changes to the store's data.
    customNames = sopic_names->data()->get("customNames");

    myLang = rt::SharedObject::getLocal("language");
    StoreDefaults::apply(*myLang, StoreDefaults::language());

    sopic_complete = rt::SharedObject::getLocal("CHALLENGESsss");
    completeChallenges = Value::newArray();
    targetScore = 0;
    targetID = 0;
    challengeScore = 0;
    targetReward = 0;
    // The challenge defaults are flushed at once, and the score and finished list are read only
    // after them, so a new store yields the default values.
    StoreDefaults::apply(*sopic_complete, StoreDefaults::challenges());
    sopic_complete->flush();
    challengeScore = sopic_complete->data()->get("score").toNumber();
    completeChallenges = sopic_complete->data()->get("finished");

    screensOpened = 0;
    audio = 1;
    gc = 0;
    gameID = 230;
    gameMode = 1;
    nick = "GUEST";

    sopic = rt::SharedObject::getLocal("larkspoonpro");
    relax = 0;
    page = 1;
    initTimer();

    // This runs after the other stores are set up and before the histories are copied, so in a new
    // store each progressN field picks up the default history just written.
    applyStoreDefaults();

    for (int n = 1; n <= 127; ++n) {
        if (n != 100) progress[n] = stored("progress" + std::to_string(n));
    }
    // A store from before nicknames existed keeps the default name rather than the text "undefined".
    if (Value storedNick = stored("nick"); !storedNick.isNullish()) nick = storedNick.toString();

    StoreDefaults::apply(*sopic, StoreDefaults::settings());
}

void MainTimeline::holdSplash() { stop(); }

// The main store's mute flag, menu page, best scores and histories.
void MainTimeline::applyStoreDefaults() {
    StoreDefaults::apply(*sopic, StoreDefaults::mute());
    // When apply returns false, the stored page replaces the 1 that startUp set; when it returns
    // true, the field keeps 1.
    if (!StoreDefaults::apply(*sopic, StoreDefaults::page())) page = stored("page").toNumber();
    StoreDefaults::apply(*sopic, StoreDefaults::bestScores());
    StoreDefaults::apply(*sopic, StoreDefaults::histories());
}

RT_SYMBOL(MainTimeline);

}  // namespace lark
