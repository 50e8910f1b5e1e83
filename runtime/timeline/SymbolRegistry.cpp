/*
 * Keeps one process-wide table from names to factory functions and builds display objects from it.
 * create first looks the name up as a symbol of the current Document. The symbol's class name
 * picks the factory, or the symbol's own name when that is empty, and a missing factory falls back
 * to a plain MovieClip named after the symbol. While a registered factory runs,
 * MovieClip::constructingSymbolRef holds the symbol name. Names that are no symbol go straight to
 * the factory table, or give null.
 */
#include "runtime/timeline/Document.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/ClassNames.h"
#include "runtime/value/Trace.h"

namespace rt {

SymbolRegistry& SymbolRegistry::instance() {
    static SymbolRegistry r;
    return r;
}

void SymbolRegistry::add(const std::string& name, Factory f) {
    // An empty factory is ignored and leaves any earlier entry; a non-empty one replaces the entry
    // under that name.
    if (f) factories_[name] = std::move(f);
}

void SymbolRegistry::add(const std::string& name, Factory f, std::type_index type) {
    // registerClassName keeps a type's first name, so registering one type again under a new name
    // changes only the factory table.
    registerClassName(type, name);
    add(name, std::move(f));
}

bool SymbolRegistry::has(const std::string& className) const { return factories_.count(className) != 0; }

std::vector<std::string> SymbolRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

std::shared_ptr<DisplayObject> SymbolRegistry::create(const std::string& name) const {
    auto doc = Document::current();
    if (const SymbolDef* def = doc ? doc->symbol(name) : nullptr) {
        const std::string& cls = def->className.empty() ? name : def->className;
        auto it = factories_.find(cls);
        if (it == factories_.end()) {
            if (!def->className.empty())
                traceLine("symbol '" + name + "': class '" + cls + "' is not registered, using a plain clip");
            return std::make_shared<MovieClip>(name);
        }
        // A registered class constructs its MovieClip base with no symbol; the base binds to this one.
        struct Scope {
            explicit Scope(const std::string& s) { MovieClip::constructingSymbolRef() = s; }
            // Clearing in the destructor resets the shared name even when the factory throws, so a
            // later construction does not bind to this symbol.
            ~Scope() { MovieClip::constructingSymbolRef().clear(); }
        } scope(name);
        return it->second();
    }
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace rt
