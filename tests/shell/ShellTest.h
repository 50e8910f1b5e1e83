// Boots the real document on the virtual clock with a fresh data folder, and reads the stores back.
#pragma once

#include <map>
#include <string>

#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "tests/support/AppFixture.h"

namespace lark::test {

class ShellTest : public AppFixture {
protected:
    // Counts the writes of each store from now on.
    void countFlushes() { countWrites(flushes); }

    // The store's data in memory.
    static rt::Value store(const std::string& name) { return rt::SharedObject::getLocal(name)->dataValue(); }

    // A root frame with no script and no content: tests that drive the root directly wait here.
    void park() { root->gotoAndStop(rt::Value(MainTimeline::kIdleFrame)); }

    std::map<std::string, int> flushes;
};

inline std::string json(const rt::Value& v) { return rt::toJson(v); }

}  // namespace lark::test
