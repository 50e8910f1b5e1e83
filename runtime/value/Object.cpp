/*
 * Stores an object's script-visible members in three places: accessor fields from exposeGetSet,
 * native methods from method, and dynamic properties kept in props_ in insertion order. get, set
 * and has consult fields first, so an exposed name hides a dynamic property of the same name. call
 * tries methods first, then a property holding a function, and otherwise traces the missing
 * member. Dynamic properties are found by a linear scan until there are kIndexThreshold of them.
 * After that, index_ maps names to positions and must be rebuilt whenever positions shift.
 */
#include "runtime/value/Object.h"

#include "runtime/value/Trace.h"

#include <algorithm>

namespace rt {

namespace {
// Below this many dynamic properties a linear scan beats hashing.
constexpr std::size_t kIndexThreshold = 12;
}  // namespace

Object::Object() : life_(std::make_shared<int>(0)) {}
Object::~Object() = default;

std::size_t Object::findProp(const std::string& name) const {
    if (index_) {
        auto it = index_->find(name);
        // A missing name returns props_.size(), which callers test with < size.
        return it == index_->end() ? props_.size() : it->second;
    }
    for (std::size_t i = 0; i < props_.size(); ++i)
        if (props_[i].first == name) return i;
    return props_.size();
}

void Object::reindex() {
    if (props_.size() < kIndexThreshold) {
        index_.reset();
        return;
    }
    if (!index_) index_ = std::make_unique<std::unordered_map<std::string, std::size_t>>();
    index_->clear();
    for (std::size_t i = 0; i < props_.size(); ++i) (*index_)[props_[i].first] = i;
}

Value Object::get(const std::string& name) const {
    if (fields_) {
        auto it = fields_->find(name);
        // An accessor without a getter reads as undefined.
        if (it != fields_->end()) return it->second.get ? it->second.get() : Value();
    }
    std::size_t i = findProp(name);
    return i < props_.size() ? props_[i].second : Value();
}

void Object::set(const std::string& name, const Value& v) {
    if (fields_) {
        auto it = fields_->find(name);
        if (it != fields_->end()) {
            // An accessor without a setter swallows the write, and no dynamic property of that
            // name is created.
            if (it->second.set) it->second.set(v);
            return;
        }
    }
    std::size_t i = findProp(name);
    if (i < props_.size()) {
        props_[i].second = v;
        return;
    }
    props_.emplace_back(name, v);
    // Appending leaves earlier positions unchanged, so an existing index only gains the new entry;
    // reaching the threshold builds it.
    if (index_)
        (*index_)[name] = props_.size() - 1;
    else if (props_.size() >= kIndexThreshold)
        reindex();
}

bool Object::has(const std::string& name) const {
    if (fields_ && fields_->count(name)) return true;
    return findProp(name) < props_.size();
}

bool Object::remove(const std::string& name) {
    std::size_t i = findProp(name);
    if (i >= props_.size()) return false;
    props_.erase(props_.begin() + static_cast<std::ptrdiff_t>(i));
    // erase shifts every later property down one place, so the index is rebuilt; dropping below
    // the threshold discards it.
    reindex();
    return true;
}

Value Object::call(const std::string& name, const Args& args) {
    if (methods_) {
        auto it = methods_->find(name);
        if (it != methods_->end()) {
            // Copy: the method may replace itself or drop this object's registrations while running.
            auto fn = it->second;
            return fn ? fn(args) : Value();
        }
    }
    // A property holding a function is a member too (obj.onDone = function ...; obj.onDone()).
    Value member = get(name);
    if (member.isFunction()) return member.call(args);
    // A misspelt member would otherwise do nothing, silently.
    traceLine("call of '" + name + "': " + className() + " has no such member");
    return Value();
}

bool Object::hasMethod(const std::string& name) const {
    if (methods_ && methods_->count(name)) return true;
    return get(name).isFunction();
}

std::vector<std::string> Object::keys() const {
    std::vector<std::string> out;
    out.reserve(props_.size());
    for (const auto& p : props_) out.push_back(p.first);
    return out;
}

void Object::exposeGetSet(const std::string& name, std::function<Value()> get, std::function<void(const Value&)> set) {
    if (!fields_) fields_ = std::make_unique<std::unordered_map<std::string, Accessor>>();
    (*fields_)[name] = Accessor{std::move(get), std::move(set)};
}

void Object::method(const std::string& name, std::function<Value(const Args&)> fn) {
    if (!methods_) methods_ = std::make_unique<std::unordered_map<std::string, std::function<Value(const Args&)>>>();
    (*methods_)[name] = std::move(fn);
}

std::vector<std::string> Object::exposedNames() const {
    std::vector<std::string> out;
    if (fields_)
        for (const auto& f : *fields_) out.push_back(f.first);
    // Only accessor fields are listed, sorted so the order does not depend on the hash map.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace rt
