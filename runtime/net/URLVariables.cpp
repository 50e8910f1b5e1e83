/*
 * Parses form-encoded text into the object's dynamic properties, writes them back as form-encoded
 * text, and lets scripts reach decode and toString by name through call().
 */
#include "runtime/net/URLVariables.h"

#include <string_view>

#include "runtime/net/NetText.h"

namespace rt {

URLVariables::URLVariables(const std::string& source) {
    decode(source);
}

std::shared_ptr<URLVariables> URLVariables::make(const std::string& source) {
    return std::make_shared<URLVariables>(source);
}

void URLVariables::decode(const std::string& source) {
    std::string_view rest(source);
    // Fields split at each "&" and then at the first "=". For example, "a=1&&=x&b" sets a to "1",
    // skips the empty field and "=x" (empty names), and sets b to "".
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view field = rest.substr(0, amp);
        // With no "&" left, the field is the whole rest and rest becomes empty, which ends the
        // loop.
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        const std::size_t eq = field.find('=');
        const std::string name = net::formDecode(field.substr(0, eq));
        if (name.empty()) continue;
        set(name, Value(eq == std::string_view::npos ? std::string() : net::formDecode(field.substr(eq + 1))));
    }
}

std::string URLVariables::toString() const {
    std::string out;
    for (const auto& [name, value] : dynamicProperties()) {
        if (!out.empty()) out += '&';
        out += net::formEncode(name);
        out += '=';
        out += net::formEncode(value.toString());
    }
    return out;
}

Value URLVariables::call(const std::string& name, const Args& args) {
    if (name == "toString") return Value(toString());
    if (name == "decode") {
        // Called without an argument, it decodes the empty string and adds nothing.
        decode(args.empty() ? std::string() : args[0].toString());
        return Value();
    }
    return Object::call(name, args);
}

}  // namespace rt
