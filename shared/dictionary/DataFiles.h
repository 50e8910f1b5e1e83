// Where the application's data files (word lists, banks) are read from: the folder named by the
// environment variable LARKSPOON_DATA_DIR, else data/ of the source tree the program was built from.
#pragma once

#include <optional>
#include <string>

namespace lark {

class DataFiles {
public:
    static std::string folder();
    static std::string path(const std::string& name);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> read(const std::string& name);
};

}  // namespace lark
