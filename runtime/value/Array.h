// The language's Array: a shared, growable list of Values with the methods games use.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/value/Object.h"

namespace rt {

class Array : public Object {
public:
    // sort()/sortOn() option flags, combinable with |.
    static constexpr unsigned CASEINSENSITIVE = 1;
    static constexpr unsigned DESCENDING = 2;
    static constexpr unsigned UNIQUESORT = 4;
    static constexpr unsigned RETURNINDEXEDARRAY = 8;
    static constexpr unsigned NUMERIC = 16;

    Array() = default;
    explicit Array(std::vector<Value> items) : items_(std::move(items)) {}
    static ArrayPtr make(std::vector<Value> items = {});

    std::vector<Value>& items() { return items_; }
    const std::vector<Value>& items() const { return items_; }
    std::size_t length() const { return items_.size(); }
    void setLength(std::size_t n) { items_.resize(n); }
    // Reads past the end give undefined; writes past the end grow the array with undefined.
    Value at(std::size_t i) const;
    void put(std::size_t i, const Value& v);

    std::size_t push(const Value& v);
    Value pop();
    Value shift();
    std::size_t unshift(const Value& v);
    // Negative start counts from the end, as in the language; deleteCount is clamped.
    ArrayPtr splice(double start, double deleteCount, const std::vector<Value>& insert = {});
    ArrayPtr slice(double start = 0, double end = 1e300) const;
    ArrayPtr concat(const std::vector<Value>& more) const;  // arrays among `more` are spread one level
    std::string join(const std::string& sep = ",") const;
    int indexOf(const Value& v, int from = 0) const;  // strict equality
    int lastIndexOf(const Value& v) const;
    void reverse();

    // Default sort: by String() of each element, UTF-16 unit order; undefined sorts last.
    // Every sort returns what the language's does: this array; 0 (array unchanged) when UNIQUESORT
    // finds two equal elements; the sorted order of indices (array unchanged) with RETURNINDEXEDARRAY.
    Value sort(unsigned flags = 0);
    // Comparator sort that tolerates comparators answering at random: always a permutation,
    // never a read outside the array. Comparator returns negative, zero or positive.
    Value sort(const std::function<double(const Value&, const Value&)>& cmp, unsigned flags = 0);
    // A Function value compares; a Number value is taken as flags; anything else sorts by default.
    Value sort(const Value& comparatorFunction, unsigned flags = 0);
    Value sortOn(const std::string& field, unsigned flags = 0);
    // One flags entry applies to every field; otherwise flags[i] belongs to fields[i].
    Value sortOn(const std::vector<std::string>& fields, const std::vector<unsigned>& flags);
    // Braced field lists (sortOn({"level", "score"}, ...)) land here rather than on std::string's
    // two-pointer constructor.
    Value sortOn(std::initializer_list<std::string> fields, unsigned flags = 0);
    Value sortOn(std::initializer_list<std::string> fields, std::initializer_list<unsigned> flags);

    Value get(const std::string& name) const override;  // "length" and indices
    void set(const std::string& name, const Value& v) override;
    Value call(const std::string& name, const Args& args) override;
    std::string className() const override { return "Array"; }

private:
    // Applies a sorted order of indices according to UNIQUESORT / RETURNINDEXEDARRAY.
    Value finishSort(const std::vector<Value>& snapshot, const std::vector<std::size_t>& order, unsigned flags,
                     const std::function<bool(std::size_t, std::size_t)>& same);

    std::vector<Value> items_;
};

// Tolerant merge sort over indices [0, n): uses only `less(i, j)` answers, whatever they are.
void tolerantSort(std::vector<Value>& v, const std::function<bool(const Value&, const Value&)>& less);

}  // namespace rt
