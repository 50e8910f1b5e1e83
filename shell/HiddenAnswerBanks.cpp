/*
 * Loads the hidden-letter games' puzzle banks from JSON data files and hands them out as fresh
 * runtime arrays. `load` reads and checks one file, `entries` caches each bank's result in a
 * function-local static on first use, and `make` and `size` read that cache. No fault throws out
 * of here: a missing, malformed or non-list file gives an empty bank plus one line on standard
 * error.
 */
#include "shell/HiddenAnswerBanks.h"

#include <iostream>
#include <stdexcept>
#include <vector>

#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "shared/dictionary/DataFiles.h"

namespace lark {

namespace {

using Entry = std::vector<std::string>;  // one String, or answer and riddle

// Riddles expect two-string arrays and the other banks expect plain strings. An item of the other
// form, for example a bare string in the riddles file or a three-item array, is counted as skipped
// rather than loaded.
std::vector<Entry> load(HiddenAnswerBanks::Bank bank) {
    const std::string name = HiddenAnswerBanks::fileName(bank);
    const bool pairs = bank == HiddenAnswerBanks::Bank::Riddles;
    std::vector<Entry> entries;
    auto text = DataFiles::read(name);
    if (!text) {
        std::cerr << "larkspoon: cannot read the bank " << DataFiles::path(name) << "; it is empty\n";
        return entries;
    }
    rt::Value list;
    // fromJson reports bad text by throwing; catching it here turns a malformed file into an empty
    // bank.
    try {
        list = rt::fromJson(*text);
    } catch (const std::exception& e) {
        std::cerr << "larkspoon: the bank " << DataFiles::path(name) << " is not valid JSON (" << e.what()
                  << "); it is empty\n";
        return entries;
    }
    auto items = list.asArray();
    if (!items) {
        std::cerr << "larkspoon: the bank " << DataFiles::path(name) << " is not a list; it is empty\n";
        return entries;
    }
    std::size_t skipped = 0;
    for (const rt::Value& item : items->items()) {
        if (!pairs && item.isString()) {
            entries.push_back({item.string()});
            continue;
        }
        auto pair = item.asArray();
        if (pairs && pair && pair->length() == 2 && pair->at(0).isString() && pair->at(1).isString()) {
            entries.push_back({pair->at(0).string(), pair->at(1).string()});
            continue;
        }
        ++skipped;
    }
    if (skipped)
        std::cerr << "larkspoon: " << skipped << " entries of the bank " << DataFiles::path(name)
                  << " have the wrong form and are left out\n";
    return entries;
}

// Loaded on first use, once per bank.
const std::vector<Entry>& entries(HiddenAnswerBanks::Bank bank) {
    using B = HiddenAnswerBanks::Bank;
    // Each bank has its own static, so it is loaded once per run and a failed load is not retried.
    // Riddles falls through to the static after the switch, so every path returns a reference.
    switch (bank) {
    case B::Jokes: {
        static const std::vector<Entry> e = load(B::Jokes);
        return e;
    }
    case B::Animals: {
        static const std::vector<Entry> e = load(B::Animals);
        return e;
    }
    case B::Countries: {
        static const std::vector<Entry> e = load(B::Countries);
        return e;
    }
    case B::Riddles: break;
    }
    static const std::vector<Entry> riddles = load(B::Riddles);
    return riddles;
}

}  // namespace

std::string HiddenAnswerBanks::fileName(Bank bank) {
    switch (bank) {
    case Bank::Jokes: return "banks/jokes.json";
    case Bank::Animals: return "banks/animals.json";
    case Bank::Countries: return "banks/countries.json";
    // Riddles, and any value outside the enum, fall through to the riddles file, so every path
    // returns a name.
    case Bank::Riddles: break;
    }
    return "banks/riddles.json";
}

std::size_t HiddenAnswerBanks::size(Bank bank) { return entries(bank).size(); }

// New Values are built on each call, so a game may shuffle the result without touching the cache.
// A riddle entry becomes a two-item array [answer, riddle].
rt::Value HiddenAnswerBanks::make(Bank bank) {
    const bool pairs = bank == Bank::Riddles;
    std::vector<rt::Value> items;
    items.reserve(entries(bank).size());
    for (const Entry& e : entries(bank)) {
        if (pairs)
            items.push_back(rt::Value::newArray({rt::Value(e[0]), rt::Value(e[1])}));
        else
            items.push_back(rt::Value(e[0]));
    }
    return rt::Value::newArray(std::move(items));
}

}  // namespace lark
