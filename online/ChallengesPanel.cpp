/*
 * Runs the challenges panel. Frame 1's setUp opens the store, takes the stored or built-in list,
 * starts downloading a fresh list and sets up the welcome page and the total-score button. The
 * download's answer or failure then calls setInfo, which builds up to eight rows of the current
 * page in a two-column grid, reading the list from the store. The paging buttons store the new
 * page, clear the rows and call setInfo again. posX, posY and counter carry the grid position from
 * row to row, so clearRows must reset them before a page is built. A pressed go button hands its
 * checked record to the shell.
 */
#include "online/ChallengesPanel.h"

#include <algorithm>
#include <cmath>

#include "menus/GameTitles.h"
#include "online/ChallengeInfoClip.h"
#include "online/ChallengeRecords.h"
#include "runtime/display/TextField.h"
#include "runtime/net/URLLoaderDataFormat.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "shared/clips/HomeWork.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ChallengesPanel, "homewor_mcHomework_80");

namespace {

// Together the constants set one page as eight rows in two columns: the second row of a line sits
// 175 across, and each new line sits 135 down.
constexpr int kPerPage = 8;
constexpr double kColumnStep = 175;
constexpr double kRowStep = 135;
// The colour given to the target text of a finished challenge.
constexpr std::uint32_t kFinishedTarget = 0xFFFFFF;
const char* const kStore = "CHALLENGES_finalss";
const char* const kListPath = "/settings/larkspoon/challenges.txt";

// A stored page that is not a non-negative multiple of eight (an edited or damaged store) starts at the top.
double pageFrom(const rt::Value& v) {
    double d = v.toNumber();
    if (!std::isfinite(d) || d < 0 || d > 1e9) return 0;
    // Rounds down to a page start, so a stored 13 gives floor(13/8)*8 = 8 and a stored 16 stays
    // 16.
    return std::floor(d / kPerPage) * kPerPage;
}

}  // namespace

ChallengesPanel::ChallengesPanel() {
    // These fields and methods are readable by name from other scripts.
    expose("posX", posX);
    expose("counter", counter);
    expose("posY", posY);
    expose("currentPage", currentPage);
    exposeGetSet(
        "sopic", [this] { return sopic ? rt::Value(sopic) : rt::Value(nullptr); },
        [this](const rt::Value& v) { sopic = v.as<rt::SharedObject>(); });
    expose("challenges", challenges);
    expose("arr_challenges", arr_challenges);
    expose("dynamic_challenges", dynamic_challenges);
    expose("overall", overall);
    // The loader can be read from outside but not replaced, since its setter ignores the value.
    exposeGetSet(
        "loader2", [this] { return loader2 ? rt::Value(loader2) : rt::Value(nullptr); }, [](const rt::Value&) {});
    method("checkTotal", [this](const rt::Args&) { checkTotal(); return rt::Value(); });
    addFrameScript(1, [this] { setUp(); });
    // A panel that has left the stage (the menu frame was left) takes no reply any more: the panel placed
    // next time asks again, and a late answer to this one must not fill or store over it.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ChallengesPanel::leftStage);
}

ChallengesPanel::~ChallengesPanel() {
    // Closing here stops a pending request from answering a panel that no longer exists.
    if (loader2) loader2->close();
}

void ChallengesPanel::setUp() {
    // The grid starts at the top left, at page 0, before any stored page is read.
    posX = counter = posY = currentPage = 0;
    sopic = rt::SharedObject::getLocal(kStore);
    stop();
    // The built-in list is the default until the store or a download gives another one.
    challenges = ChallengeRecords::builtIn();
    showIf(btnNext(), false);
    showIf(btnPrev(), false);
    showIf(getChildByName("btnHelpSubmit"), false);

    rt::Value data = sopic->dataValue();
    // The first run seeds the store with the built-in list, page 0 and clickedNew 0.
    if (data.get("challenges").isNullish()) {
        data.set("challenges", rt::Value(challenges));
        data.set("currentPage", rt::Value(0));
        data.set("clickedNew", rt::Value(0));
        sopic->flush();
    } else {
        challenges = data.get("challenges").toString();
    }
    sopic->flush();
    // The stored page is cleaned before it is used, so a damaged value cannot start on a page that
    // does not exist.
    currentPage = pageFrom(data.get("currentPage"));
    arr_challenges = rt::Value::newArray();
    // arr_challenges mirrors the pieces of the list; setNext uses its length to decide when to
    // hide "next".
    for (const std::string& p : ChallengeRecords::pieces(challenges)) arr_challenges.asArray()->push(rt::Value(p));

    if (auto b = btnPrev())
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChallengesPanel::setPrev);
    if (auto b = getChildByName("btnExit"))
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChallengesPanel::hideChallenge);

    // A random query value gives each request a different address, the usual way to keep a cached
    // copy from answering.
    url2 = rt::URLRequest(std::string(kListPath) + "?id" + rt::numberToString(rt::Math::random()));
    // An earlier request is closed before its loader is replaced, so only the newest loader can
    // answer.
    if (loader2) loader2->close();
    loader2 = std::make_shared<rt::URLLoader>();
    loader2->dataFormat = rt::URLLoaderDataFormat::TEXT;
    loader2->addEventListener(rt::Event::COMPLETE, this, &ChallengesPanel::loaderComplete2);
    loader2->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &ChallengesPanel::handleLoadError2);
    // An address the runtime refuses fails the same way as a lost connection.
    loader2->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &ChallengesPanel::handleLoadError2);
    // Starts the download; its answer or its failure is what first builds the rows.
    loadPreAd();

    auto* shellRoot = MainTimeline::of(*this);
    auto info = mcInfo();
    // The menu frame may already be playing the outcome of a challenge on the info clip (it runs before this
    // set-up when the menu is entered from a game): the banner keeps the clip.
    if (info && info->currentFrame() < ChallengeInfoClip::kCompleteStart) {
        info->setVisible(false);
        rt::Value welcome = shellRoot && shellRoot->sopic_complete
                                ? shellRoot->sopic_complete->dataValue().get("welcome")
                                : rt::Value();
        // loose equality accepts both the number 1 and the text "1" as seen; any other value shows
        // the welcome page.
        if (!welcome.looseEquals(rt::Value(1))) {
            info->gotoAndStop(rt::Value("welcome"));
            info->setVisible(true);
        }
    }

    // With no completion store, or no stored score, the total shown is 0.
    double total = shellRoot && shellRoot->sopic_complete
                       ? shellRoot->sopic_complete->dataValue().get("score").toNumber()
                       : 0;
    if (std::isnan(total)) total = 0;
    setTextIf(child<rt::TextField>("tf_score"), rt::numberToString(total));
    overall = total;
    // The tick starts as the ranking button, and checkTotal switches it to submit when a higher
    // total is waiting.
    if (auto tick = btnTick()) tick->gotoAndStop(rt::Value(kTotalRanking));
    checkTotal();

    // The help button opens the info clip's help page only when the info clip is of that type.
    if (auto help = getChildByName("btnHelp"); help && info)
        if (auto clip = std::dynamic_pointer_cast<ChallengeInfoClip>(info))
            help->addEventListener(rt::MouseEvent::MOUSE_DOWN, clip.get(), &ChallengeInfoClip::openMe);
}

void ChallengesPanel::loadPreAd() {
    if (loader2) loader2->load(url2);
}

void ChallengesPanel::loaderComplete2(rt::Event*) {
    // A reply that arrives after the panel left the stage, or without a store or loader, is
    // dropped.
    if (!onStage() || !sopic || !loader2) return;
    if (auto loading = mcLoading()) {
        loading->setVisible(false);
        loading->gotoAndStop(rt::Value(1));
    }
    dynamic_challenges = loader2->data.toString();
    rt::Value data = sopic->dataValue();
    // Only a list of challenge records replaces the stored one; an empty, cut-off or foreign reply (an
    // error page served as success) leaves the stored list in use.
    if (ChallengeRecords::acceptable(dynamic_challenges)) {
        // clickedNew is reset only when the list really changed, or when the stored value was not
        // text.
        if (data.get("challenges").toString() != dynamic_challenges || !data.get("challenges").isString())
            data.set("clickedNew", rt::Value(0));
        data.set("challenges", rt::Value(dynamic_challenges));
        sopic->flush();
        challenges = dynamic_challenges;
    } else {
        // A refused reply keeps whatever list the store already holds.
        challenges = data.get("challenges").toString();
    }
    arr_challenges = rt::Value::newArray();
    for (const std::string& p : ChallengeRecords::pieces(challenges)) arr_challenges.asArray()->push(rt::Value(p));
    // setInfo builds the page from the store, which now holds the accepted list.
    setInfo();
}

void ChallengesPanel::handleLoadError2(rt::Event*) {
    if (!onStage()) return;
    if (auto loading = mcLoading()) {
        loading->gotoAndStop(rt::Value(1));
        loading->setVisible(false);
    }
    // A failed download still builds the page, from the stored list.
    setInfo();
}

void ChallengesPanel::setInfo() {
    auto* shellRoot = MainTimeline::of(*this);
    // Rows are built only while the shell is on its "menu" frame and the store is open.
    if (!shellRoot || shellRoot->currentLabel() != "menu" || !sopic) return;
    auto next = btnNext();
    showIf(btnPrev(), currentPage != 0);

    // The list is read from the store, so the page always matches what was last saved.
    std::vector<std::string> list = ChallengeRecords::pieces(sopic->dataValue().get("challenges").toString());
    const double n = static_cast<double>(list.size());
    // "Next" is shown only when there are more than eight pieces.
    if (n > kPerPage && next) {
        next->setVisible(true);
        next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChallengesPanel::setNext);
    }
    setTextIf(child<rt::TextField>("tf_total"), rt::numberToString(n) + " CHALLENGES");

    auto holder = this->holder();
    rt::Value finished = shellRoot->completeChallenges;
    auto done = finished.isArray() ? finished.asArray() : nullptr;
    // On page 8 with 11 pieces, i = 8, 9 and 10 build rows, and i = 11 to 15 hide "next".
    for (double i = currentPage; i < currentPage + kPerPage; ++i) {
        if (i >= n) {
            showIf(next, false);
            continue;
        }
        // A piece that is not a challenge record (an empty one, or one left by an older list) shows nothing.
        auto record = ChallengeRecords::parse(list[static_cast<std::size_t>(i)]);
        if (!record) continue;
        auto row = std::make_shared<HomeWork>();
        // Row texts use the trimmed fields, so " 17 " shows as "#17".
        setTextIf(row->tf_id(), "#" + record->id);
        setTextIf(row->tf_game(), getName(rt::Value(record->gameNumber)));
        setTextIf(row->tf_points(), record->target);
        setTextIf(row->tf_reward(), "REWARD: " + record->reward);
        // The row keeps its id, game and reward so that startChallenge can rebuild the record from
        // the row alone.
        row->set("reward", rt::Value(record->rewardNumber));
        row->set("id", rt::Value(record->id));
        row->set("gameMode", rt::Value(record->game));
        if (auto bc = row->bc()) bc->gotoAndStop(rt::Value(kRowOpen));
        // The remove button belongs to the row's artwork and has no use in this list.
        showIf(row->btnRemove(), false);
        // Finished ids may be stored as numbers or as numeric texts: both name the same challenge.
        bool isFinished = false;
        if (done)
            for (std::size_t k = 0; k < done->length() && !isFinished; ++k)
                isFinished = done->at(k).toNumber() == record->idNumber;
        if (isFinished) {
            if (auto tf = row->tf_points()) tf->setTextColor(kFinishedTarget);
            if (auto bc = row->bc()) bc->gotoAndStop(rt::Value(kRowFinished));
        } else if (auto go = row->btnGo()) {
            go->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChallengesPanel::startChallenge);
            go->setMouseChildren(false);
        }
        if (holder) holder->addChild(row);
        row->setX(posX);
        row->setY(posY);
        // Two rows fill a line: x goes 0, then 175, then back to 0 as y grows by 135.
        posX += kColumnStep;
        counter += 1;
        if (counter == 2) {
            posX = 0;
            counter = 0;
            posY += kRowStep;
        }
    }
    // A list that fits on one page never shows "next".
    if (n <= kPerPage) showIf(next, false);
}

void ChallengesPanel::clearRows() {
    // Clears the rows and resets the grid position, so the next page starts at the top left.
    if (auto holder = this->holder()) holder->removeChildren();
    posX = counter = posY = 0;
}

void ChallengesPanel::setNext(rt::Event*) {
    // With 20 pieces, page 0 moves to 8 and "next" stays, since 16 < 20. Page 8 then moves to 16
    // and "next" is hidden, since 24 ≥ 20.
    currentPage += kPerPage;
    if (sopic) {
        sopic->dataValue().set("currentPage", rt::Value(currentPage));
        sopic->flush();
    }
    clearRows();
    setInfo();
    showIf(btnPrev(), true);
    // The count comes from the list read most recently, by set-up or by the download's reply.
    double count = arr_challenges.isArray() ? arr_challenges.asArray()->length() : 0;
    if (currentPage + kPerPage >= count) showIf(btnNext(), false);
}

void ChallengesPanel::setPrev(rt::Event*) {
    // Never before the first page, however the stored page came to be.
    currentPage = std::max(0.0, currentPage - kPerPage);
    if (sopic) {
        sopic->dataValue().set("currentPage", rt::Value(currentPage));
        sopic->flush();
    }
    clearRows();
    setInfo();
    // Back on page 0, there is nothing before it, so "previous" hides.
    if (currentPage == 0) showIf(btnPrev(), false);
    showIf(btnNext(), true);
}

void ChallengesPanel::startChallenge(rt::Event* e) {
    auto* shellRoot = MainTimeline::of(*this);
    if (!e || !e->currentTarget || !shellRoot) return;
    // The pressed object is the go button, and its parent is the row built in setInfo.
    auto go = std::dynamic_pointer_cast<rt::DisplayObject>(e->currentTarget);
    auto row = go ? std::dynamic_pointer_cast<HomeWork>(go->parent()) : nullptr;
    if (!row || !row->tf_points()) return;
    // The row was built from a checked record; it is checked again as it is handed to the shell.
    auto record = ChallengeRecords::parse(row->get("id").toString() + "/" + row->get("gameMode").toString() + "/" +
                                          row->tf_points()->text() + "/" + row->get("reward").toString());
    if (!record) return;
    // The game goes on as its text field, while target, id and reward go on as numbers.
    shellRoot->startChallenge(rt::Value(record->game), rt::Value(record->targetNumber), rt::Value(record->idNumber),
                              rt::Value(record->rewardNumber));
}

void ChallengesPanel::hideChallenge(rt::Event*) {
    // Hiding the panel also clears the shell's challenge flag.
    if (auto* shellRoot = MainTimeline::of(*this)) shellRoot->challenge = false;
    setVisible(false);
}

void ChallengesPanel::checkTotal() {
    auto* shellRoot = MainTimeline::of(*this);
    if (!shellRoot || !shellRoot->sopic_complete) return;
    rt::Value complete = shellRoot->sopic_complete->dataValue();
    // A missing challengeSubmit is seeded as 0, so any positive total counts as not yet submitted.
    if (complete.get("challengeSubmit").isNullish()) {
        complete.set("challengeSubmit", rt::Value(0));
        shellRoot->sopic_complete->flush();
    }
    auto tick = btnTick();
    // When the submitted total is below the current one (for example 300 against 450), the tick
    // becomes the submit button in place of the ranking button.
    if (complete.get("challengeSubmit").toNumber() < overall) {
        if (tick) {
            tick->removeEventListener(rt::MouseEvent::MOUSE_DOWN, shellRoot, &MainTimeline::showRes);
            tick->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChallengesPanel::submitTotal);
            tick->gotoAndStop(rt::Value(kTotalSubmit));
            tick->buttonMode = true;
        }
        // The submit hint shows only the first time, and the shell's store remembers
        // "challengeTick".
        if (shellRoot->sopic && shellRoot->stored("challengeTick").isNullish()) {
            showIf(getChildByName("btnHelpSubmit"), true);
            shellRoot->sopic->dataValue().set("challengeTick", rt::Value(1));
            shellRoot->sopic->flush();
        }
    } else if (tick) {
        // Once the total is submitted, the tick goes back to showing the ranking for the total
        // game.
        tick->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChallengesPanel::submitTotal);
        tick->gotoAndStop(rt::Value(kTotalRanking));
        tick->addEventListener(rt::MouseEvent::MOUSE_DOWN, shellRoot, &MainTimeline::showRes);
        tick->setMouseChildren(false);
        tick->set("num", rt::Value(kTotalGame));
    }
}

void ChallengesPanel::submitTotal(rt::Event*) {
    showIf(getChildByName("btnHelpSubmit"), false);
    auto* shellRoot = MainTimeline::of(*this);
    if (!shellRoot) return;
    // The total is sent under the total game's number, not the last game played.
    shellRoot->gameMode = kTotalGame;
    shellRoot->submit(rt::Value(overall));
}

std::string ChallengesPanel::getName(const rt::Value& game) const {
    // The titles come from the challenges set of names.
    return GameTitles::getName(game, GameTitles::Set::Challenges);
}

void ChallengesPanel::leftStage(rt::Event& e) {
    if (e.target.get() != this) return;  // a row or button of the panel going away is not the panel
    // Closing the loader stops a late reply from filling or storing over a panel that has left the
    // stage.
    if (loader2) loader2->close();
}

}  // namespace lark
