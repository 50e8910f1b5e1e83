// Reads the document's definitions straight from their JSON text into symbols, placements and sounds, with
// no tree in between, and lists what one file defines. Every problem is a DocumentError that names the file
// and where in it ("menu.json: symbol 'menu': placement 'btnStart': ..."); malformed JSON also gives the line
// and column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/timeline/Document.h"

namespace rt {

class DocumentParser {
public:
    struct Span {
        std::uint32_t begin = 0, end = 0;
    };
    // What one file defines; each definition is the span of its JSON value in the file's text.
    struct Outline {
        std::optional<StageDef> stage;
        std::vector<std::pair<std::string, Span>> symbols, extensions, sounds;
    };

    // Checks the text's outline: an object of "stage", "symbols", "extend" and "sounds", well-formed at the
    // top, names given once, each definition's strings closed and brackets matching. The stage is read now;
    // the definitions are only located (their JSON is checked when they are read).
    static Outline outline(const Document::Source& file);
    static SymbolDef symbol(const Document::Source& file, const std::string& name, Span span);
    static ExtensionDef extension(const Document::Source& file, const std::string& symbol, Span span);
    static SoundDef sound(const Document::Source& file, const std::string& name, Span span);
    // Adds a part's labels and placements to its symbol, checking them against the symbol's frames; the
    // instance names are checked by checkNames once every part is added.
    static void extend(SymbolDef& def, const ExtensionDef& part);
    static void extend(SymbolDef& def, ExtensionDef&& part);
    // One instance name on one frame must find one child.
    static void checkNames(const SymbolDef& def);

private:
    static void admit(SymbolDef& def, const ExtensionDef& part);
};

}  // namespace rt
