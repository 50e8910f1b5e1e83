#include "shared/dictionary/Dictionary.h"

#include <iostream>
#include <string>

#include "shared/dictionary/DataFiles.h"

namespace lark {

namespace {

// A list whose file is read when the list is first looked into, not when a clip takes hold of it.
std::shared_ptr<const WordList> load(const char* name) {
    return std::make_shared<const WordList>([name] {
        auto text = DataFiles::read(name);
        if (!text) {
            std::cerr << "larkspoon: cannot read the word list " << DataFiles::path(name)
                      << "; no word will be found in it\n";
            return std::string();
        }
        // An editor may have added a line end; the format has none.
        while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
        return std::move(*text);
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
        std::string text = words1()->text();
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
