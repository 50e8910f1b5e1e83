#include "shared/dictionary/Words1Holder.h"

#include "shared/dictionary/Dictionary.h"

namespace lark {

RT_SYMBOL(Words1Holder);

Words1Holder::Words1Holder() {
    // A text field: anything stored in it becomes its text, and null or undefined empties it.
    exposeGetSet(
        "words1", [this] { return words1 ? rt::Value(words1->text()) : rt::Value(nullptr); },
        [this](const rt::Value& v) {
            if (v.isNullish())
                words1.reset();
            else
                words1 = std::make_shared<const WordList>(v.toString());
        });
    addFrameScript(1, [this] { takeList(); });
}

void Words1Holder::takeList() { words1 = Dictionary::words1Holders(); }

}  // namespace lark
