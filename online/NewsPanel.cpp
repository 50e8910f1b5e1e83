/*
 * Drives the latest-scores panel through its two frames: reaching the open frame starts two
 * service requests, and reaching the closed frame stops the panel and drops them. Each reply
 * handler first checks showing(), so a reply that lands after the panel closed or was replaced
 * builds nothing. The scores reply stacks checked rows down `holder`, kRowStep apart, and the
 * featured reply fills tiles b1 to b4 in order. Both make their rows and tiles call playGame,
 * which sends the shell's root to that game's frame.
 */
#include "online/NewsPanel.h"

#include "menus/GameTitles.h"
#include "online/ServiceReply.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(NewsPanel, "news_holder_189");

namespace {

using rt::Value;

// The service reads `typ` as "1?c=<number>": the second "?" belongs to the value. It is sent encoded,
// which any query parser decodes to the same value and strict HTTP servers accept.
const char* const kLatest = "/settings/larkspoon/loadLatest_new.php?typ=1%3Fc=";
const char* const kFeatured = "/settings/larkspoon/loadLatest_new.php?typ=2%3Fc=";

// Rows and tiles start a game: they are the pressed object, and nothing inside them takes the press.
void makePlayable(rt::DisplayObject& d, int game, NewsPanel* panel) {
    // The game number is stored on the object itself so playGame can read it back from the event's
    // currentTarget.
    d.set("num", Value(game));
    if (auto* s = dynamic_cast<rt::Sprite*>(&d)) {
        s->setMouseChildren(false);
        s->buttonMode = true;
    }
    d.addEventListener(rt::MouseEvent::MOUSE_DOWN, panel, &NewsPanel::playGame);
}

}  // namespace

NewsPanel::NewsPanel() {
    expose("myLoaderRes", myLoaderRes);
    expose("myLoaderRes2", myLoaderRes2);
    expose("spacerY", spacerY);
    // Reaching kClosed stops the timeline and drops the loads; reaching kOpen sends both requests
    // again.
    addFrameScript(kClosed, [this] { rest(); });
    addFrameScript(kOpen, [this] { requestNews(); });
}

std::string NewsPanel::getName(const Value& n) const {
    return GameTitles::getName(n, GameTitles::Set::LatestScores);
}

void NewsPanel::rest() {
    stop();
    // A closed panel takes no replies: the requests of the last opening are abandoned.
    dropLoads();
}

void NewsPanel::dropLoads() {
    if (myLoaderRes) myLoaderRes->close();
    if (myLoaderRes2) myLoaderRes2->close();
}

void NewsPanel::requestNews() {
    // The close button is wired on each opening; closeMe sends the panel back to kClosed.
    if (auto close = getChildByName("btnClose")) {
        if (auto* s = dynamic_cast<rt::Sprite*>(close.get())) s->buttonMode = true;
        close->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &NewsPanel::closeMe);
    }
    // Loaders still running from an earlier opening are closed before new ones replace them, so
    // only the newest pair can deliver.
    dropLoads();
    myLoaderRes = rt::make<rt::URLLoader>();
    myLoaderRes->dataFormat = rt::URLLoaderDataFormat::VARIABLES;
    myLoaderRes->addEventListener(rt::Event::COMPLETE, this, &NewsPanel::onResLoad);
    myLoaderRes->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &NewsPanel::handleLoadError);
    myLoaderRes->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &NewsPanel::handleLoadError);
    // The value after the encoded `c=` is a random number from 0 up to 100, formatted by
    // numberToString.
    myLoaderRes->load(rt::URLRequest(kLatest + rt::numberToString(rt::Math::random() * 100)));
    // Rows of this opening start again at the top of `holder`.
    spacerY = 0;
    myLoaderRes2 = rt::make<rt::URLLoader>();
    myLoaderRes2->dataFormat = rt::URLLoaderDataFormat::VARIABLES;
    myLoaderRes2->addEventListener(rt::Event::COMPLETE, this, &NewsPanel::onResLoad2);
    myLoaderRes2->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &NewsPanel::handleLoadError2);
    myLoaderRes2->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this,
                                   &NewsPanel::handleLoadError2);
    myLoaderRes2->load(rt::URLRequest(kFeatured + rt::numberToString(rt::Math::random() * 100)));
}

bool NewsPanel::showing() const {
    auto* root = MainTimeline::of(*this);
    // All three must hold: a root exists, its `news` child is this very panel, and the timeline
    // sits on kOpen.
    return root && root->getChildByName("news").get() == this && currentFrame() == kOpen;
}

void NewsPanel::onResLoad(rt::Event*) {
    if (!showing()) return;
    if (auto loading = getChildByName("mcLoading")) loading->setVisible(false);
    // Without a loader the data is undefined and fails the isObject check below.
    const Value data = myLoaderRes ? myLoaderRes->data : Value();
    auto holder = this->holder();
    if (!data.isObject() || !holder) return;
    // Records are read by index suffix up to the bounded count: with a count of 3 the fields
    // nick0, score0 and gameMode0 through nick2, score2 and gameMode2 are read.
    const int records = ServiceReply::count(data.get("cant"));
    for (int i = 0; i < records; ++i) {
        const std::string n = std::to_string(i);
        const Value nick = data.get("nick" + n), score = data.get("score" + n);
        const int game = ServiceReply::gameNumber(data.get("gameMode" + n));
        // A record naming no game this program has, or no numeric score, builds no row.
        if (!game || nick.isUndefined() || !ServiceReply::isNumber(score)) continue;
        rt::trace(game);
        auto row = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create("ThumbHolder"));
        // Failing to create the row symbol ends the loop instead of skipping one record.
        if (!row) break;
        makePlayable(*row, game, this);
        holder->addChild(row);
        // Skipped records leave no gap: the third row actually built lands at y = 130 when spacerY
        // started at 0.
        row->setY(spacerY);
        spacerY += kRowStep;
        // The background jumps to the frame labelled "g" plus the game number, so game 7 shows
        // frame "g7".
        if (auto bc = row->child<rt::MovieClip>("bc")) bc->gotoAndStop(Value("g" + std::to_string(game)));
        if (auto tf = row->child<rt::TextField>("tf")) tf->setText(getName(Value(game)));
        if (auto tfd = row->child<rt::TextField>("tfd"))
            tfd->setText(rt::str::toUpperCase(nick.toString() + " scored " + score.toString() + " points!"));
    }
}

void NewsPanel::onResLoad2(rt::Event*) {
    if (!showing()) return;
    if (auto loading = getChildByName("mcLoading")) loading->setVisible(false);
    const Value data = myLoaderRes2 ? myLoaderRes2->data : Value();
    if (!data.isObject()) return;
    rt::trace("evt.target.data.cant:" + data.get("cant").toString());
    // There are four tiles: further records have nowhere to go.
    const int records = ServiceReply::count(data.get("cant"), kTiles);
    for (int i = 0; i < records; ++i) {
        // Record i fills tile b(i+1); a missing tile skips its record without shifting the later
        // ones.
        auto tile = this->tile(i + 1);
        if (!tile) continue;
        const Value field = data.get("gameMode" + std::to_string(i));
        // A count beyond the records present leaves the remaining tiles as they are.
        if (field.isUndefined()) break;
        const int game = ServiceReply::gameNumber(field);
        if (!game) {
            // Nothing playable to show there.
            tile->setVisible(false);
            continue;
        }
        tile->gotoAndStop(Value("g" + std::to_string(game)));
        makePlayable(*tile, game, this);
    }
}

void NewsPanel::handleLoadError(rt::Event*) {
    if (!showing()) return;
    // A failed scores request shows the panel's shared loading clip on its failed frame; the
    // featured tiles are left as they are.
    if (auto loading = mcLoading()) {
        loading->setVisible(true);
        loading->gotoAndStop(Value("failed"));
    }
}

void NewsPanel::handleLoadError2(rt::Event*) {
    if (!showing()) return;
    // A failed featured request marks the loading clip inside every tile as failed, since no tile
    // will be filled.
    for (int t = 1; t <= kTiles; ++t) {
        auto tile = this->tile(t);
        if (auto loading = tile ? tile->child<rt::MovieClip>("mcLoading") : nullptr)
            loading->gotoAndStop(Value("failed"));
    }
}

void NewsPanel::playGame(rt::Event* e) {
    // currentTarget is the row or tile holding the listener; its `num` is checked again, so a
    // missing or non-game value starts nothing.
    auto pressed = e ? std::dynamic_pointer_cast<rt::DisplayObject>(e->currentTarget) : nullptr;
    if (!pressed) return;
    const int game = ServiceReply::gameNumber(pressed->get("num"));
    if (!game) return;
    // The root moves to the game's labelled frame, for example "g12"; nothing here closes the
    // panel.
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(Value("g" + std::to_string(game)));
}

// Going back to kClosed runs that frame's script, which stops the panel and drops its loads.
void NewsPanel::closeMe(rt::Event*) { gotoAndStop(Value(kClosed)); }

}  // namespace lark
