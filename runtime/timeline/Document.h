// The authored timeline document: stage settings, symbols with frames, labels and placements, sounds.
// Loaded from JSON files (a folder of *.json, merged) and checked: a missing symbol, a duplicate instance
// name on one frame or an unknown property is an error that names the file and the symbol.
//
// Loading is lazy, so that start-up does not grow with the document: load() reads every file, checks its
// outline (the top level is well-formed JSON, every definition's strings are closed and its brackets match)
// and what it defines (each name once; the stage; every "extend" part's symbol exists), and notes where each
// definition lies in its file. A symbol's or sound's definition is read, with its "extend" parts, and
// checked (its JSON included) when it is first asked for. A definition that does not pass is reported then,
// once, on standard error and as a trace line, naming the file and the symbol, and is treated as missing.
// Check::Full (the program's --check-document, the document tests) reads and checks everything at once.
//
// File format (every file is an object with any of these keys):
//   "generated": "Written by document/tools/gen_menu.py; edit there"
//              the first key of a file a generator writes: it names the generator and is otherwise ignored
//   "stage":   {"width": 400, "height": 700, "frameRate": 40, "color": "#ffffff", "root": "MainTimeline"}
//   "symbols": {"<name>": {"frames": N, "labels": {"label": frame,...},
//                          "class": "<registered class name, default: the symbol name>",
//                          "rests": [frame, ...]  (a RestingClip stops on exactly these frames),
//                          "placements": [ Placement, ... ]}}
//   "extend":  {"<symbol name>": {"labels": {...}, "placements": [ Placement, ... ]}}
//              adds labels and placements to a symbol defined in another file (a large timeline, such as the
//              root's, is authored in several files); applied after every file is loaded, in file order
//   "sounds":  {"<class name>": {"wave": "sine|square|triangle|saw|noise", "freq": 880, "freqEnd": 440,
//                                "duration": 0.2, "attack": 0.01, "decay": 0.1, "sustain": 0.5,
//                                "release": 0.05, "volume": 0.8, "noise": 0.0,
//                                "notes": [[freq, start, duration], ...], "loop": false}}
// Placement (children in placement order, bottom first):
//   {"name": "btnStart", "from": 1, "to": 3,                 // frame span, inclusive; default all frames
//    "symbol": "<symbol name>" | "shape": [ops...] | "text": {TextSpec} | "bitmap": "<file>",
//    "x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1, "visible": true,
//    "buttonMode": bool, "mouseEnabled": bool, "mouseChildren": bool, "tint": "#rrggbb",
//    "filters": [{"kind": "glow|dropShadow|blur", "color": "#ffffff", "alpha": 1, "blurX": 4, "blurY": 4,
//                 "strength": 1, "distance": 4, "angle": 45, "quality": 1, "inner": false, "knockout": false}],
//    "props": {dynamic properties}}
// Shape ops mirror Graphics: ["lineStyle", thickness, "#rrggbb", alpha, "caps", "joints"],
//   ["beginFill", "#rrggbb", alpha], ["endFill"], ["moveTo", x, y], ["lineTo", x, y],
//   ["curveTo", cx, cy, x, y], ["rect", x, y, w, h], ["roundRect", x, y, w, h, ew, eh],
//   ["circle", x, y, r], ["ellipse", x, y, w, h]; lineStyle may stop after the thickness, beginFill after
//   the colour, roundRect after ew (eh then equals ew).
// TextSpec: {"text": "...", "html": false, "width": 100, "height": 20, "font": "Arial", "size": 16,
//   "color": "#000000", "bold": false, "italic": false, "align": "left", "type": "dynamic|input",
//   "multiline": false, "wordWrap": false, "selectable": false, "maxChars": 0, "restrict": "",
//   "autoSize": "none", "border": false, "background": "#rrggbb"}
// Checks besides those above: every placement has exactly one of symbol/shape/text/bitmap; 1 <= from <=
// frames and to >= from; labels lie within the frames; a key given twice in one object is an error; the
// stage is given in one file only and its root names a symbol; no symbol contains itself on frame 1
// (directly or through others: it would never finish constructing). A folder is read without its
// subfolders, skipping files whose names begin with a dot.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Value.h"

namespace rt {

class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TextSpec {
    std::string text;
    bool html = false;
    double width = 100, height = 20;
    TextFormat format;
    std::string type = "dynamic";
    bool multiline = false, wordWrap = false, selectable = false, border = false;
    int maxChars = 0;
    std::string restrict;
    std::string autoSize = "none";
    std::optional<std::uint32_t> background;
};

struct Placement {
    std::string name;
    int from = 1, to = 1 << 30;
    enum class Kind { Symbol, Shape, Text, Bitmap } kind = Kind::Symbol;
    std::string symbol;
    Graphics shape;
    std::shared_ptr<const TextSpec> text;  // set for a text placement (shared: placements are copied)
    std::string bitmap;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<bool> buttonMode, mouseEnabled, mouseChildren;
    std::optional<std::uint32_t> tint;
    std::vector<struct Filter> filters;
    std::vector<std::pair<std::string, Value>> props;
    std::string file;  // where it was authored (an "extend" part may sit in another file than its symbol)
    bool spans(int frame) const { return frame >= from && frame <= to; }
};

struct SymbolDef {
    std::string name;
    std::string className;  // class registered for the symbol; empty: plain clip
    std::vector<int> rests;  // "rests": the frames a RestingClip stops on (empty: its own rule)
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Placement> placements;
    std::string file;  // where it was defined, for messages
};

struct SoundDef {
    std::string name;
    std::string wave = "sine";
    double freq = 440, freqEnd = 0, duration = 0.2, attack = 0.005, decay = 0.05, sustain = 0.7,
           release = 0.05, volume = 0.8, noise = 0;
    std::vector<std::array<double, 3>> notes;  // freq, start, duration
    bool loop = false;
    std::string file;  // where it was defined, for messages
};

struct StageDef {
    double width = 400, height = 700, frameRate = 40;
    std::uint32_t color = 0xffffff;
    std::string root = "MainTimeline";
};

// An "extend" part: labels and placements added to a symbol defined in another file.
struct ExtensionDef {
    std::string symbol, file;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<Placement> placements;
};

class Document {
public:
    enum class Check {
        Lazy,  // definitions are read and checked when first asked for
        Full,  // everything is read and checked now
    };
    // Loads a file or every *.json in a folder (sorted by name). Throws DocumentError for a file that cannot
    // be read or is not well-formed, a name defined twice, an "extend" part of a missing symbol, a missing or
    // repeated stage root; with Check::Full also for the first problem validate() finds.
    static std::shared_ptr<Document> load(const std::string& path, Check check = Check::Lazy);
    // One file's text, read and checked whole now ("extend" parts are checked but not applied). Throws
    // DocumentError.
    static std::shared_ptr<Document> parse(const std::string& json, const std::string& fileName);
    void merge(const Document& other);  // duplicate symbol names are an error
    // Adds the "extend" parts to their symbols, in file order (load does this once every file is merged).
    // Throws DocumentError.
    void applyExtensions();
    // Reads and checks every definition, references (every placed symbol exists) and frame-1 nesting. Throws
    // DocumentError for the first problem, also for "extend" parts that were never applied.
    void validate() const;
    // Every problem validate() would find, one message each (the first of each symbol), in name order.
    std::vector<std::string> problems() const;

    // The symbol's definition, read on first use; null when there is no such symbol or its definition does
    // not pass its checks (reported once).
    const SymbolDef* symbol(const std::string& name) const;
    // The same, but a definition that does not pass throws its DocumentError, as does a missing symbol.
    const SymbolDef& requireSymbol(const std::string& name) const;
    bool hasSymbol(const std::string& name) const { return symbols_.count(name) != 0; }
    const SoundDef* sound(const std::string& name) const;
    const StageDef& stage() const { return stage_; }
    std::vector<std::string> symbolNames() const;  // sorted
    std::vector<std::string> soundNames() const;   // sorted
    const std::vector<std::string>& files() const { return files_; }
    std::size_t symbolsRead() const;  // definitions read so far
    std::string baseDir;  // folder bitmaps are read from

    // The document the running player uses (symbols created by name look here).
    static void setCurrent(std::shared_ptr<Document> d);
    static std::shared_ptr<Document> current();

    // One file's text, kept while the document lives: definitions are read from it on first use. load()
    // reads every file into one block of memory mapped at once, which the sources share; parse() keeps its
    // string.
    struct Source {
        Source(std::string file, std::string text);
        Source(std::string file, std::string_view text, std::shared_ptr<const void> block);
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;

        std::string file;
        std::string_view text;

    private:
        std::string owned_;
        std::shared_ptr<const void> block_;
    };

private:
    struct Span {
        const Source* source = nullptr;
        std::uint32_t begin = 0, end = 0;
    };
    struct Part {  // an "extend" part, read now (parse) or when its symbol is read (load)
        std::string symbol;
        Span span;
        std::shared_ptr<const ExtensionDef> read;
    };
    struct SymbolEntry {
        Span span;
        std::vector<Part> parts;  // attached "extend" parts, in file order
        std::shared_ptr<SymbolDef> def;  // once read
        std::string error;               // why the definition does not pass (then def stays null)
        bool verified = false;           // references and frame-1 nesting checked
        bool acyclic = false;            // frame-1 nesting checked (as part of another symbol's check)
        bool reported = false;
    };
    struct SoundEntry {
        Span span;
        std::shared_ptr<SoundDef> def;
        std::string error;
        bool reported = false;
    };

    void addFile(std::shared_ptr<const Source> source);
    SymbolEntry* entry(const std::string& name) const;
    // Reads the definition and its parts (throws DocumentError); no-op once read.
    SymbolEntry& read(const std::string& name) const;
    // Every placed symbol exists; throws DocumentError naming the first that does not.
    void checkReferences(const std::string& name, const SymbolDef& def) const;
    // The message for a symbol reachable from `start` on frame 1 that contains itself, if any. `state` marks
    // the symbols looked at (2: done), so that several starts share the work.
    std::optional<std::string> nestingProblem(const std::string& start, std::map<std::string, int>& state) const;
    // Reads the symbol and checks its references and frame-1 nesting, once; throws DocumentError.
    const SymbolDef& verify(const std::string& name) const;
    void report(const std::string& message) const;

    std::vector<std::shared_ptr<const Source>> sources_;
    std::vector<std::string> files_;
    std::vector<Part> pending_;  // "extend" parts not yet applied
    bool hasStage_ = false;
    std::string stageFile_;
    StageDef stage_;
    mutable std::map<std::string, SymbolEntry> symbols_;
    mutable std::map<std::string, SoundEntry> sounds_;
};

}  // namespace rt
