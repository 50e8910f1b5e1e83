#include "runtime/timeline/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/timeline/Document.h"
#include "runtime/value/ClassNames.h"
#include "runtime/value/Trace.h"

namespace rt {

namespace {

// Clips whose frame-1 script may still be queued, in construction order (a parent before the children it
// builds). Cleared by flushPendingScripts.
struct PendingClip {
    MovieClip* clip;
    std::weak_ptr<void> life;
};
std::vector<PendingClip>& pendingClips() {
    static auto* list = new std::vector<PendingClip>();
    return *list;
}

// Frame scripts that keep sending clips to frames whose scripts send them back would recurse without end;
// past this depth a goto is refused with a trace line.
constexpr int kMaxGotoDepth = 100;
int gotoDepth = 0;

// A symbol that contains itself (through code or an unchecked document) would construct without end.
constexpr int kMaxBuildDepth = 64;
int buildDepth = 0;

struct DepthGuard {
    int& d;
    explicit DepthGuard(int& d) : d(d) { ++d; }
    ~DepthGuard() { --d; }
};

std::string describe(const MovieClip& c) {
    std::string s = c.symbolName().empty() ? "MovieClip" : "MovieClip '" + c.symbolName() + "'";
    if (!c.name().empty()) s += " (" + c.name() + ")";
    return s;
}

}  // namespace

MovieClip::MovieClip(const std::string& symbol) : symbol_(symbol) {
    std::string creating;
    creating.swap(constructingSymbolRef());
    if (symbol_.empty()) symbol_ = creating;
    pendingClips().push_back({this, lifeToken()});
    if (!symbol_.empty()) {
        doc_ = Document::current();
        if (doc_) def_ = doc_->symbol(symbol_);
    }
    DepthGuard guard(buildDepth);
    if (buildDepth > kMaxBuildDepth) {
        traceLine(describe(*this) + ": clips nested too deeply, frame 1 left empty");
        def_ = nullptr;
    }
    enterFrame(1, false);
}

MovieClip::~MovieClip() = default;

std::string& MovieClip::constructingSymbolRef() {
    static auto* s = new std::string();  // never destroyed: clips may be built during static teardown
    return *s;
}

int MovieClip::totalFrames() const { return def_ ? def_->frames : 1; }

std::string MovieClip::currentLabel() const {
    if (!def_) return "";
    std::string best;
    int bestFrame = 0;
    for (const auto& [label, frame] : def_->labels) {
        if (frame <= currentFrame_ && frame > bestFrame) best = label, bestFrame = frame;
    }
    return best;
}

std::string MovieClip::currentFrameLabel() const {
    if (!def_) return "";
    for (const auto& [label, frame] : def_->labels)
        if (frame == currentFrame_) return label;
    return "";
}

std::vector<std::pair<std::string, int>> MovieClip::currentLabels() const {
    std::vector<std::pair<std::string, int>> out;
    if (def_) out.assign(def_->labels.begin(), def_->labels.end());
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}

void MovieClip::play() { playing_ = true; }
void MovieClip::stop() { playing_ = false; }

void MovieClip::gotoAndStop(const Value& frame) { goTo(frame, false, "gotoAndStop"); }
void MovieClip::gotoAndPlay(const Value& frame) { goTo(frame, true, "gotoAndPlay"); }

void MovieClip::nextFrame() {
    if (currentFrame_ < totalFrames()) gotoAndStop(currentFrame_ + 1);
    else stop();
}

void MovieClip::prevFrame() {
    if (currentFrame_ > 1) gotoAndStop(currentFrame_ - 1);
    else stop();
}

void MovieClip::goTo(const Value& frame, bool play, const char* how) {
    int f = resolveFrame(frame);
    if (f < 1) {
        traceLine(describe(*this) + ": " + how + "(" + frame.toString() + "): no such frame or label");
        return;
    }
    playing_ = play;
    if (f == currentFrame_) return;  // the frame already shown: nothing runs
    if (gotoDepth >= kMaxGotoDepth) {
        traceLine(describe(*this) + ": " + how + "(" + frame.toString() + ") refused: gotos nested too deeply");
        return;
    }
    enterFrame(f, true);
}

int MovieClip::resolveFrame(const Value& frame) const {
    int total = totalFrames();
    if (frame.isString()) {
        if (def_) {
            auto it = def_->labels.find(frame.string());
            if (it != def_->labels.end()) return it->second;
        }
        // A numeric string that is not a label still names a frame ("3").
        double d = stringToNumber(frame.string());
        if (frame.string().empty() || !(d >= 1 && d <= total) || d != std::floor(d)) return 0;
        return static_cast<int>(d);
    }
    if (!frame.isNumber()) return 0;
    double d = std::floor(frame.number());
    if (!(d >= 1 && d <= total)) return 0;
    return static_cast<int>(d);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script) scripts_[frame] = std::move(script);
    else scripts_.erase(frame);
}

void MovieClip::advance() {
    if (!playing_) return;
    int total = totalFrames();
    if (total <= 1) return;
    if (gotoDepth >= kMaxGotoDepth) return;
    enterFrame(currentFrame_ >= total ? 1 : currentFrame_ + 1, true);
}

void MovieClip::runFrameScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end() || !it->second) return;
    auto script = it->second;  // a script may replace itself while it runs
    DepthGuard guard(gotoDepth);
    script();
}

// Entering a frame: leave placements that end, build the ones that begin, run this clip's script, then the
// queued frame-1 scripts of the new children. Every step may run code that sends this clip elsewhere
// (listeners, scripts); once a newer frame entry has begun on this clip, this one stops: the newer entry
// has done (or will do) the remaining work for the frame that is actually shown.
void MovieClip::enterFrame(int frame, bool runScripts) {
    ObjectPtr keep = self();
    // A clip that is not shared-owned (a member of a game object) can be destroyed by its own script.
    std::weak_ptr<void> alive = lifeToken();
    const std::uint64_t serial = ++gotoSerial_;
    auto superseded = [&] { return alive.expired() || gotoSerial_ != serial; };
    frameScriptPending_ = false;  // any frame change drops a queued frame-1 script
    currentFrame_ = frame;

    if (def_) {
        std::vector<DisplayObjectPtr> leaving;
        for (auto it = placed_.begin(); it != placed_.end();) {
            if (def_->placements[it->first].spans(frame)) {
                ++it;
                continue;
            }
            if (auto c = it->second.lock(); c && c->parentRaw() == this) leaving.push_back(c);
            it = placed_.erase(it);
        }
        for (auto& c : leaving) {
            // A child taken off before its queued script ran never runs it.
            if (auto mc = std::dynamic_pointer_cast<MovieClip>(c)) mc->frameScriptPending_ = false;
            if (c->parentRaw() == this) removeChild(c);
            if (superseded()) return;
        }
        // A placement still tracked is not built again while its span lasts, even if code removed the child:
        // only leaving the span and coming back gives a fresh instance.
        for (int i = 0; i < static_cast<int>(def_->placements.size()); ++i) {
            const Placement& p = def_->placements[i];
            if (!p.spans(frame) || placed_.count(i)) continue;
            DisplayObjectPtr child = createPlaced(p);
            if (!child) continue;
            int depth = depthFor(i);
            placed_[i] = child;
            if (std::dynamic_pointer_cast<MovieClip>(child)) newChildren_.push_back(child);
            addChildAt(child, depth);
            if (superseded()) return;
        }
    }

    if (!runScripts) {
        frameScriptPending_ = true;  // run later, by the creating parent or flushPendingScripts
        return;
    }
    runFrameScript(frame);
    if (superseded()) return;
    runNewChildScripts(serial);
}

void MovieClip::runNewChildScripts(std::uint64_t serial) {
    std::weak_ptr<void> alive = lifeToken();
    while (!newChildren_.empty()) {
        auto w = newChildren_.front();
        newChildren_.erase(newChildren_.begin());
        if (auto c = std::dynamic_pointer_cast<MovieClip>(w.lock())) c->runQueuedScript();
        if (alive.expired() || gotoSerial_ != serial) return;
    }
}

void MovieClip::runQueuedScript() {
    if (!frameScriptPending_) return;
    frameScriptPending_ = false;
    ObjectPtr keep = self();
    std::weak_ptr<void> alive = lifeToken();
    const std::uint64_t serial = gotoSerial_;
    runFrameScript(currentFrame_);
    if (alive.expired() || gotoSerial_ != serial) return;
    runNewChildScripts(serial);
}

void MovieClip::flushPendingScripts() {
    // Scripts may create clips; those run in the following rounds. A script that creates a clip whose
    // script creates another would never end, so the rest waits for the next flush.
    for (int round = 0; round < 8 && !pendingClips().empty(); ++round) {
        std::vector<PendingClip> batch;
        batch.swap(pendingClips());
        for (auto& e : batch) {
            if (e.life.expired() || !e.clip->frameScriptPending_) continue;
            ObjectPtr keep = e.clip->self();
            e.clip->runQueuedScript();
        }
    }
}

int MovieClip::depthFor(int placement) const {
    // Placement order is stacking order among timeline children; a child that has no placed sibling
    // above it goes right over the nearest one below it, under anything code added later.
    for (auto it = placed_.upper_bound(placement); it != placed_.end(); ++it) {
        auto c = it->second.lock();
        if (c && c->parentRaw() == this) return getChildIndex(c.get());
    }
    for (auto it = std::make_reverse_iterator(placed_.lower_bound(placement)); it != placed_.rend(); ++it) {
        auto c = it->second.lock();
        if (c && c->parentRaw() == this) return getChildIndex(c.get()) + 1;
    }
    return 0;
}

DisplayObjectPtr MovieClip::createPlaced(const Placement& p) const {
    DisplayObjectPtr obj;
    switch (p.kind) {
        case Placement::Kind::Symbol:
            obj = SymbolRegistry::instance().create(p.symbol);
            if (!obj) {
                traceLine(describe(*this) + ": cannot create symbol '" + p.symbol + "' for '" + p.name + "'");
                return nullptr;
            }
            break;
        case Placement::Kind::Shape: {
            auto shape = make<Shape>();
            shape->graphics() = p.shape;
            obj = shape;
            break;
        }
        case Placement::Kind::Text: {
            auto tf = make<TextField>();
            static const TextSpec kPlainText;
            const TextSpec& t = p.text ? *p.text : kPlainText;
            tf->setBox(t.width, t.height);
            tf->setDefaultTextFormat(baseTextFormat().merged(t.format));
            tf->type = t.type;
            tf->multiline = t.multiline;
            tf->setWordWrap(t.wordWrap);
            tf->selectable = t.selectable;
            tf->border = t.border;
            tf->maxChars = t.maxChars;
            tf->restrict = t.restrict;
            if (t.background) {
                tf->background = true;
                tf->backgroundColor = *t.background;
            }
            if (t.html) tf->setHtmlText(t.text);
            else tf->setText(t.text);
            tf->setAutoSize(t.autoSize);  // fits the box to the text just set
            obj = tf;
            break;
        }
        case Placement::Kind::Bitmap: {
            // Pixels are decoded by whoever draws; the clip records where the image lives.
            auto bm = make<Bitmap>();
            std::string path = p.bitmap;
            if (!path.empty() && path[0] != '/' && doc_ && !doc_->baseDir.empty()) path = doc_->baseDir + "/" + path;
            bm->set("bitmapPath", Value(path));
            obj = bm;
            break;
        }
    }
    obj->setName(p.name);
    obj->setX(p.x);
    obj->setY(p.y);
    obj->setScaleX(p.scaleX);
    obj->setScaleY(p.scaleY);
    obj->setRotation(p.rotation);
    obj->setAlpha(p.alpha);
    obj->setVisible(p.visible);
    if (p.mouseEnabled) obj->setMouseEnabled(*p.mouseEnabled);
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(obj); sprite && p.buttonMode) sprite->buttonMode = *p.buttonMode;
    if (auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(obj); box && p.mouseChildren)
        box->setMouseChildren(*p.mouseChildren);
    if (p.tint) {
        ColorTransform ct;
        ct.setColor(*p.tint);
        obj->setColorTransform(ct);
    }
    if (!p.filters.empty()) obj->setFilters(p.filters);
    for (const auto& [k, v] : p.props) obj->set(k, v);
    return obj;
}

void MovieClip::childRemoved(const DisplayObjectPtr& c) {
    // Nothing to forget: a placement removed by code stays tracked until its span ends (see enterFrame).
    Sprite::childRemoved(c);
}

Value MovieClip::get(const std::string& name) const {
    if (name == "currentFrame") return currentFrame_;
    if (name == "totalFrames" || name == "framesLoaded") return totalFrames();
    if (name == "currentLabel" || name == "currentFrameLabel") {
        std::string l = name == "currentLabel" ? currentLabel() : currentFrameLabel();
        return l.empty() ? Value(nullptr) : Value(l);
    }
    if (name == "isPlaying") return playing_;
    if (name == "enabled") return enabled;
    return Sprite::get(name);
}

void MovieClip::set(const std::string& name, const Value& v) {
    if (name == "enabled") {
        enabled = v.toBoolean();
        return;
    }
    if (name == "currentFrame" || name == "totalFrames" || name == "framesLoaded" || name == "currentLabel" ||
        name == "currentFrameLabel" || name == "isPlaying")
        return;  // read-only
    Sprite::set(name, v);
}

std::string MovieClip::className() const { return classNameOr(typeid(*this), "MovieClip"); }

Value MovieClip::call(const std::string& name, const Args& args) {
    Value a0 = args.empty() ? Value() : args[0];
    if (name == "gotoAndStop") return gotoAndStop(a0), Value();
    if (name == "gotoAndPlay") return gotoAndPlay(a0), Value();
    if (name == "play") return play(), Value();
    if (name == "stop") return stop(), Value();
    if (name == "nextFrame") return nextFrame(), Value();
    if (name == "prevFrame") return prevFrame(), Value();
    return Sprite::call(name, args);
}

}  // namespace rt
