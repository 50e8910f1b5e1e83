/*
 * Implements the script Array over a vector of Values: element access, the list methods, sorting,
 * and the name-based get/set/call protocol scripts use. Every sort first copies the items and
 * converts each sort key once. It then builds an order of indices with one stable merge sort that
 * relies only on less answers, and finishSort applies UNIQUESORT or RETURNINDEXEDARRAY or writes
 * the reordered copy back. Growth through put and the length property is capped at kMaxLength and
 * refused with a trace line beyond it. call maps script method names onto these methods and fills
 * in the language's defaults for missing arguments.
 */
#include "runtime/value/Array.h"

#include <cmath>
#include <numeric>

#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"

namespace rt {

namespace {

// Beyond this an index or length is refused rather than allocated (a bad store or typo must not
// ask for gigabytes).
constexpr std::size_t kMaxLength = std::size_t{1} << 24;

// NaN becomes 0 and the rest truncate toward zero: 2.7 gives 2, -2.7 gives -2; infinities pass
// through.
double toInteger(double d) { return std::isnan(d) ? 0 : std::trunc(d); }

// A relative position as slice/splice take it: negative counts from the end; clamped to [0, size].
std::size_t relIndex(double d, std::size_t size) {
    d = toInteger(d);
    // With size 5: -2 gives 3, -9 gives -4 and then 0, 7 gives 5, and 1e300 gives 5.
    if (d < 0) d += static_cast<double>(size);
    if (d <= 0) return 0;
    if (d >= static_cast<double>(size)) return size;
    return static_cast<std::size_t>(d);
}

// "0", "17": a canonical array index. "01", "-1", "1.5" are ordinary property names.
bool parseIndex(const std::string& name, std::size_t& out) {
    // Ten digits at most keep v far from overflowing; a leading zero is refused only when more
    // digits follow, so "0" passes and "01" does not.
    if (name.empty() || name.size() > 10) return false;
    if (name.size() > 1 && name[0] == '0') return false;
    std::uint64_t v = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // 2^32 - 1 and above are ordinary property names, so "4294967295" is stored as a property, not
    // an element.
    if (v >= 4294967295ULL) return false;
    out = static_cast<std::size_t>(v);
    return true;
}

// Merge sort over indices that asks only less(a, b). Whatever the answers, every index is moved
// exactly once per pass and only positions inside [0, n) are touched, so the result is a permutation.
void mergeSortIndices(std::vector<std::size_t>& order, const std::function<bool(std::size_t, std::size_t)>& less) {
    std::size_t n = order.size();
    if (n < 2) return;
    std::vector<std::size_t> buf(n);
    // Bottom-up passes: with n = 5, width 1 merges (0,1) (2,3) (4), width 2 merges (0..3) (4),
    // width 4 merges (0..4).
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            // Clamping to n lets the last run be short; when mid reaches n the left run is copied
            // through unchanged.
            std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                // Taking the left one unless the right is strictly less keeps equal elements in order.
                if (less(order[j], order[i]))
                    buf[k++] = order[j++];
                else
                    buf[k++] = order[i++];
            }
            while (i < mid) buf[k++] = order[i++];
            while (j < hi) buf[k++] = order[j++];
        }
        // Each pass writes every position of buf, so after the swap buf holds only stale data that
        // the next pass overwrites.
        order.swap(buf);
        if (width > n / 2) break;  // the next width would cover everything already merged
    }
}

std::vector<std::size_t> identityOrder(std::size_t n) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
}

// A precomputed sort key: the element (or field) converted once, not at every comparison.
struct SortKey {
    // When undefined is set, num and text are not filled; makeKey fills at most one of num and
    // text.
    bool undefined = false;
    double num = 0;
    std::string text;
};

SortKey makeKey(const Value& v, unsigned flags) {
    SortKey k;
    if (v.isUndefined()) {
        k.undefined = true;
    } else if (flags & Array::NUMERIC) {
        // NUMERIC keys compare as numbers, so "10" sorts after "9"; without it "10" comes first by
        // text.
        k.num = v.toNumber();
    } else {
        k.text = v.toString();
        if (flags & Array::CASEINSENSITIVE) k.text = str::toLowerCase(k.text);
    }
    return k;
}

// Undefined goes last whatever the direction; NaN follows the numbers.
int compareKeys(const SortKey& a, const SortKey& b, unsigned flags) {
    // This return happens before the DESCENDING negation below, which is what keeps undefined last
    // in both directions.
    if (a.undefined || b.undefined) return a.undefined == b.undefined ? 0 : (a.undefined ? 1 : -1);
    int c;
    if (flags & Array::NUMERIC) {
        bool na = std::isnan(a.num), nb = std::isnan(b.num);
        if (na || nb)
            c = na == nb ? 0 : (na ? 1 : -1);
        else
            c = a.num < b.num ? -1 : a.num > b.num ? 1 : 0;
    } else {
        c = str::compareUnits(a.text, b.text);
        c = c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    // Only the number and text results are negated, so with DESCENDING a NaN comes before the
    // numbers.
    return (flags & Array::DESCENDING) ? -c : c;
}

}  // namespace

ArrayPtr Array::make(std::vector<Value> items) { return std::make_shared<Array>(std::move(items)); }

// An index at or past the end reads as an undefined Value.
Value Array::at(std::size_t i) const { return i < items_.size() ? items_[i] : Value(); }

void Array::put(std::size_t i, const Value& v) {
    if (i >= items_.size()) {
        // The cap is checked only when growing: put(5, v) on three elements resizes to six, with
        // undefined at 3 and 4.
        if (i >= kMaxLength) {
            traceLine("Array: index " + std::to_string(i) + " is too large; ignored");
            return;
        }
        items_.resize(i + 1);
    }
    items_[i] = v;
}

std::size_t Array::push(const Value& v) {
    items_.push_back(v);
    return items_.size();
}

Value Array::pop() {
    if (items_.empty()) return Value();
    Value v = std::move(items_.back());
    items_.pop_back();
    return v;
}

Value Array::shift() {
    if (items_.empty()) return Value();
    Value v = std::move(items_.front());
    // erase moves every later element down one place, so shift costs time in proportion to the
    // length.
    items_.erase(items_.begin());
    return v;
}

std::size_t Array::unshift(const Value& v) {
    items_.insert(items_.begin(), v);
    return items_.size();
}

ArrayPtr Array::splice(double start, double deleteCount, const std::vector<Value>& insert) {
    // With five elements, splice(-2, 10) gives s = 3 and room = 2, so d is clamped to 2 and the
    // last two are removed.
    std::size_t s = relIndex(start, items_.size());
    double dc = toInteger(deleteCount);
    std::size_t room = items_.size() - s;
    std::size_t d = dc <= 0 ? 0 : dc >= static_cast<double>(room) ? room : static_cast<std::size_t>(dc);
    auto first = items_.begin() + static_cast<std::ptrdiff_t>(s);
    // The removed elements are copied out before the erase, so the returned array keeps its own
    // Values.
    auto removed = make(std::vector<Value>(first, first + static_cast<std::ptrdiff_t>(d)));
    items_.erase(first, first + static_cast<std::ptrdiff_t>(d));
    // `insert` may alias this array's own items (arr.splice(0, 0, arr[1])): it is a separate vector here.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(s), insert.begin(), insert.end());
    return removed;
}

ArrayPtr Array::slice(double start, double end) const {
    std::size_t b = relIndex(start, items_.size());
    std::size_t e = relIndex(end, items_.size());
    // A start at or past the end gives an empty array, as in slice(3, 1).
    if (b >= e) return make();
    return make(std::vector<Value>(items_.begin() + static_cast<std::ptrdiff_t>(b),
                                   items_.begin() + static_cast<std::ptrdiff_t>(e)));
}

ArrayPtr Array::concat(const std::vector<Value>& more) const {
    std::vector<Value> out = items_;
    for (const Value& v : more) {
        // Only one level is spread: an array nested inside an argument array stays a single
        // element.
        if (auto a = v.asArray())
            out.insert(out.end(), a->items_.begin(), a->items_.end());
        else
            out.push_back(v);
    }
    return make(std::move(out));
}

std::string Array::join(const std::string& sep) const {
    std::string out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i) out += sep;
        const Value& v = items_[i];
        // null and undefined add nothing, but their separators stay: [1, null, 2] joins to "1,,2".
        if (!v.isNullish()) out += v.toString();
    }
    return out;
}

int Array::indexOf(const Value& v, int from) const {
    long long n = static_cast<long long>(items_.size());
    // A negative from counts back from the end, clamped at 0: with five elements, from = -2 starts
    // at 3; a from past the end gives -1.
    long long f = from < 0 ? std::max(0LL, n + from) : from;
    for (long long i = f; i < n; ++i)
        if (items_[static_cast<std::size_t>(i)].strictEquals(v)) return static_cast<int>(i);
    return -1;
}

int Array::lastIndexOf(const Value& v) const {
    // The post-decrement test visits size - 1 down to 0 and never runs on an empty array.
    for (std::size_t i = items_.size(); i-- > 0;)
        if (items_[i].strictEquals(v)) return static_cast<int>(i);
    return -1;
}

void Array::reverse() { std::reverse(items_.begin(), items_.end()); }

// ---- sorting ------------------------------------------------------------------------------------

Value Array::finishSort(const std::vector<Value>& snapshot, const std::vector<std::size_t>& order, unsigned flags,
                        const std::function<bool(std::size_t, std::size_t)>& same) {
    // Equal keys sit next to each other after sorting, so comparing neighbours finds any
    // duplicate; 0 is returned and items_ is left as it was.
    if (flags & UNIQUESORT) {
        for (std::size_t k = 1; k < order.size(); ++k)
            if (same(order[k - 1], order[k])) return Value(0);
    }
    if (flags & RETURNINDEXEDARRAY) {
        std::vector<Value> idx;
        idx.reserve(order.size());
        // The indices name positions in the snapshot, that is, in the array as it was before
        // sorting.
        for (std::size_t i : order) idx.emplace_back(static_cast<double>(i));
        return Value(make(std::move(idx)));
    }
    std::vector<Value> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(snapshot[i]);
    // The result is built from the snapshot, so changes the comparator made to items_ during the
    // sort are overwritten.
    items_ = std::move(sorted);
    // When self() gives no pointer, null is returned in place of the array.
    if (auto me = self()) return Value(me);
    return Value::null();
}

Value Array::sort(unsigned flags) {
    const std::vector<Value> snapshot = items_;
    std::vector<SortKey> keys;
    keys.reserve(snapshot.size());
    for (const Value& v : snapshot) keys.push_back(makeKey(v, flags));
    auto order = identityOrder(snapshot.size());
    mergeSortIndices(order, [&](std::size_t a, std::size_t b) { return compareKeys(keys[a], keys[b], flags) < 0; });
    return finishSort(snapshot, order, flags,
                      [&](std::size_t a, std::size_t b) { return compareKeys(keys[a], keys[b], flags) == 0; });
}

Value Array::sort(const std::function<double(const Value&, const Value&)>& cmp, unsigned flags) {
    // An empty std::function falls back to the key sort with the same flags.
    if (!cmp) return sort(flags);
    // The comparator may change this array while it runs; it compares a private copy instead.
    const std::vector<Value> snapshot = items_;
    bool desc = flags & DESCENDING;
    auto order = identityOrder(snapshot.size());
    mergeSortIndices(order, [&](std::size_t a, std::size_t b) {
        double c = cmp(snapshot[a], snapshot[b]);
        // DESCENDING flips which answer counts as less: a positive result puts a before b.
        return desc ? c > 0 : c < 0;  // NaN answers "not less" either way
    });
    // The UNIQUESORT check calls the comparator again for each adjacent pair, after the sort has
    // finished.
    return finishSort(snapshot, order, flags,
                      [&](std::size_t a, std::size_t b) { return cmp(snapshot[a], snapshot[b]) == 0; });
}

Value Array::sort(const Value& comparatorFunction, unsigned flags) {
    if (comparatorFunction.isFunction()) {
        FunctionPtr fn = comparatorFunction.asFunction();
        // The script function's result is converted with toNumber, so a non-numeric answer such as
        // NaN counts as neither less nor equal.
        return sort([fn](const Value& a, const Value& b) { return fn->invoke({a, b}).toNumber(); }, flags);
    }
    // A number in place of a function is flags, ORed with the second argument: sort(NUMERIC,
    // DESCENDING) sorts numbers downward.
    if (comparatorFunction.isNumber()) return sort(flags | comparatorFunction.toUint());
    return sort(flags);
}

Value Array::sortOn(const std::string& field, unsigned flags) {
    return sortOn(std::vector<std::string>{field}, std::vector<unsigned>{flags});
}

Value Array::sortOn(const std::vector<std::string>& fields, const std::vector<unsigned>& flags) {
    const std::vector<Value> snapshot = items_;
    std::vector<unsigned> fieldFlags(fields.size(), 0);
    unsigned global = 0;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        // With fields {a, b, c}, flags {16, 2} gives 16, 2 and 0, and flags {16} gives 16 to all
        // three; empty flags give 0.
        fieldFlags[f] = flags.size() == 1 ? flags[0] : f < flags.size() ? flags[f] : 0;
        // finishSort sees only the union, so UNIQUESORT or RETURNINDEXEDARRAY on any one field
        // applies to the whole sort.
        global |= fieldFlags[f];
    }
    // keys[f][i]: field f of element i, converted once.
    std::vector<std::vector<SortKey>> keys(fields.size());
    for (std::size_t f = 0; f < fields.size(); ++f) {
        keys[f].reserve(snapshot.size());
        for (const Value& v : snapshot) keys[f].push_back(makeKey(v.get(fields[f]), fieldFlags[f]));
    }
    // Fields compare in order, and the first field that differs decides, under that field's own
    // NUMERIC, CASEINSENSITIVE and DESCENDING flags.
    auto compare = [&](std::size_t a, std::size_t b) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            int c = compareKeys(keys[f][a], keys[f][b], fieldFlags[f]);
            if (c) return c;
        }
        return 0;
    };
    auto order = identityOrder(snapshot.size());
    mergeSortIndices(order, [&](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
    return finishSort(snapshot, order, global, [&](std::size_t a, std::size_t b) { return compare(a, b) == 0; });
}

Value Array::sortOn(std::initializer_list<std::string> fields, unsigned flags) {
    return sortOn(std::vector<std::string>(fields), std::vector<unsigned>{flags});
}

Value Array::sortOn(std::initializer_list<std::string> fields, std::initializer_list<unsigned> flags) {
    return sortOn(std::vector<std::string>(fields), std::vector<unsigned>(flags));
}

void tolerantSort(std::vector<Value>& v, const std::function<bool(const Value&, const Value&)>& less) {
    // Compare a copy so that a comparator changing `v` cannot make the sort read outside it.
    const std::vector<Value> snapshot = v;
    auto order = identityOrder(snapshot.size());
    // Unlike Array::sort there are no flags here: v is simply replaced by the snapshot in the
    // merged order.
    mergeSortIndices(order, [&](std::size_t a, std::size_t b) { return less(snapshot[a], snapshot[b]); });
    std::vector<Value> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(snapshot[i]);
    v = std::move(sorted);
}

// ---- script protocol ----------------------------------------------------------------------------

Value Array::get(const std::string& name) const {
    // "length" is tested before parseIndex, and names that are not canonical indices fall through
    // to Object properties.
    if (name == "length") return Value(static_cast<double>(items_.size()));
    std::size_t i;
    if (parseIndex(name, i)) return at(i);
    return Object::get(name);
}

void Array::set(const std::string& name, const Value& v) {
    if (name == "length") {
        double n = v.toNumber();
        // The negated test also refuses NaN; -1, 3.5 and anything above kMaxLength are refused
        // too, and the array is left unchanged.
        if (!(n >= 0) || n != std::trunc(n) || n > static_cast<double>(kMaxLength)) {
            traceLine("Array: length " + v.toString() + " refused");
            return;
        }
        // setLength truncates or pads with undefined.
        setLength(static_cast<std::size_t>(n));
        return;
    }
    std::size_t i;
    if (parseIndex(name, i)) {
        put(i, v);
        return;
    }
    Object::set(name, v);
}

Value Array::call(const std::string& name, const Args& args) {
    // An argument past the end of args reads as undefined.
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : Value(); };
    auto me = [&]() -> Value {
        if (auto p = self()) return Value(p);
        return Value::null();
    };
    if (name == "push") {
        // The script's push takes any number of arguments and returns the new length as a Number.
        for (const Value& v : args) items_.push_back(v);
        return Value(static_cast<double>(items_.size()));
    }
    if (name == "pop") return pop();
    if (name == "shift") return shift();
    if (name == "unshift") {
        // All arguments go in at the front in their order: [3].unshift(1, 2) gives [1, 2, 3].
        items_.insert(items_.begin(), args.begin(), args.end());
        return Value(static_cast<double>(items_.size()));
    }
    if (name == "splice") {
        // With no arguments nothing is removed and an empty array is returned.
        if (args.empty()) return Value(make());
        // A missing count becomes 1e300, which splice clamps to everything from start to the end.
        double count = args.size() >= 2 ? args[1].toNumber() : 1e300;
        std::vector<Value> ins;
        if (args.size() > 2) ins.assign(args.begin() + 2, args.end());
        return Value(splice(args[0].toNumber(), count, ins));
    }
    if (name == "slice") {
        double b = args.size() >= 1 && !args[0].isUndefined() ? args[0].toNumber() : 0;
        // An undefined or missing end means the end of the array.
        double e = args.size() >= 2 && !args[1].isUndefined() ? args[1].toNumber() : 1e300;
        return Value(slice(b, e));
    }
    if (name == "concat") return Value(concat(args));
    // A missing or undefined separator means ",".
    if (name == "join") return Value(join(args.empty() || args[0].isUndefined() ? "," : args[0].toString()));
    if (name == "toString") return Value(join(","));
    if (name == "indexOf") return Value(indexOf(arg(0), args.size() > 1 ? args[1].toInt() : 0));
    if (name == "lastIndexOf") return Value(lastIndexOf(arg(0)));
    if (name == "reverse") {
        reverse();
        return me();
    }
    if (name == "sort") {
        if (args.empty()) return sort(0u);
        return sort(args[0], args.size() > 1 ? args[1].toUint() : 0u);
    }
    if (name == "sortOn") {
        std::vector<std::string> fields;
        // Field names and flags may each be given as one value or as an array; a single flags
        // value then applies to every field.
        if (auto fa = arg(0).asArray())
            for (const Value& f : fa->items()) fields.push_back(f.toString());
        else
            fields.push_back(arg(0).toString());
        std::vector<unsigned> flags;
        if (auto fl = arg(1).asArray())
            for (const Value& f : fl->items()) flags.push_back(f.toUint());
        else
            flags.push_back(arg(1).toUint());
        return sortOn(fields, flags);
    }
    // Any other name is handled by Object::call: registered methods, function properties, or a
    // trace line.
    return Object::call(name, args);
}

}  // namespace rt
