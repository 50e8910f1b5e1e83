/*
 * Keeps one factory per sound class name in a sorted map, so names lists them in name order.
 * LARK_SOUND fills the map, and create calls the factory stored under a name.
 */
#include "shared/sounds/SoundRegistry.h"

namespace lark {

SoundRegistry& SoundRegistry::instance() {
    // Built on first use, so registrations made during other files' static initialization find it
    // ready.
    static SoundRegistry r;
    return r;
}

void SoundRegistry::add(const std::string& className, Factory f) {
    // An empty factory is ignored, and a repeated name replaces the earlier factory.
    if (f) factories_[className] = std::move(f);
}

bool SoundRegistry::has(const std::string& className) const { return factories_.count(className) != 0; }

std::shared_ptr<rt::Sound> SoundRegistry::create(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> SoundRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : factories_) out.push_back(name);
    return out;
}

}  // namespace lark
