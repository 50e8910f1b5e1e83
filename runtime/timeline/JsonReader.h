// A strict JSON reader that walks a text in place and builds nothing: the document parser reads its
// definitions straight into symbols and placements with it, and the document's index skips whole
// definitions with it, checking them as it goes. It accepts exactly standard JSON: UTF-8 text, no comments,
// no trailing commas, no other literals; anything else is a JsonSyntaxError that knows where it was found.
//
// Reading an object:   r.enterObject(); for (std::string_view key; r.nextKey(key);) { ... read or skip ... }
// Reading an array:    r.enterArray();  while (r.nextItem()) { ... read or skip the item ... }
// A key may point into the reader's own buffer (when it holds escapes): use it before reading the next key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class JsonSyntaxError : public std::runtime_error {
public:
    JsonSyntaxError(const std::string& what, std::size_t at) : std::runtime_error(what), at(at) {}
    std::size_t at;  // offset in the text
};

class JsonReader {
public:
    enum class Kind : std::uint8_t { Object, Array, String, Number, Boolean, Null };

    // Reads text[from, to); offsets in messages and positions count from the start of `text`.
    explicit JsonReader(std::string_view text, std::size_t from = 0, std::size_t to = std::string_view::npos);

    Kind kind();  // of the next value (blanks skipped); throws when no value starts there
    void enterObject();
    bool nextKey(std::string_view& key);  // false at the object's end (consumed)
    void enterArray();
    bool nextItem();  // false at the array's end (consumed)
    std::string readString();
    double readNumber();  // out of range: +-infinity or 0, as the text's magnitude says
    bool readBoolean();
    void readNull();
    // Skips the next value, checking it as strictly as reading it would.
    void skipValue();
    // Skips the next value checking only its outline: strings are closed and brackets match. Four times as
    // fast as skipValue; whatever else is wrong in the value is found when it is read.
    void skimValue();
    // Only blanks may follow.
    void expectEnd();

    std::size_t position() const { return static_cast<std::size_t>(p_ - base_); }
    // "line 3, column 14" for an offset of the text.
    static std::string where(std::string_view text, std::size_t at);

private:
    [[noreturn]] void fail(const std::string& what, const char* at) const;
    [[noreturn]] void fail(const std::string& what) const { fail(what, p_); }
    void skipBlanks();
    // Past a string's closing quote; appends its decoded text to `out` when given.
    void scanString(std::string* out);
    // The rest of a string from p_, which lies inside it (`open` is its opening quote).
    void scanRest(const char* open, std::string* out = nullptr);
    void scanNumber();
    void literal(std::string_view word);
    // After a value inside an array or object: true when another item follows (its comma consumed).
    bool more(char close);

    const char* base_;
    const char* p_;
    const char* end_;
    std::vector<std::uint8_t> first_;  // per open object or array: no item read yet
    std::vector<char> skipping_;       // skipValue's open containers
    std::string key_;
};

}  // namespace rt
