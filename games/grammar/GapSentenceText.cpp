/*
 * Builds the sentence panel texts. Each white-space run in a sentence becomes a "*" mark, the
 * sentence is split on the marked word, and the pieces are joined again with a gap or the answer
 * between them. The marks are finally turned back into single spaces.
 */
#include "games/grammar/GapSentenceText.h"

#include "runtime/value/Strings.h"

namespace lark {

namespace {

// Stands for a run of white space while a sentence is cut; the banks never hold it.
constexpr const char* kRunMark = "*";

std::string joinPieces(const std::vector<std::string>& pieces, const std::string& glue, bool escape) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += glue;
        out += escape ? GapSentenceText::escapeHtml(pieces[i]) : pieces[i];
    }
    return rt::str::replaceAll(out, kRunMark, " ");
}

std::string colouredHtml(const std::string& inner) {
    return std::string("<font color='") + GapSentenceText::kGapColour + "'>" + kRunMark + inner + kRunMark + "</font>";
}

}  // namespace

bool GapSentenceText::isWhiteSpace(char16_t u) {
    switch (u) {
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D: case 0x0020: case 0x00A0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return u >= 0x2000 && u <= 0x200A;
    }
}

std::string GapSentenceText::collapseWhiteSpace(const std::string& text, const std::string& with) {
    const std::u16string units = rt::str::toU16(text);
    const std::u16string mark = rt::str::toU16(with);
    std::u16string out;
    bool inRun = false;
    // Works on UTF-16 units so that non-ASCII spaces such as U+00A0 are seen; a run at either end
    // of the text still yields one mark.
    for (char16_t u : units) {
        if (isWhiteSpace(u)) {
            if (!inRun) out += mark;
            inRun = true;
        } else {
            out += u;
            inRun = false;
        }
    }
    return rt::str::fromU16(out);
}

std::string GapSentenceText::escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

std::vector<std::string> GapSentenceText::piecesAround(const std::string& sentence, const std::string& word) {
    const std::string mark(kRunMark);
    // The word matches only with a mark on both sides, so it must stand between white space, not
    // at the sentence's very start or end.
    return rt::str::split(collapseWhiteSpace(sentence, mark), mark + word + mark);
}

std::string GapSentenceText::gapHtml(const std::string& sentence) {
    return joinPieces(piecesAround(sentence, "_"), colouredHtml("__"), true);
}

std::string GapSentenceText::solvedHtml(const std::string& sentence, const std::string& answer) {
    return joinPieces(piecesAround(sentence, "_"), colouredHtml(escapeHtml(answer)), true);
}

std::string GapSentenceText::answerGaps(const std::string& sentence, const std::string& answer) {
    return joinPieces(piecesAround(sentence, answer), " __ ", false);
}

}  // namespace lark
