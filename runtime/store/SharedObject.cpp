/*
 * Local stores: a process-wide registry holds one SharedObject per name. The first getLocal loads
 * <folder>/<name>.json into data_, and a file that cannot be used is renamed aside so the store
 * starts empty. flush serialises data_ with toJson and writes it to a temporary file, fsyncs it,
 * renames it over the real file and then syncs the folder. A name that fails safeName makes the
 * store in-memory only, and it never touches the disk. Failures that concern the whole folder are
 * printed once per folder and only traced after that, until a write succeeds or setDataFolder is
 * called. Scripts reach the store through get and call: data, size, flush and clear.
 */
#include "runtime/store/SharedObject.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>

#include "runtime/value/Trace.h"

namespace rt {

namespace {

// A store file larger than this is not a store this program wrote.
constexpr off_t kMaxStoreBytes = 64 << 20;

// State shared by every store, reached through stores().
struct Stores {
    // Keyed by the exact name given to getLocal, unsafe names included; closeAll empties it.
    std::map<std::string, SharedObjectPtr> open;
    std::string folder;
    std::function<bool(const std::string&)> beforeRename;
    // The folder whose failure has been reported: a folder that cannot be written is reported once, not
    // once per store and write.
    std::string reportedFolder;
};

// A function-local static, created on first use.
Stores& stores() {
    static Stores s;
    return s;
}

// Takes XDG_DATA_HOME only when it is an absolute path. Otherwise it uses HOME, then the home
// directory from the password database, then ".". For example, HOME=/home/u with no XDG variable
// gives /home/u/.local/share/ followed by the program's folder name.
std::string defaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/larkspoon";
    const char* home = std::getenv("HOME");
    std::string h = home && home[0] ? home : "";
    if (h.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    }
    if (h.empty()) h = ".";
    return h + "/.local/share/larkspoon";
}

// The check is on any occurrence of "..", so "a..b" is refused as well. "save/1" fails on the
// slash, and a 201-byte name fails on length.
bool safeName(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// Control bytes are shown as \xNN, so a newline becomes "\x0a" and the message stays on one line.
std::string printable(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void complain(const std::string& msg) {
    std::cerr << "larkspoon: " << msg << std::endl;
    traceLine(msg);
}

// write may accept fewer bytes than asked, so it is called again on the rest. EINTR retries; any
// other error returns false with errno left set for the caller.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SharedObject::SharedObject(std::string name) : name_(std::move(name)), data_(std::make_shared<Object>()) {
    // Decided once; path, load, flush and clear all branch on it.
    inMemoryOnly_ = !safeName(name_);
}

// load runs before the store enters the registry. Later calls with the same name return the same
// object without reading the file again.
std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
    auto& open = stores().open;
    auto it = open.find(name);
    if (it != open.end()) return it->second;
    auto so = std::make_shared<SharedObject>(name);
    so->load();
    open[name] = so;
    return so;
}

// Resetting reportedFolder lets a failure in the new folder be printed again. Open stores are not
// moved; path() reads the folder on each call, so their next flush goes to the new folder.
void SharedObject::setDataFolder(const std::string& dir) {
    stores().folder = dir;
    stores().reportedFolder.clear();
}

const std::string& SharedObject::dataFolder() {
    auto& s = stores();
    // The default folder is computed lazily, on the first request.
    if (s.folder.empty()) s.folder = defaultFolder();
    return s.folder;
}

void SharedObject::flushAll() {
    // In-memory stores are skipped, so ending the program does not trace a "nothing written" line
    // for each one. Flush results are ignored here.
    for (auto& [name, so] : stores().open)
        if (!so->inMemoryOnly_) so->flush();
}

void SharedObject::closeAll() { stores().open.clear(); }

void SharedObject::setBeforeRenameHook(std::function<bool(const std::string&)> hook) {
    stores().beforeRename = std::move(hook);
}

std::string SharedObject::path() const { return inMemoryOnly_ ? "" : dataFolder() + "/" + name_ + ".json"; }

void SharedObject::load() {
    if (inMemoryOnly_) {
        std::cerr << "larkspoon: store name \"" << printable(name_)
                  << "\" cannot be a file name; the store is kept in memory only" << std::endl;
        return;
    }
    const std::string file = path();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No file, or a path component that is not a folder, means nothing was stored yet: the
        // store stays empty and nothing is moved.
        if (errno == ENOENT || errno == ENOTDIR) return;  // nothing stored yet
        moveAside(std::string("cannot be read (") + std::strerror(errno) + ")");
        return;
    }
    struct stat st {};
    std::string text;
    std::string problem;
    if (fstat(fd, &st) != 0) problem = std::string("cannot be read (") + std::strerror(errno) + ")";
    else if (!S_ISREG(st.st_mode)) problem = "is not a regular file";
    else if (st.st_size > kMaxStoreBytes) problem = "is too large";
    else {
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = std::string("cannot be read (") + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;
            text.append(buf, static_cast<std::size_t>(n));
            // The size is checked again while reading because the file can grow after fstat.
            if (text.size() > static_cast<std::size_t>(kMaxStoreBytes)) {
                problem = "is too large";
                break;
            }
        }
    }
    ::close(fd);
    if (problem.empty()) {
        try {
            Value v = fromJson(text);
            auto obj = v.isObject() ? v.asObject() : nullptr;
            // The top level must be a plain object. Text such as "[1,2]" or "3" parses but is
            // moved aside as "does not hold an object".
            if (obj && obj->className() == "Object") {
                data_ = obj;
                return;
            }
            problem = "does not hold an object";
        } catch (const std::exception& e) {
            problem = std::string("is not valid JSON (") + e.what() + ")";
        }
    }
    moveAside(problem);
}

void SharedObject::moveAside(const std::string& why) {
    const std::string file = path();
    // The suffix is the current Unix time in seconds.
    std::string bad = file + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    // Two bad files in one second must not overwrite each other.
    std::string target = bad;
    // When the first name exists, it tries -2, -3 and so on, up to -99.
    for (int i = 2; i < 100 && ::access(target.c_str(), F_OK) == 0; ++i) target = bad + "-" + std::to_string(i);
    // Whether or not the rename works, data_ is still the empty object made by the constructor.
    if (::rename(file.c_str(), target.c_str()) == 0) {
        std::cerr << "larkspoon: store file " << file << " " << why << "; moved to " << target
                  << "; the store starts empty" << std::endl;
    } else {
        std::cerr << "larkspoon: store file " << file << " " << why << "; it could not be moved aside ("
                  << std::strerror(errno) << "); the store starts empty" << std::endl;
    }
}

std::string SharedObject::flush() {
    if (inMemoryOnly_) {
        traceLine("store \"" + printable(name_) + "\" is kept in memory only; nothing written");
        // In-memory stores report only to the trace, never to standard error.
        return "failed";
    }
    const std::string dir = dataFolder();
    const std::string file = path();
    const std::string temp = file + ".tmp";
    auto fail = [&](const std::string& what) {
        complain("cannot write store " + file + ": " + what + "; the data stays in memory");
        return std::string("failed");
    };
    // A folder that cannot be written fails every store alike: said once on standard error, then traced.
    auto folderFails = [&](const std::string& why) {
        std::string msg = "cannot write to the data folder " + dir + " (" + why + "); nothing will be saved";
        // Repeat failures in the same folder are traced only; the first one also goes to standard
        // error.
        if (stores().reportedFolder == dir) {
            traceLine("cannot write store " + file + ": " + msg);
        } else {
            stores().reportedFolder = dir;
            complain(msg);
        }
        return std::string("failed");
    };
    std::error_code ec;
    // Creates missing parent folders as well; a folder that already exists is not an error.
    std::filesystem::create_directories(dir, ec);
    if (ec) return folderFails(ec.message());

    const std::string text = toJson(Value(data_));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        int err = errno;
        // These errors are treated as folder-wide, so they go through the once-per-folder report.
        // Other errors are reported per store.
        if (err == ENOTDIR || err == ENOENT || err == EACCES || err == EPERM || err == EROFS)
            return folderFails(std::strerror(err));
        return fail(std::string("cannot create ") + temp + " (" + std::strerror(err) + ")");
    }
    // The data is synced before the rename, so a crash never leaves a short or empty file under
    // the real name; the old file stays until the rename.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // errno is saved before close can overwrite it.
    int err = errno;
    // A close failure counts only when the write and sync succeeded, so the first error is the one
    // reported.
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(std::string("writing ") + temp + " failed (" + std::strerror(err) + ")");
    }
    // A hook that returns false leaves the earlier file untouched, as a crash at this point would.
    if (auto& hook = stores().beforeRename; hook && !hook(temp)) {
        ::unlink(temp.c_str());
        return fail("interrupted before the rename");
    }
    // The rename replaces the earlier store file in one step, since both names are in the same
    // folder.
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return fail(std::string("rename failed (") + std::strerror(err) + ")");
    }
    // The rename itself is durable only once the folder is synced; some file systems refuse, which is fine.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // A success re-arms the folder report, so a later failure is printed on standard error again.
    stores().reportedFolder.clear();
    return "flushed";
}

void SharedObject::clear() {
    // Keys are removed from the same data_ object, so anyone holding data() sees it empty. A
    // missing file is not an error.
    for (const auto& k : data_->keys()) data_->remove(k);
    if (inMemoryOnly_) return;
    const std::string file = path();
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        complain("cannot delete store " + file + " (" + std::strerror(errno) + ")");
}

Value SharedObject::get(const std::string& name) const {
    if (name == "data") return dataValue();
    // The byte length of the text flush would write; data {"a":1} gives 7.
    if (name == "size") return static_cast<double>(toJson(dataValue()).size());
    return Object::get(name);
}

Value SharedObject::call(const std::string& name, const Args& args) {
    if (name == "flush") return Value(flush());
    // clear gives undefined to the script.
    if (name == "clear") return clear(), Value();
    return Object::call(name, args);
}

}  // namespace rt
