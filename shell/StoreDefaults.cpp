/*
 * Declares the default key groups of the shell's local stores and writes them into a store. The
 * helpers make keys of one kind each, and `range` and `spans` turn numbered runs into one guarded
 * group per run. Each table accessor builds its vector once, on its first call, and then returns
 * it by reference. `apply` checks each group's guard against the store's data as it stands at that
 * moment. It writes the group only when the guard is missing, so every group is decided on its
 * own.
 */
#include "shell/StoreDefaults.h"

namespace lark {

namespace {

using Kind = StoreDefaults::Key::Kind;
using Group = StoreDefaults::Group;
using Key = StoreDefaults::Key;

// The fields a kind does not use stay zero or empty; `make()` reads only the field that matches
// the kind.
Key num(const std::string& name, double v) { return Key{name, Kind::Number, v, {}}; }
Key text(const std::string& name, const std::string& v) { return Key{name, Kind::Text, 0, v}; }
Key empty(const std::string& name) { return Key{name, Kind::EmptyArray, 0, {}}; }

// prefix + from .. prefix + to, each made by `make`.
template <class F>
std::vector<Key> range(const std::string& prefix, int from, int to, F make) {
    std::vector<Key> out;
    // Inclusive at both ends: range("g", 1, 6, ...) gives g1 through g6, six keys, and from
    // greater than to gives none.
    for (int n = from; n <= to; ++n) out.push_back(make(prefix + std::to_string(n)));
    return out;
}

// One inclusive numbered run that becomes a single group; `flush` says whether the store is
// flushed right after that group is written.
struct Span {
    int from, to;
    bool flush;
};

std::vector<Group> spans(const std::string& prefix, const std::vector<Span>& list, Kind kind) {
    std::vector<Group> out;
    for (const Span& s : list) {
        // The run's first key is its guard, so {7, 10, true} gives guard "g7" over keys g7, g8, g9
        // and g10.
        Group g{prefix + std::to_string(s.from), {}, s.flush};
        // Every key of a run gets the same kind, with number 0 and empty text, so a Number run
        // defaults every key to 0.
        g.keys = range(prefix, s.from, s.to, [kind](const std::string& k) { return Key{k, kind, 0, {}}; });
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace

// ZeroArray gives a one-element array holding 0, and EmptyArray gives an array with no elements.
rt::Value StoreDefaults::Key::make() const {
    switch (kind) {
    case Kind::Number: return rt::Value(number);
    case Kind::Text: return rt::Value(text);
    case Kind::EmptyArray: return rt::Value::newArray();
    case Kind::ZeroArray: return rt::Value::newArray({rt::Value(0)});
    }
    // Fallback after the switch, for a kind outside the four listed; it gives a
    // default-constructed Value.
    return rt::Value();
}

// Fetches data() again for each group, so a write by one group is visible to the guard checks of
// the later ones; a null data() skips the group and does not count as a write.
bool StoreDefaults::apply(rt::SharedObject& store, const std::vector<Group>& groups) {
    bool wrote = false;
    for (const Group& g : groups) {
        auto data = store.data();
        // A present guard (even 0, "" or an empty array) leaves the whole group alone, even when
        // some of its other keys are absent.
        if (!data || !missing(data->get(g.guard))) continue;
        for (const Key& k : g.keys) data->set(k.name, k.make());
        // Flushes after each group that asks for it; a group with flush false leaves its writes
        // for some later flush.
        if (g.flush) store.flush();
        wrote = true;
    }
    return wrote;
}

// Every accessor follows this pattern: a function-local static built on the first call and shared
// by every caller afterwards.
const std::vector<Group>& StoreDefaults::mute() {
    static const std::vector<Group> t{{"mute", {num("mute", 0)}, false}};
    return t;
}

const std::vector<Group>& StoreDefaults::page() {
    static const std::vector<Group> t{{"page", {num("page", 1)}, false}};
    return t;
}

const std::vector<Group>& StoreDefaults::bestScores() {
    static const std::vector<Group> t = [] {
        // The first group puts total, nick, best and consent under the guard g1, so those four are
        // written only together with g1..g6.
        Group first{"g1", range("g", 1, 6, [](const std::string& k) { return num(k, 0); }), true};
        first.keys.push_back(num("total", 0));
        first.keys.push_back(text("nick", "GUEST"));
        first.keys.push_back(num("best", 0));
        first.keys.push_back(num("consent", 0));
        std::vector<Group> out{first};
        // Each later run has its own guard, so a store that already holds g1..g6 gains only the
        // missing runs; the runs go from g99 straight to g101, so no key g100 is written.
        auto rest = spans("g",
                          {{7, 10, true},
                           {11, 15, true},
                           {16, 20, true},
                           {21, 25, true},
                           {26, 37, true},
                           {38, 43, true},
                           {44, 50, false},
                           {51, 60, false},
                           {61, 70, true},
                           {71, 80, true},
                           {81, 90, true},
                           {91, 99, true},
                           {101, 109, true},
                           {110, 118, true},
                           {119, 127, true}},
                          Kind::Number);
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    }();
    return t;
}

const std::vector<Group>& StoreDefaults::histories() {
    // Every progress key defaults to the one-element array [0], and the first run covers
    // progress1..progress37 under the single guard progress1.
    static const std::vector<Group> t = spans("progress",
                                              {{1, 37, true},
                                               {38, 43, true},
                                               {44, 50, true},
                                               {51, 60, true},
                                               {61, 70, true},
                                               {71, 80, true},
                                               {81, 90, true},
                                               {91, 99, true},
                                               {101, 109, true},
                                               {110, 118, false},
                                               {119, 127, false}},
                                              Kind::ZeroArray);
    return t;
}

const std::vector<Group>& StoreDefaults::settings() {
    // setHow guards three keys, so setChal and setScreen are written only when setHow is missing.
    static const std::vector<Group> t{
        {"btnBrowser", {num("btnBrowser", 0)}, true},
        {"autoSubmit", {num("autoSubmit", 1)}, true},
        {"setHow", {num("setHow", 1), num("setChal", 1), num("setScreen", 2)}, true},
        {"scoring", {num("scoring", 2)}, true},
        {"goversound", {num("goversound", 1)}, true},
        {"colorblind", {num("colorblind", 2)}, true},
    };
    return t;
}

// freshsave2 and score7 are therefore written only when saved7 is missing, whatever they hold
// themselves.
const std::vector<Group>& StoreDefaults::savedGames() {
    // The guard of the first group is its second key.
    static const std::vector<Group> t{
        {"saved7", {num("freshsave2", 0), empty("saved7"), num("score7", 0)}, true},
        {"wordconnect",
         {num("wordconnect_freshsave", 0), empty("wordconnect"), num("wordconnect_score", 0),
          num("wordconnect_limit", 180)},
         true},
        {"wordtower",
         {num("wordtower_freshsave", 0), empty("wordtower"), num("wordtower_score", 0), num("wordtower_skips", 0)},
         true},
    };
    return t;
}

const std::vector<Group>& StoreDefaults::savedGame7() {
    // The single guard g11_a covers all seven keys: six empty arrays g11_a..g11_f and score11 at
    // 0.
    static const std::vector<Group> t{{"g11_a",
                                       {empty("g11_a"), empty("g11_b"), empty("g11_c"), empty("g11_d"),
                                        empty("g11_e"), empty("g11_f"), num("score11", 0)},
                                       true}};
    return t;
}

const std::vector<Group>& StoreDefaults::names() {
    static const std::vector<Group> t{{"customNames", {empty("customNames")}, true}};
    return t;
}

const std::vector<Group>& StoreDefaults::language() {
    static const std::vector<Group> t{{"currentLang", {num("currentLang", 1)}, true}};
    return t;
}

const std::vector<Group>& StoreDefaults::challenges() {
    // Once written, the guard `finished` is an empty array, which counts as present, so `score` is
    // not reset on later applies.
    static const std::vector<Group> t{{"finished", {empty("finished"), num("score", 0)}, true}};
    return t;
}

const std::vector<Group>& StoreDefaults::worder() {
    // No flush, so this value stays unflushed until something else flushes the store.
    static const std::vector<Group> t{{"clearing", {num("clearing", 1)}, false}};
    return t;
}

}  // namespace lark
