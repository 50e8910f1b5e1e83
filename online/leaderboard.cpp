/*
 * Drives the leaderboard panel across two frames. Frame 1 wires the keys, back, close, submit,
 * consent and again buttons, and frame 2 wires the list tabs and requests lists. A submission goes
 * submitMe, finalSubmit, submitResult, which posts once per panel. handleLoadSuccessful books a
 * total and moves to the results page only on a 2xx status. List replies are checked through
 * ServiceReply and built as Entry rows under holder.
 */
#include "online/leaderboard.h"

#include <cmath>

#include "online/ChallengesPanel.h"
#include "online/ServiceReply.h"
#include "runtime/display/TextField.h"
#include "runtime/net/URLVariables.h"
#include "runtime/value/Strings.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL(leaderboard);

namespace {

using rt::Value;

// Entry 0 is empty, so btn1 shows no letter and appends nothing; btn2 to btn27 carry the 26
// letters in keyboard rows.
const char* const kKeys[27] = {"",  "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "A", "S", "D",
                               "F", "G", "H", "J", "K", "L", "Z", "X", "C", "V", "B", "N", "M"};

// Games whose result screen cannot simply be played again from the panel.
bool noReplay(double game) {
    // Games listed here keep the again button dimmed to half alpha and unwired.
    for (double n : {109.0, 106.0, 107.0, 94.0, 78.0, 100.0})
        if (game == n) return true;
    return false;
}

void asButton(const rt::DisplayObjectPtr& d) {
    if (auto s = std::dynamic_pointer_cast<rt::Sprite>(d)) {
        s->buttonMode = true;
        // With mouse children off, presses on the inner label count as presses on the button.
        s->setMouseChildren(false);
    }
}

}  // namespace

leaderboard::leaderboard() {
    expose("charkeys", charkeys);
    expose("myLoaderRes", myLoaderRes);
    // entries reads as an array of the current rows; assigning to it from script is ignored.
    exposeGetSet(
        "entries",
        [this] {
            std::vector<Value> rows(entries.begin(), entries.end());
            return Value::newArray(std::move(rows));
        },
        [](const Value&) {});
    expose("counter", counter);
    expose("spacerY", spacerY);
    method("finalSubmit", [this](const rt::Args&) {
        finalSubmit(nullptr);
        return Value();
    });
    addFrameScript(kSubmitPage, [this] { armSubmitPage(); });
    addFrameScript(kResultsPage, [this] { showResultsPage(); });
}

void leaderboard::closePanel(rt::Event* e) {
    if (auto* root = MainTimeline::of(*this)) root->closeLeaderboard(e);
}

void leaderboard::playAgain(rt::Event* e) {
    if (auto* root = MainTimeline::of(*this)) root->again(e);
}

std::string leaderboard::cutNick(const std::string& nick) {
    // Length and cut use the runtime's string helpers, so a 25-character name becomes its first
    // 20.
    return rt::str::length(nick) > kNickLength ? rt::str::substr(nick, 0, kNickLength) : nick;
}

// ---------------------------------------------------------------- submit page

void leaderboard::armSubmitPage() {
    charkeys = Value::newArray(std::vector<Value>(std::begin(kKeys), std::end(kKeys)));
    for (int i = 0; i < 27; ++i) {
        auto key = child<rt::MovieClip>("btn" + std::to_string(i + 1));
        if (!key) continue;
        setTextIf(key->child<rt::TextField>("key"), kKeys[i]);
        key->set("letter", Value(kKeys[i]));
        asButton(key);
        key->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &leaderboard::writeChar);
    }
    if (auto back = getChildByName("btnBack")) {
        asButton(back);
        back->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &leaderboard::erase);
    }
    // stop keeps the panel on the submit page until a successful send moves it on.
    stop();
    for (const char* name : {"btnClose2", "btnClose3"}) {
        if (auto close = getChildByName(name)) {
            asButton(close);
            close->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &leaderboard::closePanel);
        }
    }
    if (auto send = getChildByName("btnSubmit")) {
        asButton(send);
        send->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &leaderboard::submitMe);
    }
    auto* root = MainTimeline::of(*this);
    if (auto name = tf_name()) {
        // A name stored by an older version may be longer than the service takes.
        name->setText(cutNick(root ? root->nick : std::string("GUEST")));
        name->restrict = "a-zA-Z0-9";
        name->maxChars = kNickLength;
    }
    if (auto consent = this->consent()) {
        if (auto yes = consent->getChildByName("btnYes")) {
            asButton(yes);
            yes->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &leaderboard::finalSubmit);
        }
        if (auto no = consent->getChildByName("btnNo")) {
            asButton(no);
            no->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &leaderboard::closeConsent);
        }
        // The consent dialog starts hidden; submitMe shows it only when consent has not been
        // stored.
        consent->setVisible(false);
    }
    if (auto again = getChildByName("btnAgain")) {
        const double game = root ? root->gameMode : NAN;
        // Replay is wired only with a shell on its "over" label and a game outside noReplay's
        // list; otherwise the button is dimmed.
        if (!noReplay(game) && root && root->currentLabel() == "over") {
            asButton(again);
            again->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &leaderboard::playAgain);
        } else {
            again->setAlpha(0.5);
        }
    }
}

void leaderboard::writeChar(rt::Event* e) {
    // The letter comes from the key that owns the listener, stored on it as "letter" during frame
    // 1.
    auto key = e ? std::dynamic_pointer_cast<rt::DisplayObject>(e->currentTarget) : nullptr;
    auto name = tf_name();
    if (!key || !name) return;
    // The keys stop where the service's limit is: what is shown is what will be sent.
    if (rt::str::length(name->text()) >= kNickLength) return;
    name->setText(name->text() + key->get("letter").toString());
}

void leaderboard::erase(rt::Event*) {
    auto name = tf_name();
    if (!name || name->text().empty()) return;
    // Drops the last character as the string helpers count it; an empty field is left alone.
    name->setText(rt::str::substr(name->text(), 0, rt::str::length(name->text()) - 1));
}

void leaderboard::submitMe(rt::Event*) {
    auto name = tf_name();
    if (!name) return;
    // The trimmed name is written back, so what is stored equals what is shown.
    const std::string nick = cutNick(name->text());
    name->setText(nick);
    // An empty field becomes GUEST without sending; the store never keeps an empty name.
    if (nick.empty()) {
        name->setText("GUEST");
        return;
    }
    auto* root = MainTimeline::of(*this);
    if (root) {
        root->nick = nick;
        root->saveNick(Value(nick));
    }
    // A stored consent of 1 compared loosely skips the dialog and submits at once.
    if (root && root->stored("consent").looseEquals(Value(1))) {
        finalSubmit(nullptr);
    } else if (auto consent = getChildByName("consent")) {
        consent->setVisible(true);
    }
}

void leaderboard::closeConsent(rt::Event*) {
    // The dialog buttons do nothing once the panel has left the submit page.
    if (currentFrame() != kSubmitPage) return;
    if (auto consent = getChildByName("consent")) consent->setVisible(false);
}

void leaderboard::finalSubmit(rt::Event*) {
    if (currentFrame() != kSubmitPage) return;
    // Pressing yes stores consent, so the next submission skips the dialog.
    if (auto* root = MainTimeline::of(*this)) root->saveConsent(Value(1));
    if (auto consent = getChildByName("consent")) consent->setVisible(false);
    auto score = child<rt::TextField>("score");
    auto name = tf_name();
    // The score is the number shown in the score field; a missing field sends NaN.
    submitResult(score ? Value(score->text()).toNumber() : NAN, name ? name->text() : std::string());
}

void leaderboard::submitResult(double score, const std::string& nickname) {
    // One panel sends one score.
    if (sent_) return;
    // sent_ stays set even if the request fails, so this panel never posts twice.
    sent_ = true;
    auto* root = MainTimeline::of(*this);
    const double game = root ? root->gameMode : NAN;
    auto vars = rt::URLVariables::make();
    // Every field goes through the form encoding: a "&" or "=" in a name stays inside its field.
    vars->set("nickname", Value(cutNick(nickname)));
    vars->set("score", Value(score));
    vars->set("gameid", Value(root ? root->gameID : NAN));
    // Game 0 or a missing shell sends no gameMode field.
    if (game != 0 && !std::isnan(game)) vars->set("gameMode", Value(game));
    rt::URLRequest request("submitAir.php");
    request.method = rt::URLRequestMethod::POST;
    request.data = Value(vars);

    // The booking in handleLoadSuccessful uses these kept values, not the shell's values at answer
    // time.
    sentScore_ = score;
    sentGame_ = game;
    submitStatus_ = 0;
    submitLoader_ = rt::make<rt::URLLoader>();
    // submitStatus_ starts at 0, so an answer with no status reported fails the 200 to 299 test.
    submitLoader_->addEventListener(rt::HTTPStatusEvent::HTTP_STATUS, this, &leaderboard::recordStatus);
    submitLoader_->addEventListener(rt::Event::COMPLETE, this, &leaderboard::handleLoadSuccessful);
    submitLoader_->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &leaderboard::handleLoadError);
    submitLoader_->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &leaderboard::handleLoadError);
    submitLoader_->load(request);

    if (auto send = getChildByName("btnSubmit")) send->setVisible(false);
}

void leaderboard::recordStatus(rt::Event* e) {
    if (auto status = dynamic_cast<rt::HTTPStatusEvent*>(e)) submitStatus_ = status->status;
}

void leaderboard::handleLoadSuccessful(rt::Event* e) {
    // Only an answer with a success status counts as sent.
    if (e && (submitStatus_ < 200 || submitStatus_ > 299)) {
        handleLoadError(e);
        return;
    }
    // The totals are recorded only now, so a failed send offers the total again.
    if (auto* root = MainTimeline::of(*this); root && e) {
        // Game 100 books its score as "best" in the shell's main store; the challenge total game
        // books it as "challengeSubmit" in the completion store.
        if (sentGame_ == 100 && root->sopic) {
            root->sopic->data()->set("best", Value(sentScore_));
            root->sopic->flush();
        } else if (sentGame_ == ChallengesPanel::kTotalGame && root->sopic_complete) {
            root->sopic_complete->data()->set("challengeSubmit", Value(sentScore_));
            root->sopic_complete->flush();
        }
    }
    // A panel that has been closed or replaced meanwhile stays as it is.
    auto* root = MainTimeline::of(*this);
    if (!root || root->leader.get() != this || currentFrame() != kSubmitPage) return;
    gotoAndStop(Value(kResultsPage));
}

// Both a failed request and a non-2xx answer end here, leaving the submit button hidden.
void leaderboard::handleLoadError(rt::Event*) { setTextIf(child<rt::TextField>("tf_info"), "CONNECTION FAILED"); }

// ---------------------------------------------------------------- results page

void leaderboard::showResultsPage() {
    if (auto close = getChildByName("btnClose")) {
        asButton(close);
        close->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &leaderboard::closePanel);
    }
    // Each run of frame 2 closes and replaces the list loader, so a reply to an earlier request is
    // dropped.
    if (myLoaderRes) myLoaderRes->close();
    myLoaderRes = rt::make<rt::URLLoader>();
    // The VARIABLES format makes data an object of the reply's form fields, read by onResLoad as
    // cant, nickN and scoreN.
    myLoaderRes->dataFormat = rt::URLLoaderDataFormat::VARIABLES;
    auto* root = MainTimeline::of(*this);
    const double game = root ? root->gameMode : NAN;
    myLoaderRes->addEventListener(rt::Event::COMPLETE, this, &leaderboard::onResLoad);
    myLoaderRes->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &leaderboard::connectionFailed);
    myLoaderRes->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &leaderboard::connectionFailed);
    // A nonzero game loads the all time list at once with tab 0, leaving the tabs as set below;
    // game 0 or a missing shell waits for a tab press.
    if (game != 0 && !std::isnan(game)) load("", 0);
    counter = 1;
    spacerY = 0;
    entries.clear();
    const std::pair<const char*, void (leaderboard::*)(rt::Event*)> tabs[] = {
        {"btn1", &leaderboard::loadAll}, {"btn2", &leaderboard::loadToday}, {"btn3", &leaderboard::loadYesterday}};
    for (const auto& [name, action] : tabs) {
        auto button = child<rt::MovieClip>(name);
        if (!button) continue;
        asButton(button);
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, action);
        button->gotoAndStop(Value(std::string(name) == "btn1" ? kTabChosen : kTabOther));
    }
    // A stored scoring flag of 1 switches straight to the today list, replacing the all time
    // request started above.
    if (root && root->stored("scoring").looseEquals(Value(1))) loadToday(nullptr);
}

void leaderboard::load(const std::string& datum, int tab) {
    // Tab 0 only sends; a tab press also marks the chosen tab, clears the rows and restarts the
    // loading animation from frame 2.
    if (tab > 0) {
        for (int t = 1; t <= 3; ++t)
            if (auto clip = this->tab(t)) clip->gotoAndStop(Value(kTabOther));
        if (auto chosen = this->tab(tab)) chosen->gotoAndStop(Value(kTabChosen));
        removeEntries();
        counter = 1;
        spacerY = 0;
        if (auto loading = mcLoading()) {
            loading->setVisible(true);
            loading->gotoAndPlay(Value(2));
        }
    }
    if (!myLoaderRes) return;
    auto* root = MainTimeline::of(*this);
    // For example, game id 5 and mode 12 with datum "1" request
    // loadAir.php?gameid=5&mod=12&datum=1.
    std::string url = "loadAir.php?gameid=" + rt::numberToString(root ? root->gameID : NAN) +
                      "&mod=" + rt::numberToString(root ? root->gameMode : NAN);
    if (!datum.empty()) url += "&datum=" + datum;
    // One loader for every list: a new request replaces one under way.
    myLoaderRes->load(rt::URLRequest(url));
}

void leaderboard::loadAll(rt::Event*) { load("", 1); }
void leaderboard::loadToday(rt::Event*) { load("1", 2); }
void leaderboard::loadYesterday(rt::Event*) { load("2", 3); }

void leaderboard::removeEntries() {
    auto holder = child<rt::DisplayObjectContainer>("holder");
    for (const auto& row : entries)
        if (holder && row && row->parent().get() == holder.get()) holder->removeChild(row);
    entries.clear();
}

void leaderboard::onResLoad(rt::Event*) {
    // The loading clip is hidden and rewound before the reply is checked, so a failure below can
    // show it again on its failed frame.
    if (auto loading = mcLoading()) {
        loading->setVisible(false);
        loading->gotoAndStop(Value(1));
    }
    if (!myLoaderRes) return;
    const Value data = myLoaderRes->data;
    // A reply that is no list (an empty body, an error page sent as a success, a count that is not a whole
    // number from 0) fails as a failed request does, rather than showing an empty list with no word.
    const int rows = data.isObject() ? ServiceReply::listCount(data.get("cant")) : -1;
    if (rows < 0) return connectionFailed();
    auto holder = child<rt::DisplayObjectContainer>("holder");
    if (!holder) return;
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        const Value nick = data.get("nick" + n), score = data.get("score" + n);
        // A reply announcing more records than it holds builds only the ones it has.
        if (nick.isUndefined() || score.isUndefined()) break;
        // A score that is not a whole number ("NaN", "1e300") is no score: its row is left out.
        if (!ServiceReply::isWholeScore(score)) continue;
        auto row =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::SymbolRegistry::instance().create("Entry"));
        // If the Entry symbol cannot be created, no further rows are tried.
        if (!row) break;
        holder->addChild(row);
        row->setY(spacerY);
        const std::string rank = rt::numberToString(counter) + ".";
        // Ranks below 10 get a leading zero: counter 3 shows "03.", counter 12 shows "12.".
        setTextIf(row->child<rt::TextField>("tf_id"), counter < 10 ? "0" + rank : rank);
        setTextIf(row->child<rt::TextField>("tf_nick"), rt::str::toUpperCase(nick.toString()));
        setTextIf(row->child<rt::TextField>("tf_score"), score.toString());
        // Skipped rows take neither a rank nor space, so ranks stay consecutive.
        spacerY += row->height();
        entries.push_back(row);
        counter += 1;
    }
}

void leaderboard::connectionFailed(rt::Event*) {
    if (auto loading = mcLoading()) {
        loading->setVisible(true);
        // Shows the loading clip stopped on its "failed" label in place of the list.
        loading->gotoAndStop(Value("failed"));
    }
}

}  // namespace lark
