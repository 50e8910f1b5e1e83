/*
 * Reads JSON text between two byte offsets, pull-style, without building a tree. kind() peeks at
 * the next value; enterObject/enterArray with nextKey/nextItem walk containers, using first_ as a
 * stack of "no item yet" flags; the read functions consume one scalar each. skipValue validates
 * and passes over a whole value, while skimValue checks only strings and bracket nesting. Every
 * error is thrown as a JsonSyntaxError carrying a byte offset from the start of the whole text,
 * which where() turns into a line and column.
 */
#include "runtime/timeline/JsonReader.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "runtime/value/Strings.h"

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes that stand for themselves inside a string: not the quote, not the backslash, no control character,
// no part of a multi-byte character.
// The bytes that shape a text's outline: brackets and the quotes around strings.
constexpr std::array<bool, 256> kOutlineByte = [] {
    // skimValue jumps over every byte not in this table, so numbers, literals, commas and colons
    // inside a skimmed container are never checked.
    std::array<bool, 256> t{};
    for (unsigned char c : {'"', '{', '}', '[', ']'}) t[c] = true;
    return t;
}();

// Bytes from 0x80 up are excluded, so any multi-byte character drops to scanRest, where its UTF-8
// is checked.
constexpr std::array<bool, 256> kPlainStringByte = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; ++c) t[c] = c != '"' && c != '\\';
    return t;
}();

// Returns -1 for a non-hex byte, which hex4 turns into an error.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}


// The length of the well-formed UTF-8 sequence at p (lead byte >= 0x80), or 0.
std::size_t utf8Length(const unsigned char* p, const unsigned char* end) {
    // Checks that byte i exists before `end` and lies in [lo, hi]. The default range is a plain
    // continuation byte; narrower ranges reject overlong forms, surrogates and code points past
    // U+10FFFF.
    auto cont = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return p + i < end && p[i] >= lo && p[i] <= hi;
    };
    unsigned c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

}  // namespace

// Both offsets are clamped to the text. base_ stays at the text's start, so reported offsets count
// from there and not from `from`.
JsonReader::JsonReader(std::string_view text, std::size_t from, std::size_t to)
    : base_(text.data()),
      p_(text.data() + std::min(from, text.size())),
      end_(text.data() + std::min(to, text.size())) {}

std::string JsonReader::where(std::string_view text, std::size_t at) {
    at = std::min(at, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') ++line, lineStart = i + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

void JsonReader::fail(const std::string& what, const char* at) const {
    throw JsonSyntaxError(what, static_cast<std::size_t>(at - base_));
}

// Only the four JSON whitespace bytes are skipped.
void JsonReader::skipBlanks() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

// Only the first byte decides the kind, without consuming it. A bad word such as "tru" is reported
// as Boolean, and literal() rejects it later.
JsonReader::Kind JsonReader::kind() {
    skipBlanks();
    if (p_ >= end_) fail("the text ends where a value should be");
    switch (*p_) {
        case '{': return Kind::Object;
        case '[': return Kind::Array;
        case '"': return Kind::String;
        case 't':
        case 'f': return Kind::Boolean;
        case 'n': return Kind::Null;
        default:
            if (*p_ == '-' || isDigit(*p_)) return Kind::Number;
            fail(std::string("unexpected character '") + *p_ + "'");
    }
}

// A 1 on first_ marks a container with no item read yet. more() uses it to accept an immediate
// close or to demand a comma.
void JsonReader::enterObject() {
    if (kind() != Kind::Object) fail("expected an object");
    ++p_;
    first_.push_back(1);
}

void JsonReader::enterArray() {
    if (kind() != Kind::Array) fail("expected a list");
    ++p_;
    first_.push_back(1);
}

// Trace for "[1,2]": the first call clears the flag and sees '1', so it returns true. The second
// call consumes ',' and returns true. The third sees ']', consumes it, pops the flag and returns
// false. For "[]" the first call falls through to the close.
bool JsonReader::more(char close) {
    skipBlanks();
    if (p_ >= end_) fail(std::string("the text ends before '") + close + "'");
    if (first_.back()) {
        first_.back() = 0;
        if (*p_ != close) return true;
    } else if (*p_ == ',') {
        ++p_;
        skipBlanks();
        if (p_ < end_ && *p_ == close) fail(std::string("a comma before '") + close + "'");
        return true;
    } else if (*p_ != close) {
        fail(std::string("expected ',' or '") + close + "'");
    }
    ++p_;
    first_.pop_back();
    return false;
}

// On the fast path the key views the text itself. On the slow path it views key_, so such a key is
// valid only until the next escaped or non-ASCII key.
bool JsonReader::nextKey(std::string_view& key) {
    if (!more('}')) return false;
    if (p_ >= end_ || *p_ != '"') fail("expected a property name in double quotes");
    const char* start = p_ + 1;
    const char* quote = start;
    while (quote < end_ && *quote != '"' && *quote != '\\' && static_cast<unsigned char>(*quote) >= 0x20 &&
           static_cast<unsigned char>(*quote) < 0x80)
        ++quote;
    // The scan above stops at a quote, backslash, control byte or non-ASCII byte. Anything but a
    // closing quote needs full decoding.
    if (quote < end_ && *quote == '"') {  // the common case: plain ASCII, no escapes
        key = std::string_view(start, static_cast<std::size_t>(quote - start));
        p_ = quote + 1;
    } else {
        key_.clear();
        scanString(&key_);
        key = key_;
    }
    skipBlanks();
    if (p_ >= end_ || *p_ != ':') fail("expected ':' after a property name");
    ++p_;
    return true;
}

bool JsonReader::nextItem() { return more(']'); }

// With no output, plain bytes are passed quickly and scanRest resumes from wherever that scan
// stopped. With an output, every byte must go through scanRest so that it is appended.
void JsonReader::scanString(std::string* out) {
    const char* open = p_;
    ++p_;
    if (!out) {
        while (p_ < end_ && kPlainStringByte[static_cast<unsigned char>(*p_)]) ++p_;
        if (p_ < end_ && *p_ == '"') {
            ++p_;
            return;
        }
    }
    scanRest(open, out);
}

void JsonReader::scanRest(const char* open, std::string* out) {
    // `run` marks the start of literal bytes not yet copied. They are appended in one piece at the
    // next escape or at the closing quote.
    const char* run = p_;
    for (;;) {
        if (p_ >= end_) fail("a string is not closed", open);
        unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            if (out) out->append(run, p_);
            ++p_;
            return;
        }
        if (c == '\\') {
            if (out) out->append(run, p_);
            const char* esc = p_;
            if (++p_ >= end_) fail("a string is not closed", open);
            char e = *p_++;
            switch (e) {
                case '"': if (out) *out += '"'; break;
                case '\\': if (out) *out += '\\'; break;
                case '/': if (out) *out += '/'; break;
                case 'b': if (out) *out += '\b'; break;
                case 'f': if (out) *out += '\f'; break;
                case 'n': if (out) *out += '\n'; break;
                case 'r': if (out) *out += '\r'; break;
                case 't': if (out) *out += '\t'; break;
                case 'u': {
                    // Reads exactly four hex digits at p_. The error points at the backslash of
                    // the escape.
                    auto hex4 = [&]() -> std::uint32_t {
                        if (end_ - p_ < 4) fail("a \\u escape needs four hex digits", esc);
                        std::uint32_t v = 0;
                        for (int i = 0; i < 4; ++i) {
                            int h = hexValue(p_[i]);
                            if (h < 0) fail("a \\u escape needs four hex digits", esc);
                            v = v * 16 + static_cast<std::uint32_t>(h);
                        }
                        p_ += 4;
                        return v;
                    };
                    std::uint32_t cp = hex4();
                    if (cp >= 0xDC00 && cp <= 0xDFFF) fail("a low surrogate without a high one", esc);
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                            fail("a high surrogate without a low one", esc);
                        p_ += 2;
                        std::uint32_t lo = hex4();
                        if (lo < 0xDC00 || lo > 0xDFFF) fail("a high surrogate without a low one", esc);
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    if (out) str::appendUtf8(*out, static_cast<char32_t>(cp));
                    break;
                }
                default: fail(std::string("unknown escape '\\") + e + "'", esc);
            }
            // A new run of literal bytes starts after each escape.
            run = p_;
            continue;
        }
        if (c < 0x20) fail("a control character in a string (write it as an escape)");
        if (c < 0x80) {
            ++p_;
            continue;
        }
        // Non-ASCII bytes are accepted only as complete, well-formed UTF-8 sequences, skipped as a
        // whole.
        std::size_t n = utf8Length(reinterpret_cast<const unsigned char*>(p_), reinterpret_cast<const unsigned char*>(end_));
        if (n == 0) fail("a string is not valid UTF-8");
        p_ += n;
    }
}

std::string JsonReader::readString() {
    if (kind() != Kind::String) fail("expected a string");
    std::string s;
    scanString(&s);
    return s;
}

// Follows the JSON number grammar: an optional minus, a lone 0 or a digit run, then an optional
// fraction and exponent. In "01" only "0" is scanned, so the '1' fails at the caller's next check.
void JsonReader::scanNumber() {
    if (*p_ == '-') ++p_;
    if (p_ >= end_ || !isDigit(*p_)) fail("a number needs a digit here");
    if (*p_ == '0') {
        ++p_;
    } else {
        while (p_ < end_ && isDigit(*p_)) ++p_;
    }
    if (p_ < end_ && *p_ == '.') {
        ++p_;
        if (p_ >= end_ || !isDigit(*p_)) fail("a number needs a digit after its '.'");
        while (p_ < end_ && isDigit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ >= end_ || !isDigit(*p_)) fail("a number needs a digit in its exponent");
        while (p_ < end_ && isDigit(*p_)) ++p_;
    }
}

double JsonReader::readNumber() {
    if (kind() != Kind::Number) fail("expected a number");
    const char* start = p_;
    scanNumber();
    double d = 0;
    // from_chars parses exactly the scanned span, so ptr != p_ would mean it disagreed with the
    // scanner.
    auto [ptr, ec] = std::from_chars(start, p_, d);
    if (ec == std::errc::result_out_of_range) {
        std::string copy(start, p_);
        d = std::strtod(copy.c_str(), nullptr);  // +-HUGE_VAL or 0, as the magnitude says
    } else if (ec != std::errc() || ptr != p_) {
        fail("not a number", start);
    }
    return d;
}

// Compares the exact word only. In "trueish" it consumes "true", and the leftover "ish" fails at
// the next structural check.
void JsonReader::literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
        fail("unknown word (only true, false and null are allowed)");
    p_ += word.size();
}

bool JsonReader::readBoolean() {
    if (kind() != Kind::Boolean) fail("expected true or false");
    bool v = *p_ == 't';
    literal(v ? "true" : "false");
    return v;
}

void JsonReader::readNull() {
    if (kind() != Kind::Null) fail("expected null");
    literal("null");
}

void JsonReader::skipValue() {
    // The document's index skips every definition of every file at start-up, so this is one tight loop
    // over the bytes rather than calls per token. Iterative, so a deeply nested text cannot exhaust the
    // stack: `open` holds the closing brackets of the containers entered here.
    std::vector<char>& open = skipping_;
    open.clear();
    const char* p = p_;
    const char* const end = end_;
    auto blanks = [&] {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    };
    // The slow path needs p_ in step with p, because scanRest and fail work from p_.
    auto string = [&] {  // p at the opening quote
        const char* opening = p++;
        while (p < end && kPlainStringByte[static_cast<unsigned char>(*p)]) ++p;
        if (p < end && *p == '"') {
            ++p;
            return;
        }
        // An escape, a control character or a byte of a multi-byte character: the careful road.
        p_ = p;
        scanRest(opening);
        p = p_;
    };
    // Consumes a property name and its colon. The main loop then reads the value.
    auto key = [&] {
        blanks();
        if (p >= end || *p != '"') {
            p_ = p;
            fail("expected a property name in double quotes");
        }
        string();
        blanks();
        if (p >= end || *p != ':') {
            p_ = p;
            fail("expected ':' after a property name");
        }
        ++p;
    };
    for (;;) {
        blanks();
        if (p >= end) {
            p_ = p;
            fail("the text ends where a value should be");
        }
        switch (*p) {
            // An empty object closes at once. Otherwise its closer is pushed and its first key is
            // read before the value.
            case '{':
                ++p;
                blanks();
                if (p < end && *p == '}') {
                    ++p;
                    break;
                }
                open.push_back('}');
                key();
                continue;
            case '[':
                ++p;
                blanks();
                if (p < end && *p == ']') {
                    ++p;
                    break;
                }
                open.push_back(']');
                continue;
            case '"': string(); break;
            case 't':
            case 'f':
            case 'n':
                // literal and scanNumber advance p_, so p is handed over and taken back.
                p_ = p;
                literal(*p == 't' ? "true" : *p == 'f' ? "false" : "null");
                p = p_;
                break;
            default:
                p_ = p;
                if (*p != '-' && !isDigit(*p)) fail(std::string("unexpected character '") + *p + "'");
                scanNumber();
                p = p_;
                break;
        }
        // A value is complete: close what ends here, or step to the next item.
        for (;;) {
            // An empty stack means the outermost value is done. A trailing comma, as in "[1,]",
            // leaves ']' to the main loop, which reports it as an unexpected character.
            if (open.empty()) {
                p_ = p;
                return;
            }
            blanks();
            if (p < end && *p == open.back()) {
                ++p;
                open.pop_back();
                continue;
            }
            if (p >= end || *p != ',') {
                p_ = p;
                if (p >= end) fail(std::string("the text ends before '") + open.back() + "'");
                fail(std::string("expected ',' or '") + open.back() + "'");
            }
            ++p;
            if (open.back() == '}') key();
            break;
        }
    }
}

// Scalars are fully checked by skipValue. For containers only string closure and bracket matching
// are checked here; the rest is checked when the definition is read.
void JsonReader::skimValue() {
    if (kind() != Kind::Object && kind() != Kind::Array) {
        skipValue();
        return;
    }
    std::vector<char>& open = skipping_;
    open.clear();
    const char* p = p_;
    const char* const end = end_;
    for (;;) {
        while (p < end && !kOutlineByte[static_cast<unsigned char>(*p)]) ++p;
        if (p >= end) {
            p_ = p;
            fail(std::string("the text ends before '") + (open.empty() ? '}' : open.back()) + "'");
        }
        switch (*p) {
            case '"': {
                const char* opening = p++;
                for (;;) {
                    while (p < end && *p != '"' && *p != '\\') ++p;
                    if (p >= end) fail("a string is not closed", opening);
                    if (*p == '"') break;
                    // If the backslash is the last byte, p passes `end`, and the loop above then
                    // reports the string as not closed.
                    p += 2;  // an escape: the character after the backslash is part of it
                }
                ++p;
                break;
            }
            case '{': open.push_back('}'), ++p; break;
            case '[': open.push_back(']'), ++p; break;
            default:  // a closing bracket
                // A closer must match the innermost open bracket. In "[}" the '}' closes nothing.
                if (open.empty() || open.back() != *p) fail(std::string("'") + *p + "' closes nothing open here", p);
                open.pop_back();
                ++p;
                if (open.empty()) {
                    p_ = p;
                    return;
                }
        }
    }
}

// Only blanks may follow the last value before `to`.
void JsonReader::expectEnd() {
    skipBlanks();
    if (p_ != end_) fail("more text after the end of the document");
}

}  // namespace rt
