// One word list: its text, kept once and never copied, and the membership test the games make on it,
// "the text contains ',' + probe + ','". The test is answered from an index of the text's comma-separated
// pieces, built on the first lookup, and gives exactly the answer the substring search would, for any
// text and any probe.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

class WordList {
public:
    explicit WordList(std::string text);
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    const std::string& text() const { return text_; }
    std::size_t length() const { return text_.size(); }  // the texts are ASCII: bytes are characters
    bool contains(std::string_view probe) const;

private:
    // A piece of the text lying between two commas: its offset, its length (kEmpty marks a free slot) and
    // bits of its hash that spare most comparisons with the text.
    struct Slot {
        std::uint32_t offset;
        std::uint16_t length;
        std::uint16_t tag;
    };
    static constexpr std::uint16_t kEmpty = 0xffff;

    void buildIndex() const;
    bool indexed(std::string_view piece) const;
    bool searchText(std::string_view probe) const;

    std::string text_;
    mutable std::once_flag built_;
    mutable std::vector<Slot> slots_;  // open addressing, linear probing, power-of-two size
    mutable bool useIndex_ = false;
};

}  // namespace lark
