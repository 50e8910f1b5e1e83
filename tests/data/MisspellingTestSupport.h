// Small helpers shared by the misspelling list tests.
#pragma once

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "games/spelling_judgement/MisspellingList.h"

namespace lark::test {

using Entry = MisspellingList::Entry;
using Entries = std::vector<Entry>;

// Lower-cases one byte at a time. Each char is cast to unsigned char first, because std::tolower
// takes int values in the unsigned char range.
inline std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Counts the entries that differ in any word. Letter case counts here, so "Leisure" and "leisure"
// entries stay distinct.
inline std::size_t distinct(const Entries& list) { return std::set<Entry>(list.begin(), list.end()).size(); }

inline std::size_t withElements(const Entries& list, std::size_t n) {
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [n](const Entry& e) { return e.size() == n; }));
}

// Reference position (1-based) to entry.
inline const Entry& at(int position) { return MisspellingList::reference().at(static_cast<std::size_t>(position - 1)); }

// Positions are 1-based and inclusive at both ends, so slice(1, 193) copies indexes 0 to 192,
// which is 193 entries. Unlike at(), the iterator arithmetic here checks no bounds.
inline Entries slice(int from, int to) {
    const auto& ref = MisspellingList::reference();
    return Entries(ref.begin() + (from - 1), ref.begin() + to);
}

}  // namespace lark::test
