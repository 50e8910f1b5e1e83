/*
 * Maps a document font name to an installed family through Pango's default cairo font map. Names
 * are lowercased and sorted into sans, serif, monospace or other, and each kind takes the first
 * installed family of a fixed list. Other names are kept only when installed. The installed names
 * are read once, and each answer is cached per name.
 */
#include "runtime/render/FontMap.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>
#include <unordered_map>

namespace rt {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The families are read on the first call and kept; only the array is freed, because the family
// objects belong to the font map.
const std::set<std::string>& installedFamilies() {
    static const std::set<std::string> families = [] {
        std::set<std::string> out;
        PangoFontFamily** list = nullptr;
        int n = 0;
        pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &n);
        for (int i = 0; i < n; ++i) out.insert(lower(pango_font_family_get_name(list[i])));
        g_free(list);
        return out;
    }();
    return families;
}

// The first installed candidate; the last one when none is (fontconfig then substitutes what it has).
std::string firstInstalled(std::initializer_list<const char*> candidates) {
    for (const char* c : candidates)
        if (FontMap::installed(c)) return c;
    return *(candidates.end() - 1);
}

enum class Kind { Sans, Serif, Mono, Other };

Kind kindOf(const std::string& lowerName) {
    static const std::set<std::string> sans = {"_sans", "sans", "sans-serif", "helvetica", "verdana", "tahoma",
                                               "trebuchet ms", "lucida grande", "segoe ui"};
    static const std::set<std::string> serif = {"_serif", "serif", "times", "times new roman", "georgia"};
    static const std::set<std::string> mono = {"_typewriter", "monospace", "courier", "courier new",
                                               "lucida console"};
    // Any name beginning with "arial" counts as sans, "arial black" included; the others must
    // match a listed name exactly.
    if (lowerName.rfind("arial", 0) == 0 || sans.count(lowerName)) return Kind::Sans;
    if (serif.count(lowerName)) return Kind::Serif;
    if (mono.count(lowerName)) return Kind::Mono;
    return Kind::Other;
}

}  // namespace

bool FontMap::installed(const std::string& family) { return installedFamilies().count(lower(family)) > 0; }

const std::string& FontMap::family(const std::string& documentName) {
    // Looked up for every run of every layout built, so answers are remembered.
    static std::unordered_map<std::string, std::string> cache;
    // The cache key is the name exactly as given, while classification uses its lowercase form, so
    // "Arial" and "arial" get separate entries with the same answer.
    auto it = cache.find(documentName);
    if (it != cache.end()) return it->second;
    std::string key = lower(documentName);
    std::string result;
    switch (kindOf(key)) {
        case Kind::Sans: result = firstInstalled({"Liberation Sans", "DejaVu Sans"}); break;
        case Kind::Serif: result = firstInstalled({"Liberation Serif", "DejaVu Serif", "DejaVu Sans"}); break;
        case Kind::Mono: result = firstInstalled({"Liberation Mono", "DejaVu Sans Mono"}); break;
        case Kind::Other: result = installed(documentName) ? documentName : "DejaVu Sans"; break;
    }
    // References to unordered_map elements stay valid across later insertions and rehashes, so
    // callers may keep the returned string.
    return cache.emplace(documentName, result).first->second;
}

}  // namespace rt
