// Boots the real document with a fresh data folder, optionally seeded with stores, and walks the root to
// its menu.
#pragma once

#include <string>

#include "runtime/player/PathResolver.h"
#include "tests/support/AppFixture.h"

namespace lark::test {

class MenuFixture : public AppFixture {
public:
    std::string print(const std::string& path) { return rt::PathResolver::format(player.read(path)); }
    rt::Value store(const std::string& key) { return root->stored(key); }
};

}  // namespace lark::test
