// One word list: its text, kept once and never copied, and the membership test the games make on it,
// "the text contains ',' + probe + ','". The test is answered from an index of the text's comma-separated
// pieces, built on the first lookup, and gives exactly the answer the substring search would, for any
// text and any probe. A list made from a loader reads its text only when the text or a lookup is first
// asked for, so holding the list costs nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

class WordList {
public:
    explicit WordList(std::string text);
    // The text is `load()`'s answer, asked for once, on first use (from any thread).
    explicit WordList(std::function<std::string()> load);
    // The text of a file, mapped rather than copied, on first use. A file that cannot be mapped gives an
    // empty list, and `unreadable()` is called once.
    static std::shared_ptr<const WordList> mapped(std::string path, std::function<void()> unreadable);
    ~WordList();
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    const std::string& text() const;  // a mapped list makes this string on the first call
    std::string_view view() const;    // the text, never copied
    std::size_t length() const { return view().size(); }  // the texts are ASCII: bytes are characters
    bool contains(std::string_view probe) const;
    bool loaded() const;  // the text has been read

private:
    WordList() = default;
    // A piece of the text lying between two commas: its offset, its length (kEmpty marks a free slot) and
    // bits of its hash that spare most comparisons with the text.
    struct Slot {
        std::uint32_t offset;
        std::uint16_t length;
        std::uint16_t tag;
    };
    static constexpr std::uint16_t kEmpty = 0xffff;

    void load() const;
    void buildIndex() const;
    bool indexed(std::string_view piece) const;
    bool searchText(std::string_view probe) const;

    mutable std::once_flag read_;
    mutable std::function<std::string()> load_;  // dropped once used
    std::string path_;                            // a mapped list's file
    std::function<void()> unreadable_;
    mutable void* map_ = nullptr;
    mutable std::size_t mapSize_ = 0;
    mutable std::string_view view_;
    mutable std::string text_;
    mutable std::once_flag madeText_;
    mutable std::atomic<bool> loaded_{false};
    mutable std::once_flag built_;
    mutable std::vector<Slot> slots_;  // open addressing, linear probing, power-of-two size
    mutable bool useIndex_ = false;
};

}  // namespace lark
