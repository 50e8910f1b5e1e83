#include "shared/dictionary/WordList.h"

#include "shared/dictionary/PrefaultedPages.h"

#include <fcntl.h>
#include <string.h>  // memmem
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace lark {

// Why the index is exact: for a probe without a comma, "," + probe + "," occurs in the text exactly when
// the probe equals a piece that has a comma on both sides, i.e. any piece of text.split(",") but the first
// and the last. So the index holds those pieces (the blanks between words1's tokens among them, and the
// empty piece when the text has ",,"). A probe holding commas must match several such pieces in a row: it
// cannot occur unless each of its parts is indexed, and when they all are, the text is searched.

WordList::WordList(std::string text) : text_(std::move(text)) {
    view_ = text_;
    loaded_ = true;
}

WordList::WordList(std::function<std::string()> load) : load_(std::move(load)) {}

std::shared_ptr<const WordList> WordList::mapped(std::string path, std::function<void()> unreadable) {
    std::shared_ptr<WordList> list(new WordList());
    list->path_ = std::move(path);
    list->unreadable_ = std::move(unreadable);
    return list;
}

WordList::~WordList() {
    if (map_) ::munmap(map_, mapSize_);
}

void WordList::load() const {
    if (loaded_.load(std::memory_order_acquire)) return;
    std::call_once(read_, [this] {
        if (!path_.empty()) {
            // Mapped with its pages mapped at once: the list is never copied, and no page faults one by one.
            int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat st {};
            bool known = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
            if (known && st.st_size > 0) {
                void* m = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                                 fd, 0);
                if (m != MAP_FAILED) {
                    map_ = m;
                    mapSize_ = static_cast<std::size_t>(st.st_size);
                    view_ = std::string_view(static_cast<const char*>(m), mapSize_);
                }
            }
            if (fd >= 0) ::close(fd);
            if (!map_ && !(known && st.st_size == 0) && unreadable_) unreadable_();
            // An editor may have added a line end; the format has none.
            while (!view_.empty() && (view_.back() == '\n' || view_.back() == '\r')) view_.remove_suffix(1);
        } else if (load_) {
            text_ = load_();
            view_ = text_;
        }
        load_ = nullptr;
        loaded_.store(true, std::memory_order_release);
    });
}

const std::string& WordList::text() const {
    load();
    if (map_) std::call_once(madeText_, [this] { text_.assign(view_); });
    return text_;
}

std::string_view WordList::view() const {
    load();
    return view_;
}

bool WordList::loaded() const { return loaded_.load(std::memory_order_acquire); }

bool WordList::contains(std::string_view probe) const {
    load();
    std::call_once(built_, [this] { buildIndex(); });
    if (!useIndex_) return searchText(probe);
    if (probe.find(',') == std::string_view::npos) return indexed(probe);
    for (std::size_t start = 0;;) {
        std::size_t comma = probe.find(',', start);
        if (!indexed(probe.substr(start, comma - start))) return false;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return searchText(probe);
}

bool WordList::searchText(std::string_view probe) const {
    std::string needle;
    needle.reserve(probe.size() + 2);
    needle += ',';
    needle += probe;
    needle += ',';
    return memmem(view_.data(), view_.size(), needle.data(), needle.size()) != nullptr;
}

namespace {

std::uint16_t tagOf(std::size_t hash) { return static_cast<std::uint16_t>(hash >> (8 * sizeof hash - 16)); }

}  // namespace

void WordList::buildIndex() const {
    if (view_.size() >= 0xffffffffu) return;  // offsets would not fit: answer by searching
    const char* const data = view_.data();
    const char* const end = data + view_.size();
    std::size_t commas = static_cast<std::size_t>(std::count(view_.begin(), view_.end(), ','));
    std::size_t pieces = commas > 1 ? commas - 1 : 0;
    std::size_t size = 16;
    while (size < pieces + pieces / 2) size *= 2;  // at most two thirds full
    slots_.reserve(size);
    prefaultPages(slots_.data(), size * sizeof(Slot));
    slots_.assign(size, Slot{0, kEmpty, 0});
    const std::size_t mask = size - 1;
    std::hash<std::string_view> hash;

    // The table is far larger than the caches: the slots of a batch of pieces are fetched together
    // before any of them is probed, so their misses overlap instead of following one another.
    struct Pending {
        std::uint32_t offset, length;
        std::size_t hash;
    };
    constexpr std::size_t kBatch = 32;
    Pending batch[kBatch];
    std::size_t waiting = 0;
    bool ok = true;
    auto insert = [&] {
        for (std::size_t i = 0; i < waiting; ++i) {
            const Pending& n = batch[i];
            std::string_view piece(data + n.offset, n.length);
            for (std::size_t at = n.hash & mask;; at = (at + 1) & mask) {
                Slot& s = slots_[at];
                if (s.length == kEmpty) {
                    s = Slot{n.offset, static_cast<std::uint16_t>(n.length), tagOf(n.hash)};
                    break;
                }
                if (s.tag == tagOf(n.hash) && std::string_view(data + s.offset, s.length) == piece) break;
            }
        }
        waiting = 0;
    };
    // Pieces lie between two commas: from the first comma on, each comma ends the piece before it.
    const char* comma = static_cast<const char*>(std::memchr(data, ',', view_.size()));
    while (comma) {
        const char* next = static_cast<const char*>(std::memchr(comma + 1, ',', static_cast<std::size_t>(end - comma - 1)));
        if (!next) break;
        std::uint32_t offset = static_cast<std::uint32_t>(comma + 1 - data);
        std::uint32_t length = static_cast<std::uint32_t>(next - comma - 1);
        if (length >= kEmpty) {  // not a word list: answer by searching
            ok = false;
            break;
        }
        std::size_t h = hash(std::string_view(data + offset, length));
        __builtin_prefetch(&slots_[h & mask], 1);
        batch[waiting++] = Pending{offset, length, h};
        if (waiting == kBatch) insert();
        comma = next;
    }
    insert();
    if (!ok) {
        slots_.clear();
        return;
    }
    useIndex_ = true;
}

bool WordList::indexed(std::string_view piece) const {
    if (piece.size() >= kEmpty) return false;  // every indexed piece is shorter
    const std::size_t mask = slots_.size() - 1;
    const std::size_t h = std::hash<std::string_view>{}(piece);
    for (std::size_t at = h & mask;; at = (at + 1) & mask) {
        const Slot& s = slots_[at];
        if (s.length == kEmpty) return false;
        if (s.tag == tagOf(h) && s.length == piece.size() &&
            std::string_view(view_.data() + s.offset, s.length) == piece)
            return true;
    }
}

}  // namespace lark
