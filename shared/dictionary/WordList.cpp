#include "shared/dictionary/WordList.h"

#include <string.h>  // memmem

#include <cstring>
#include <functional>

namespace lark {

// Why the index is exact: for a probe without a comma, "," + probe + "," occurs in the text exactly when
// the probe equals a piece that has a comma on both sides, i.e. any piece of text.split(",") but the first
// and the last. So the index holds those pieces (the blanks between words1's tokens among them, and the
// empty piece when the text has ",,"). A probe holding commas must match several such pieces in a row: it
// cannot occur unless each of its parts is indexed, and when they all are, the text is searched.

WordList::WordList(std::string text) : text_(std::move(text)) {}

bool WordList::contains(std::string_view probe) const {
    std::call_once(built_, [this] { buildIndex(); });
    if (!useIndex_) return searchText(probe);
    if (probe.find(',') == std::string_view::npos) return indexed(probe);
    for (std::size_t start = 0;;) {
        std::size_t comma = probe.find(',', start);
        if (!indexed(probe.substr(start, comma - start))) return false;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return searchText(probe);
}

bool WordList::searchText(std::string_view probe) const {
    std::string needle;
    needle.reserve(probe.size() + 2);
    needle += ',';
    needle += probe;
    needle += ',';
    return memmem(text_.data(), text_.size(), needle.data(), needle.size()) != nullptr;
}

namespace {

std::uint16_t tagOf(std::size_t hash) { return static_cast<std::uint16_t>(hash >> (8 * sizeof hash - 16)); }

}  // namespace

void WordList::buildIndex() const {
    if (text_.size() >= 0xffffffffu) return;  // offsets would not fit: answer by searching
    std::vector<std::uint32_t> commas;
    for (const char* p = text_.data(), *end = p + text_.size();
         (p = static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(end - p)))); ++p)
        commas.push_back(static_cast<std::uint32_t>(p - text_.data()));
    std::size_t pieces = commas.size() > 1 ? commas.size() - 1 : 0;
    std::size_t size = 16;
    while (size < pieces + pieces / 2) size *= 2;  // at most two thirds full
    slots_.assign(size, Slot{0, kEmpty, 0});
    const std::size_t mask = size - 1;
    std::hash<std::string_view> hash;
    for (std::size_t i = 0; i < pieces; ++i) {
        std::uint32_t offset = commas[i] + 1;
        std::uint32_t length = commas[i + 1] - offset;
        if (length >= kEmpty) {  // not a word list: answer by searching
            slots_.clear();
            return;
        }
        std::string_view piece(text_.data() + offset, length);
        std::size_t h = hash(piece);
        for (std::size_t at = h & mask;; at = (at + 1) & mask) {
            Slot& s = slots_[at];
            if (s.length == kEmpty) {
                s = Slot{offset, static_cast<std::uint16_t>(length), tagOf(h)};
                break;
            }
            if (s.tag == tagOf(h) && std::string_view(text_.data() + s.offset, s.length) == piece) break;
        }
    }
    useIndex_ = true;
}

bool WordList::indexed(std::string_view piece) const {
    if (piece.size() >= kEmpty) return false;  // every indexed piece is shorter
    const std::size_t mask = slots_.size() - 1;
    const std::size_t h = std::hash<std::string_view>{}(piece);
    for (std::size_t at = h & mask;; at = (at + 1) & mask) {
        const Slot& s = slots_[at];
        if (s.length == kEmpty) return false;
        if (s.tag == tagOf(h) && s.length == piece.size() &&
            std::string_view(text_.data() + s.offset, s.length) == piece)
            return true;
    }
}

}  // namespace lark
