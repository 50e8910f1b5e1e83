/*
 * Implements text fields: plain and html text with per-range formatting, autosizing and typed
 * input. Text is kept as UTF-8, while formatting lives in a list of runs, each a half-open range
 * of UTF-16 units with a TextFormat. addRun keeps adjacent equal runs merged, and each edit
 * rebuilds or trims the runs to fit the new text. htmlText writes the runs out as p and font tags,
 * and HtmlReader parses a small tag subset back into text and runs. Measurements come from the
 * current layout engine or the estimated one, and size-affecting changes rerun applyAutoSize.
 */
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>

#include "runtime/display/EstimatedTextLayout.h"
#include "runtime/value/Strings.h"

namespace rt {

namespace {

// Sizes count UTF-16 units, so a character outside the basic plane counts as 2.
int u16len(const std::u16string& s) { return static_cast<int>(s.size()); }

// Appends [b, e) with format f, joining the previous run when the format is the same.
void addRun(std::vector<TextRun>& runs, int b, int e, const TextFormat& f) {
    // Empty or reversed ranges add nothing, so callers can pass clipped pieces freely.
    if (e <= b) return;
    // Merging needs touching ends and an equal format: a bold [0,3) followed by a bold [3,5)
    // becomes [0,5).
    if (!runs.empty() && runs.back().end == b && runs.back().format == f) {
        runs.back().end = e;
        return;
    }
    runs.push_back(TextRun{b, e, f});
}

std::u32string toU32(const std::string& utf8) {
    std::u16string u = str::toU16(utf8);
    std::u32string out;
    for (std::size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        // A high surrogate followed by a low one becomes one code point; unpaired surrogates pass
        // through. For D83D DE00 this gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

void appendCodePoint(std::u16string& s, char32_t c) {
    if (c > 0xFFFF) {
        // Code points above 0xFFFF are split into a surrogate pair, the reverse of toU32.
        c -= 0x10000;
        s.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        s.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        s.push_back(static_cast<char16_t>(c));
    }
}

std::string lower(std::string s) {
    for (char& c : s) {
        // ASCII only, so tag and attribute names compare case-insensitively with no locale
        // effects.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Fields where two formats differ become unset, as getTextFormat reports a mixed range.
void keepCommon(TextFormat& a, const TextFormat& b) {
    // Works on each optional field: a differing value clears it and an equal one is kept.
    auto common = [](auto& x, const auto& y) {
        if (x != y) x.reset();
    };
    common(a.font, b.font);
    common(a.size, b.size);
    common(a.color, b.color);
    common(a.bold, b.bold);
    common(a.italic, b.italic);
    common(a.underline, b.underline);
    common(a.align, b.align);
    common(a.leftMargin, b.leftMargin);
    common(a.rightMargin, b.rightMargin);
    common(a.indent, b.indent);
    common(a.leading, b.leading);
    common(a.letterSpacing, b.letterSpacing);
}

// Builds text and runs from the small html subset text fields accept.
class HtmlReader {
public:
    explicit HtmlReader(const TextFormat& base) : base_(base) {}

    void read(const std::string& html) {
        std::size_t i = 0, n = html.size();
        while (i < n) {
            char c = html[i];
            if (c == '<') {
                // A tag runs to the next '>' regardless of any quotes inside it.
                std::size_t close = html.find('>', i);
                if (close == std::string::npos) {  // a lone "<" is text
                    text(html.substr(i));
                    break;
                }
                tag(html.substr(i + 1, close - i - 1));
                i = close + 1;
            } else if (c == '&') {
                std::size_t semi = html.find(';', i);
                std::u16string decoded;
                // An entity must be known and close within 10 characters of its '&'. Otherwise the
                // '&' is kept as literal text and scanning resumes after it.
                if (semi != std::string::npos && semi - i <= 10 && entity(html.substr(i + 1, semi - i - 1), decoded)) {
                    emit(decoded);
                    i = semi + 1;
                } else {
                    text("&");
                    ++i;
                }
            } else {
                // Plain text runs up to the next '<' or '&'.
                std::size_t next = html.find_first_of("<&", i);
                if (next == std::string::npos) next = n;
                text(html.substr(i, next - i));
                i = next;
            }
        }
    }

    std::u16string out;
    std::vector<TextRun> runs;

private:
    // Open tags apply from outermost to innermost over the base format, so the innermost setting
    // of a field wins.
    TextFormat current() const {
        TextFormat f = base_;
        for (const auto& s : stack_) f = f.merged(s.second);
        return f;
    }
    void text(const std::string& utf8) { emit(str::toU16(utf8)); }
    void emit(const std::u16string& s) {
        if (s.empty()) return;
        // A pending paragraph break is written only when real content follows, so a trailing </p>
        // adds no newline.
        flushParagraph();
        int b = u16len(out);
        out += s;
        addRun(runs, b, u16len(out), current());
    }
    void newline() {
        int b = u16len(out);
        out.push_back(u'\n');
        // The newline gets a one-unit run in the current format so the runs keep covering every
        // character.
        addRun(runs, b, b + 1, current());
    }
    // A closed paragraph ends its line once something follows it.
    void flushParagraph() {
        if (!paragraphEnded_) return;
        paragraphEnded_ = false;
        newline();
    }
    void pop(const std::string& name) {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (it->first == name) {
                // next(it).base() is the forward iterator to the same element, so the innermost
                // open tag of that name is removed; a closing tag with no match changes nothing.
                stack_.erase(std::next(it).base());
                return;
            }
        }
    }

    static bool entity(const std::string& name, std::u16string& out) {
        if (name == "amp") return out = u"&", true;
        if (name == "lt") return out = u"<", true;
        if (name == "gt") return out = u">", true;
        if (name == "quot") return out = u"\"", true;
        if (name == "apos") return out = u"'", true;
        if (name == "nbsp") return out = u"\u00A0", true;
        // Named entities are checked first. Anything else must be '#' followed by decimal digits
        // or '#x' followed by hex digits, at most 8 of them.
        if (name.size() < 2 || name[0] != '#') return false;
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8) return false;
        for (char d : digits) {
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(d)) : std::isdigit(static_cast<unsigned char>(d))))
                return false;
        }
        unsigned long code = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        // Zero, values beyond Unicode and surrogate code points are refused, which leaves the '&'
        // literal.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return false;
        out.clear();
        appendCodePoint(out, static_cast<char32_t>(code));
        return true;
    }

    static std::vector<std::pair<std::string, std::string>> attributes(const std::string& s, std::size_t i) {
        std::vector<std::pair<std::string, std::string>> attrs;
        const std::size_t n = s.size();
        while (i < n) {
            while (i < n && (isSpace(s[i]) || s[i] == '/')) ++i;
            std::size_t start = i;
            while (i < n && !isSpace(s[i]) && s[i] != '=' && s[i] != '/') ++i;
            std::string name = lower(s.substr(start, i - start));
            while (i < n && isSpace(s[i])) ++i;
            std::string value;
            // An attribute without '=' is kept with an empty value.
            if (i < n && s[i] == '=') {
                ++i;
                while (i < n && isSpace(s[i])) ++i;
                if (i < n && (s[i] == '"' || s[i] == '\'')) {
                    char q = s[i++];
                    std::size_t end = s.find(q, i);
                    // An unterminated quote takes the rest of the tag as the value.
                    if (end == std::string::npos) end = n;
                    value = s.substr(i, end - i);
                    i = end + 1;
                } else {
                    start = i;
                    while (i < n && !isSpace(s[i])) ++i;
                    value = s.substr(start, i - start);
                }
            }
            if (!name.empty()) attrs.emplace_back(name, value);
        }
        return attrs;
    }

    void tag(const std::string& body) {
        std::size_t i = 0, n = body.size();
        while (i < n && isSpace(body[i])) ++i;
        // Leading spaces are skipped before a '/' marks a closing tag.
        bool closing = i < n && body[i] == '/';
        if (closing) ++i;
        std::size_t start = i;
        while (i < n && !isSpace(body[i]) && body[i] != '/') ++i;
        std::string name = lower(body.substr(start, i - start));
        // A trailing '/' still runs the tag's side effects, such as a p's line break, but pushes
        // no format.
        bool selfClosing = !body.empty() && body.back() == '/';
        if (closing) {
            if (name == "p") {
                // Closing a paragraph only marks it; flushParagraph writes the newline later.
                pop("p");
                paragraphEnded_ = true;
            } else {
                pop(name);
            }
            return;
        }
        if (name == "br") {
            // A br after a closed paragraph first writes that paragraph's break and then its own.
            flushParagraph();
            newline();
            return;
        }
        TextFormat delta;
        if (name == "b") {
            delta.bold = true;
        } else if (name == "i") {
            delta.italic = true;
        } else if (name == "u") {
            delta.underline = true;
        } else if (name == "font") {
            for (const auto& [key, value] : attributes(body, i)) {
                if (key == "color") {
                    std::string hex = value;
                    // The colour may be written with '#', with '0x' or as bare hex, and the whole
                    // remainder must parse as hex or the colour is ignored.
                    if (!hex.empty() && hex[0] == '#') hex = hex.substr(1);
                    else if (hex.size() > 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex = hex.substr(2);
                    char* end = nullptr;
                    unsigned long rgb = std::strtoul(hex.c_str(), &end, 16);
                    if (!hex.empty() && end && *end == '\0') delta.color = static_cast<std::uint32_t>(rgb & 0xffffff);
                } else if (key == "size") {
                    double v = stringToNumber(value);
                    // A leading sign makes the size relative to the size in effect, or to 12 when
                    // none is set; results at or below zero are dropped.
                    if (!value.empty() && (value[0] == '+' || value[0] == '-')) v += current().size.value_or(12);
                    if (v > 0) delta.size = v;
                } else if (key == "face") {
                    if (!value.empty()) delta.font = value;
                }
            }
        } else if (name == "p") {
            // A paragraph starts on a fresh line unless the text is empty or already ends in a
            // newline. A pending break from a closed paragraph is used here rather than doubled.
            if (paragraphEnded_ || (!out.empty() && out.back() != u'\n')) newline();
            paragraphEnded_ = false;
            for (const auto& [key, value] : attributes(body, i)) {
                std::string a = lower(value);
                // Alignment is matched case-insensitively, and only the four known values are
                // kept.
                if (key == "align" && (a == "left" || a == "center" || a == "right" || a == "justify")) delta.align = a;
            }
        } else {
            return;  // other tags are dropped, their content kept
        }
        if (!selfClosing) stack_.emplace_back(name, delta);
    }

    // Held by reference, so the format passed in must outlive the reader, as it does in
    // setHtmlText.
    const TextFormat& base_;
    std::vector<std::pair<std::string, TextFormat>> stack_;  // open tags and what each one changes
    bool paragraphEnded_ = false;
};

std::string escapeHtml(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

TextLayoutEngine& layoutEngine() {
    TextLayoutEngine* e = TextLayoutEngine::current();
    // A layout engine installed as current takes precedence; otherwise the estimated layout
    // singleton measures.
    return e ? *e : EstimatedTextLayout::instance();
}

}  // namespace

// Every field is set, giving runs a fully resolved format to fall back on.
TextFormat baseTextFormat() {
    TextFormat f;
    f.font = "Arial";
    f.size = 12;
    f.color = 0x000000;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.align = TextFormatAlign::LEFT;
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.indent = 0;
    f.leading = 0;
    f.letterSpacing = 0;
    return f;
}

TextField::TextField() : defaultFormat_(baseTextFormat()) {}

void TextField::setText(const std::string& t) {
    text_ = t;
    runs_.clear();
    // The whole text becomes a single run in the default format; empty text leaves no runs.
    addRun(runs_, 0, str::length(text_), defaultFormat_);
    applyAutoSize();
    touch();
}

void TextField::appendText(const std::string& t) {
    int at = length();
    text_ += t;
    // Appended text takes the default format and merges into the previous run when that run has
    // the same format.
    addRun(runs_, at, length(), defaultFormat_);
    applyAutoSize();
    touch();
}

std::string TextField::htmlText() const {
    const std::u16string u = str::toU16(text_);
    const int n = u16len(u);
    std::string html;
    int paraStart = 0;
    // i runs one past the end so the last line is flushed too; each '\n' or '\r' closes a
    // paragraph.
    for (int i = 0; i <= n; ++i) {
        if (i < n && u[static_cast<std::size_t>(i)] != u'\n' && u[static_cast<std::size_t>(i)] != u'\r') continue;
        // Empty text yields an empty string.
        if (n == 0) break;
        // One <p> per line of the text, one <font> per run inside it.
        TextFormat first = getTextFormat(std::min(paraStart, n - 1), std::min(paraStart, n - 1) + 1);
        // The paragraph's alignment comes from the format of its first character, clamped to the
        // last character for an empty final line.
        html += "<p align=\"" + first.align.value_or("left") + "\">";
        for (const auto& r : runs_) {
            // Each run is clipped to the paragraph, and runs outside it are skipped.
            int b = std::max(r.begin, paraStart), e = std::min(r.end, i);
            if (b >= e) continue;
            const TextFormat& f = r.format;
            char color[8];
            // The colour is written as '#' plus six upper-case hex digits, a form HtmlReader reads
            // back.
            std::snprintf(color, sizeof color, "#%06X", static_cast<unsigned>(f.color.value_or(0) & 0xffffff));
            html += "<font face=\"" + escapeHtml(f.font.value_or("")) + "\" size=\"" +
                    numberToString(f.size.value_or(12)) + "\" color=\"" + color + "\">";
            // Style tags open in b, i, u order and close in reverse so the output nests properly.
            if (f.bold.value_or(false)) html += "<b>";
            if (f.italic.value_or(false)) html += "<i>";
            if (f.underline.value_or(false)) html += "<u>";
            html += escapeHtml(str::fromU16(u.substr(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b))));
            if (f.underline.value_or(false)) html += "</u>";
            if (f.italic.value_or(false)) html += "</i>";
            if (f.bold.value_or(false)) html += "</b>";
            html += "</font>";
        }
        html += "</p>";
        paraStart = i + 1;
    }
    return html;
}

void TextField::setHtmlText(const std::string& html) {
    HtmlReader reader(defaultFormat_);
    reader.read(html);
    // Text and runs are replaced together so they keep matching lengths.
    text_ = str::fromU16(reader.out);
    runs_ = std::move(reader.runs);
    applyAutoSize();
    touch();
}

int TextField::length() const { return str::length(text_); }

void TextField::setDefaultTextFormat(const TextFormat& f) {
    // Unset fields keep the current default, so the default stays fully resolved.
    defaultFormat_ = defaultFormat_.merged(f);
}

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    const int n = length();
    // A negative begin selects the whole text, and an end that is negative or past the text
    // becomes the text length.
    if (begin < 0) begin = 0, end = n;
    if (end < 0 || end > n) end = n;
    begin = std::clamp(begin, 0, n);
    if (end <= begin) return;
    std::vector<TextRun> out;
    // Each run is split into its parts before, inside and after the range, and only the inside
    // part gets f merged in. addRun drops empty parts and rejoins equal neighbours, so a run
    // [0,10) with range [3,5) yields [0,3), [3,5) with f, and [5,10).
    for (const auto& r : runs_) {
        addRun(out, r.begin, std::min(r.end, begin), r.format);
        addRun(out, std::max(r.begin, begin), std::min(r.end, end), r.format.merged(f));
        addRun(out, std::max(r.begin, end), r.end, r.format);
    }
    runs_ = std::move(out);
    applyAutoSize();
    touch();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    const int n = length();
    // With no text or no runs the default format answers.
    if (n == 0 || runs_.empty()) return defaultFormat_;
    if (begin < 0) begin = 0, end = n;
    if (end < 0 || end > n) end = n;
    // begin is held to the last character and an empty range widens to one character, so the run
    // covering that character is found.
    begin = std::clamp(begin, 0, n - 1);
    if (end <= begin) end = begin + 1;
    std::optional<TextFormat> result;
    for (const auto& r : runs_) {
        if (r.end <= begin || r.begin >= end) continue;
        // Fields that differ across the overlapping runs are cleared by keepCommon, so they are
        // unset in the answer.
        if (!result)
            result = r.format;
        else
            keepCommon(*result, r.format);
    }
    return result.value_or(defaultFormat_);
}

std::uint32_t TextField::textColor() const {
    // Reports the first run's colour, or the default format's when there are no runs, and black
    // when unset.
    const TextFormat& f = runs_.empty() ? defaultFormat_ : runs_.front().format;
    return f.color.value_or(0);
}

void TextField::setTextColor(std::uint32_t c) {
    TextFormat f;
    f.color = c & 0xffffff;
    // The default changes too, so text added later gets the new colour.
    defaultFormat_.color = f.color;
    setTextFormat(f);
    touch();
}

void TextField::setAutoSize(const std::string& mode) {
    autoSize = mode;
    applyAutoSize();
}

void TextField::setWordWrap(bool on) {
    wordWrap = on;
    applyAutoSize();
    touch();
}

TextMetrics TextField::metrics() const { return layoutEngine().measure(*this); }

double TextField::textWidth() const { return metrics().textWidth; }
double TextField::textHeight() const { return metrics().textHeight; }
int TextField::numLines() const { return metrics().numLines; }

Rectangle TextField::getCharBoundaries(int index) const { return layoutEngine().charBoundaries(*this, index); }

int TextField::getCharIndexAtPoint(double x, double y) const {
    return layoutEngine().charIndexAtPoint(*this, x, y);
}

// Autosizing fits the box to the measured text plus the gutter; without wrapping the box keeps its left
// edge, centre or right edge as the mode says; the top always stays.
void TextField::applyAutoSize() {
    // Any other mode, such as none, leaves the box as it is.
    if (autoSize != "left" && autoSize != "center" && autoSize != "right") return;
    TextMetrics m = metrics();
    const double gutters = 2 * EstimatedTextLayout::kGutter;
    // With wrapping on, the width is fixed and only the height follows the text.
    double newW = wordWrap ? boxW_ : m.textWidth + gutters;
    double newH = m.textHeight + gutters;
    if (!wordWrap) {
        // The growth is scaled into the parent's units, where x lives. With scaleX 2, growing by
        // 10 local units moves a centred box 10 left and a right-aligned one 20.
        double grow = (newW - boxW_) * scaleX();
        if (autoSize == "center") setX(x() - grow / 2);
        if (autoSize == "right") setX(x() - grow);
    }
    // touch is called only when the box really changes, so unchanged sizes cause no redraw.
    if (newW != boxW_ || newH != boxH_) {
        boxW_ = newW;
        boxH_ = newH;
        touch();
    }
}

bool TextField::accepts(char32_t c) const {
    // An empty restrict accepts every character.
    if (restrict.empty()) return true;
    const std::u32string r = toU32(restrict);
    // A leading "^" starts from "everything"; each "^" flips between allowing and excluding what follows;
    // the last rule that names the character decides.
    bool result = !r.empty() && r[0] == U'^';
    bool allow = true;
    std::size_t i = 0;
    auto next = [&](char32_t& out) {
        // A backslash takes the next character literally, so a '-' or '^' can be named.
        if (r[i] == U'\\' && i + 1 < r.size()) {
            out = r[i + 1];
            i += 2;
        } else {
            out = r[i++];
        }
    };
    while (i < r.size()) {
        if (r[i] == U'^') {
            allow = !allow;
            ++i;
            continue;
        }
        char32_t lo;
        next(lo);
        char32_t hi = lo;
        // A '-' forms a range only when a character follows it, so a trailing '-' is literal. For
        // "a-z^q", 'q' matches a-z and is then excluded by the later rule, so it is the only
        // letter refused.
        if (i + 1 < r.size() && r[i] == U'-') {
            ++i;
            next(hi);
        }
        // Ranges may be written backwards, as in z-a.
        if (c >= std::min(lo, hi) && c <= std::max(lo, hi)) result = allow;
    }
    return result;
}

void TextField::changed() {
    applyAutoSize();
    touch();
    // CHANGE is sent after the box and display have been updated.
    dispatchEvent(std::make_shared<Event>(Event::CHANGE, true));
}

void TextField::typeText(const std::string& typed) {
    // Only input fields take typed text.
    if (type != "input") return;
    int len = length();
    std::u16string add;
    for (char32_t c : toU32(typed)) {
        if (c == U'\r' || c == U'\n') {
            // Line breaks become '\n' in multiline fields and are dropped otherwise.
            if (!multiline) continue;
            c = U'\n';
        } else if (c < 0x20 || c == 0x7f || !accepts(c)) {
            continue;
        }
        int units = c > 0xFFFF ? 2 : 1;
        // maxChars counts UTF-16 units, and 0 means no limit. The first character that would not
        // fit stops the rest: with 4 of 5 used, a supplementary character needing 2 ends the
        // input.
        if (maxChars > 0 && len + units > maxChars) break;
        appendCodePoint(add, c);
        len += units;
    }
    if (add.empty()) return;
    // Typed text continues the look of the text before it.
    TextFormat f = runs_.empty() ? defaultFormat_ : runs_.back().format;
    int at = length();
    text_ += str::fromU16(add);
    // The added run merges with the last run when their formats match.
    addRun(runs_, at, at + u16len(add), f);
    changed();
}

void TextField::backspace() {
    if (type != "input" || text_.empty()) return;
    std::u16string u = str::toU16(text_);
    // A trailing surrogate pair is removed whole so no half character is left.
    std::size_t cut = 1;
    if (u.size() >= 2 && u.back() >= 0xDC00 && u.back() < 0xE000 && u[u.size() - 2] >= 0xD800 && u[u.size() - 2] < 0xDC00)
        cut = 2;
    u.resize(u.size() - cut);
    text_ = str::fromU16(u);
    const int n = u16len(u);
    // Runs starting at or past the new end are dropped, and the last remaining run is trimmed to
    // end there.
    std::erase_if(runs_, [n](const TextRun& r) { return r.begin >= n; });
    if (!runs_.empty()) runs_.back().end = n;
    changed();
}

Rectangle TextField::localBounds() const { return {0, 0, boxW_, boxH_}; }

// The whole box is hittable, text or not, under the half-open rule of Rectangle::contains.
bool TextField::hitTestLocal(double lx, double ly) const { return localBounds().contains(lx, ly); }

void TextField::setWidth(double w) {
    if (std::isnan(w) || w < 0 || scaleX() == 0) return;
    // The box is stored in local units: width 200 at scaleX 2 stores 100. Negative or NaN widths
    // and a zero scale are ignored.
    boxW_ = w / std::abs(scaleX());
    touch();
    // Only a wrapping field's height depends on its width, so autosize is rerun only then.
    if (wordWrap) applyAutoSize();
}

void TextField::setHeight(double h) {
    if (std::isnan(h) || h < 0 || scaleY() == 0) return;
    boxH_ = h / std::abs(scaleY());
    touch();
}

Value TextField::get(const std::string& n) const {
    if (n == "text") return text_;
    if (n == "htmlText") return htmlText();
    if (n == "length") return length();
    if (n == "textWidth") return textWidth();
    if (n == "textHeight") return textHeight();
    if (n == "numLines") return numLines();
    if (n == "textColor") return textColor();
    if (n == "autoSize") return autoSize;
    if (n == "wordWrap") return wordWrap;
    if (n == "multiline") return multiline;
    if (n == "type") return type;
    if (n == "selectable") return selectable;
    if (n == "maxChars") return maxChars;
    // An empty restrict reads back as null.
    if (n == "restrict") return restrict.empty() ? Value(nullptr) : Value(restrict);
    if (n == "embedFonts") return embedFonts;
    if (n == "border") return border;
    if (n == "background") return background;
    if (n == "borderColor") return borderColor;
    if (n == "backgroundColor") return backgroundColor;
    if (n == "displayAsPassword") return displayAsPassword;
    if (n == "antiAliasType") return antiAliasType;
    return DisplayObject::get(n);
}

void TextField::set(const std::string& n, const Value& v) {
    // Nullish values set an empty string instead of their text form.
    auto text = [&v] { return v.isNullish() ? std::string() : v.toString(); };
    if (n == "text") return setText(text());
    if (n == "htmlText") return setHtmlText(text());
    if (n == "textColor") return setTextColor(v.toUint());
    // A nullish autoSize turns autosizing off.
    if (n == "autoSize") return setAutoSize(v.isNullish() ? "none" : v.toString());
    if (n == "wordWrap") return setWordWrap(v.toBoolean());
    if (n == "restrict") {
        restrict = text();
        return;
    }
    if (n == "maxChars") {
        // A negative maxChars becomes 0, the no-limit value.
        maxChars = std::max(0, v.toInt());
        return;
    }
    if (n == "length" || n == "textWidth" || n == "textHeight" || n == "numLines") return;  // read-only
    auto flag = [&](bool& field) {
        field = v.toBoolean();
        touch();
    };
    if (n == "multiline") return flag(multiline);
    if (n == "selectable") return flag(selectable);
    if (n == "embedFonts") return flag(embedFonts);
    if (n == "border") return flag(border);
    if (n == "background") return flag(background);
    if (n == "displayAsPassword") return flag(displayAsPassword);
    if (n == "type") {
        type = v.toString();
        return;
    }
    if (n == "borderColor") {
        borderColor = v.toUint() & 0xffffff;
        touch();
        return;
    }
    if (n == "backgroundColor") {
        backgroundColor = v.toUint() & 0xffffff;
        touch();
        return;
    }
    if (n == "antiAliasType") {
        antiAliasType = v.toString();
        return;
    }
    DisplayObject::set(n, v);
}

}  // namespace rt
