/*
 * Runs the latest-scores panel. Frame 2 opens it: that frame's script starts two requests in
 * variables format, one for the latest scores and one for the featured games. Their replies fill
 * rows inside `holder` and the tiles `b1` to `b4`. Frame 1 closes the panel, and its script closes
 * any loader still pending. Each reply handler first checks showing(), so a reply that arrives
 * after the panel closed, or after another object became the root's `news`, builds nothing. Each
 * row and tile stores its game number in `num`, and a press sends the root to that game's frame.
 */
#include "online/news_holder_189.h"

#include "menus/GameTitles.h"
#include "shared/widgets/HostLink.h"
#include "online/ServiceReply.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"

namespace lark {

RT_SYMBOL(news_holder_189);

namespace {

using rt::Value;

// The service reads `typ` as "1?c=<number>": the second "?" belongs to the value. It is sent encoded,
// which any query parser decodes to the same value and strict HTTP servers accept.
const char* const kLatest = "/settings/larkspoon/loadLatest_new.php?typ=1%3Fc=";
const char* const kFeatured = "/settings/larkspoon/loadLatest_new.php?typ=2%3Fc=";

// Rows and tiles start a game: they are the pressed object, and nothing inside them takes the press.
void makePlayable(rt::DisplayObject& d, int game, news_holder_189* panel) {
    // playGame reads this `num` back from the pressed object.
    d.set("num", Value(game));
    if (auto* s = dynamic_cast<rt::Sprite*>(&d)) {
        s->setMouseChildren(false);
        s->buttonMode = true;
    }
    d.addEventListener(rt::MouseEvent::MOUSE_DOWN, panel, &news_holder_189::playGame);
}

}  // namespace

// Publishes the fields and two methods by name for scripts, and binds frame scripts 1 and 2 to
// frame1 and frame2.
news_holder_189::news_holder_189() {
    expose("myLoaderRes", myLoaderRes);
    expose("myLoaderRes2", myLoaderRes2);
    expose("spacerY", spacerY);
    // A script call with no argument passes an undefined Value.
    method("getName", [this](const rt::Args& a) { return Value(getName(a.empty() ? Value() : a[0])); });
    method("closeMe", [this](const rt::Args&) {
        closeMe(nullptr);
        return Value();
    });
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
}

std::string news_holder_189::getName(const Value& n) const {
    return GameTitles::getName(n, GameTitles::Set::LatestScores);
}

void news_holder_189::frame1() {
    // Holds the timeline on the closed frame until something moves it to frame 2.
    stop();
    // A closed panel takes no replies: the requests of the last opening are abandoned.
    dropLoads();
}

// Only closes the loaders; the pointers stay set until frame2 replaces them with new ones.
void news_holder_189::dropLoads() {
    if (myLoaderRes) myLoaderRes->close();
    if (myLoaderRes2) myLoaderRes2->close();
}

void news_holder_189::frame2() {
    if (auto close = getChildByName("btnClose")) {
        if (auto* s = dynamic_cast<rt::Sprite*>(close.get())) s->buttonMode = true;
        close->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &news_holder_189::closeMe);
    }
    // An opening that follows another closes the earlier requests before the new loaders take
    // their place.
    dropLoads();
    myLoaderRes = rt::make<rt::URLLoader>();
    myLoaderRes->dataFormat = rt::URLLoaderDataFormat::VARIABLES;
    myLoaderRes->addEventListener(rt::Event::COMPLETE, this, &news_holder_189::onResLoad);
    myLoaderRes->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &news_holder_189::handleLoadError);
    myLoaderRes->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &news_holder_189::handleLoadError);
    // The `c` value is a random number below 100, written as text, so each request URL almost
    // always differs from the previous one.
    myLoaderRes->load(rt::URLRequest(kLatest + rt::numberToString(rt::Math::random() * 100)));
    // Reset before any reply arrives, so the rows of this opening are placed from y 0.
    spacerY = 0;
    myLoaderRes2 = rt::make<rt::URLLoader>();
    myLoaderRes2->dataFormat = rt::URLLoaderDataFormat::VARIABLES;
    myLoaderRes2->addEventListener(rt::Event::COMPLETE, this, &news_holder_189::onResLoad2);
    myLoaderRes2->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &news_holder_189::handleLoadError2);
    myLoaderRes2->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this,
                                   &news_holder_189::handleLoadError2);
    myLoaderRes2->load(rt::URLRequest(kFeatured + rt::numberToString(rt::Math::random() * 100)));
}

// Not showing when there is no root, when the root's `news` is another object, or when the
// timeline is off frame 2.
bool news_holder_189::showing() const {
    auto root = HostLink::root(*this);
    return root && root->get("news").as<rt::DisplayObject>().get() == this && currentFrame() == 2;
}

void news_holder_189::onResLoad(rt::Event*) {
    if (!showing()) return;
    if (auto loading = getChildByName("mcLoading")) loading->setVisible(false);
    // A null loader gives an undefined value, which the isObject check below rejects.
    const Value data = myLoaderRes ? myLoaderRes->data : Value();
    auto holder = child<rt::DisplayObjectContainer>("holder");
    if (!data.isObject() || !holder) return;
    // Records come as numbered fields (nick0, score0, gameMode0, nick1, …); `cant` gives their
    // count through ServiceReply::count.
    const int records = ServiceReply::count(data.get("cant"));
    for (int i = 0; i < records; ++i) {
        const std::string n = std::to_string(i);
        const Value nick = data.get("nick" + n), score = data.get("score" + n);
        const int game = ServiceReply::gameNumber(data.get("gameMode" + n));
        // A record naming no game this program has, or no numeric score, builds no row.
        if (!game || nick.isUndefined() || !ServiceReply::isNumber(score)) continue;
        rt::trace(game);
        auto row = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create("ThumbHolder"));
        // If the ThumbHolder symbol cannot be created as a MovieClip, no later record can be
        // either, so the loop ends.
        if (!row) break;
        makePlayable(*row, game, this);
        holder->addChild(row);
        row->setY(spacerY);
        // Skipped records do not advance the offset: three built rows sit at y 0, 65 and 130.
        spacerY += kRowStep;
        // The badge shows the frame labelled "g" plus the number, for example "g7" for game 7.
        if (auto bc = row->child<rt::MovieClip>("bc")) bc->gotoAndStop(Value("g" + std::to_string(game)));
        if (auto tf = row->child<rt::TextField>("tf")) tf->setText(getName(Value(game)));
        // For example, nick "ana" with score 120 gives "ANA SCORED 120 POINTS!".
        if (auto tfd = row->child<rt::TextField>("tfd"))
            tfd->setText(rt::str::toUpperCase(nick.toString() + " scored " + score.toString() + " points!"));
    }
}

void news_holder_189::onResLoad2(rt::Event*) {
    if (!showing()) return;
    if (auto loading = getChildByName("mcLoading")) loading->setVisible(false);
    const Value data = myLoaderRes2 ? myLoaderRes2->data : Value();
    if (!data.isObject()) return;
    rt::trace("evt.target.data.cant:" + data.get("cant").toString());
    // There are four tiles: further records have nowhere to go.
    const int records = ServiceReply::count(data.get("cant"), kTiles);
    for (int i = 0; i < records; ++i) {
        // Record i goes to tile b(i+1). A tile that is not found skips its record without ending
        // the loop.
        auto tile = child<rt::MovieClip>("b" + std::to_string(i + 1));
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

// Both successful replies hide the shared `mcLoading`. A failure of the scores request shows it
// again, on its "failed" frame.
void news_holder_189::handleLoadError(rt::Event*) {
    if (!showing()) return;
    if (auto loading = child<rt::MovieClip>("mcLoading")) {
        loading->setVisible(true);
        loading->gotoAndStop(Value("failed"));
    }
}

// A failure of the featured request marks the `mcLoading` inside each tile, and leaves the panel's
// shared one unchanged.
void news_holder_189::handleLoadError2(rt::Event*) {
    if (!showing()) return;
    for (int t = 1; t <= kTiles; ++t) {
        auto tile = child<rt::MovieClip>("b" + std::to_string(t));
        if (auto loading = tile ? tile->child<rt::MovieClip>("mcLoading") : nullptr)
            loading->gotoAndStop(Value("failed"));
    }
}

void news_holder_189::playGame(rt::Event* e) {
    // currentTarget is the row or tile whose listener is running. A null event, or a target that
    // is not a display object, does nothing.
    auto pressed = e ? std::dynamic_pointer_cast<rt::DisplayObject>(e->currentTarget) : nullptr;
    if (!pressed) return;
    // The stored number is checked again, so a `num` that names no game starts nothing.
    const int game = ServiceReply::gameNumber(pressed->get("num"));
    if (!game) return;
    if (auto root = HostLink::root(*this)) root->call("gotoAndStop", {Value("g" + std::to_string(game))});
}

// Frame 1's script then closes the pending loaders.
void news_holder_189::closeMe(rt::Event*) { gotoAndStop(Value(1)); }

}  // namespace lark
