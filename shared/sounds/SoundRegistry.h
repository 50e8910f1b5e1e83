// The sound classes by name. A sound class is not a display object, so it has a registry of its own: code
// that knows a sound only by its class name (a setting, a table of sounds) creates it here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sound/Sound.h"

namespace lark {

class SoundRegistry {
public:
    using Factory = std::function<std::shared_ptr<rt::Sound>()>;

    static SoundRegistry& instance();
    void add(const std::string& className, Factory f);
    bool has(const std::string& className) const;
    // A new instance of the class, or null when no class has that name.
    std::shared_ptr<rt::Sound> create(const std::string& className) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace lark

// Registers a sound class under its own name: LARK_SOUND(Ding) in the class's .cpp file.
#define LARK_SOUND(Class)                                                                       \
    static const bool lark_sound_registered_##Class = [] {                                      \
        ::lark::SoundRegistry::instance().add(#Class, [] { return std::make_shared<Class>(); }); \
        return true;                                                                            \
    }()
