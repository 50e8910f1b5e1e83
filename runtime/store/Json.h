// JSON trees to Values, shared by the local stores and the document loader (dynamic properties). Inline so
// that the document loader needs no link to the stores.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/value/Value.h"

namespace rt {

// Objects keep the key order of the text; numbers become doubles. Nesting deeper than `maxDepth` is
// refused (std::runtime_error) so a hostile file cannot exhaust the stack.
inline Value jsonToValue(const nlohmann::ordered_json& j, int maxDepth = 256) {
    if (maxDepth < 0) throw std::runtime_error("JSON nested too deeply");
    switch (j.type()) {
        case nlohmann::ordered_json::value_t::null:
        case nlohmann::ordered_json::value_t::discarded:
            return Value(nullptr);
        case nlohmann::ordered_json::value_t::boolean:
            return Value(j.get<bool>());
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
        case nlohmann::ordered_json::value_t::number_float:
            return Value(j.get<double>());
        case nlohmann::ordered_json::value_t::string:
            return Value(j.get<std::string>());
        case nlohmann::ordered_json::value_t::array: {
            std::vector<Value> items;
            items.reserve(j.size());
            for (const auto& e : j) items.push_back(jsonToValue(e, maxDepth - 1));
            return Value::newArray(std::move(items));
        }
        case nlohmann::ordered_json::value_t::object: {
            Value o = Value::newObject();
            for (const auto& [k, e] : j.items()) o.set(k, jsonToValue(e, maxDepth - 1));
            return o;
        }
        case nlohmann::ordered_json::value_t::binary:
            break;
    }
    return Value();
}

}  // namespace rt
