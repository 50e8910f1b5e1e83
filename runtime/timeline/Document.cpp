#include "runtime/timeline/Document.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/display/DisplayObject.h"
#include "runtime/store/Json.h"

namespace rt {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxFrames = 100000;

// Where a value sits, for messages: "menu.json: symbol 'menu': placement 'btnStart'".
struct Where {
    std::string file;
    std::string path;

    [[noreturn]] void fail(const std::string& msg) const {
        throw DocumentError(file + ": " + (path.empty() ? "" : path + ": ") + msg);
    }
    Where sub(const std::string& more) const { return {file, path.empty() ? more : path + ": " + more}; }
};

void checkKeys(const Json& obj, const Where& w, std::initializer_list<const char*> allowed) {
    if (!obj.is_object()) w.fail("expected an object");
    for (const auto& [k, v] : obj.items()) {
        bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; });
        if (!ok) w.fail("unknown property '" + k + "'");
    }
}

double number(const Json& v, const Where& w, const std::string& key) {
    if (!v.is_number()) w.fail("'" + key + "' must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) w.fail("'" + key + "' must be finite");
    return d;
}

int integer(const Json& v, const Where& w, const std::string& key, int lo, int hi) {
    double d = number(v, w, key);
    if (d != std::floor(d) || d < lo || d > hi)
        w.fail("'" + key + "' must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(d);
}

bool boolean(const Json& v, const Where& w, const std::string& key) {
    if (!v.is_boolean()) w.fail("'" + key + "' must be true or false");
    return v.get<bool>();
}

std::string text(const Json& v, const Where& w, const std::string& key) {
    if (!v.is_string()) w.fail("'" + key + "' must be a string");
    return v.get<std::string>();
}

std::string oneOf(const Json& v, const Where& w, const std::string& key, std::initializer_list<const char*> values) {
    std::string s = text(v, w, key);
    if (std::none_of(values.begin(), values.end(), [&](const char* a) { return s == a; })) {
        std::string list;
        for (const char* a : values) list += (list.empty() ? "" : ", ") + std::string(a);
        w.fail("'" + key + "' must be one of " + list);
    }
    return s;
}

std::uint32_t colour(const Json& v, const Where& w, const std::string& key) {
    std::string s = text(v, w, key);
    bool ok = s.size() == 7 && s[0] == '#' &&
              std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!ok) w.fail("'" + key + "' must be a colour \"#rrggbb\"");
    return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// Shape ops: ["name", args...]; trailing arguments of lineStyle, beginFill and roundRect may be left out.
Graphics parseShape(const Json& ops, const Where& w) {
    if (!ops.is_array()) w.fail("'shape' must be a list of drawing steps");
    Graphics g;
    int index = 0;
    for (const auto& op : ops) {
        ++index;
        Where ow = w.sub("shape step " + std::to_string(index));
        if (!op.is_array() || op.empty() || !op[0].is_string()) ow.fail("expected [\"op\", arguments...]");
        std::string name = op[0].get<std::string>();
        std::size_t argc = op.size() - 1;
        auto need = [&](std::size_t lo, std::size_t hi) {
            if (argc < lo || argc > hi) ow.fail("'" + name + "' takes " + std::to_string(lo) +
                                                (hi != lo ? " to " + std::to_string(hi) : "") + " arguments");
        };
        auto num = [&](std::size_t i) { return number(op[i], ow, name + " argument " + std::to_string(i)); };
        if (name == "lineStyle") {
            need(1, 5);
            double thickness = num(1);
            std::uint32_t c = argc >= 2 ? colour(op[2], ow, "lineStyle colour") : 0;
            double alpha = argc >= 3 ? num(3) : 1.0;
            std::string caps = argc >= 4 ? oneOf(op[4], ow, "lineStyle caps", {"round", "none", "square"}) : "";
            std::string joints = argc >= 5 ? oneOf(op[5], ow, "lineStyle joints", {"round", "bevel", "miter"}) : "";
            g.lineStyle(thickness, c, alpha, false, "normal", caps, joints);
        } else if (name == "beginFill") {
            need(1, 2);
            g.beginFill(colour(op[1], ow, "beginFill colour"), argc >= 2 ? num(2) : 1.0);
        } else if (name == "endFill") {
            need(0, 0);
            g.endFill();
        } else if (name == "moveTo") {
            need(2, 2);
            g.moveTo(num(1), num(2));
        } else if (name == "lineTo") {
            need(2, 2);
            g.lineTo(num(1), num(2));
        } else if (name == "curveTo") {
            need(4, 4);
            g.curveTo(num(1), num(2), num(3), num(4));
        } else if (name == "rect") {
            need(4, 4);
            g.drawRect(num(1), num(2), num(3), num(4));
        } else if (name == "roundRect") {
            need(5, 6);
            g.drawRoundRect(num(1), num(2), num(3), num(4), num(5), argc >= 6 ? num(6) : -1);
        } else if (name == "circle") {
            need(3, 3);
            g.drawCircle(num(1), num(2), num(3));
        } else if (name == "ellipse") {
            need(4, 4);
            g.drawEllipse(num(1), num(2), num(3), num(4));
        } else {
            ow.fail("unknown drawing step '" + name + "'");
        }
    }
    return g;
}

TextSpec parseText(const Json& j, const Where& w) {
    checkKeys(j, w, {"text", "html", "width", "height", "font", "size", "color", "bold", "italic", "align", "type",
                     "multiline", "wordWrap", "selectable", "maxChars", "restrict", "autoSize", "border",
                     "background"});
    TextSpec t;
    for (const auto& [k, v] : j.items()) {
        if (k == "text") t.text = text(v, w, k);
        else if (k == "html") t.html = boolean(v, w, k);
        else if (k == "width") t.width = number(v, w, k);
        else if (k == "height") t.height = number(v, w, k);
        else if (k == "font") t.format.font = text(v, w, k);
        else if (k == "size") t.format.size = number(v, w, k);
        else if (k == "color") t.format.color = colour(v, w, k);
        else if (k == "bold") t.format.bold = boolean(v, w, k);
        else if (k == "italic") t.format.italic = boolean(v, w, k);
        else if (k == "align") t.format.align = oneOf(v, w, k, {"left", "center", "right", "justify"});
        else if (k == "type") t.type = oneOf(v, w, k, {"dynamic", "input"});
        else if (k == "multiline") t.multiline = boolean(v, w, k);
        else if (k == "wordWrap") t.wordWrap = boolean(v, w, k);
        else if (k == "selectable") t.selectable = boolean(v, w, k);
        else if (k == "maxChars") t.maxChars = integer(v, w, k, 0, 1 << 24);
        else if (k == "restrict") t.restrict = text(v, w, k);
        else if (k == "autoSize") t.autoSize = oneOf(v, w, k, {"none", "left", "center", "right"});
        else if (k == "border") t.border = boolean(v, w, k);
        else if (k == "background") t.background = colour(v, w, k);
    }
    return t;
}

Filter parseFilter(const Json& j, const Where& w) {
    checkKeys(j, w, {"kind", "color", "alpha", "blurX", "blurY", "strength", "distance", "angle", "quality", "inner",
                     "knockout"});
    Filter f;
    if (!j.contains("kind")) w.fail("a filter needs 'kind'");
    for (const auto& [k, v] : j.items()) {
        if (k == "kind") f.kind = oneOf(v, w, k, {"glow", "dropShadow", "blur"});
        else if (k == "color") f.color = colour(v, w, k);
        else if (k == "alpha") f.alpha = number(v, w, k);
        else if (k == "blurX") f.blurX = number(v, w, k);
        else if (k == "blurY") f.blurY = number(v, w, k);
        else if (k == "strength") f.strength = number(v, w, k);
        else if (k == "distance") f.distance = number(v, w, k);
        else if (k == "angle") f.angle = number(v, w, k);
        else if (k == "quality") f.quality = integer(v, w, k, 1, 15);
        else if (k == "inner") f.inner = boolean(v, w, k);
        else if (k == "knockout") f.knockout = boolean(v, w, k);
    }
    return f;
}

Placement parsePlacement(const Json& j, const Where& sw, int index, int frames) {
    std::string label = "placement " + std::to_string(index);
    if (j.is_object() && j.contains("name") && j["name"].is_string())
        label = "placement '" + j["name"].get<std::string>() + "'";
    Where w = sw.sub(label);
    checkKeys(j, w, {"name", "from", "to", "symbol", "shape", "text", "bitmap", "x", "y", "scaleX", "scaleY",
                     "rotation", "alpha", "visible", "buttonMode", "mouseEnabled", "mouseChildren", "tint", "filters",
                     "props"});
    Placement p;
    p.file = sw.file;
    int kinds = 0;
    for (const auto& [k, v] : j.items()) {
        if (k == "name") p.name = text(v, w, k);
        else if (k == "from") p.from = integer(v, w, k, 1, frames);
        else if (k == "to") p.to = integer(v, w, k, 1, kMaxFrames);
        else if (k == "symbol") p.kind = Placement::Kind::Symbol, p.symbol = text(v, w, k), ++kinds;
        else if (k == "shape") p.kind = Placement::Kind::Shape, p.shape = parseShape(v, w), ++kinds;
        else if (k == "text") p.kind = Placement::Kind::Text, p.text = parseText(v, w.sub("text")), ++kinds;
        else if (k == "bitmap") p.kind = Placement::Kind::Bitmap, p.bitmap = text(v, w, k), ++kinds;
        else if (k == "x") p.x = number(v, w, k);
        else if (k == "y") p.y = number(v, w, k);
        else if (k == "scaleX") p.scaleX = number(v, w, k);
        else if (k == "scaleY") p.scaleY = number(v, w, k);
        else if (k == "rotation") p.rotation = number(v, w, k);
        else if (k == "alpha") p.alpha = number(v, w, k);
        else if (k == "visible") p.visible = boolean(v, w, k);
        else if (k == "buttonMode") p.buttonMode = boolean(v, w, k);
        else if (k == "mouseEnabled") p.mouseEnabled = boolean(v, w, k);
        else if (k == "mouseChildren") p.mouseChildren = boolean(v, w, k);
        else if (k == "tint") p.tint = colour(v, w, k);
        else if (k == "filters") {
            if (!v.is_array()) w.fail("'filters' must be a list");
            for (const auto& f : v) p.filters.push_back(parseFilter(f, w.sub("filter")));
        } else if (k == "props") {
            if (!v.is_object()) w.fail("'props' must be an object");
            for (const auto& [pk, pv] : v.items()) {
                try {
                    p.props.emplace_back(pk, jsonToValue(pv, 32));
                } catch (const std::runtime_error&) {
                    w.fail("property '" + pk + "' is nested too deeply");
                }
            }
        }
    }
    if (kinds != 1) w.fail("needs exactly one of 'symbol', 'shape', 'text' or 'bitmap'");
    if (p.to < p.from) w.fail("'to' comes before 'from'");
    if (p.kind == Placement::Kind::Symbol && p.symbol.empty()) w.fail("'symbol' is empty");
    return p;
}

// One name on one frame must find one child.
void checkNames(const SymbolDef& s) {
    for (std::size_t a = 0; a < s.placements.size(); ++a) {
        const Placement& pa = s.placements[a];
        if (pa.name.empty()) continue;
        for (std::size_t b = a + 1; b < s.placements.size(); ++b) {
            const Placement& pb = s.placements[b];
            if (pb.name != pa.name) continue;
            int from = std::max(pa.from, pb.from);
            int to = std::min({pa.to, pb.to, s.frames});
            if (from > to) continue;
            std::string also = pa.file != pb.file ? " (also placed in " + pa.file + ")" : "";
            Where{pb.file, "symbol '" + s.name + "'"}.fail("instance name '" + pa.name + "' is placed twice on frame " +
                                                          std::to_string(from) + also);
        }
    }
}

SymbolDef parseSymbol(const std::string& name, const Json& j, const std::string& file) {
    Where w{file, "symbol '" + name + "'"};
    checkKeys(j, w, {"frames", "labels", "class", "rests", "placements"});
    SymbolDef s;
    s.name = name;
    s.file = file;
    if (j.contains("frames")) s.frames = integer(j["frames"], w, "frames", 1, kMaxFrames);
    if (j.contains("class")) s.className = text(j["class"], w, "class");
    if (j.contains("labels")) {
        const Json& labels = j["labels"];
        if (!labels.is_object()) w.fail("'labels' must be an object of label: frame");
        for (const auto& [label, f] : labels.items()) {
            if (label.empty()) w.fail("a label is empty");
            s.labels[label] = integer(f, w.sub("label '" + label + "'"), "frame", 1, s.frames);
        }
    }
    if (j.contains("rests")) {
        const Json& rests = j["rests"];
        if (!rests.is_array() || rests.empty()) w.fail("'rests' must be a list of frames");
        for (const auto& f : rests) s.rests.push_back(integer(f, w, "rests", 1, s.frames));
    }
    if (j.contains("placements")) {
        const Json& ps = j["placements"];
        if (!ps.is_array()) w.fail("'placements' must be a list");
        int index = 0;
        for (const auto& p : ps) s.placements.push_back(parsePlacement(p, w, ++index, s.frames));
    }
    checkNames(s);
    return s;
}

SoundDef parseSound(const std::string& name, const Json& j, const std::string& file) {
    Where w{file, "sound '" + name + "'"};
    checkKeys(j, w, {"wave", "freq", "freqEnd", "duration", "attack", "decay", "sustain", "release", "volume", "noise",
                     "notes", "loop"});
    SoundDef s;
    s.name = name;
    s.file = file;
    for (const auto& [k, v] : j.items()) {
        if (k == "wave") s.wave = oneOf(v, w, k, {"sine", "square", "triangle", "saw", "noise"});
        else if (k == "freq") s.freq = number(v, w, k);
        else if (k == "freqEnd") s.freqEnd = number(v, w, k);
        else if (k == "duration") s.duration = number(v, w, k);
        else if (k == "attack") s.attack = number(v, w, k);
        else if (k == "decay") s.decay = number(v, w, k);
        else if (k == "sustain") s.sustain = number(v, w, k);
        else if (k == "release") s.release = number(v, w, k);
        else if (k == "volume") s.volume = number(v, w, k);
        else if (k == "noise") s.noise = number(v, w, k);
        else if (k == "loop") s.loop = boolean(v, w, k);
        else if (k == "notes") {
            if (!v.is_array()) w.fail("'notes' must be a list of [freq, start, duration]");
            for (const auto& n : v) {
                if (!n.is_array() || n.size() != 3) w.fail("a note must be [freq, start, duration]");
                s.notes.push_back({number(n[0], w, "note freq"), number(n[1], w, "note start"),
                                   number(n[2], w, "note duration")});
            }
        }
    }
    return s;
}

StageDef parseStage(const Json& j, const std::string& file) {
    Where w{file, "stage"};
    checkKeys(j, w, {"width", "height", "frameRate", "color", "root"});
    StageDef s;
    for (const auto& [k, v] : j.items()) {
        if (k == "width") s.width = number(v, w, k);
        else if (k == "height") s.height = number(v, w, k);
        else if (k == "frameRate") s.frameRate = number(v, w, k);
        else if (k == "color") s.color = colour(v, w, k);
        else if (k == "root") s.root = text(v, w, k);
    }
    if (s.width <= 0 || s.height <= 0) w.fail("width and height must be positive");
    if (s.frameRate < 1 || s.frameRate > 240) w.fail("'frameRate' must be from 1 to 240");
    return s;
}

// Parses while refusing keys that appear twice in one object (the library would keep only one of them).
Json parseStrict(const std::string& json, const std::string& fileName) {
    struct Level {
        bool object;
        std::set<std::string> keys;
        std::string key;
    };
    std::vector<Level> stack;
    auto cb = [&](int, Json::parse_event_t ev, Json& parsed) {
        switch (ev) {
            case Json::parse_event_t::object_start: stack.push_back({true, {}, {}}); break;
            case Json::parse_event_t::array_start: stack.push_back({false, {}, {}}); break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                if (!stack.empty()) stack.pop_back();
                break;
            case Json::parse_event_t::key: {
                if (stack.empty() || !parsed.is_string()) break;
                std::string k = parsed.get<std::string>();
                if (!stack.back().keys.insert(k).second) {
                    if (stack.size() == 2 && stack[0].key == "symbols")
                        throw DocumentError(fileName + ": symbol '" + k + "' is defined twice");
                    if (stack.size() == 2 && stack[0].key == "sounds")
                        throw DocumentError(fileName + ": sound '" + k + "' is defined twice");
                    std::string path;
                    for (std::size_t i = 0; i + 1 < stack.size(); ++i)
                        if (!stack[i].key.empty()) path += stack[i].key + " > ";
                    throw DocumentError(fileName + ": " + path + "property '" + k + "' is given twice");
                }
                stack.back().key = k;
                break;
            }
            case Json::parse_event_t::value: break;
        }
        return true;
    };
    try {
        return Json::parse(json, cb);
    } catch (const Json::exception& e) {
        throw DocumentError(fileName + ": malformed JSON: " + e.what());
    }
}

std::shared_ptr<Document>& currentDocument() {
    static std::shared_ptr<Document> doc;
    return doc;
}

}  // namespace

std::shared_ptr<Document> Document::parse(const std::string& json, const std::string& fileName) {
    Json root = parseStrict(json, fileName);
    Where w{fileName, ""};
    checkKeys(root, w, {"generated", "stage", "symbols", "extend", "sounds"});
    // The note of a file written by a generator: read past, but it must be text.
    if (root.contains("generated")) text(root["generated"], w, "generated");
    auto doc = std::make_shared<Document>();
    if (root.contains("stage")) {
        doc->stage_ = parseStage(root["stage"], fileName);
        doc->hasStage_ = true;
        doc->stageFile_ = fileName;
    }
    if (root.contains("symbols")) {
        const Json& syms = root["symbols"];
        if (!syms.is_object()) w.fail("'symbols' must be an object of name: symbol");
        for (const auto& [name, def] : syms.items()) {
            if (name.empty()) w.fail("a symbol name is empty");
            doc->symbols_[name] = parseSymbol(name, def, fileName);
        }
    }
    if (root.contains("extend")) {
        const Json& ext = root["extend"];
        if (!ext.is_object()) w.fail("'extend' must be an object of symbol name: additions");
        for (const auto& [name, add] : ext.items()) {
            Where ew{fileName, "extend of symbol '" + name + "'"};
            checkKeys(add, ew, {"labels", "placements"});
            Extension e{name, fileName, {}, {}};
            // Frame ranges are checked against the symbol when the part is applied.
            if (add.contains("labels")) {
                if (!add["labels"].is_object()) ew.fail("'labels' must be an object of label: frame");
                for (const auto& [label, f] : add["labels"].items()) {
                    if (label.empty()) ew.fail("a label is empty");
                    e.labels.emplace_back(label, integer(f, ew.sub("label '" + label + "'"), "frame", 1, kMaxFrames));
                }
            }
            if (add.contains("placements")) {
                if (!add["placements"].is_array()) ew.fail("'placements' must be a list");
                int index = 0;
                for (const auto& p : add["placements"]) e.placements.push_back(parsePlacement(p, ew, ++index, kMaxFrames));
            }
            doc->extensions_.push_back(std::move(e));
        }
    }
    if (root.contains("sounds")) {
        const Json& snds = root["sounds"];
        if (!snds.is_object()) w.fail("'sounds' must be an object of class name: sound");
        for (const auto& [name, def] : snds.items()) doc->sounds_[name] = parseSound(name, def, fileName);
    }
    return doc;
}

void Document::merge(const Document& other) {
    if (other.hasStage_) {
        if (hasStage_) throw DocumentError(other.stageFile_ + ": stage is already defined in " + stageFile_);
        hasStage_ = true;
        stageFile_ = other.stageFile_;
        stage_ = other.stage_;
    }
    for (const auto& [name, def] : other.symbols_) {
        auto it = symbols_.find(name);
        if (it != symbols_.end())
            throw DocumentError(def.file + ": symbol '" + name + "' is already defined in " + it->second.file);
    }
    for (const auto& [name, def] : other.sounds_) {
        auto it = sounds_.find(name);
        if (it != sounds_.end())
            throw DocumentError(def.file + ": sound '" + name + "' is already defined in " + it->second.file);
    }
    for (const auto& [name, def] : other.symbols_) symbols_[name] = def;
    for (const auto& [name, def] : other.sounds_) sounds_[name] = def;
    extensions_.insert(extensions_.end(), other.extensions_.begin(), other.extensions_.end());
    if (baseDir.empty()) baseDir = other.baseDir;
}

void Document::applyExtensions() {
    std::vector<Extension> parts;
    parts.swap(extensions_);
    for (const Extension& e : parts) {
        Where w{e.file, "extend of symbol '" + e.symbol + "'"};
        auto it = symbols_.find(e.symbol);
        if (it == symbols_.end()) w.fail("no such symbol");
        SymbolDef& def = it->second;
        for (const auto& [label, frame] : e.labels) {
            if (frame > def.frames)
                w.sub("label '" + label + "'").fail("frame " + std::to_string(frame) + " is past the last frame (" +
                                                    std::to_string(def.frames) + ")");
            if (def.labels.count(label)) w.fail("label '" + label + "' is already defined");
            def.labels[label] = frame;
        }
        for (const Placement& p : e.placements) {
            if (p.from > def.frames)
                w.sub(p.name.empty() ? "placement" : "placement '" + p.name + "'")
                    .fail("'from' is past the last frame (" + std::to_string(def.frames) + ")");
            def.placements.push_back(p);
        }
        checkNames(def);
    }
}

void Document::validate() const {
    if (!extensions_.empty()) {
        const Extension& e = extensions_.front();
        throw DocumentError(e.file + ": extend of symbol '" + e.symbol + "' was never applied");
    }
    for (const auto& [name, def] : symbols_) {
        for (std::size_t i = 0; i < def.placements.size(); ++i) {
            const Placement& p = def.placements[i];
            if (p.kind != Placement::Kind::Symbol || symbols_.count(p.symbol)) continue;
            std::string which = p.name.empty() ? "placement " + std::to_string(i + 1) : "placement '" + p.name + "'";
            throw DocumentError((p.file.empty() ? def.file : p.file) + ": symbol '" + name + "': " + which +
                                " names missing symbol '" + p.symbol + "'");
        }
    }
    // A symbol builds its frame-1 children while it is constructed, so a symbol that contains itself on
    // frame 1 (directly or through others) would never finish constructing.
    std::map<std::string, int> state;  // 1: on the current path, 2: done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        const SymbolDef& def = symbols_.at(name);
        for (const Placement& p : def.placements) {
            if (p.kind != Placement::Kind::Symbol || !p.spans(1)) continue;
            int st = state[p.symbol];
            if (st == 1) {
                std::string chain;
                auto from = std::find(path.begin(), path.end(), p.symbol);
                for (auto it = from; it != path.end(); ++it) chain += *it + " > ";
                throw DocumentError(def.file + ": symbol '" + name + "' contains itself on frame 1 (" + chain +
                                    p.symbol + ")");
            }
            if (st == 0) visit(p.symbol);
        }
        path.pop_back();
        state[name] = 2;
    };
    for (const auto& [name, def] : symbols_)
        if (state[name] == 0) visit(name);
    if (hasStage_ && !symbols_.count(stage_.root))
        throw DocumentError(stageFile_ + ": stage: root names missing symbol '" + stage_.root + "'");
}

std::shared_ptr<Document> Document::load(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    std::string base;
    if (fs::is_directory(path, ec)) {
        for (const auto& entry : fs::directory_iterator(path, ec)) {
            const fs::path& p = entry.path();
            std::string fn = p.filename().string();
            if (p.extension() == ".json" && !fn.empty() && fn[0] != '.' && entry.is_regular_file(ec)) files.push_back(p);
        }
        if (ec) throw DocumentError(path + ": cannot list the folder: " + ec.message());
        if (files.empty()) throw DocumentError(path + ": no *.json files in the folder");
        std::sort(files.begin(), files.end(),
                  [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
        base = path;
    } else {
        files.push_back(path);
        base = fs::path(path).parent_path().string();
    }
    std::shared_ptr<Document> doc;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw DocumentError(f.string() + ": cannot read the file");
        std::ostringstream ss;
        ss << in.rdbuf();
        if (in.bad()) throw DocumentError(f.string() + ": cannot read the file");
        auto part = parse(ss.str(), f.string());
        if (!doc) doc = part;
        else doc->merge(*part);
    }
    doc->baseDir = base.empty() ? "." : base;
    doc->applyExtensions();
    doc->validate();
    return doc;
}

const SymbolDef* Document::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const SoundDef* Document::sound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

void Document::setCurrent(std::shared_ptr<Document> d) { currentDocument() = std::move(d); }

std::shared_ptr<Document> Document::current() { return currentDocument(); }

}  // namespace rt
