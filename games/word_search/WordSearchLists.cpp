/*
 * Reads the word lists once per process and turns one list into a grid's candidate words. `list`
 * loads every file on its first call and hands out references into a static array that lives until
 * exit. `shuffle` and `candidates` both shuffle through a runtime Array sort whose comparator
 * ignores its arguments and answers -1 or 1 at random, so the order is whatever the sort makes of
 * inconsistent answers.
 */
#include "games/word_search/WordSearchLists.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <mutex>

#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/dictionary/DataFiles.h"

namespace lark {

const std::string& WordSearchLists::list(int lang) {
    static const std::string none;
    static std::array<std::string, kLanguages> lists;
    static std::once_flag read;
    // `call_once` makes concurrent first calls wait for a single read, so each file is read and
    // each failure is reported only once.
    std::call_once(read, [] {
        for (int n = 1; n <= kLanguages; ++n) {
            const std::string name = "wordsearch/w" + std::to_string(n) + ".txt";
            auto text = DataFiles::read(name);
            if (!text) {
                std::cerr << "larkspoon: cannot read the word list " << DataFiles::path(name) << "\n";
                // A failed file keeps its empty slot, so `list` answers "" for that language from
                // then on.
                continue;
            }
            // One line: the line break at its end is not part of the list.
            while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
            lists[n - 1] = std::move(*text);
        }
    });
    // The out-of-range answer is a reference to a static empty string, so callers may hold it as
    // long as they like.
    if (lang < 1 || lang > kLanguages) return none;
    return lists[lang - 1];
}

namespace {

double listsRandomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1.0 : 1.0; }

}  // namespace

void WordSearchLists::shuffle(std::vector<std::string>& words) {
    auto a = rt::Array::make();
    // The words are moved out and the vector is cleared, then refilled in the array's sorted
    // order.
    for (auto& w : words) a->push(rt::Value(std::move(w)));
    a->sort([](const rt::Value& x, const rt::Value& y) { return listsRandomSort(x, y); });
    words.clear();
    for (const rt::Value& w : a->items()) words.push_back(w.string());
}

std::vector<std::string> WordSearchLists::candidates(const std::string& list, std::size_t count, int longest,
                                                     bool spareLast) {
    auto pieces = rt::Array::make();
    for (std::string& piece : rt::str::split(list, ",")) pieces->push(rt::Value(std::move(piece)));
    pieces->sort([](const rt::Value& x, const rt::Value& y) { return listsRandomSort(x, y); });
    std::vector<rt::Value> fitting;
    for (const rt::Value& piece : pieces->items()) {
        const int n = rt::str::length(piece.string());
        // The length bounds are inclusive: with `longest` 7, "CAT" (3) is kept and an 8-character
        // word is dropped.
        if (n >= 3 && n <= longest) fitting.push_back(piece);
    }
    // With 5 fitting pieces, `spareLast` and `count` 12, `usable` is 4 and four pieces are taken.
    // The empty check keeps `size() - 1` from wrapping when nothing fits.
    const std::size_t usable = spareLast && !fitting.empty() ? fitting.size() - 1 : fitting.size();
    auto taken = rt::Array::make();
    for (std::size_t j = 0; j < std::min(count, usable); ++j) taken->push(fitting[j]);
    taken->sort();
    std::vector<std::string> out;
    for (const rt::Value& piece : taken->items())
        if (out.empty() || out.back() != piece.string()) out.push_back(piece.string());
    return out;
}

}  // namespace lark
