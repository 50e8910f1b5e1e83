#include "shared/dictionary/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "runtime/value/SourceDir.h"
#include "shared/dictionary/PrefaultedPages.h"

namespace lark {

std::string DataFiles::folder() {
    const char* env = std::getenv("LARKSPOON_DATA_DIR");
    if (env && *env) return env;
    return rt::sourcePath("/data");
}

std::string DataFiles::path(const std::string& name) { return folder() + "/" + name; }

// Read straight into a string of the file's size: the word lists are megabytes, and a stream would copy
// them several times over while it grows.
std::optional<std::string> DataFiles::read(const std::string& name) {
    int fd = ::open(path(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        auto size = static_cast<std::size_t>(st.st_size);
        text.reserve(size);
        prefaultPages(text.data(), size);
        text.resize(size);
    }
    std::size_t have = 0;
    for (;;) {
        if (have == text.size()) text.resize(have + (1 << 16));  // grew, or its size was not known
        ssize_t n = ::read(fd, text.data() + have, text.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(have);
    return text;
}

}  // namespace lark
