// The document's symbols and the program's classes name each other without a gap. The rule:
//   - a symbol whose "class" names a class: that name is registered (RestingClip, LookClip, a class that
//     serves several symbols);
//   - a registered name is a symbol of the document (the class registers under its symbol, RT_SYMBOL_AS, or
//     under its linkage name, which the document defines as a symbol: code creates it by that name) or a
//     class some symbol names;
//   - sounds are created by their class name too: every sound class has its sound in the document and every
//     sound of the document has its class.
// A misspelt symbol in a registration, or a misspelt class in the document, fails here with the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/timeline/Document.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/SourceDir.h"
#include "shared/sounds/SoundRegistry.h"

namespace lark::test {
namespace {

// The names on either side that have no partner, each with what is wrong.
std::vector<std::string> unmatched(const rt::Document& doc, const std::vector<std::string>& classes,
                                   const std::vector<std::string>& soundClasses) {
    std::vector<std::string> problems;
    const std::set<std::string> registered(classes.begin(), classes.end());
    std::set<std::string> named;
    for (const auto& name : doc.symbolNames()) {
        const auto& def = doc.requireSymbol(name);
        if (def.className.empty()) continue;
        named.insert(def.className);
        if (!registered.count(def.className))
            problems.push_back("symbol '" + name + "' names class '" + def.className + "', which is not registered");
    }
    for (const auto& c : classes)
        if (!doc.hasSymbol(c) && !named.count(c))
            problems.push_back("class '" + c + "' is registered under a name the document does not define");

    const std::set<std::string> sounds(soundClasses.begin(), soundClasses.end());
    for (const auto& s : soundClasses)
        if (!doc.sound(s)) problems.push_back("sound class '" + s + "' has no sound in the document");
    for (const auto& name : doc.soundNames())
        if (!sounds.count(name)) problems.push_back("sound '" + name + "' of the document has no sound class");
    return problems;
}

// Classes registered ahead of the art that places them; each leaves this list when its symbol is authored.
const std::map<std::string, std::string>& aheadOfTheirArt() {
    static const std::map<std::string, std::string> m{
        {"Symbol182_127", "a button of the settings panel that its art does not place"},
        {"Symbol184_130", "a button of the settings panel that its art does not place"},
    };
    return m;
}

TEST(SymbolClasses, EveryClassAndSymbolNameTheirPartner) {
    auto doc = rt::Document::load(rt::sourcePath("/document"));
    const auto classes = rt::SymbolRegistry::instance().names();
    std::vector<std::string> waiting;
    for (const auto& [name, why] : aheadOfTheirArt()) {
        EXPECT_TRUE(rt::SymbolRegistry::instance().has(name)) << name << " is no longer registered: drop it here";
        EXPECT_EQ(doc->symbol(name), nullptr) << name << " has its symbol now: drop it here";
        waiting.push_back("class '" + name + "' is registered under a name the document does not define");
    }
    for (const auto& p : unmatched(*doc, classes, SoundRegistry::instance().names()))
        if (std::find(waiting.begin(), waiting.end(), p) == waiting.end()) ADD_FAILURE() << p;
    EXPECT_GT(classes.size(), 100u) << "the application's classes are linked in";
}

TEST(SymbolClasses, AMisspeltNameOnEitherSideIsReported) {
    auto doc = rt::Document::parse(R"({"symbols": {
        "game12_549": {},
        "g59_Symbol1_1203": {"class": "SpellingFastFeedbackAnimation"},
        "Symbol3copy2_553": {"class": "RestngClip"}},
        "sounds": {"Ding": {}, "Dong": {}}})",
                                   "typos.json");
    const std::vector<std::string> problems =
        unmatched(*doc, {"game12_594", "RestingClip", "SpellingFastFeedbackAnimation"}, {"Ding", "Dnig"});
    const std::vector<std::string> expected{
        "symbol 'Symbol3copy2_553' names class 'RestngClip', which is not registered",
        "class 'game12_594' is registered under a name the document does not define",
        "class 'RestingClip' is registered under a name the document does not define",
        "sound class 'Dnig' has no sound in the document",
        "sound 'Dong' of the document has no sound class",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
}  // namespace lark::test
