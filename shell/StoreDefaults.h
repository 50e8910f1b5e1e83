// The default groups of the shell's local stores. A group is a guard key and the keys written with it: only
// when the guard is missing (undefined or null; 0, "" and [] are present) are the group's keys written, in
// their order, and the store flushed where the group says so. Stores written by an older version so get
// the keys added later, one group at a time, while every value already there stays as it is.
#pragma once

#include <string>
#include <vector>

#include "runtime/store/SharedObject.h"
#include "runtime/value/Value.h"

namespace lark {

class StoreDefaults {
public:
    struct Key {
        enum class Kind { Number, Text, EmptyArray, ZeroArray };
        std::string name;
        Kind kind = Kind::Number;
        double number = 0;
        std::string text;
        rt::Value make() const;  // arrays are new for every key and every write
    };
    struct Group {
        std::string guard;
        std::vector<Key> keys;
        bool flush = true;
    };

    static bool missing(const rt::Value& v) { return v.isNullish(); }
    // Applies the groups in order; true when any group was written.
    static bool apply(rt::SharedObject& store, const std::vector<Group>& groups);

    // Main store "larkspoonpro", in start-up order.
    static const std::vector<Group>& mute();
    static const std::vector<Group>& page();
    static const std::vector<Group>& bestScores();  // g1 .. g127 with total, nick, best, consent
    static const std::vector<Group>& histories();   // progress1 .. progress127
    static const std::vector<Group>& settings();
    // "savedgame11": the groups of start-up, and the one the frame of game 7 applies.
    static const std::vector<Group>& savedGames();
    static const std::vector<Group>& savedGame7();
    static const std::vector<Group>& names();      // "names"
    static const std::vector<Group>& language();   // "language"
    static const std::vector<Group>& challenges(); // "CHALLENGESsss"
    static const std::vector<Group>& worder();     // "worder" (game 68's frame; `marks` is its own rule)
};

}  // namespace lark
