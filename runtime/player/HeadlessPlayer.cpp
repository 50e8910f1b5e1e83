#include "runtime/player/HeadlessPlayer.h"

#include "runtime/clock/Clock.h"
#include "runtime/clock/Timer.h"
#include "runtime/input/InputRouter.h"
#include "runtime/player/PathResolver.h"
#include "runtime/player/PlayerError.h"
#include "runtime/render/PngWriter.h"
#include "runtime/render/Renderer.h"
#include "runtime/sound/Audio.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/Document.h"
#include "runtime/timeline/FrameLoop.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"

namespace rt {

namespace {

// The key a character is typed with: letters and digits have their own codes, the rest is reported as 0.
unsigned keyCodeFor(char16_t c) {
    if (c >= u'a' && c <= u'z') return c - u'a' + 65;
    if (c >= u'A' && c <= u'Z') return c;
    if (c >= u'0' && c <= u'9') return c;
    if (c == u' ') return 32;
    return 0;
}

// The character a key types when no shift is held ("a" for 65); 0 for keys that type nothing.
unsigned charCodeFor(unsigned keyCode) {
    if (keyCode >= 65 && keyCode <= 90) return keyCode + 32;
    if ((keyCode >= 48 && keyCode <= 57) || keyCode == 32 || keyCode == 13 || keyCode == 8 || keyCode == 27)
        return keyCode;
    return 0;
}

}  // namespace

HeadlessPlayer::HeadlessPlayer() = default;

HeadlessPlayer::~HeadlessPlayer() {
    if (running()) shutdown();
}

void HeadlessPlayer::boot(const Config& config) {
    if (running()) shutdown();
    // A fresh run: nothing of an earlier run in this process may tick or be written into this one.
    Timer::stopAll();
    SharedObject::closeAll();
    EnterFrameRegistry::instance().clear();
    virtualTime_ = !config.realClock;
    if (virtualTime_)
        clock_ = std::make_shared<VirtualClock>();
    else
        clock_ = std::make_shared<RealClock>();
    Clock::install(clock_);
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    if (!config.dataDir.empty()) SharedObject::setDataFolder(config.dataDir);
    Math::seedRandom(config.seed);

    document_ = Document::load(config.document);
    const StageDef& sd = document_->stage();
    // Definitions are read on first use; the root's is read now, so that a broken one stops the start.
    if (document_->hasSymbol(sd.root)) document_->requireSymbol(sd.root);
    Document::setCurrent(document_);
    stage_ = make<Stage>(sd.width, sd.height, sd.frameRate);
    // The loop and input exist before the root is made, so its first frame scripts find them.
    input_ = std::make_unique<InputRouter>(stage_);
    loop_ = std::make_unique<FrameLoop>(stage_);
    try {
        root_ = SymbolRegistry::instance().create(sd.root);
        if (!root_) {
            if (!document_->symbol(sd.root))
                throw PlayerError("the document's root symbol '" + sd.root + "' is not defined");
            root_ = make<MovieClip>(sd.root);
        }
        stage_->addChild(root_);
        MovieClip::flushPendingScripts();
    } catch (...) {
        loop_.reset();
        input_.reset();
        throw;
    }
    // Sound channels end on the runtime clock; each frame completes the ones whose time is up.
    soundPump_ = std::make_shared<EventDispatcher>();
    soundPump_->addEventListener(Event::ENTER_FRAME, "sound", [](Event&) { sound::update(); });
    booted_ = true;
}

void HeadlessPlayer::shutdown() {
    if (!running()) return;
    SharedObject::flushAll();
    Timer::stopAll();
    booted_ = false;
    soundPump_.reset();
    loop_.reset();
    input_.reset();
}

void HeadlessPlayer::requireRunning() const {
    if (!running()) throw PlayerError("the player has not booted a document");
}

DisplayObjectPtr HeadlessPlayer::find(const std::string& path) const {
    return PathResolver(root_).find(path);
}

DisplayObjectPtr HeadlessPlayer::require(const std::string& path) const {
    DisplayObjectPtr d = find(path);
    if (!d) throw PlayerError("no object at '" + path + "'");
    return d;
}

Value HeadlessPlayer::read(const std::string& path) const {
    return PathResolver(root_).read(path);
}

Point HeadlessPlayer::centreOf(const std::string& path) const {
    requireRunning();
    DisplayObjectPtr d = require(path);
    if (d->stage() != stage_) throw PlayerError("object at '" + path + "' is not on the stage");
    Rectangle r = d->getBounds(stage_.get());
    if (r.isEmpty()) return d->localToGlobal(Point(0, 0));
    return Point(r.x + r.width / 2, r.y + r.height / 2);
}

void HeadlessPlayer::press(const std::string& path) {
    Point p = centreOf(path);
    pressAt(p.x, p.y);
}

void HeadlessPlayer::pressAt(double stageX, double stageY) {
    down(stageX, stageY);
    up(stageX, stageY);
}

void HeadlessPlayer::down(double stageX, double stageY) {
    requireRunning();
    input_->pointerDown(stageX, stageY);
}

void HeadlessPlayer::up(double stageX, double stageY) {
    requireRunning();
    input_->pointerUp(stageX, stageY);
}

void HeadlessPlayer::moveTo(double stageX, double stageY) {
    requireRunning();
    input_->pointerMove(stageX, stageY);
}

void HeadlessPlayer::drag(const std::vector<std::string>& paths) {
    if (paths.empty()) throw PlayerError("a drag needs at least one object");
    // Resolve every point first so a bad path fails before any input is sent.
    std::vector<Point> points;
    for (const auto& p : paths) points.push_back(centreOf(p));
    moveTo(points[0].x, points[0].y);
    down(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A few steps per leg, as a finger passes over whatever lies between.
        const int steps = 4;
        Point a = points[i - 1], b = points[i];
        for (int s = 1; s <= steps; ++s)
            moveTo(a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps);
    }
}

void HeadlessPlayer::release(const std::string& path) {
    Point p = centreOf(path);
    moveTo(p.x, p.y);
    up(p.x, p.y);
}

void HeadlessPlayer::key(unsigned keyCode, std::optional<unsigned> charCode) {
    requireRunning();
    unsigned ch = charCode ? *charCode : charCodeFor(keyCode);
    input_->keyDown(keyCode, ch);
    if (ch >= 32 && ch != 127) input_->textInput(str::fromCharCode(static_cast<double>(ch)));
    input_->keyUp(keyCode, ch);
}

void HeadlessPlayer::type(const std::string& text) {
    requireRunning();
    std::u16string units = str::toU16(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::u16string one(1, units[i]);
        // A character outside the basic plane is one key press of two units.
        if (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size()) one += units[++i];
        unsigned code = keyCodeFor(one[0]);
        input_->keyDown(code, one[0]);
        input_->textInput(str::fromU16(one));
        input_->keyUp(code, one[0]);
    }
}

void HeadlessPlayer::requireVirtualClock() const {
    requireRunning();
    if (!virtualTime_) throw PlayerError("the player runs on the real clock; its frames come from the window");
}

void HeadlessPlayer::frames(int n) {
    requireVirtualClock();
    if (n > 0) loop_->runFrames(n);
}

void HeadlessPlayer::wait(double ms) {
    requireVirtualClock();
    if (ms > 0) loop_->runFor(ms);
}

void HeadlessPlayer::gotoLabel(const std::string& label) {
    requireRunning();
    auto clip = std::dynamic_pointer_cast<MovieClip>(root_);
    if (!clip) throw PlayerError("the root is not a timeline clip");
    bool digits = !label.empty() && label.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        int frame = std::stoi(label.size() > 9 ? std::string("0") : label);
        if (frame < 1 || frame > clip->totalFrames()) throw PlayerError("the root has no frame " + label);
        clip->gotoAndStop(Value(frame));
        return;
    }
    const SymbolDef* def = clip->symbolDef();
    if (!def || !def->labels.count(label)) throw PlayerError("the root has no label '" + label + "'");
    clip->gotoAndStop(Value(label));
}

void HeadlessPlayer::screenshot(const std::string& file) {
    requireRunning();
    SurfacePtr surface = renderer_->renderStage(*stage_);
    if (!PngWriter::write(surface.get(), file)) throw PlayerError("cannot write the screenshot '" + file + "'");
}

}  // namespace rt
