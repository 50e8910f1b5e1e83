// An error of the headless player or its scripts: a path that finds nothing, a bad command, a document that
// does not boot. The message is meant for the person running the player.
#pragma once

#include <stdexcept>

namespace rt {

class PlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
