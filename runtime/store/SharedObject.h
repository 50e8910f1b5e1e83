// Local stores: one JSON file per store, <data folder>/<name>.json, holding `data`. flush() writes
// atomically (temporary file, fsync, rename). A file that cannot be read is moved aside to
// <name>.json.bad-<time> with a message on standard error, and the store starts empty. A name that
// cannot be a file name (a slash, a backslash, "..", control characters) gives a store kept in memory only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/value/Object.h"

namespace rt {

class SharedObject : public Object {
public:
    // One store object per name for the run (the same object on every call).
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);
    static void setDataFolder(const std::string& dir);
    static const std::string& dataFolder();
    static void flushAll();     // every open store; called when the program ends in an orderly way
    static void closeAll();     // forget open stores (tests)
    // Tests: runs after the temporary file is written and synced, just before the rename. Returning false
    // makes the write stop there, as a crash at that moment would (the temporary file is removed).
    static void setBeforeRenameHook(std::function<bool(const std::string& tempPath)> hook);

    ObjectPtr data() const { return data_; }
    Value dataValue() const { return Value(data_); }
    // Returns "flushed" on success; on failure a message goes to trace and standard error and the
    // result is "failed" (the data stays in memory). A data folder that cannot be written is reported on
    // standard error once, naming the folder, until a write succeeds or the folder changes.
    std::string flush();
    void clear();  // empties data and deletes the file
    const std::string& name() const { return name_; }
    std::string path() const;

    Value get(const std::string& name) const override;  // data, size
    Value call(const std::string& name, const Args& args) override;  // flush, clear
    std::string className() const override { return "SharedObject"; }

    explicit SharedObject(std::string name);

private:
    void load();
    void moveAside(const std::string& why);
    std::string name_;
    bool inMemoryOnly_ = false;
    ObjectPtr data_;
};

using SharedObjectPtr = std::shared_ptr<SharedObject>;

// JSON conversion of Values (arrays, plain objects, numbers, strings, booleans, null; undefined skipped).
// Numbers print in the runtime's own form ("12", not "12.0"); NaN and Infinity become null. Functions,
// display objects and other non-plain objects are left out of objects and become null in arrays; a
// reference back into an enclosing array or object (a cycle) becomes null.
std::string toJson(const Value& v);
Value fromJson(const std::string& text);  // throws std::runtime_error on malformed text

}  // namespace rt
