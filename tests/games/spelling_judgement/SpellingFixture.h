// Boots the real document headless on the virtual clock with a fresh data folder (fresh stores, unless a
// test writes some first), for the tests of the spelling judgement games.
#pragma once

#include <string>

#include "tests/support/AppFixture.h"

namespace lark::test {

class SpellingFixture : public AppFixture {
protected:
    // The main store's value for a key.
    rt::Value stored(const std::string& key) { return root->stored(key); }
};

}  // namespace lark::test
