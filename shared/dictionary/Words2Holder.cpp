#include "shared/dictionary/wordbank_330.h"

#include "shared/dictionary/Dictionary.h"

namespace lark {

wordbank_330::wordbank_330() : rt::MovieClip("wordbank_330") {
    exposeGetSet(
        "words2", [this] { return words2 ? rt::Value(words2->text()) : other_; },
        [this](const rt::Value& v) {
            words2 = v.isString() ? std::make_shared<const WordList>(v.string()) : nullptr;
            other_ = v.isString() ? rt::Value() : v;
        });
    addFrameScript(1, [this] { frame1(); });
}

void wordbank_330::frame1() { words2 = Dictionary::words2(); }

RT_SYMBOL(wordbank_330);

}  // namespace lark
