#include "shared/dictionary/Dictionary.h"

#include <iostream>
#include <string>

#include "shared/dictionary/DataFiles.h"

namespace lark {

namespace {

// A list whose file is mapped when the list is first looked into, not when a clip takes hold of it.
std::shared_ptr<const WordList> load(const char* name) {
    return WordList::mapped(DataFiles::path(name), [name] {
        std::cerr << "larkspoon: cannot read the word list " << DataFiles::path(name)
                  << "; no word will be found in it\n";
    });
}

}  // namespace

// Function-local statics: made on first use, once, even when first used from two threads at a time; their
// texts are read on the first lookup.
const std::shared_ptr<const WordList>& Dictionary::words1() {
    static const std::shared_ptr<const WordList> list = load("words1.txt");
    return list;
}

const std::shared_ptr<const WordList>& Dictionary::words1Holders() {
    static const std::shared_ptr<const WordList> list = std::make_shared<const WordList>([] {
        std::string text(words1()->view());
        std::size_t at = text.find(",false,");
        if (at != std::string::npos) text.replace(at, 7, ",FALSE,");
        return text;
    });
    return list;
}

const std::shared_ptr<const WordList>& Dictionary::words2() {
    static const std::shared_ptr<const WordList> list = load("words2.txt");
    return list;
}

}  // namespace lark
