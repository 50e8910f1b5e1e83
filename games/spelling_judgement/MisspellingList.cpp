/*
 * Loads the misspelling list from two JSON data files once per process and hands each game its
 * copy. parseReference checks the reference entries. parseCopies builds each listed game's list
 * out of reference positions, inclusive ranges and foreign entries, and a game may swap some
 * reference positions for entries of its own. loaded() runs both parsers under std::call_once and
 * keeps either the result or the error text, so every later accessor either reads the same lists
 * or rethrows the same failure. copyFor wraps a game's entries in a new runtime array, and
 * copyOrEmpty turns any failure into a trace line and an empty array.
 */
#include "games/spelling_judgement/MisspellingList.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/value/Trace.h"
#include "shared/dictionary/DataFiles.h"

namespace lark {

namespace {

constexpr const char* kReferenceFile = "misspellings.json";
constexpr const char* kCopiesFile = "misspelling-copies.json";

// The games parseCopies builds: the copies file must hold an entry for each of them, and
// entriesFor refuses any other number.
const int kGames[] = {12, 13, 14, 15, 16, 17, 18, 19, 41, 58};

// The message starts with the file's path as DataFiles resolves it, so the caller can tell which
// of the two files failed.
[[noreturn]] void fail(const std::string& file, const std::string& why) {
    throw std::runtime_error("misspelling list: " + DataFiles::path(file) + ": " + why);
}

// Only ASCII letters pass, so an empty string, a hyphen, an apostrophe, a space or an accented
// letter rejects the whole entry.
bool isWord(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// `where` only labels the error, as in "entry 4 is not an entry of two or three words"; a valid
// entry keeps its words in stored order.
MisspellingList::Entry parseEntry(const nlohmann::json& j, const std::string& file, const std::string& where) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(file, where + " is not an entry of two or three words");
    MisspellingList::Entry e;
    for (const auto& w : j) {
        if (!w.is_string() || !isWord(w.get<std::string>())) fail(file, where + " holds something other than a word");
        e.push_back(w.get<std::string>());
    }
    return e;
}

nlohmann::json parseFile(const std::string& file, const std::string& text) {
    // With exceptions turned off the parser returns a discarded value instead of throwing, so a
    // syntax error becomes the same runtime_error naming the file.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) fail(file, "is not valid JSON");
    return j;
}

// Everything read from the two files, built once. A failure is kept and reported again on every later
// call instead of re-reading the files each time.
struct Loaded {
    std::vector<MisspellingList::Entry> reference;
    std::map<int, std::vector<MisspellingList::Entry>> copies;
    std::string error;
};

// The first caller does the loading while any concurrent caller waits. On failure both lists are
// cleared so no half-built state stays, and only the message is kept; an empty message therefore
// means success.
const Loaded& loaded() {
    static std::once_flag once;
    static Loaded data;
    std::call_once(once, [] {
        try {
            auto referenceText = DataFiles::read(kReferenceFile);
            if (!referenceText) fail(kReferenceFile, "cannot be read");
            data.reference = MisspellingList::parseReference(*referenceText);
            auto copiesText = DataFiles::read(kCopiesFile);
            if (!copiesText) fail(kCopiesFile, "cannot be read");
            // The copies are parsed after the reference because their positions index into it.
            data.copies = MisspellingList::parseCopies(*copiesText, data.reference);
        } catch (const std::exception& e) {
            data.reference.clear();
            data.copies.clear();
            data.error = e.what();
        }
    });
    if (!data.error.empty()) throw std::runtime_error(data.error);
    return data;
}

}  // namespace

std::vector<MisspellingList::Entry> MisspellingList::parseReference(const std::string& text) {
    const nlohmann::json file = parseFile(kReferenceFile, text);
    // {"generated": "Written by ...", "entries": [...]}: the note names the script that writes the file.
    if (!file.is_object() || !file.contains("entries")) fail(kReferenceFile, "has no \"entries\" list");
    const nlohmann::json& j = file["entries"];
    // An empty list is refused here, so a valid reference always has a position 1 for the copies
    // to name.
    if (!j.is_array() || j.empty()) fail(kReferenceFile, "is not a list of entries");
    std::vector<Entry> out;
    out.reserve(j.size());
    // Entries are labelled from 1, matching the positions the copies file uses.
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(parseEntry(j[i], kReferenceFile, "entry " + std::to_string(i + 1)));
    return out;
}

std::map<int, std::vector<MisspellingList::Entry>> MisspellingList::parseCopies(const std::string& text,
                                                                                const std::vector<Entry>& reference) {
    const std::string file = kCopiesFile;
    const nlohmann::json j = parseFile(file, text);
    if (!j.is_object() || !j.contains("games") || !j["games"].is_object()) fail(file, "has no \"games\" object");

    // The optional foreign entries are numbered from 1 in stored order, and only `{"foreign": n}`
    // items use them.
    std::vector<Entry> foreign;
    if (j.contains("foreign")) {
        if (!j["foreign"].is_array()) fail(file, "\"foreign\" is not a list of entries");
        for (std::size_t i = 0; i < j["foreign"].size(); ++i)
            foreign.push_back(parseEntry(j["foreign"][i], file, "foreign entry " + std::to_string(i + 1)));
    }

    // Positions count from 1: with 300 reference entries, 1 and 300 pass, while 0, 301 and 2.5
    // fail.
    const auto position = [&](const nlohmann::json& p, const std::string& where) -> std::size_t {
        if (!p.is_number_integer() || p.get<long long>() < 1 ||
            p.get<long long>() > static_cast<long long>(reference.size()))
            fail(file, where + " names no position of the reference list");
        return static_cast<std::size_t>(p.get<long long>());
    };

    std::map<int, std::vector<Entry>> copies;
    // Only the games in kGames are read; any other key under "games" is ignored.
    for (int game : kGames) {
        const std::string key = std::to_string(game);
        const std::string where = "game " + key;
        if (!j["games"].contains(key)) fail(file, "has no copy for " + where);
        const nlohmann::json& g = j["games"][key];
        if (!g.is_object() || !g.contains("copy") || !g["copy"].is_array()) fail(file, where + " has no \"copy\" list");

        // Reference positions whose entry this game carries in another form.
        std::map<std::size_t, Entry> replaced;
        if (g.contains("replace")) {
            if (!g["replace"].is_object()) fail(file, where + ": \"replace\" is not an object");
            // Object keys are strings. std::stoll throws invalid_argument or out_of_range, both
            // logic_errors, and these are reported as a bad position. The runtime_error that
            // `position` throws is not a logic_error, so it passes through with its own message.
            for (const auto& [pos, entry] : g["replace"].items()) {
                std::size_t p = 0;
                try {
                    p = position(nlohmann::json(std::stoll(pos)), where + " replace " + pos);
                } catch (const std::logic_error&) {
                    fail(file, where + " replace " + pos + " names no position of the reference list");
                }
                replaced[p] = parseEntry(entry, file, where + " replace " + pos);
            }
        }
        // Returns a copy of the game's replacement when one exists, otherwise the reference entry
        // at the 1-based position.
        const auto fromReference = [&](std::size_t p) {
            auto r = replaced.find(p);
            return r != replaced.end() ? r->second : reference[p - 1];
        };

        std::vector<Entry> copy;
        for (const auto& item : g["copy"]) {
            // An item is a position, an inclusive range or a foreign entry. For example {"from":
            // 3, "to": 5} appends positions 3, 4 and 5, and from equal to to appends one entry.
            if (item.is_number_integer()) {
                copy.push_back(fromReference(position(item, where)));
            } else if (item.is_object() && item.contains("from") && item.contains("to")) {
                const std::size_t from = position(item["from"], where), to = position(item["to"], where);
                if (from > to) fail(file, where + " has a range that runs backwards");
                for (std::size_t p = from; p <= to; ++p) copy.push_back(fromReference(p));
            } else if (item.is_object() && item.contains("foreign")) {
                const auto& f = item["foreign"];
                if (!f.is_number_integer() || f.get<long long>() < 1 ||
                    f.get<long long>() > static_cast<long long>(foreign.size()))
                    fail(file, where + " names a foreign entry that does not exist");
                // Foreign numbers count from 1, so {"foreign": 1} takes the first foreign entry.
                copy.push_back(foreign[static_cast<std::size_t>(f.get<long long>()) - 1]);
            } else {
                fail(file, where + " holds an item that is neither a position, a range nor a foreign entry");
            }
        }
        // An empty "copy" list is accepted and gives the game no words.
        copies[game] = std::move(copy);
    }
    return copies;
}

// Throws the stored load error if the files failed.
const std::vector<MisspellingList::Entry>& MisspellingList::reference() { return loaded().reference; }

// A load failure surfaces here as runtime_error; a game outside kGames raises invalid_argument.
const std::vector<MisspellingList::Entry>& MisspellingList::entriesFor(int game) {
    const auto& copies = loaded().copies;
    auto it = copies.find(game);
    if (it == copies.end())
        throw std::invalid_argument("misspelling list: game " + std::to_string(game) + " carries no copy");
    return it->second;
}

// A new array is built on every call, so a game that shuffles its list leaves the cached entries
// untouched. Each entry becomes an inner array of string values.
rt::ArrayPtr MisspellingList::copyFor(int game) {
    const auto& entries = entriesFor(game);
    std::vector<rt::Value> items;
    items.reserve(entries.size());
    for (const auto& e : entries) {
        std::vector<rt::Value> words(e.begin(), e.end());
        items.emplace_back(rt::Array::make(std::move(words)));
    }
    return rt::Array::make(std::move(items));
}

// Both failure kinds end up here, giving a line such as "game 13: misspelling list: …" and no
// words.
rt::ArrayPtr MisspellingList::copyOrEmpty(int game) {
    try {
        return copyFor(game);
    } catch (const std::exception& e) {
        rt::traceLine("game " + std::to_string(game) + ": " + e.what());
        return rt::Array::make();
    }
}

}  // namespace lark
