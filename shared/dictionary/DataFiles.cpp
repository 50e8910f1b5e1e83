#include "shared/dictionary/DataFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include "runtime/value/SourceDir.h"

namespace lark {

std::string DataFiles::folder() {
    const char* env = std::getenv("LARKSPOON_DATA_DIR");
    if (env && *env) return env;
    return rt::sourcePath("/data");
}

std::string DataFiles::path(const std::string& name) { return folder() + "/" + name; }

std::optional<std::string> DataFiles::read(const std::string& name) {
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace lark
