/*
 * Loads the grammar banks from JSON files under data/, keeps each in a function-local static built
 * on first use, and hands games fresh rt::Array copies. Reading goes through readBankFile and then
 * a shape filter, stringsOf, which drops rows that are not exactly the expected number of strings.
 * The broken-word bank is derived from the definition bank instead of a file. The read and derive
 * functions do the work each time they are called, while the cached accessors call them once.
 */
#include "games/grammar/GrammarBanks.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/banks/DefinitionBank.h"
#include "shared/dictionary/DataFiles.h"

namespace lark {

namespace {

// The file's top value, or undefined (with a message) when it is missing or not JSON.
rt::Value readBankFile(const std::string& name) {
    auto text = DataFiles::read(name);
    rt::Value parsed;
    // A parse error, like a missing file, leaves the value undefined, and that is what triggers
    // the message below.
    try {
        if (text) parsed = rt::fromJson(*text);
    } catch (const std::exception&) {
        parsed = rt::Value();
    }
    if (parsed.isUndefined()) std::cerr << "larkspoon: cannot read the bank " << DataFiles::path(name) << "\n";
    return parsed;
}

// The strings of an Array of exactly `n` strings, or nothing.
bool stringsOf(const rt::Value& row, std::size_t n, std::vector<std::string>& out) {
    auto items = row.asArray();
    // `out` is cleared only once the length fits; a false return may leave it partly filled, and
    // callers use it only on true.
    if (!items || items->length() != n) return false;
    out.clear();
    for (const rt::Value& v : items->items()) {
        if (!v.isString()) return false;
        out.push_back(v.toString());
    }
    return true;
}

rt::Value arrayOfStrings(std::initializer_list<std::string> parts) {
    auto out = rt::Array::make();
    for (const auto& p : parts) out->push(rt::Value(p));
    return rt::Value(out);
}

rt::Value pairsToValue(const std::vector<GrammarBanks::Pair>& pairs) {
    auto out = rt::Array::make();
    for (const auto& [first, second] : pairs) out->push(arrayOfStrings({first, second}));
    return rt::Value(out);
}

std::vector<GrammarBanks::Pair> readPairs(const rt::Value& rows) {
    std::vector<GrammarBanks::Pair> out;
    std::vector<std::string> s;
    if (auto items = rows.asArray())
        for (const rt::Value& row : items->items())
            if (stringsOf(row, 2, s)) out.emplace_back(s[0], s[1]);
    return out;
}

constexpr const char* kAlbumCut = "for holding photographs";

}  // namespace

std::vector<std::pair<int, std::vector<GrammarBanks::GapItem>>> GrammarBanks::readGaps() {
    std::vector<std::pair<int, std::vector<GapItem>>> out;
    rt::Value file = readBankFile("banks/grammar-gaps.json");
    auto object = file.isObject() ? file.asObject() : nullptr;
    if (!object) return out;
    std::vector<std::string> s;
    for (const std::string& key : object->keys()) {
        const double game = rt::stringToNumber(key);
        // Keys that are not numbers give NaN and fail this test, as do numbers outside 1 to 127.
        if (!(game >= 1 && game <= 127)) continue;
        std::vector<GapItem> items;
        // A numbered key whose value is not an Array still gets an entry, with no items.
        if (auto rows = file.get(key).asArray())
            for (const rt::Value& row : rows->items())
                if (stringsOf(row, 3, s)) items.push_back({s[0], s[1], s[2]});
        out.emplace_back(static_cast<int>(game), std::move(items));
    }
    // Sorted by game number, so gapGames is ascending whatever order the object's keys come in.
    std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    return out;
}

std::vector<GrammarBanks::Pair> GrammarBanks::readGrammarTest() { return readPairs(readBankFile("banks/grammar-test.json")); }

std::vector<std::string> GrammarBanks::readBrokenSentences() {
    std::vector<std::string> out;
    if (auto rows = readBankFile("banks/sentences-broken.json").asArray())
        for (const rt::Value& row : rows->items())
            if (row.isString()) out.push_back(row.toString());
    return out;
}

std::vector<GrammarBanks::Pair> GrammarBanks::deriveBrokenWords(const std::vector<Pair>& definitions) {
    std::vector<Pair> out;
    for (const auto& [word, definition] : definitions) {
        if (rt::str::length(word) == 3 || word == "salt" || word == "sneeze") continue;
        std::string shown = definition;
        if (word == "album") {
            const auto at = shown.find(kAlbumCut);
            // Keeps the text through the cut phrase and ends it with a full stop: "A book for
            // holding photographs and more" becomes "A book for holding photographs."; without the
            // phrase, the definition is kept whole.
            if (at != std::string::npos) shown = shown.substr(0, at + std::string(kAlbumCut).size()) + ".";
        }
        out.emplace_back(word, shown);
    }
    return out;
}

const std::vector<std::pair<int, std::vector<GrammarBanks::GapItem>>>& GrammarBanks::allGaps() {
    // Built on the first call, and C++ guarantees a single initialisation even across threads;
    // later calls return the same vector.
    static const auto banks = readGaps();
    return banks;
}

const std::vector<int>& GrammarBanks::gapGames() {
    static const std::vector<int> games = [] {
        std::vector<int> out;
        for (const auto& [game, items] : allGaps()) out.push_back(game);
        return out;
    }();
    return games;
}

const std::vector<GrammarBanks::GapItem>& GrammarBanks::gaps(int game) {
    // An unknown game gets a reference to this static empty bank.
    static const std::vector<GapItem> none;
    for (const auto& [g, items] : allGaps())
        if (g == game) return items;
    return none;
}

const std::vector<GrammarBanks::Pair>& GrammarBanks::grammarTest() {
    static const auto bank = readGrammarTest();
    return bank;
}

const std::vector<std::string>& GrammarBanks::brokenSentences() {
    static const auto bank = readBrokenSentences();
    return bank;
}

const std::vector<GrammarBanks::Pair>& GrammarBanks::brokenWords() {
    // Built from DefinitionBank::entries() at the first call.
    static const auto bank = deriveBrokenWords(DefinitionBank::entries());
    return bank;
}

rt::Value GrammarBanks::makeGaps(int game) {
    auto out = rt::Array::make();
    // Each call builds a new Array, so a game can shuffle its copy without touching the cached
    // bank.
    for (const auto& item : gaps(game)) out->push(arrayOfStrings({item[0], item[1], item[2]}));
    return rt::Value(out);
}

rt::Value GrammarBanks::makeGrammarTest() { return pairsToValue(grammarTest()); }

rt::Value GrammarBanks::makeBrokenSentences() {
    auto out = rt::Array::make();
    for (const auto& s : brokenSentences()) out->push(rt::Value(s));
    return rt::Value(out);
}

rt::Value GrammarBanks::makeBrokenWords() { return pairsToValue(brokenWords()); }

}  // namespace lark
