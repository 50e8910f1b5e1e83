/*
 * Exposes `words2` to scripts by name and takes the shared list on frame 1.
 */
#include "shared/dictionary/Words2Holder.h"

#include "shared/dictionary/Dictionary.h"

namespace lark {

Words2Holder::Words2Holder() {
    exposeGetSet(
        "words2", [this] { return words2 ? rt::Value(words2->text()) : other_; },
        [this](const rt::Value& v) {
            // A text gets a list of its own; anything else clears the list and is kept in other_
            // for reading back.
            words2 = v.isString() ? std::make_shared<const WordList>(v.string()) : nullptr;
            other_ = v.isString() ? rt::Value() : v;
        });
    addFrameScript(1, [this] { takeList(); });
}

void Words2Holder::takeList() { words2 = Dictionary::words2(); }

RT_SYMBOL_AS(Words2Holder, "wordbank_330");

}  // namespace lark
