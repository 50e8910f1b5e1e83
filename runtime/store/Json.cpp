/*
 * Converts runtime Values to JSON text and parses text back into Values. The writer walks a value
 * recursively and keeps a stack of the containers it is inside. A reference back into one of them,
 * or a container at depth kMaxDepth or deeper, becomes null. The reader parses with nlohmann
 * ordered_json and hands the tree to jsonToValue under the same depth bound, so anything written
 * here reads back.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/store/Json.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"

namespace rt {

namespace {

// Containers at this depth or deeper are written as null, so every text written here reads back.
constexpr int kMaxDepth = 256;

// Plain means the class name is exactly "Object"; a SharedObject, for example, reports
// "SharedObject" and is not plain.
bool isPlainObject(const Object& o) { return o.className() == "Object"; }

// Values a plain object leaves out of its JSON entirely.
bool omitted(const Value& v) {
    if (v.isUndefined() || v.isFunction()) return true;
    if (v.isObject()) {
        auto o = v.asObject();
        return !o || !isPlainObject(*o);
    }
    return false;
}

void writeString(std::string& out, const std::string& s) {
    // Invalid UTF-8 is replaced rather than refused: a store must always be writable.
    out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The top-level value is at depth 0 and its children at 1. A container reached at depth 256 would
// have children that jsonToValue refuses, so it is written as null.
void write(std::string& out, const Value& v, std::vector<const Object*>& open, int depth) {
    switch (v.kind()) {
        case Value::Kind::Boolean: out += v.toBoolean() ? "true" : "false"; return;
        case Value::Kind::Number:
            out += std::isfinite(v.number()) ? numberToString(v.number()) : "null";
            return;
        case Value::Kind::String: writeString(out, v.string()); return;
        case Value::Kind::Array:
        case Value::Kind::Object: break;
        default: out += "null"; return;
    }
    ObjectPtr obj = v.asObject();
    // An object whose property points back at itself is still in `open`, so that property is
    // written as null instead of recursing forever.
    if (!obj || depth >= kMaxDepth || std::find(open.begin(), open.end(), obj.get()) != open.end()) {
        out += "null";
        return;
    }
    if (v.isArray()) {
        auto arr = v.asArray();
        open.push_back(obj.get());
        out += '[';
        bool first = true;
        for (const Value& item : arr->items()) {
            if (!first) out += ',';
            first = false;
            // An omitted item keeps its slot as null, so the indices of later items do not shift.
            if (omitted(item)) out += "null";
            else write(out, item, open, depth + 1);
        }
        out += ']';
        open.pop_back();
        return;
    }
    if (!isPlainObject(*obj)) {
        out += "null";
        return;
    }
    open.push_back(obj.get());
    out += '{';
    bool first = true;
    for (const auto& [k, item] : obj->dynamicProperties()) {
        // `first` is cleared only after an entry is written, so leading skipped entries leave no
        // stray comma.
        if (omitted(item)) continue;
        if (!first) out += ',';
        first = false;
        writeString(out, k);
        out += ':';
        write(out, item, open, depth + 1);
    }
    out += '}';
    open.pop_back();
}

}  // namespace

std::string toJson(const Value& v) {
    std::string out;
    std::vector<const Object*> open;
    if (v.isObject() && omitted(v)) return "null";
    write(out, v, open, 0);
    return out;
}

Value fromJson(const std::string& text) {
    nlohmann::ordered_json j;
    try {
        j = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& e) {
        // Parse errors are rethrown as std::runtime_error; SharedObject::load catches them as
        // std::exception.
        throw std::runtime_error(std::string("malformed JSON: ") + e.what());
    }
    return jsonToValue(j, kMaxDepth);
}

}  // namespace rt
