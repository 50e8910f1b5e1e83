#include "games/word_search/WordSearchLists.h"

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
    std::call_once(read, [] {
        for (int n = 1; n <= kLanguages; ++n) {
            const std::string name = "wordsearch/w" + std::to_string(n) + ".txt";
            auto text = DataFiles::read(name);
            if (!text) {
                std::cerr << "larkspoon: cannot read the word list " << DataFiles::path(name) << "\n";
                continue;
            }
            // One line: the line break at its end is not part of the list.
            while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
            lists[n - 1] = std::move(*text);
        }
    });
    if (lang < 1 || lang > kLanguages) return none;
    return lists[lang - 1];
}

std::vector<std::string> WordSearchLists::candidates(const std::string& list, std::size_t count) {
    auto pieces = rt::Array::make();
    for (std::string& piece : rt::str::split(list, ",")) pieces->push(rt::Value(std::move(piece)));
    pieces->sort([](const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1.0 : 1.0; });
    auto taken = rt::Array::make();
    for (const rt::Value& piece : pieces->items()) {
        if (taken->length() >= count) break;
        const int n = rt::str::length(piece.string());
        if (n >= 3 && n <= 7) taken->push(piece);
    }
    taken->sort();
    std::vector<std::string> out;
    for (const rt::Value& piece : taken->items())
        if (out.empty() || out.back() != piece.string()) out.push_back(piece.string());
    return out;
}

}  // namespace lark
