// Timeline clips. A clip's frames, labels and placed children come from its document symbol. Entering a
// frame: children whose placement does not span it are removed; placed children that are not there are
// created fresh (constructed, named, added); the clip's own frame script runs; then the frame-1 scripts of
// the newly created children run, in placement order. A goto to the frame already shown runs nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {

struct SymbolDef;
struct Placement;
class Document;

class MovieClip : public Sprite {
public:
    // A clip made by code for symbol `symbol` (empty: the symbol SymbolRegistry::create is making, or no
    // timeline).
    // Its frame-1 children exist at once; its frame-1 script is queued to run before the next frame is
    // drawn, unless the clip is sent to another frame first.
    explicit MovieClip(const std::string& symbol = "");
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    std::string currentLabel() const;        // nearest label at or before the current frame; "" if none
    std::string currentFrameLabel() const;   // label on exactly this frame; "" if none
    std::vector<std::pair<std::string, int>> currentLabels() const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // Frame as a number (1-based) or a label; an unknown label or frame is a trace line and does nothing.
    void gotoAndStop(const Value& frame);
    void gotoAndPlay(const Value& frame);
    void nextFrame();
    void prevFrame();

    // Frame scripts: frame is 1-based. A script set for a frame replaces the previous one.
    void addFrameScript(int frame, std::function<void()> script);

    // Advance one frame if playing (called by the frame loop); loops to frame 1 at the end.
    void advance();

    const SymbolDef* symbolDef() const { return def_; }
    const std::string& symbolName() const { return symbol_; }
    bool enabled = true;

    Value get(const std::string& name) const override;  // currentFrame, currentLabel, totalFrames...
    void set(const std::string& name, const Value& v) override;
    Value call(const std::string& name, const Args& args) override;  // gotoAndStop, play, stop...
    // The name the clip's class is registered under (its symbol), else "MovieClip".
    std::string className() const override;

    // Runs queued frame-1 scripts of clips created by code (the player calls it before drawing).
    static void flushPendingScripts();
    // True until the clip's queued frame-1 script has run or been dropped; such a clip has not shown
    // frame 1 yet, so the frame loop does not advance it.
    bool frameScriptPending() const { return frameScriptPending_; }

protected:
    void childRemoved(const DisplayObjectPtr& c) override;

private:
    friend class SymbolRegistry;
    // The symbol SymbolRegistry::create is making; the next MovieClip constructed takes it.
    static std::string& constructingSymbolRef();
    void enterFrame(int frame, bool runScripts);
    void goTo(const Value& frame, bool play, const char* how);
    int resolveFrame(const Value& frame) const;
    void runFrameScript(int frame);
    void runQueuedScript();
    void runNewChildScripts(std::uint64_t serial);
    DisplayObjectPtr createPlaced(const Placement& p) const;
    int depthFor(int placement) const;

    std::string symbol_;
    std::shared_ptr<Document> doc_;  // keeps def_ valid if another document becomes current
    const SymbolDef* def_ = nullptr;
    int currentFrame_ = 0;
    bool playing_ = true;
    std::map<int, std::function<void()>> scripts_;
    // Timeline-placed children by placement index; code-added children are not tracked here.
    std::map<int, std::weak_ptr<DisplayObject>> placed_;
    bool frameScriptPending_ = false;
    std::uint64_t gotoSerial_ = 0;
    // Clips created by frame entries whose frame-1 scripts still wait for this clip's frame script.
    std::vector<std::weak_ptr<DisplayObject>> newChildren_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

// Maps symbol names and class names to C++ factories. Unscripted symbols become plain MovieClips.
class SymbolRegistry {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;
    static SymbolRegistry& instance();
    // Registers `f` under `name` (a symbol or linkage name); `type`, when given, answers `name` from
    // className().
    void add(const std::string& name, Factory f);
    void add(const std::string& name, Factory f, std::type_index type);
    bool has(const std::string& className) const;
    // Creates the object for a symbol of the current document (by its class name, else a plain clip for
    // the symbol) or for a bare class name (sounds, linkage clips). Null when nothing is known by that name.
    std::shared_ptr<DisplayObject> create(const std::string& name) const;
    // Every registered name, in order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> factories_;
};

// Registers a class under its document symbol, in the class's .cpp file:
// RT_SYMBOL_AS(SpellingCheckGame, "game12_549"). The class answers that name from className().
#define RT_SYMBOL_AS(Class, Symbol)                                                                         \
    static const bool rt_registered_##Class = [] {                                                          \
        ::rt::SymbolRegistry::instance().add(Symbol, [] { return std::make_shared<Class>(); }, typeid(Class)); \
        return true;                                                                                        \
    }()
// A class whose name is its symbol or linkage name (Tile, Balloon, MainTimeline): RT_SYMBOL(Tile).
#define RT_SYMBOL(Class) RT_SYMBOL_AS(Class, #Class)

}  // namespace rt
