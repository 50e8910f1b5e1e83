/*
 * Gets the store held in the named root field, or null, and flushes it when one is there.
 */
#include "menus/RootStore.h"

#include "shared/widgets/HostLink.h"

namespace lark {

rt::SharedObjectPtr RootStore::get(const rt::DisplayObject& from, const char* field) {
    return HostLink::rootField(from, field).as<rt::SharedObject>();
}

void RootStore::flush(const rt::DisplayObject& from, const char* field) {
    if (auto store = get(from, field)) store->flush();
}

}  // namespace lark
