/*
 * Reads the timeline document's JSON in two stages. First, outline skims a whole file: it reads
 * the stage at once and, for each symbol, "extend" part and sound, notes only the span of text its
 * definition covers. Later, symbol, extension and sound each read one span with a JsonReader
 * bounded to it, checking every key, type and range as they go. While reading, a chain of Where
 * values on the stack records which file, symbol, placement or step is being read, and any failure
 * throws DocumentError with that chain as the message's prefix. Last, admit and extend add an
 * "extend" part to a symbol that has already been read, checking its frames and labels against
 * that symbol.
 */
#include "runtime/timeline/DocumentParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "runtime/display/DisplayObject.h"
#include "runtime/timeline/JsonReader.h"

namespace rt {

namespace {

using Kind = JsonReader::Kind;

// The upper bound for frames, from, to, label frames and rests. Because integer() checks this
// range before casting, the cast to int always fits.
constexpr int kMaxFrames = 100000;
// Used as readValue's starting depthLeft. With 32, thirty-three nested lists pass (the innermost
// is read with depthLeft 0) and a thirty-fourth throws.
constexpr int kMaxPropDepth = 32;  // how deeply a dynamic property's value may nest

// Thrown by readValue past the nesting limit.
struct NestedTooDeeply {};

// Names in messages are wrapped in single quotes, e.g. 'btnStart'.
std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

// The name a placement object gives itself, looked up only when a message needs it before it was read.
std::optional<std::string> placementName(std::string_view text, std::size_t start) {
    // This runs only while a message is being built, so a syntax error here is swallowed and the
    // message falls back to the placement's number.
    try {
        JsonReader r(text, start);
        r.enterObject();
        for (std::string_view key; r.nextKey(key);) {
            if (key == "name" && r.kind() == Kind::String) return r.readString();
            r.skipValue();
        }
    } catch (const JsonSyntaxError&) {
    }
    // Reached when there is no "name" key, when it is not a string, or when the text is malformed.
    return std::nullopt;
}

// Where a value sits, for messages: "menu.json: symbol 'menu': placement 'btnStart'". A chain of labels
// on the stack; the text of a message is made only when something fails.
struct Where {
    // A Where with no kind stands for the file itself and adds nothing to the path.
    explicit Where(const std::string* file, const Where* parent = nullptr, const char* kind = nullptr)
        : file(file), parent(parent), kind(kind) {}

    // Points at the file name held by the Source, which must outlive every Where built from it.
    const std::string* file;
    // Set by sub() to the Where it was called on. A child must therefore not outlive its parent,
    // which holds because all of them live on the reader's stack.
    const Where* parent = nullptr;
    const char* kind = nullptr;  // null: the file itself
    std::string_view name;       // shown quoted when `named`
    bool named = false;
    // Index 0 is left out of the label, so the filter Where in readPlacement reads just "filter".
    int index = 0;               // shown when not named and not 0 ("placement 3", "shape step 2")
    // Together with start, an offset into the whole file text at the placement's opening brace.
    const std::string_view* text = nullptr;  // a placement's file, to find its name when failing before reading it
    std::size_t start = 0;

    // Each sub() returns a child by value whose parent is this Where, so the chain grows with the
    // nesting of the JSON being read.
    Where sub(const char* k) const { return Where(file, this, k); }
    Where sub(const char* k, std::string_view n) const {
        Where w(file, this, k);
        w.name = n;
        w.named = true;
        return w;
    }
    Where sub(const char* k, int i) const {
        Where w(file, this, k);
        w.index = i;
        return w;
    }

    // Picks the label in this order: the name given to sub(), then the name looked up in the text,
    // then the index. Example: "placement 'btnStart'" if the name is known, otherwise "placement
    // 3".
    std::string label() const {
        std::string s = kind;
        if (named) return s + " " + inQuotes(name);
        if (text)
            if (auto n = placementName(*text, start)) return s + " " + inQuotes(*n);
        if (index) s += " " + std::to_string(index);
        return s;
    }
    // Walks the chain up to the file's Where, which yields "", and joins labels with ": ".
    // Example: "symbol 'menu': placement 3: shape step 2".
    std::string path() const {
        if (!kind) return "";
        std::string up = parent ? parent->path() : "";
        return up.empty() ? label() : up + ": " + label();
    }
    // Prefixes the file name and the path. Example: "menu.json: symbol 'menu': placement 3: shape
    // step 2: 'moveTo' takes 2 to 2 arguments" would not occur, because need() prints one count
    // when lo equals hi, giving "'moveTo' takes 2 arguments".
    [[noreturn]] void fail(const std::string& msg) const {
        std::string p = path();
        throw DocumentError(*file + ": " + (p.empty() ? "" : p + ": ") + msg);
    }
};

// Turns the reader's syntax error into a DocumentError. The offset e.at is described through
// JsonReader::where, and `within` names the definition, e.g. "symbol 'menu'".
[[noreturn]] void malformed(const Document::Source& f, const JsonSyntaxError& e, const std::string& within = "") {
    throw DocumentError(f.file + ": " + (within.empty() ? "" : within + ": ") + "malformed JSON at " +
                        JsonReader::where(f.text, e.at) + ": " + e.what());
}

// A linear search, which is enough for tables of at most 20 keys. It returns -1 when the key is
// absent.
template <std::size_t N>
int keyIndex(std::string_view key, const std::array<std::string_view, N>& keys) {
    for (std::size_t i = 0; i < N; ++i)
        if (keys[i] == key) return static_cast<int>(i);
    return -1;
}

// The known keys of one object: each may be given once.
template <std::size_t N>
int knownKey(std::string_view key, const std::array<std::string_view, N>& keys, std::uint32_t& seen,
             const Where& w) {
    int k = keyIndex(key, keys);
    // An unknown key is an error, not ignored.
    if (k < 0) w.fail("unknown property " + inQuotes(key));
    // A key given twice in one object fails on its second appearance.
    if (seen & (1u << k)) w.fail("property " + inQuotes(key) + " is given twice");
    seen |= 1u << k;
    return k;
}

// The kind is checked before entering, so a value of the wrong type gets a document message and
// not a syntax error.
void expectObject(JsonReader& r, const Where& w, const char* what = "expected an object") {
    if (r.kind() != Kind::Object) w.fail(what);
    r.enterObject();
}

void expectArray(JsonReader& r, const Where& w, const std::string& what) {
    if (r.kind() != Kind::Array) w.fail(what);
    r.enterArray();
}

// Rejects any non-finite value that readNumber returns, so later arithmetic sees only finite
// numbers.
double number(JsonReader& r, const Where& w, std::string_view key) {
    if (r.kind() != Kind::Number) w.fail(inQuotes(key) + " must be a number");
    double d = r.readNumber();
    if (!std::isfinite(d)) w.fail(inQuotes(key) + " must be finite");
    return d;
}

// Example: wholeNumberRange(1, 8) gives "must be a whole number from 1 to 8".
std::string wholeNumberRange(int lo, int hi) {
    return "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

// The fraction and range checks come before the cast, so the cast is always in range. Examples:
// 2.5 fails as not whole, and 0 fails when lo is 1.
int integer(JsonReader& r, const Where& w, std::string_view key, int lo, int hi) {
    double d = number(r, w, key);
    if (d != std::floor(d) || d < lo || d > hi) w.fail(inQuotes(key) + " " + wholeNumberRange(lo, hi));
    return static_cast<int>(d);
}

bool boolean(JsonReader& r, const Where& w, std::string_view key) {
    if (r.kind() != Kind::Boolean) w.fail(inQuotes(key) + " must be true or false");
    return r.readBoolean();
}

std::string text(JsonReader& r, const Where& w, std::string_view key) {
    if (r.kind() != Kind::String) w.fail(inQuotes(key) + " must be a string");
    return r.readString();
}

// On failure, lists every allowed value, e.g. "'align' must be one of left, center, right,
// justify".
template <std::size_t N>
std::string oneOf(JsonReader& r, const Where& w, std::string_view key, const std::array<std::string_view, N>& values) {
    std::string s = text(r, w, key);
    if (keyIndex(s, values) < 0) {
        std::string list;
        for (std::string_view a : values) list += (list.empty() ? "" : ", ") + std::string(a);
        w.fail(inQuotes(key) + " must be one of " + list);
    }
    return s;
}

// Accepts exactly "#" followed by six hex digits, in either case. The isxdigit argument is cast to
// unsigned char so negative chars are not passed. Six hex digits never exceed 0xffffff, so the
// stoul result fits. Example: "#ff8000" gives 0xff8000 (16744448).
std::uint32_t colourOf(const std::string& s, const Where& w, std::string_view key) {
    bool ok = s.size() == 7 && s[0] == '#' &&
              std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!ok) w.fail(inQuotes(key) + " must be a colour \"#rrggbb\"");
    return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// Reads a string value and then checks it as a colour.
std::uint32_t colour(JsonReader& r, const Where& w, std::string_view key) { return colourOf(text(r, w, key), w, key); }

// A dynamic property's value: objects keep the key order of the text; numbers become doubles.
Value readValue(JsonReader& r, int depthLeft) {
    if (depthLeft < 0) throw NestedTooDeeply{};
    switch (r.kind()) {
        case Kind::Null: r.readNull(); return Value(nullptr);
        case Kind::Boolean: return Value(r.readBoolean());
        case Kind::Number: return Value(r.readNumber());
        case Kind::String: return Value(r.readString());
        case Kind::Array: {
            std::vector<Value> items;
            r.enterArray();
            while (r.nextItem()) items.push_back(readValue(r, depthLeft - 1));
            // Items keep their order in the text.
            return Value::newArray(std::move(items));
        }
        case Kind::Object: {
            Value o = Value::newObject();
            r.enterObject();
            for (std::string_view key; r.nextKey(key);) {
                std::string k(key);  // the key may live in the reader's buffer, which the value can reuse
                o.set(k, readValue(r, depthLeft - 1));
            }
            return o;
        }
    }
    // Reached only if kind() returns a kind not handled above. It yields a default Value.
    return Value();
}

// One argument of a drawing step, read before its step's arity is checked.
struct StepArg {
    Kind kind = Kind::Null;
    double num = 0;
    std::string str;
};

// Shape steps: ["name", args...]; trailing arguments of lineStyle, beginFill and roundRect may be left out.
Graphics readShape(JsonReader& r, const Where& w) {
    expectArray(r, w, "'shape' must be a list of drawing steps");
    Graphics g;
    int index = 0;
    std::vector<StepArg> op;
    while (r.nextItem()) {
        Where ow = w.sub("shape step", ++index);
        // Cleared rather than recreated, so the vector keeps its capacity from step to step.
        op.clear();
        if (r.kind() != Kind::Array) ow.fail("expected [\"op\", arguments...]");
        r.enterArray();
        while (r.nextItem()) {
            StepArg a;
            a.kind = r.kind();
            if (a.kind == Kind::Number) a.num = r.readNumber();
            else if (a.kind == Kind::String) a.str = r.readString();
            else r.skipValue();
            op.push_back(std::move(a));
        }
        // Also catches an empty step [] and a step whose first item is not a string.
        if (op.empty() || op[0].kind != Kind::String) ow.fail("expected [\"op\", arguments...]");
        const std::string& name = op[0].str;
        std::size_t argc = op.size() - 1;
        // argc counts only the arguments after the name. Examples: "'moveTo' takes 2 arguments"
        // and "'lineStyle' takes 1 to 5 arguments".
        auto need = [&](std::size_t lo, std::size_t hi) {
            if (argc < lo || argc > hi)
                ow.fail(inQuotes(name) + " takes " + std::to_string(lo) + (hi != lo ? " to " + std::to_string(hi) : "") +
                        " arguments");
        };
        // The index is the argument's place after the name, so messages read e.g. "'moveTo
        // argument 2' must be a number".
        auto num = [&](std::size_t i) {
            std::string key = name + " argument " + std::to_string(i);
            if (op[i].kind != Kind::Number) ow.fail(inQuotes(key) + " must be a number");
            if (!std::isfinite(op[i].num)) ow.fail(inQuotes(key) + " must be finite");
            return op[i].num;
        };
        auto str = [&](std::size_t i, std::string_view key) {
            if (op[i].kind != Kind::String) ow.fail(inQuotes(key) + " must be a string");
            return op[i].str;
        };
        auto col = [&](std::size_t i, std::string_view key) { return colourOf(str(i, key), ow, key); };
        auto pick = [&](std::size_t i, std::string_view key, std::initializer_list<std::string_view> values) {
            std::string s = str(i, key);
            if (std::find(values.begin(), values.end(), s) == values.end()) {
                std::string list;
                for (std::string_view a : values) list += (list.empty() ? "" : ", ") + std::string(a);
                ow.fail(inQuotes(key) + " must be one of " + list);
            }
            return s;
        };
        if (name == "lineStyle") {
            need(1, 5);
            double thickness = num(1);
            // A left-out colour is 0 and a left-out alpha is 1.0. Caps and joints left out are
            // passed as empty strings.
            std::uint32_t c = argc >= 2 ? col(2, "lineStyle colour") : 0;
            double alpha = argc >= 3 ? num(3) : 1.0;
            std::string caps = argc >= 4 ? pick(4, "lineStyle caps", {"round", "none", "square"}) : "";
            std::string joints = argc >= 5 ? pick(5, "lineStyle joints", {"round", "bevel", "miter"}) : "";
            // The fourth and fifth arguments of Graphics::lineStyle are always false and "normal",
            // because the file format has no way to set them.
            g.lineStyle(thickness, c, alpha, false, "normal", caps, joints);
        } else if (name == "beginFill") {
            need(1, 2);
            g.beginFill(col(1, "beginFill colour"), argc >= 2 ? num(2) : 1.0);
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
            // -1 stands for a left-out eh. The format note says eh then equals ew.
            g.drawRoundRect(num(1), num(2), num(3), num(4), num(5), argc >= 6 ? num(6) : -1);
        } else if (name == "circle") {
            need(3, 3);
            g.drawCircle(num(1), num(2), num(3));
        } else if (name == "ellipse") {
            need(4, 4);
            g.drawEllipse(num(1), num(2), num(3), num(4));
        } else {
            ow.fail("unknown drawing step " + inQuotes(name));
        }
    }
    return g;
}

// The position of each key is the case number in readText's switch, so reordering this table
// changes which field a key sets.
constexpr std::array<std::string_view, 19> kTextKeys{
    "text",     "html",       "width", "height",   "font",     "size",     "color",   "bold",   "italic",    "align",
    "type",     "multiline",  "wordWrap", "selectable", "maxChars", "restrict", "autoSize", "border", "background"};

// Fields not given keep TextSpec's defaults, e.g. width 100, height 20 and type "dynamic".
TextSpec readText(JsonReader& r, const Where& w) {
    expectObject(r, w);
    TextSpec t;
    std::uint32_t seen = 0;
    for (std::string_view key; r.nextKey(key);) {
        switch (knownKey(key, kTextKeys, seen, w)) {
            case 0: t.text = text(r, w, key); break;
            case 1: t.html = boolean(r, w, key); break;
            case 2: t.width = number(r, w, key); break;
            case 3: t.height = number(r, w, key); break;
            case 4: t.format.font = text(r, w, key); break;
            case 5: t.format.size = number(r, w, key); break;
            case 6: t.format.color = colour(r, w, key); break;
            case 7: t.format.bold = boolean(r, w, key); break;
            case 8: t.format.italic = boolean(r, w, key); break;
            case 9:
                t.format.align = oneOf(r, w, key, std::array<std::string_view, 4>{"left", "center", "right", "justify"});
                break;
            case 10: t.type = oneOf(r, w, key, std::array<std::string_view, 2>{"dynamic", "input"}); break;
            case 11: t.multiline = boolean(r, w, key); break;
            case 12: t.wordWrap = boolean(r, w, key); break;
            case 13: t.selectable = boolean(r, w, key); break;
            // maxChars may be from 0 to 16777216 (1 << 24).
            case 14: t.maxChars = integer(r, w, key, 0, 1 << 24); break;
            case 15: t.restrict = text(r, w, key); break;
            case 16:
                t.autoSize = oneOf(r, w, key, std::array<std::string_view, 4>{"none", "left", "center", "right"});
                break;
            case 17: t.border = boolean(r, w, key); break;
            case 18: t.background = colour(r, w, key); break;
        }
    }
    return t;
}

// Ordered to match the case numbers in readFilter.
constexpr std::array<std::string_view, 11> kFilterKeys{"kind",     "color", "alpha",   "blurX", "blurY",   "strength",
                                                       "distance", "angle", "quality", "inner", "knockout"};

// Fields other than kind keep Filter's defaults when they are left out.
Filter readFilter(JsonReader& r, const Where& w) {
    expectObject(r, w);
    Filter f;
    std::uint32_t seen = 0;
    for (std::string_view key; r.nextKey(key);) {
        switch (knownKey(key, kFilterKeys, seen, w)) {
            case 0: f.kind = oneOf(r, w, key, std::array<std::string_view, 3>{"glow", "dropShadow", "blur"}); break;
            case 1: f.color = colour(r, w, key); break;
            case 2: f.alpha = number(r, w, key); break;
            case 3: f.blurX = number(r, w, key); break;
            case 4: f.blurY = number(r, w, key); break;
            case 5: f.strength = number(r, w, key); break;
            case 6: f.distance = number(r, w, key); break;
            case 7: f.angle = number(r, w, key); break;
            // quality must be a whole number from 1 to 15.
            case 8: f.quality = integer(r, w, key, 1, 15); break;
            case 9: f.inner = boolean(r, w, key); break;
            case 10: f.knockout = boolean(r, w, key); break;
        }
    }
    // Bit 0 of seen is "kind", the only key a filter must give.
    if (!(seen & 1u)) w.fail("a filter needs 'kind'");
    return f;
}

// Ordered to match the case numbers in readPlacement's switch.
constexpr std::array<std::string_view, 20> kPlacementKeys{
    "name",   "from",     "to",         "symbol",       "shape",         "text", "bitmap",  "x",       "y",       "scaleX",
    "scaleY", "rotation", "alpha",      "visible",      "buttonMode",    "mouseEnabled", "mouseChildren", "tint", "filters",
    "props"};

// A placement; `from` is checked against the symbol's frames by the caller (they may be given after it).
Placement readPlacement(JsonReader& r, const Where& sw, int index, const std::string& file, const std::string_view& source) {
    // index counts from 1 within the symbol or extend part, e.g. "placement 3".
    Where w = sw.sub("placement", index);
    expectObject(r, w);
    w.text = &source;  // a message before the name is read looks the name up
    // After enterObject, position() - 1 is the opening brace, which placementName re-reads from.
    w.start = r.position() - 1;
    Placement p;
    p.file = file;
    int kinds = 0;
    std::uint32_t seen = 0;
    for (std::string_view key; r.nextKey(key);) {
        switch (knownKey(key, kPlacementKeys, seen, w)) {
            case 0:
                p.name = text(r, w, key);
                // From here on, messages use the name directly and no longer look it up in the
                // text.
                w.name = p.name;
                w.named = true;
                break;
            case 1: p.from = integer(r, w, key, 1, kMaxFrames); break;
            case 2: p.to = integer(r, w, key, 1, kMaxFrames); break;
            // kinds counts how many of symbol, shape, text and bitmap were given. Each key can
            // appear only once, so a count above 1 means two different kinds, and the check after
            // the loop rejects it.
            case 3: p.kind = Placement::Kind::Symbol, p.symbol = text(r, w, key), ++kinds; break;
            case 4: p.kind = Placement::Kind::Shape, p.shape = readShape(r, w), ++kinds; break;
            case 5:
                p.kind = Placement::Kind::Text, ++kinds;
                // The nested Where puts "text" into messages, e.g. "placement 'title': text:
                // 'size' must be a number".
                p.text = std::make_shared<const TextSpec>(readText(r, w.sub("text")));
                break;
            case 6: p.kind = Placement::Kind::Bitmap, p.bitmap = text(r, w, key), ++kinds; break;
            case 7: p.x = number(r, w, key); break;
            case 8: p.y = number(r, w, key); break;
            case 9: p.scaleX = number(r, w, key); break;
            case 10: p.scaleY = number(r, w, key); break;
            case 11: p.rotation = number(r, w, key); break;
            case 12: p.alpha = number(r, w, key); break;
            case 13: p.visible = boolean(r, w, key); break;
            case 14: p.buttonMode = boolean(r, w, key); break;
            case 15: p.mouseEnabled = boolean(r, w, key); break;
            case 16: p.mouseChildren = boolean(r, w, key); break;
            case 17: p.tint = colour(r, w, key); break;
            case 18: {
                expectArray(r, w, "'filters' must be a list");
                // This Where has no index, so every filter's messages read "filter".
                Where fw = w.sub("filter");
                while (r.nextItem()) p.filters.push_back(readFilter(r, fw));
                break;
            }
            case 19: {
                expectObject(r, w, "'props' must be an object");
                for (std::string_view pk; r.nextKey(pk);) {
                    std::string name(pk);
                    // A linear search, because props keep their authored order in a vector. A
                    // repeated key fails here, before its value is read.
                    if (std::any_of(p.props.begin(), p.props.end(), [&](const auto& kv) { return kv.first == name; }))
                        w.fail("property " + inQuotes(name) + " is given twice");
                    try {
                        p.props.emplace_back(name, readValue(r, kMaxPropDepth));
                    } catch (const NestedTooDeeply&) {
                        w.fail("property " + inQuotes(name) + " is nested too deeply");
                    }
                }
                break;
            }
        }
    }
    // Example: {"symbol": "a", "shape": []} gives kinds 2 and fails, and so does a placement with
    // none of the four.
    if (kinds != 1) w.fail("needs exactly one of 'symbol', 'shape', 'text' or 'bitmap'");
    // to defaults to 1 << 30, so this fails only when to is given and is below from. to may run
    // past the symbol's last frame.
    if (p.to < p.from) w.fail("'to' comes before 'from'");
    // Only the symbol kind is checked for an empty value.
    if (p.kind == Placement::Kind::Symbol && p.symbol.empty()) w.fail("'symbol' is empty");
    return p;
}

// The label of a placement in messages written after it was read.
std::string placementLabel(const Placement& p, int index) {
    return p.name.empty() ? "placement " + std::to_string(index) : "placement " + inQuotes(p.name);
}

// One name on one frame must find one child.
void checkInstanceNames(const SymbolDef& s) {
    std::unordered_map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < s.placements.size(); ++i)
        if (!s.placements[i].name.empty()) byName[s.placements[i].name].push_back(i);
    for (std::size_t a = 0; a < s.placements.size(); ++a) {
        const Placement& pa = s.placements[a];
        if (pa.name.empty()) continue;
        // Only pairs with b > a are tested, so each pair is looked at once.
        for (std::size_t b : byName[pa.name]) {
            if (b <= a) continue;
            const Placement& pb = s.placements[b];
            int from = std::max(pa.from, pb.from);
            // Clipped to the frame count, because to may run past it (its default is 1 << 30).
            // Example: a spans 1 to 10, b spans 5 to the default, and frames is 8; the shared
            // range is 5 to 8, and the message says frame 5.
            int to = std::min({pa.to, pb.to, s.frames});
            if (from > to) continue;
            // Placements from an "extend" part keep their own file, so a clash across files names
            // both files.
            std::string also = pa.file != pb.file ? " (also placed in " + pa.file + ")" : "";
            throw DocumentError(pb.file + ": symbol " + inQuotes(s.name) + ": instance name " + inQuotes(pa.name) +
                                " is placed twice on frame " + std::to_string(from) + also);
        }
    }
}

// Ordered to match the case numbers in readSymbol's switch.
constexpr std::array<std::string_view, 5> kSymbolKeys{"frames", "labels", "class", "rests", "placements"};

// `source` is the whole file text, passed on so that placement names can be looked up in messages.
SymbolDef readSymbol(JsonReader& r, const Where& w, const std::string& name, const std::string& file,
                     const std::string_view& source) {
    expectObject(r, w);
    SymbolDef s;
    s.name = name;
    s.file = file;
    std::uint32_t seen = 0;
    for (std::string_view key; r.nextKey(key);) {
        switch (knownKey(key, kSymbolKeys, seen, w)) {
            case 0: s.frames = integer(r, w, key, 1, kMaxFrames); break;
            case 1:
                expectObject(r, w, "'labels' must be an object of label: frame");
                for (std::string_view label; r.nextKey(label);) {
                    // An empty label key is rejected.
                    if (label.empty()) w.fail("a label is empty");
                    std::string l(label);
                    if (s.labels.count(l)) w.fail("label " + inQuotes(l) + " is given twice");
                    // The label's own Where makes the message read "label 'intro': 'frame' must be
                    // ...".
                    s.labels[l] = integer(r, w.sub("label", l), "frame", 1, kMaxFrames);
                }
                break;
            case 2: s.className = text(r, w, key); break;
            case 3:
                expectArray(r, w, "'rests' must be a list of frames");
                while (r.nextItem()) s.rests.push_back(integer(r, w, "rests", 1, kMaxFrames));
                // An explicitly empty list is rejected. Leaving "rests" out is the only way to
                // keep the clip's own rule.
                if (s.rests.empty()) w.fail("'rests' must be a list of frames");
                break;
            case 4: {
                expectArray(r, w, "'placements' must be a list");
                int index = 0;
                while (r.nextItem()) s.placements.push_back(readPlacement(r, w, ++index, file, source));
                break;
            }
        }
    }
    // Frames are checked once the frame count is known, wherever the text gives it.
    for (const auto& [label, frame] : s.labels)
        if (frame > s.frames) w.sub("label", label).fail("'frame' " + wholeNumberRange(1, s.frames));
    // Only from is checked against the frame count; to may run past it.
    for (int f : s.rests)
        if (f > s.frames) w.fail("'rests' " + wholeNumberRange(1, s.frames));
    for (std::size_t i = 0; i < s.placements.size(); ++i)
        if (s.placements[i].from > s.frames)
            w.fail(placementLabel(s.placements[i], static_cast<int>(i) + 1) + ": 'from' " +
                   wholeNumberRange(1, s.frames));
    // Checks the symbol's own placements only. Placements added by "extend" parts come in later
    // through extend, and checkNames covers them.
    checkInstanceNames(s);
    return s;
}

// Ordered to match the case numbers in readSound's switch.
constexpr std::array<std::string_view, 12> kSoundKeys{"wave",    "freq",   "freqEnd", "duration", "attack", "decay",
                                                      "sustain", "release", "volume", "noise",    "notes",  "loop"};

// Apart from wave, loop and the shape of notes, the values are only required to be finite numbers;
// no range is checked.
SoundDef readSound(JsonReader& r, const Where& w, const std::string& name, const std::string& file) {
    expectObject(r, w);
    SoundDef s;
    s.name = name;
    s.file = file;
    std::uint32_t seen = 0;
    for (std::string_view key; r.nextKey(key);) {
        switch (knownKey(key, kSoundKeys, seen, w)) {
            case 0:
                s.wave = oneOf(r, w, key, std::array<std::string_view, 5>{"sine", "square", "triangle", "saw", "noise"});
                break;
            case 1: s.freq = number(r, w, key); break;
            case 2: s.freqEnd = number(r, w, key); break;
            case 3: s.duration = number(r, w, key); break;
            case 4: s.attack = number(r, w, key); break;
            case 5: s.decay = number(r, w, key); break;
            case 6: s.sustain = number(r, w, key); break;
            case 7: s.release = number(r, w, key); break;
            case 8: s.volume = number(r, w, key); break;
            case 9: s.noise = number(r, w, key); break;
            case 10:
                expectArray(r, w, "'notes' must be a list of [freq, start, duration]");
                while (r.nextItem()) {
                    if (r.kind() != Kind::Array) w.fail("a note must be [freq, start, duration]");
                    r.enterArray();
                    // The three message keys match the three positions of a note.
                    std::array<double, 3> note{};
                    const char* keys[] = {"note freq", "note start", "note duration"};
                    std::size_t n = 0;
                    while (r.nextItem()) {
                        // A fourth item fails before it is read, and a short note fails after the
                        // list ends. Example: [440, 0] has n == 2 and fails.
                        if (n == 3) w.fail("a note must be [freq, start, duration]");
                        note[n] = number(r, w, keys[n]);
                        ++n;
                    }
                    if (n != 3) w.fail("a note must be [freq, start, duration]");
                    s.notes.push_back(note);
                }
                break;
            case 11: s.loop = boolean(r, w, key); break;
        }
    }
    return s;
}

constexpr std::array<std::string_view, 5> kStageKeys{"width", "height", "frameRate", "color", "root"};

// The checks come after the loop, so the defaults are tested as well when a key is left out.
StageDef readStage(JsonReader& r, const Where& w) {
    expectObject(r, w);
    StageDef s;
    std::uint32_t seen = 0;
    for (std::string_view key; r.nextKey(key);) {
        switch (knownKey(key, kStageKeys, seen, w)) {
            case 0: s.width = number(r, w, key); break;
            case 1: s.height = number(r, w, key); break;
            case 2: s.frameRate = number(r, w, key); break;
            case 3: s.color = colour(r, w, key); break;
            case 4: s.root = text(r, w, key); break;
        }
    }
    if (s.width <= 0 || s.height <= 0) w.fail("width and height must be positive");
    // frameRate need not be whole: 29.97 passes, while 0.5 and 241 fail.
    if (s.frameRate < 1 || s.frameRate > 240) w.fail("'frameRate' must be from 1 to 240");
    return s;
}

// "generated" names the generator of a generated file: read past, but it must be text.
constexpr std::array<std::string_view, 5> kTopKeys{"stage", "symbols", "extend", "sounds", "generated"};

// Notes where each named definition of an object lies, skipping (and so checking) its JSON.
void locate(JsonReader& r, const Where& w, const char* what, const char* each, const char* twice,
            std::vector<std::pair<std::string, DocumentParser::Span>>& into) {
    expectObject(r, w, what);
    std::unordered_set<std::string> names;
    for (std::string_view key; r.nextKey(key);) {
        std::string name(key);
        // Only symbol names are required to be non-empty; an empty sound name or extend target
        // passes here.
        if (name.empty() && std::string_view(each) == "symbol") w.fail("a symbol name is empty");
        if (!names.insert(name).second) w.fail(std::string(each) + " " + inQuotes(name) + " " + twice);
        r.kind();  // past the blanks
        // The span starts at the value's first character, because kind() has already moved past
        // the blanks.
        auto begin = static_cast<std::uint32_t>(r.position());
        r.skimValue();  // the rest is checked when the definition is read
        // Offsets fit in 32 bits because outline rejects files of 0xffffffff bytes or more.
        into.emplace_back(std::move(name), DocumentParser::Span{begin, static_cast<std::uint32_t>(r.position())});
    }
}

}  // namespace

// The caller can take every span in the result as an offset into f.text. The stage is read fully
// here; symbols, extend parts and sounds are only located.
DocumentParser::Outline DocumentParser::outline(const Document::Source& f) {
    Where w(&f.file);
    // Keeps every offset recorded by locate within std::uint32_t.
    if (f.text.size() >= 0xffffffffu) w.fail("the file is too large");
    Outline o;
    try {
        JsonReader r(f.text);
        // A top level that is not an object is first skipped to its end, so a syntax error there
        // is reported as malformed JSON before "expected an object".
        if (r.kind() != Kind::Object) {
            r.skipValue();
            r.expectEnd();
            w.fail("expected an object");
        }
        r.enterObject();
        std::uint32_t seen = 0;
        for (std::string_view key; r.nextKey(key);) {
            switch (knownKey(key, kTopKeys, seen, w)) {
                case 0: o.stage = readStage(r, w.sub("stage")); break;
                case 1:
                    locate(r, w, "'symbols' must be an object of name: symbol", "symbol", "is defined twice", o.symbols);
                    break;
                case 2:
                    locate(r, w, "'extend' must be an object of symbol name: additions", "extend of symbol",
                           "is given twice", o.extensions);
                    break;
                case 3:
                    locate(r, w, "'sounds' must be an object of class name: sound", "sound", "is defined twice", o.sounds);
                    break;
                // "generated" must be a string, and its value is dropped.
                case 4: text(r, w, "generated"); break;
            }
        }
        // Text after the top-level object is a syntax error.
        r.expectEnd();
    } catch (const JsonSyntaxError& e) {
        // Only JsonSyntaxError is caught, so a DocumentError thrown by a Where passes through
        // unchanged.
        malformed(f, e);
    }
    return o;
}

// The reader is bounded to the span recorded by outline, so it cannot read into the next
// definition. Messages start with "symbol 'name'" under the file.
SymbolDef DocumentParser::symbol(const Document::Source& f, const std::string& name, Span span) {
    try {
        JsonReader r(f.text, span.begin, span.end);
        Where top(&f.file);
        return readSymbol(r, top.sub("symbol", name), name, f.file, f.text);
    } catch (const JsonSyntaxError& e) {
        // malformed never returns, so no value is needed after the catch.
        malformed(f, e, "symbol " + inQuotes(name));
    }
}

// The labels keep their authored order in a vector of pairs.
ExtensionDef DocumentParser::extension(const Document::Source& f, const std::string& symbol, Span span) {
    ExtensionDef e{symbol, f.file, {}, {}};
    try {
        JsonReader r(f.text, span.begin, span.end);
        Where top(&f.file);
        Where w = top.sub("extend of symbol", symbol);
        expectObject(r, w);
        std::uint32_t seen = 0;
        for (std::string_view key; r.nextKey(key);) {
            // Frame ranges are checked against the symbol when the part is applied.
            switch (knownKey(key, std::array<std::string_view, 2>{"labels", "placements"}, seen, w)) {
                case 0:
                    expectObject(r, w, "'labels' must be an object of label: frame");
                    for (std::string_view label; r.nextKey(label);) {
                        if (label.empty()) w.fail("a label is empty");
                        std::string l(label);
                        // A linear search over the labels read so far catches a label repeated
                        // within this part. Clashes with the symbol's own labels are caught later,
                        // in admit.
                        for (const auto& [have, frame] : e.labels)
                            if (have == l) w.fail("label " + inQuotes(l) + " is given twice");
                        e.labels.emplace_back(l, integer(r, w.sub("label", l), "frame", 1, kMaxFrames));
                    }
                    break;
                case 1: {
                    expectArray(r, w, "'placements' must be a list");
                    int index = 0;
                    while (r.nextItem()) e.placements.push_back(readPlacement(r, w, ++index, f.file, f.text));
                    break;
                }
            }
        }
    } catch (const JsonSyntaxError& err) {
        // The message is prefixed with "extend of symbol 'name'", naming the target symbol, not a
        // symbol defined in this file.
        malformed(f, err, "extend of symbol " + inQuotes(symbol));
    }
    return e;
}

// The same bounded reading as symbol(), for one sound's span.
SoundDef DocumentParser::sound(const Document::Source& f, const std::string& name, Span span) {
    try {
        JsonReader r(f.text, span.begin, span.end);
        Where top(&f.file);
        return readSound(r, top.sub("sound", name), name, f.file);
    } catch (const JsonSyntaxError& e) {
        malformed(f, e, "sound " + inQuotes(name));
    }
}

// Runs the per-frame instance-name check on a whole definition, including any placements added by
// extend.
void DocumentParser::checkNames(const SymbolDef& def) { checkInstanceNames(def); }

// Checks an "extend" part against the symbol it targets. Every placement's from must be within
// def.frames; to is not checked. Each label must be within range and not already defined, and
// passing labels are written into def.labels. Messages name the part's file, not the symbol's.
void DocumentParser::admit(SymbolDef& def, const ExtensionDef& e) {
    Where top(&e.file);
    Where w = top.sub("extend of symbol", e.symbol);
    for (const Placement& p : e.placements)
        if (p.from > def.frames)
            w.fail((p.name.empty() ? std::string("placement") : "placement " + inQuotes(p.name)) +
                   ": 'from' is past the last frame (" + std::to_string(def.frames) + ")");
    for (const auto& [label, frame] : e.labels) {
        if (frame > def.frames)
            w.sub("label", label).fail("frame " + std::to_string(frame) + " is past the last frame (" +
                                       std::to_string(def.frames) + ")");
        if (def.labels.count(label)) w.fail("label " + inQuotes(label) + " is already defined");
        def.labels[label] = frame;
    }
}

// Placements are appended only after admit passes, and they go after the symbol's own, keeping
// bottom-first order across parts applied in file order.
void DocumentParser::extend(SymbolDef& def, const ExtensionDef& e) {
    admit(def, e);
    def.placements.insert(def.placements.end(), e.placements.begin(), e.placements.end());
}

// The same as the const overload, but it moves the part's placements into def rather than copying
// them.
void DocumentParser::extend(SymbolDef& def, ExtensionDef&& e) {
    admit(def, e);
    def.placements.insert(def.placements.end(), std::make_move_iterator(e.placements.begin()),
                          std::make_move_iterator(e.placements.end()));
}

}  // namespace rt
