/*
 * Builds a Document from one JSON text or from a folder of .json files. readFiles loads the texts,
 * mostly into one shared mapped block. addFile records only each file's outline, the spans of the
 * stage, symbols, sounds and extensions, and rejects duplicates across files. Symbols and sounds
 * are parsed lazily on first use. Each outcome (definition, error text, verified, acyclic,
 * reported) is cached in its entry, and const methods update those entries. An extension is
 * applied immediately if its symbol is already parsed, otherwise when the symbol is read. A
 * process-wide current document is held through setCurrent and current.
 */
#include "runtime/timeline/Document.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "runtime/timeline/DocumentParser.h"
#include "runtime/value/Trace.h"

namespace rt {

namespace {

// The document that setCurrent stores and current returns.
std::shared_ptr<Document>& currentDocument() {
    static std::shared_ptr<Document> doc;
    return doc;
}

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// Memory for the texts of all the files, mapped with its pages at once: page faults one page at a time
// cost more than reading the files on some virtual machines, and one block is one mapping to remove.
class TextBlock {
public:
    explicit TextBlock(std::size_t size) {
        // A size of 0, or a failed mmap, leaves data() null, and readFiles then reads every file
        // into a string of its own.
        if (size == 0) return;
        void* m = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (m != MAP_FAILED) data_ = static_cast<char*>(m), size_ = size;
    }
    // Sources share the block through shared_ptr<const void>, so it is unmapped when the last of
    // them is released.
    ~TextBlock() {
        if (data_) ::munmap(data_, size_);
    }
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    char* data() const { return data_; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Reads up to `size` bytes into `into`; the count read, or -1 with `error` set.
long long readInto(int fd, char* into, std::size_t size, std::string& error) {
    std::size_t have = 0;
    while (have < size) {
        ssize_t n = ::read(fd, into + have, size - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            return -1;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(have);
}

// Every file's text, read into one block; a file that changes size while it is read gets a string of its own.
std::vector<std::shared_ptr<const Document::Source>> readFiles(const std::vector<std::string>& paths) {
    // First pass: open every file and add up their sizes. Second pass: read each file into its
    // slot of the block.
    struct Open {
        std::string path;
        int fd = -1;
        std::size_t size = 0;
    };
    std::vector<Open> open;
    // Closes every descriptor on every way out, throws included.
    struct CloseAll {
        std::vector<Open>& files;
        ~CloseAll() {
            for (const Open& f : files)
                if (f.fd >= 0) ::close(f.fd);
        }
    } closeAll{open};
    std::size_t total = 0;
    for (const std::string& path : paths) {
        Open f{path, ::open(path.c_str(), O_RDONLY | O_CLOEXEC), 0};
        // One unopenable file fails the whole load.
        if (f.fd < 0) throw DocumentError(path + ": cannot read the file (" + std::strerror(errno) + ")");
        struct stat st {};
        // Only a regular, non-empty file gets a size. Anything else keeps 0 and takes the string
        // path below.
        if (::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) f.size = static_cast<std::size_t>(st.st_size);
        total += f.size;
        open.push_back(std::move(f));
    }
    auto block = std::make_shared<TextBlock>(total);
    std::vector<std::shared_ptr<const Document::Source>> sources;
    std::size_t at = 0;
    for (const Open& f : open) {
        std::string error;
        if (block->data() && f.size > 0) {
            long long n = readInto(f.fd, block->data() + at, f.size, error);
            char probe;
            // The slot is used only when exactly f.size bytes came and one more read hits end of
            // file. A grown file fails the probe and a shrunk one fails the count. `at` is not
            // advanced, so the next file reuses the space.
            if (n >= 0 && static_cast<std::size_t>(n) == f.size && ::read(f.fd, &probe, 1) == 0) {
                sources.push_back(std::make_shared<const Document::Source>(
                    f.path, std::string_view(block->data() + at, f.size), block));
                at += f.size;
                continue;
            }
            // A read error is fatal; a size mismatch only rewinds the file and rereads it into a
            // string.
            if (n < 0) throw DocumentError(f.path + ": cannot read the file (" + error + ")");
            ::lseek(f.fd, 0, SEEK_SET);
        }
        std::string text;
        char buf[1 << 16];
        // Reads until end of file, whatever the size is now.
        for (long long n; (n = readInto(f.fd, buf, sizeof buf, error)) != 0;) {
            if (n < 0) throw DocumentError(f.path + ": cannot read the file (" + error + ")");
            text.append(buf, static_cast<std::size_t>(n));
        }
        sources.push_back(std::make_shared<const Document::Source>(f.path, std::move(text)));
    }
    return sources;
}

}  // namespace

Document::Source::Source(std::string file, std::string text) : file(std::move(file)), owned_(std::move(text)) {
    // `text` views owned_, which is set in the body after owned_ is built.
    this->text = owned_;
}

// Holds the block so that the view stays valid.
Document::Source::Source(std::string file, std::string_view text, std::shared_ptr<const void> block)
    : file(std::move(file)), text(text), block_(std::move(block)) {}

void Document::addFile(std::shared_ptr<const Source> source) {
    const Source* s = source.get();
    // Only the outline is taken here; symbols and sounds are parsed later from their spans.
    DocumentParser::Outline o = DocumentParser::outline(*s);
    if (o.stage) {
        if (hasStage_) throw DocumentError(s->file + ": stage is already defined in " + stageFile_);
        hasStage_ = true;
        stageFile_ = s->file;
        stage_ = *o.stage;
    }
    for (const auto& [name, span] : o.symbols) {
        // try_emplace keeps the earlier entry, so the error names the file that defined the name
        // first.
        auto [it, fresh] = symbols_.try_emplace(name);
        if (!fresh)
            throw DocumentError(s->file + ": symbol " + inQuotes(name) + " is already defined in " +
                                it->second.span.source->file);
        // The span keeps a raw pointer to the source; sources_ keeps that source alive.
        it->second.span = Span{s, span.begin, span.end};
    }
    for (const auto& [name, span] : o.sounds) {
        auto [it, fresh] = sounds_.try_emplace(name);
        if (!fresh)
            throw DocumentError(s->file + ": sound " + inQuotes(name) + " is already defined in " +
                                it->second.span.source->file);
        it->second.span = Span{s, span.begin, span.end};
    }
    // Extensions wait in pending_ until applyExtensions, or merge followed by applyExtensions,
    // places them.
    for (const auto& [name, span] : o.extensions) pending_.push_back(Part{name, Span{s, span.begin, span.end}, nullptr});
    files_.push_back(s->file);
    sources_.push_back(std::move(source));
}

std::shared_ptr<Document> Document::parse(const std::string& json, const std::string& fileName) {
    auto doc = std::make_shared<Document>();
    doc->addFile(std::make_shared<const Source>(fileName, json));
    // Everything this text defines is read and checked now.
    for (const auto& [name, entry] : doc->symbols_) doc->read(name);
    for (auto& [name, entry] : doc->sounds_)
        entry.def = std::make_shared<SoundDef>(
            DocumentParser::sound(*entry.span.source, name, {entry.span.begin, entry.span.end}));
    for (Part& part : doc->pending_)
        part.read = std::make_shared<const ExtensionDef>(
            DocumentParser::extension(*part.span.source, part.symbol, {part.span.begin, part.span.end}));
    return doc;
}

void Document::merge(const Document& other) {
    if (other.hasStage_) {
        if (hasStage_) throw DocumentError(other.stageFile_ + ": stage is already defined in " + stageFile_);
        hasStage_ = true;
        stageFile_ = other.stageFile_;
        stage_ = other.stage_;
    }
    // Symbol and sound clashes are checked before any of them is copied.
    for (const auto& [name, e] : other.symbols_) {
        auto it = symbols_.find(name);
        if (it != symbols_.end())
            throw DocumentError(e.span.source->file + ": symbol " + inQuotes(name) + " is already defined in " +
                                it->second.span.source->file);
    }
    for (const auto& [name, e] : other.sounds_) {
        auto it = sounds_.find(name);
        if (it != sounds_.end())
            throw DocumentError(e.span.source->file + ": sound " + inQuotes(name) + " is already defined in " +
                                it->second.span.source->file);
    }
    for (const auto& [name, e] : other.symbols_) {
        SymbolEntry& mine = symbols_[name] = e;
        // Sounds share their definitions, but a symbol definition is deep-copied, because
        // applyExtensions here may change it.
        if (e.def) mine.def = std::make_shared<SymbolDef>(*e.def);  // extending ours must not change theirs
    }
    for (const auto& [name, e] : other.sounds_) sounds_[name] = e;
    pending_.insert(pending_.end(), other.pending_.begin(), other.pending_.end());
    // The copied spans point into the other document's sources, so those sources are copied too.
    sources_.insert(sources_.end(), other.sources_.begin(), other.sources_.end());
    files_.insert(files_.end(), other.files_.begin(), other.files_.end());
    if (baseDir.empty()) baseDir = other.baseDir;
}

void Document::applyExtensions() {
    std::vector<Part> parts;
    // pending_ is emptied first. Each part is then either applied now, kept in its symbol's entry,
    // or the loop throws on an unknown symbol.
    parts.swap(pending_);
    for (Part& part : parts) {
        auto it = symbols_.find(part.symbol);
        if (it == symbols_.end())
            throw DocumentError(part.span.source->file + ": extend of symbol " + inQuotes(part.symbol) + ": no such symbol");
        SymbolEntry& e = it->second;
        if (!e.def) {  // added when the symbol is read
            e.parts.push_back(std::move(part));
            continue;
        }
        // `read` is set only for parts parsed by parse(); any other part is parsed from its span
        // now.
        if (part.read) {
            DocumentParser::extend(*e.def, *part.read);
        } else {
            DocumentParser::extend(
                *e.def, DocumentParser::extension(*part.span.source, part.symbol, {part.span.begin, part.span.end}));
        }
        // Names are checked again after each extension, since an extension can add names.
        DocumentParser::checkNames(*e.def);
    }
}

Document::SymbolEntry* Document::entry(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

Document::SymbolEntry& Document::read(const std::string& name) const {
    // at throws std::out_of_range for a name that is not defined.
    SymbolEntry& e = symbols_.at(name);
    if (e.def) return e;
    // A stored error is thrown again on every call, without parsing again.
    if (!e.error.empty()) throw DocumentError(e.error);
    try {
        auto def = std::make_shared<SymbolDef>(DocumentParser::symbol(*e.span.source, name, {e.span.begin, e.span.end}));
        for (const Part& part : e.parts) {
            if (part.read) {
                DocumentParser::extend(*def, *part.read);
            } else {
                DocumentParser::extend(
                    *def, DocumentParser::extension(*part.span.source, part.symbol, {part.span.begin, part.span.end}));
            }
        }
        // Names are checked only when extensions were merged in.
        if (!e.parts.empty()) DocumentParser::checkNames(*def);
        // On a throw, neither the parts nor the definition change; only the error is stored.
        e.parts.clear();
        e.def = std::move(def);
    } catch (const DocumentError& err) {
        e.error = err.what();
        throw;
    }
    return e;
}

void Document::checkReferences(const std::string& name, const SymbolDef& def) const {
    // The first placement naming a symbol the document lacks throws. It is named by its name or by
    // its 1-based index, so an unnamed third placement is "placement 3".
    for (std::size_t i = 0; i < def.placements.size(); ++i) {
        const Placement& p = def.placements[i];
        if (p.kind != Placement::Kind::Symbol || symbols_.count(p.symbol)) continue;
        std::string which = p.name.empty() ? "placement " + std::to_string(i + 1) : "placement " + inQuotes(p.name);
        throw DocumentError((p.file.empty() ? def.file : p.file) + ": symbol " + inQuotes(name) + ": " + which +
                            " names missing symbol " + inQuotes(p.symbol));
    }
}

// Returns the message for the first loop found. `state` carries over between calls, so problems()
// visits each symbol only once.
std::optional<std::string> Document::nestingProblem(const std::string& start, std::map<std::string, int>& state) const {
    // A symbol builds its frame-1 children while it is constructed, so a symbol that contains itself on
    // frame 1 (directly or through others) would never finish constructing. Depth first, without recursion;
    // state: 1 on the current path, 2 done. Symbols checked before, or that cannot be read, are not entered.
    struct Step {
        const std::string* name;
        const SymbolDef* def;
        std::size_t next;
    };
    std::vector<Step> path;
    auto enter = [&](const std::string& name) {
        auto it = symbols_.find(name);
        if (it == symbols_.end()) return;
        int& st = state[name];
        // A symbol that verify has already marked acyclic is not entered.
        if (it->second.acyclic) {
            st = 2;
            return;
        }
        const SymbolDef* def = nullptr;
        try {
            def = read(name).def.get();
        } catch (const DocumentError&) {
            st = 2;  // its own problem, reported on its own
            return;
        }
        st = 1;
        path.push_back(Step{&it->first, def, 0});
    };
    enter(start);
    while (!path.empty()) {
        Step& top = path.back();
        if (top.next == top.def->placements.size()) {
            state[*top.name] = 2;
            path.pop_back();
            continue;
        }
        const Placement& p = top.def->placements[top.next++];
        // Only symbol placements that span frame 1 can form such a loop.
        if (p.kind != Placement::Kind::Symbol || !p.spans(1)) continue;
        auto seen = state.find(p.symbol);
        int st = seen == state.end() ? 0 : seen->second;
        // Example: A places B on frame 1 and B places A. The path is [A, B], A is still 1, the
        // chain reads "A > B > A", and the message names B's file.
        if (st == 1) {
            std::string chain;
            auto from = std::find_if(path.begin(), path.end(), [&](const Step& s) { return *s.name == p.symbol; });
            for (auto it = from; it != path.end(); ++it) chain += *it->name + " > ";
            std::string message = top.def->file + ": symbol " + inQuotes(*top.name) + " contains itself on frame 1 (" +
                                  chain + p.symbol + ")";
            // The whole path is marked done, so problems() does not report the same loop again
            // from another symbol.
            for (const Step& s : path) state[*s.name] = 2;
            return message;
        }
        if (st == 0) enter(p.symbol);
    }
    return std::nullopt;
}

// The first call reads the symbol and checks its references and frame-1 nesting. Later calls
// return at once through `verified`.
const SymbolDef& Document::verify(const std::string& name) const {
    SymbolEntry* e = entry(name);
    if (!e) throw DocumentError("symbol " + inQuotes(name) + " is not defined");
    if (e->verified) return *e->def;
    read(name);
    try {
        checkReferences(name, *e->def);
        std::map<std::string, int> state;
        if (auto problem = nestingProblem(name, state)) throw DocumentError(*problem);
        for (const auto& [n, st] : state)
            if (SymbolEntry* done = entry(n); done && st == 2) done->acyclic = true;
    } catch (const DocumentError& err) {
        e->error = err.what();
        // The definition is dropped and the error kept, so read throws this message from then on.
        e->def.reset();
        throw;
    }
    e->verified = true;
    return *e->def;
}

const SymbolDef& Document::requireSymbol(const std::string& name) const { return verify(name); }

// Unlike requireSymbol, this returns nullptr on failure. The error is reported only on the first
// failing call.
const SymbolDef* Document::symbol(const std::string& name) const {
    SymbolEntry* e = entry(name);
    if (!e) return nullptr;
    if (e->verified) return e->def.get();
    try {
        return &verify(name);
    } catch (const DocumentError&) {
        if (!e->reported) {
            e->reported = true;
            report(e->error + " (symbol " + inQuotes(name) + " is left out)");
        }
        return nullptr;
    }
}

const SoundDef* Document::sound(const std::string& name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    SoundEntry& e = it->second;
    if (e.def) return e.def.get();
    if (e.error.empty()) {
        try {
            // A sound is parsed on its first request. A failure is stored, reported once, and
            // gives nullptr every time.
            e.def = std::make_shared<SoundDef>(DocumentParser::sound(*e.span.source, name, {e.span.begin, e.span.end}));
            return e.def.get();
        } catch (const DocumentError& err) {
            e.error = err.what();
        }
    }
    if (!e.reported) {
        e.reported = true;
        report(e.error + " (sound " + inQuotes(name) + " is left out)");
    }
    return nullptr;
}

void Document::report(const std::string& message) const {
    std::cerr << "larkspoon: " << message << std::endl;
    traceLine(message);
}

// Collects every problem instead of stopping at the first: extensions never applied, missing
// references and read errors, frame-1 loops, sounds that fail to parse, and a missing stage root.
// Every symbol is parsed in the process.
std::vector<std::string> Document::problems() const {
    std::vector<std::string> out;
    for (const Part& p : pending_)
        out.push_back(p.span.source->file + ": extend of symbol " + inQuotes(p.symbol) + " was never applied");
    for (const auto& [name, e] : symbols_) {
        try {
            checkReferences(name, *read(name).def);
        } catch (const DocumentError& err) {
            out.push_back(err.what());
        }
    }
    std::map<std::string, int> state;
    for (const auto& [name, e] : symbols_) {
        if (state.count(name)) continue;
        if (auto problem = nestingProblem(name, state)) out.push_back(*problem);
    }
    for (const auto& [name, e] : sounds_) {
        if (e.def) continue;
        try {
            DocumentParser::sound(*e.span.source, name, {e.span.begin, e.span.end});
        } catch (const DocumentError& err) {
            out.push_back(err.what());
        }
    }
    if (hasStage_ && !symbols_.count(stage_.root))
        out.push_back(stageFile_ + ": stage: root names missing symbol " + inQuotes(stage_.root));
    return out;
}

void Document::validate() const {
    std::vector<std::string> list = problems();
    // Only the first problem is thrown.
    if (!list.empty()) throw DocumentError(list.front());
}

std::shared_ptr<Document> Document::load(const std::string& path, Check check) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    std::string base;
    if (!fs::exists(path, ec)) {
        // Not there at all: say which road was missing rather than that a file could not be read.
        bool file = fs::path(path).extension() == ".json";
        throw DocumentError(path + (file ? ": no such document file" : ": no such document folder") +
                            (ec ? " (" + ec.message() + ")" : ""));
    }
    if (fs::is_directory(path, ec)) {
        for (const auto& entry : fs::directory_iterator(path, ec)) {
            const fs::path& p = entry.path();
            std::string fn = p.filename().string();
            // Hidden files, and anything that is not a regular *.json file, are skipped.
            if (p.extension() == ".json" && !fn.empty() && fn[0] != '.' && entry.is_regular_file(ec)) files.push_back(p);
        }
        if (ec) throw DocumentError(path + ": cannot list the folder: " + ec.message());
        if (files.empty()) throw DocumentError(path + ": no *.json files in the folder");
        // Files are sorted by file name because directory order is unspecified. This fixes which
        // file "already defined in" names.
        std::sort(files.begin(), files.end(),
                  [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
        base = path;
    } else {
        files.push_back(path);
        // For "main.json" the parent path is empty, so the base folder becomes ".".
        base = fs::path(path).parent_path().string();
    }
    auto doc = std::make_shared<Document>();
    std::vector<std::string> paths;
    for (const auto& f : files) paths.push_back(f.string());
    for (auto& source : readFiles(paths)) doc->addFile(std::move(source));
    doc->baseDir = base.empty() ? "." : base;
    // Extensions are applied only after every file is added, so an extend may come in a file
    // before its symbol's.
    doc->applyExtensions();
    // The stage root is checked even without Check::Full.
    if (doc->hasStage_ && !doc->symbols_.count(doc->stage_.root))
        throw DocumentError(doc->stageFile_ + ": stage: root names missing symbol " + inQuotes(doc->stage_.root));
    // A full check parses and checks every symbol and sound now rather than on first use.
    if (check == Check::Full) doc->validate();
    return doc;
}

std::vector<std::string> Document::symbolNames() const {
    std::vector<std::string> out;
    out.reserve(symbols_.size());
    for (const auto& [name, e] : symbols_) out.push_back(name);
    return out;
}

std::vector<std::string> Document::soundNames() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : sounds_) out.push_back(name);
    return out;
}

std::size_t Document::symbolsRead() const {
    // Counts parsed symbols only. Reading is lazy, so this stays below symbolNames().size() until
    // every symbol has been used.
    return static_cast<std::size_t>(
        std::count_if(symbols_.begin(), symbols_.end(), [](const auto& kv) { return kv.second.def != nullptr; }));
}

void Document::setCurrent(std::shared_ptr<Document> d) { currentDocument() = std::move(d); }

std::shared_ptr<Document> Document::current() { return currentDocument(); }

}  // namespace rt
