/*
 * Opens the favourites store "slotss" on frame 1 and gives any missing slots the value 0. The
 * panel's names come from GameTitles' full set.
 */
#include "menus/mcSlots_118.h"

#include "menus/GameTitles.h"

namespace lark {

RT_SYMBOL(mcSlots_118);

mcSlots_118::mcSlots_118() {
    expose("allowSave", allowSave);
    // Reads as null while no store is open, and a set replaces the store with the given shared
    // object.
    exposeGetSet(
        "slots", [this] { return slots ? rt::Value(slots) : rt::Value(nullptr); },
        [this](const rt::Value& v) { slots = v.as<rt::SharedObject>(); });
    method("getName", [this](const rt::Args& a) { return rt::Value(getName(a.empty() ? rt::Value() : a[0])); });
    addFrameScript(1, [this] { frame1(); });
}

void mcSlots_118::frame1() {
    allowSave = true;
    slots = rt::SharedObject::getLocal("slotss");
    rt::Value data = slots->dataValue();
    // Two groups: slots 1 to 5 without a flush, then slots 6 and 7 with one.
    if (data.get("s1").isNullish())
        for (const char* key : {"s1", "s2", "s3", "s4", "s5"}) data.set(key, rt::Value(0));
    // Slots 6 and 7 are checked on their own, so a store that has only slots 1 to 5 gains them,
    // and the new entries are flushed to disk.
    if (data.get("s6").isNullish()) {
        data.set("s6", rt::Value(0));
        data.set("s7", rt::Value(0));
        slots->flush();
    }
}

// The panel shows each game under its title from the full name set.
std::string mcSlots_118::getName(const rt::Value& n) const { return GameTitles::getName(n, GameTitles::Set::Full); }

}  // namespace lark
