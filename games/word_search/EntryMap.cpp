/*
 * Registers the EntryMap row clip, which is created by its linkage name.
 */
#include "games/word_search/EntryMap.h"

namespace lark {

RT_SYMBOL(EntryMap);

EntryMap::EntryMap() : rt::MovieClip("EntryMap") {}

}  // namespace lark
