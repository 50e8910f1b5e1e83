// Hands an outside web address to the desktop: xdg-open, started directly (no shell, the address as its one
// argument) and not waited for. Tests install a recorder instead.
#pragma once

#include <functional>
#include <string>

namespace rt {

class UrlOpener {
public:
    using Fn = std::function<bool(const std::string& url)>;
    static void set(Fn opener);  // an empty function restores xdg-open
    static bool open(const std::string& url);
    // Collects browsers' launchers that have finished, so none stays a zombie.
    static void reap();

private:
    static bool spawnXdgOpen(const std::string& url);
};

}  // namespace rt
