/*
 * Implements the language's string operations on UTF-8 storage while every position counts UTF-16
 * code units. Most operations that take an index convert the whole string with toU16, cut or
 * search there, and convert back with fromU16. charAt and charCodeAt skip that conversion for pure
 * ASCII, where byte and unit positions are the same. decodeAt is the shared tolerant decoder, so
 * malformed bytes turn into U+FFFD instead of failing. Case mapping, ordering and number parsing
 * work one code point at a time with no locale, and toFixed rounds on the exact decimal expansion
 * of the double.
 */
#include "runtime/value/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/value/Value.h"

namespace rt::str {

namespace {

// Returned by charCodeAt, parseInt and parseFloat for positions or text they cannot read.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i]; malformed input yields U+FFFD and consumes one byte, so any byte
// string decodes without reading past its end.
char32_t decodeAt(const std::string& s, std::size_t i, std::size_t& len) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // len starts at 1, so every early return of U+FFFD consumes exactly one byte and the caller's
    // loop always moves forward.
    len = 1;
    if (c < 0x80) return c;
    std::size_t n;
    char32_t cp;
    char32_t minCp;
    // The lead byte picks the sequence length and its payload bits, and each continuation byte
    // adds six more bits. Example: C3 A9 gives n = 2 and cp = 0x03, then (0x03 << 6) | 0x29 = 0xE9
    // with len = 2.
    if ((c & 0xE0) == 0xC0) {
        n = 2, cp = c & 0x1F, minCp = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, cp = c & 0x0F, minCp = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, cp = c & 0x07, minCp = 0x10000;
    } else {
        return kReplacement;
    }
    // A sequence cut off by the end of the string is rejected before any continuation byte is
    // read.
    if (i + n > s.size()) return kReplacement;
    for (std::size_t k = 1; k < n; ++k) {
        unsigned char d = byte(i + k);
        if ((d & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms are rejected (C0 80 decodes to 0, which is below minCp 0x80), and so are
    // values above U+10FFFF and surrogate code points. Only well-formed scalar values get a len
    // above one.
    if (cp < minCp || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    len = n;
    return cp;
}


// Used as a fast path: when every byte is below 0x80, byte positions equal UTF-16 unit positions.
bool isAscii(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// ToInteger of the language: NaN is 0, the rest truncates toward zero (infinities stay).
double toInteger(double d) {
    if (std::isnan(d)) return 0;
    return std::trunc(d);
}

// Clamps a position into [0, size]. Callers pass values already through toInteger or checked for
// NaN, because NaN fails both comparisons.
std::size_t clampIndex(double d, std::size_t size) {
    if (d <= 0) return 0;
    if (d >= static_cast<double>(size)) return size;
    return static_cast<std::size_t>(d);
}

// A relative position: negative counts from the end.
std::size_t relIndex(double d, std::size_t size) {
    // Example with size 10: -3 becomes 7, -20 becomes -10 and clamps to 0, and 15 clamps to 10.
    d = toInteger(d);
    if (d < 0) d += static_cast<double>(size);
    return clampIndex(d, size);
}

// b and e are unit positions with b <= e. A surrogate pair split at either end comes out as U+FFFD
// through fromU16.
std::string unitsToString(const std::u16string& u, std::size_t b, std::size_t e) {
    return fromU16(u.substr(b, e - b));
}

// ---- simple case mapping (Latin, Greek, Cyrillic) ----

char32_t upperOf(char32_t c) {
    // Each block covers one range. ASCII and Latin-1 use a fixed offset of 32, the Latin Extended
    // ranges use alternating pairs, and Greek and Cyrillic use offsets plus a switch for irregular
    // letters. Anything outside these ranges is returned unchanged. One code point always maps to
    // exactly one.
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c < 0x100) {
        if (c == 0xB5) return 0x39C;  // micro sign -> capital mu
        if (c == 0xFF) return 0x178;
        // 0xF7 has no capital form. The rest of E0..FE sit exactly 32 above their capitals.
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
        return c;
    }
    if (c < 0x180) {
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        // In these ranges the capital sits at the even code point and the small letter at the odd
        // one after it, so an odd value steps down by one.
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return (c & 1) ? c - 1 : c;
        // Here the pairing is shifted: capitals are odd and small letters even, so an even value
        // steps down by one.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
        return c;
    }
    if (c < 0x250) {
        // Same odd-capital pairing as the shifted Latin ranges above.
        if ((c >= 0x1CD && c <= 0x1DC)) return (c & 1) ? c : c - 1;
        if ((c >= 0x1DE && c <= 0x1EF) || (c >= 0x1F8 && c <= 0x21F) || (c >= 0x222 && c <= 0x233))
            return (c & 1) ? c - 1 : c;
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        // Small Greek letters sit 32 above their capitals. 0x3C2 is excluded because 32 below it
        // is not its capital, so the switch maps it instead.
        if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
        switch (c) {
            case 0x3C2: return 0x3A3;  // final sigma
            case 0x3AC: return 0x386;
            case 0x3AD: return 0x388;
            case 0x3AE: return 0x389;
            case 0x3AF: return 0x38A;
            case 0x3CC: return 0x38C;
            case 0x3CD: return 0x38E;
            case 0x3CE: return 0x38F;
            case 0x3D0: return 0x392;
            case 0x3D1: return 0x398;
            case 0x3D5: return 0x3A6;
            case 0x3D6: return 0x3A0;
            case 0x3D7: return 0x3CF;
            case 0x3F0: return 0x39A;
            case 0x3F1: return 0x3A1;
            case 0x3F2: return 0x3F9;
            case 0x3F3: return 0x37F;
            case 0x3F5: return 0x395;
            case 0x3F8: return 0x3F7;
            case 0x3FB: return 0x3FA;
            case 0x371: return 0x370;
            case 0x373: return 0x372;
            case 0x377: return 0x376;
            case 0x37B: return 0x3FD;
            case 0x37C: return 0x3FE;
            case 0x37D: return 0x3FF;
            default: break;
        }
        // Even-capital pairs in the rest of the Greek block.
        if (c >= 0x3D8 && c <= 0x3EF) return (c & 1) ? c - 1 : c;
        return c;
    }
    if (c >= 0x400 && c < 0x530) {
        // Small Cyrillic letters sit 32 above the basic capitals, and 0x450..0x45F sit 80 above
        // the sixteen capitals 0x400..0x40F.
        if (c >= 0x430 && c <= 0x44F) return c - 32;
        if (c >= 0x450 && c <= 0x45F) return c - 80;
        if (c == 0x4CF) return 0x4C0;
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
            return (c & 1) ? c - 1 : c;
        if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
        return c;
    }
    if (c >= 0x1E00 && c <= 0x1EFF) {
        // Latin Extended Additional pairs even capitals with odd small letters. 0x1E96..0x1E9F are
        // returned unchanged.
        if ((c <= 0x1E95) || c >= 0x1EA0) return (c & 1) ? c - 1 : c;
        return c;
    }
    return c;
}

// Mirrors upperOf with each pair reversed, but it is not a strict inverse. 0x130 lowers to 'i',
// 0x1E9E to 0xDF and 0x3F4 to 0x3B8, and upperOf maps those results to other code points or leaves
// them alone.
char32_t lowerOf(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c < 0x100) {
        // 0xD7 has no small form; the rest of C0..DE sit 32 below their small letters.
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
        return c;
    }
    if (c < 0x180) {
        if (c == 0x130) return 'i';
        if (c == 0x178) return 0xFF;
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return (c & 1) ? c : c + 1;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
        return c;
    }
    if (c < 0x250) {
        if ((c >= 0x1CD && c <= 0x1DC)) return (c & 1) ? c + 1 : c;
        if ((c >= 0x1DE && c <= 0x1EF) || (c >= 0x1F8 && c <= 0x21F) || (c >= 0x222 && c <= 0x233))
            return (c & 1) ? c : c + 1;
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
        switch (c) {
            case 0x386: return 0x3AC;
            case 0x388: return 0x3AD;
            case 0x389: return 0x3AE;
            case 0x38A: return 0x3AF;
            case 0x38C: return 0x3CC;
            case 0x38E: return 0x3CD;
            case 0x38F: return 0x3CE;
            case 0x3CF: return 0x3D7;
            case 0x3F4: return 0x3B8;
            case 0x3F7: return 0x3F8;
            case 0x3F9: return 0x3F2;
            case 0x3FA: return 0x3FB;
            case 0x37F: return 0x3F3;
            case 0x370: return 0x371;
            case 0x372: return 0x373;
            case 0x376: return 0x377;
            case 0x3FD: return 0x37B;
            case 0x3FE: return 0x37C;
            case 0x3FF: return 0x37D;
            default: break;
        }
        if (c >= 0x3D8 && c <= 0x3EF) return (c & 1) ? c : c + 1;
        return c;
    }
    if (c >= 0x400 && c < 0x530) {
        if (c >= 0x410 && c <= 0x42F) return c + 32;
        // 0x400..0x40F lower by 80 into 0x450..0x45F. This range does not overlap the basic
        // capitals checked just before it.
        if (c >= 0x400 && c <= 0x40F) return c + 80;
        if (c == 0x4C0) return 0x4CF;
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
            return (c & 1) ? c : c + 1;
        if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c + 1 : c;
        return c;
    }
    if (c >= 0x1E00 && c <= 0x1EFF) {
        if (c == 0x1E9E) return 0xDF;  // capital sharp s
        if ((c <= 0x1E95) || c >= 0x1EA0) return (c & 1) ? c : c + 1;
        return c;
    }
    return c;
}

// Decodes, maps and re-encodes one code point at a time. Malformed bytes come out as U+FFFD, so
// the result can differ in bytes from s even where no letter changed.
template <class F>
std::string mapCase(const std::string& s, F map) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len;
        char32_t cp = decodeAt(s, i, len);
        appendUtf8(out, map(cp));
        i += len;
    }
    return out;
}

// The key a code point sorts by in UTF-16 unit order: its first unit, then (for pairs) the code point.
std::pair<char32_t, char32_t> unitKey(char32_t cp) {
    // UTF-8 byte order follows code point order, but UTF-16 order puts surrogate pairs before
    // U+E000..U+FFFF. Example: U+1F600 gets first unit 0xD800 + (0xF600 >> 10) = 0xD83D, which
    // sorts below 0xE000.
    if (cp < 0x10000) return {cp, 0};
    return {0xD800 + ((cp - 0x10000) >> 10), cp};
}

// 99 marks a non-digit. It is not below any radix up to 36, so parseInt's digit loop stops there.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// Only a lead byte of 0x80 or above is decoded. len tells the caller how many bytes the checked
// character took.
bool isBlankAt(const std::string& s, std::size_t i, std::size_t& len) {
    // Leading white space for parseInt/parseFloat; the same set ToNumber trims.
    unsigned char c = static_cast<unsigned char>(s[i]);
    len = 1;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') return true;
    if (c < 0x80) return false;
    char32_t cp = decodeAt(s, i, len);
    return cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

// Returns the byte index of the first non-blank character, or s.size() when everything is blank.
std::size_t skipBlanks(const std::string& s) {
    std::size_t i = 0, len = 0;
    while (i < s.size() && isBlankAt(s, i, len)) i += len;
    return i;
}

}  // namespace

// Writes 1 to 4 bytes by range. Callers pass values up to 0x10FFFF, as produced by decodeAt, the
// case maps and fromU16. Example: 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ---- conversion ---------------------------------------------------------------------------------

std::u16string toU16(const std::string& s) {
    std::u16string out;
    // The byte count is an upper bound: each byte yields at most one unit, and four-byte sequences
    // yield two.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len;
        char32_t cp = decodeAt(s, i, len);
        // Example: U+1F600 minus 0x10000 is 0xF600, which gives the pair D83D DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return out;
}

std::string fromU16(const std::u16string& u) {
    // A surrogate without its partner (half of a cut pair) cannot be UTF-8: it becomes U+FFFD.
    std::string out;
    out.reserve(u.size());
    for (std::size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        // A high surrogate joins only with a low surrogate right after it. Example: D83D DE00
        // recombines to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

// ---- measuring and cutting ----------------------------------------------------------------------

int length(const std::string& s) {
    // Counts units without building a u16string. Each code point from 0x10000 counts two and every
    // other counts one; malformed bytes count one each as U+FFFD.
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len;
        char32_t cp = decodeAt(s, i, len);
        n += cp >= 0x10000 ? 2 : 1;
        i += len;
    }
    return static_cast<int>(n);
}

std::string charAt(const std::string& s, double index) {
    // The index goes through toInteger first, so NaN reads position 0 and 1.7 reads position 1.
    double i = toInteger(index);
    if (isAscii(s)) {
        if (i < 0 || i >= static_cast<double>(s.size())) return "";
        return std::string(1, s[static_cast<std::size_t>(i)]);
    }
    std::u16string u = toU16(s);
    if (i < 0 || i >= static_cast<double>(u.size())) return "";
    // A unit that is half of a pair comes back as U+FFFD.
    return fromU16(std::u16string(1, u[static_cast<std::size_t>(i)]));
}

double charCodeAt(const std::string& s, double index) {
    double i = toInteger(index);
    if (isAscii(s)) {
        if (i < 0 || i >= static_cast<double>(s.size())) return kNaN;
        // Returns the byte value, which for ASCII text equals the UTF-16 unit.
        return static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
    }
    std::u16string u = toU16(s);
    if (i < 0 || i >= static_cast<double>(u.size())) return kNaN;
    return u[static_cast<std::size_t>(i)];
}

std::string substr(const std::string& s, double start, double len) {
    std::u16string u = toU16(s);
    // start may be negative and then counts from the end, and len counts units from there.
    // Example: substr("abcdef", -2) gives "ef". A len of 0 or less gives an empty string, and the
    // default 1e300 clamps to the end.
    std::size_t b = relIndex(start, u.size());
    double l = toInteger(len);
    if (l <= 0) return "";
    std::size_t e = clampIndex(static_cast<double>(b) + l, u.size());
    return unitsToString(u, b, e);
}

std::string substring(const std::string& s, double start, double end) {
    std::u16string u = toU16(s);
    // Negative and NaN ends clamp to 0, and reversed ends are swapped, so substring(s, 5, 2)
    // equals substring(s, 2, 5).
    std::size_t b = clampIndex(toInteger(start), u.size());
    std::size_t e = clampIndex(toInteger(end), u.size());
    if (b > e) std::swap(b, e);
    return unitsToString(u, b, e);
}

std::string slice(const std::string& s, double start, double end) {
    std::u16string u = toU16(s);
    // Unlike substring, negative ends count from the end, and reversed ends give an empty string
    // instead of being swapped.
    std::size_t b = relIndex(start, u.size());
    std::size_t e = relIndex(end, u.size());
    if (b >= e) return "";
    return unitsToString(u, b, e);
}

int indexOf(const std::string& s, const std::string& needle, double from) {
    std::u16string u = toU16(s), n = toU16(needle);
    // from is clamped to [0, length]. An empty needle is found at from itself, so indexOf("abc",
    // "", 9) returns 3.
    std::size_t f = clampIndex(toInteger(from), u.size());
    std::size_t p = u.find(n, f);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int lastIndexOf(const std::string& s, const std::string& needle, double from) {
    std::u16string u = toU16(s), n = toU16(needle);
    // A NaN from means the whole string, because 1e300 clamps to the length. rfind then returns
    // the last match starting at or before that position, so a negative from can only match at 0.
    double f = std::isnan(from) ? 1e300 : std::trunc(from);
    std::size_t start = clampIndex(f, u.size());
    std::size_t p = u.rfind(n, start);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    if (sep.empty()) {
        std::u16string u = toU16(s);
        out.reserve(u.size());
        // One piece per UTF-16 unit, so the number of pieces equals length(s).
        for (char16_t c : u) out.push_back(fromU16(std::u16string(1, c)));
        return out;
    }
    // Byte search is exact for valid UTF-8: no character's bytes occur inside another's.
    std::size_t pos = 0;
    for (;;) {
        std::size_t p = s.find(sep, pos);
        if (p == std::string::npos) {
            out.push_back(s.substr(pos));
            break;
        }
        out.push_back(s.substr(pos, p - pos));
        pos = p + sep.size();
    }
    return out;
}

std::string replace(const std::string& s, const std::string& what, const std::string& with) {
    // Only the first match changes. An empty what matches at position 0, so with is put in front
    // of s.
    std::size_t p = s.find(what);
    if (p == std::string::npos) return s;
    std::string out = s;
    out.replace(p, what.size(), with);
    return out;
}

std::string replaceAll(const std::string& s, const std::string& what, const std::string& with) {
    if (what.empty()) {
        // Between every unit, and at both ends.
        std::u16string u = toU16(s), w = toU16(with), out = w;
        for (char16_t c : u) {
            out += c;
            out += w;
        }
        return fromU16(out);
    }
    std::string out;
    std::size_t pos = 0;
    // Matches are taken left to right without overlap, because pos jumps past each match.
    // Replacing "aa" in "aaa" changes only the first two characters.
    for (;;) {
        std::size_t p = s.find(what, pos);
        if (p == std::string::npos) break;
        out.append(s, pos, p - pos);
        out += with;
        pos = p + what.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

std::string toUpperCase(const std::string& s) { return mapCase(s, upperOf); }
std::string toLowerCase(const std::string& s) { return mapCase(s, lowerOf); }

std::string fromCharCode(const std::vector<double>& codes) {
    std::u16string u;
    u.reserve(codes.size());
    // Each code is wrapped to 32 bits and then to 16, so 65601 gives 65 ('A'). Lone surrogates
    // become U+FFFD through fromU16.
    for (double d : codes) u += static_cast<char16_t>(toUint32(d) & 0xFFFF);
    return fromU16(u);
}

std::string fromCharCode(double code) { return fromCharCode(std::vector<double>{code}); }

// Two ASCII bytes compare directly. Otherwise both sides decode one code point and compare by
// unitKey, which orders as UTF-16 would. When one string is a prefix of the other, the shorter one
// is smaller.
int compareUnits(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            if (ca != cb) return ca < cb ? -1 : 1;
            ++i, ++j;
            continue;
        }
        std::size_t la, lb;
        auto ka = unitKey(decodeAt(a, i, la));
        auto kb = unitKey(decodeAt(b, j, lb));
        if (ka != kb) return ka < kb ? -1 : 1;
        i += la, j += lb;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// ---- numbers ------------------------------------------------------------------------------------

double parseInt(const std::string& s, int radix) {
    // Leading blanks and one sign are skipped. Digits are then read while digitValue is below the
    // radix, and any text after them is ignored, so "12px" gives 12.
    std::size_t i = skipBlanks(s);
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    bool stripPrefix = true;
    int r = radix;
    // Radix 0 means 10 with a 0x prefix allowed, so "0x1F" gives 31. Radix 16 also accepts the
    // prefix. Any other radix outside 2..36 gives NaN, and inside that range it takes no prefix.
    if (r != 0) {
        if (r < 2 || r > 36) return kNaN;
        if (r != 16) stripPrefix = false;
    } else {
        r = 10;
    }
    if (stripPrefix && i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        r = 16;
    }
    std::size_t start = i;
    while (i < s.size() && digitValue(s[i]) < r) ++i;
    // No digit at all gives NaN: empty text, a bare sign, or "0x" with nothing after it.
    if (i == start) return kNaN;
    double v = 0;
    if (r == 10) {
        // Decimal digits convert exactly rounded, as the language does.
        auto res = std::from_chars(s.data() + start, s.data() + i, v);
        if (res.ec == std::errc::result_out_of_range) v = std::numeric_limits<double>::infinity();
    } else {
        // Other radices accumulate digit by digit in a double. Example: "ff" at radix 16 gives 15
        // * 16 + 15 = 255.
        for (std::size_t k = start; k < i; ++k) v = v * r + digitValue(s[k]);
    }
    return neg ? -v : v;
}

double parseFloat(const std::string& s) {
    // Reads the longest prefix of the form digits[.digits][e[+-]digits] after blanks and a sign,
    // then converts exactly that span with from_chars. Trailing text is ignored, so "3.5kg" gives
    // 3.5.
    std::size_t i = skipBlanks(s);
    std::size_t start = i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    // "Infinity" is accepted as a prefix after the optional sign, so "-Infinityx" gives negative
    // infinity.
    if (s.compare(i, 8, "Infinity") == 0)
        return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    std::size_t numStart = i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::size_t frac = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++frac;
        // A dot is kept only when there is a digit on at least one side of it. ".5" and "5."
        // parse, but a lone "." does not.
        if (digits + frac > 0) {
            i = j;
            digits += frac;
        }
    }
    if (digits == 0) return kNaN;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t ed = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++ed;
        // An exponent is taken only when it has at least one digit, so "2e" and "2e+" both parse
        // as 2.
        if (ed > 0) i = j;
    }
    (void)start;
    double v = 0;
    auto res = std::from_chars(s.data() + numStart, s.data() + i, v);
    // On a range error from_chars leaves v unset, so the exponent's sign decides the result:
    // "1e-400" gives 0 and "1e400" gives Infinity.
    if (res.ec == std::errc::result_out_of_range) {
        std::size_t e = s.find_first_of("eE", numStart);
        bool tiny = e != std::string::npos && e < i && s.find('-', e) < i;
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (res.ec != std::errc()) {
        return kNaN;
    }
    return neg ? -v : v;
}

std::string toFixed(double d, int digits) {
    // digits is clamped to 0..100. NaN, infinities and magnitudes from 1e21 fall back to the plain
    // String form.
    if (digits < 0) digits = 0;
    if (digits > 100) digits = 100;
    if (std::isnan(d)) return "NaN";
    if (std::fabs(d) >= 1e21 || std::isinf(d)) return numberToString(d);
    bool neg = d < 0;
    double x = std::fabs(d);  // -0 prints as 0, as the language does
    // The exact decimal expansion of x has as many fraction digits as x has fraction bits; printing
    // that many digits is exact, so the rounding below sees true halves (2.5) and near-halves (1.005).
    int fracDigits = 0;
    if (x != 0) {
        int e;
        double m = std::frexp(x, &e);                         // x = m * 2^e, m in [0.5, 1)
        auto mant = static_cast<std::uint64_t>(std::ldexp(m, 53));  // x = mant * 2^(e-53)
        int shift = 53 - e;
        while (shift > 0 && (mant & 1) == 0) {
            mant >>= 1;
            --shift;
        }
        // Example: 2.5 is 5 * 2^-1, so after the trailing zero bits are stripped, shift is 1 and
        // one fraction digit prints it exactly. The stored double for 1.005 lies slightly below
        // 1.005, so its exact expansion begins 1.00499.
        fracDigits = shift > 0 ? shift : 0;
    }
    // At least one digit more than requested is printed, so frac[digits] always exists as the
    // rounding digit.
    int precision = std::max(fracDigits, digits + 1);
    std::string buf(static_cast<std::size_t>(precision) + 40, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, precision);
    std::string exact(buf.data(), r.ptr);
    std::size_t dot = exact.find('.');
    std::string intPart = exact.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : exact.substr(dot + 1);
    frac.resize(static_cast<std::size_t>(precision), '0');
    // Halves round up on the magnitude. toFixed(2.5, 0) gives "3" and toFixed(-2.5, 0) gives "-3",
    // while toFixed(1.005, 2) gives "1.00" because the exact digit after the cut is 4.
    bool roundUp = frac[static_cast<std::size_t>(digits)] >= '5';
    std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(digits));
    // The carry runs left through nines, and past the first digit a new 1 is prepended. Example:
    // 9.96 with 1 digit gives kept "99", then "100", printed as "10.0".
    if (roundUp) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9') kept[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0)
            ++kept[static_cast<std::size_t>(k)];
        else
            kept.insert(kept.begin(), '1');
    }
    std::size_t intLen = kept.size() - static_cast<std::size_t>(digits);
    std::string out = kept.substr(0, intLen);
    if (digits > 0) out += "." + kept.substr(intLen);
    return (neg ? "-" : "") + out;
}

}  // namespace rt::str
