/*
 * Loads word and definition pairs from the JSON data file once per process, hands each game its
 * own runtime array built from them, and looks words up in that array case-blind. The game's array
 * may be reordered without touching the stored bank, since make() copies from entries().
 */
#include "shared/banks/DefinitionBank.h"

#include <iostream>
#include <stdexcept>

#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/dictionary/DataFiles.h"

namespace lark {

const std::vector<DefinitionBank::Entry>& DefinitionBank::entries() {
    // The lambda runs once, on first call. A failed read leaves the bank empty for the rest of the
    // process, with no retry.
    static const std::vector<Entry> bank = [] {
        std::vector<Entry> out;
        auto text = DataFiles::read("definitions.json");
        rt::Value parsed;
        try {
            if (text) parsed = rt::fromJson(*text);
        } catch (const std::exception&) {
            // A parse error takes the same path as a missing file: an empty bank and the message
            // below.
            parsed = rt::Value();
        }
        auto rows = parsed.asArray();
        if (!rows) {
            std::cerr << "larkspoon: cannot read the definition bank " << DataFiles::path("definitions.json") << "\n";
            return out;
        }
        for (const rt::Value& row : rows->items()) {
            auto pair = row.asArray();
            // Rows that are not exactly two-element arrays are skipped without a message.
            if (pair && pair->length() == 2) out.emplace_back(pair->at(0).toString(), pair->at(1).toString());
        }
        return out;
    }();
    return bank;
}

rt::Value DefinitionBank::make() {
    auto out = rt::Array::make();
    for (const auto& [word, definition] : entries()) out->push(rt::Value::newArray({rt::Value(word), rt::Value(definition)}));
    return rt::Value(out);
}

std::string DefinitionBank::getDef(const rt::Value& bank, const std::string& word) {
    auto rows = bank.asArray();
    if (!rows) return "";
    const std::string wanted = rt::str::toUpperCase(word);
    for (const rt::Value& row : rows->items()) {
        // The first match in the array's current order wins, so reordering changes which duplicate
        // answers. For example, a row ["apple","a fruit"] asked for "Apple" returns "A FRUIT".
        if (rt::str::toUpperCase(row[0].toString()) == wanted) return rt::str::toUpperCase(row[1].toString());
    }
    return "";
}

}  // namespace lark
