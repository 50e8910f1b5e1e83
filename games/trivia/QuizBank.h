// The question banks of the quizzes: data files under data/banks/, each an array of rows, a row an array of
// strings (element 0 the question, element 1 the right answer, then the wrong answers; the idioms bank holds
// [idiom, meaning] pairs). Each file is read once per process; a game takes a fresh copy it may shuffle.
#pragma once

#include <string>
#include <vector>

#include "runtime/value/Value.h"

namespace lark {

class QuizBank {
public:
    using Row = std::vector<std::string>;
    // The rows of `file` (a path under the data folder) in stored order; empty, with a message on standard
    // error, when the file cannot be read or is not an array of arrays of strings.
    static const std::vector<Row>& rows(const std::string& file);
    // A fresh copy for one game: an Array of Arrays of Strings.
    static rt::Value make(const std::string& file);
};

}  // namespace lark
