// The source tree's folder, for what the program and the tests read from it (the document, the data, test
// fixtures). Its path is compiled into one generated file only, so every other file compiles the same in any
// clone of the tree.
#pragma once

#include <string>

namespace rt {

// The source folder followed by `rel` ("/document" gives "<tree>/document").
std::string sourcePath(const std::string& rel = "");

}  // namespace rt
