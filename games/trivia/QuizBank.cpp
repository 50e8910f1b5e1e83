/*
 * Loads quiz question banks from JSON data files. Each file is parsed once under a mutex and
 * cached for the life of the process, keyed by file name. `make` copies a cached bank into a
 * script array of string arrays.
 */
#include "games/trivia/QuizBank.h"

#include <iostream>
#include <map>
#include <mutex>
#include <stdexcept>

#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "shared/dictionary/DataFiles.h"

namespace lark {

namespace {

std::vector<QuizBank::Row> readQuizRows(const std::string& file) {
    std::vector<QuizBank::Row> out;
    rt::Value parsed;
    try {
        // A missing file leaves `parsed` empty, and a parse exception empties it too, so both end
        // in the failure path.
        if (auto text = DataFiles::read(file)) parsed = rt::fromJson(*text);
    } catch (const std::exception&) {
        parsed = rt::Value();
    }
    auto rows = parsed.asArray();
    bool ok = static_cast<bool>(rows);
    if (ok) {
        for (const rt::Value& row : rows->items()) {
            auto cells = row.asArray();
            // Each row must be an array of at least two cells.
            if (!cells || cells->length() < 2) {
                ok = false;
                break;
            }
            QuizBank::Row r;
            for (const rt::Value& cell : cells->items()) {
                // A non-string cell marks failure but its row still finishes before the loop
                // breaks.
                if (!cell.isString()) ok = false;
                r.push_back(cell.toString());
            }
            if (!ok) break;
            out.push_back(std::move(r));
        }
    }
    if (!ok) {
        std::cerr << "larkspoon: cannot read the question bank " << DataFiles::path(file) << "\n";
        // One bad row drops the whole bank. For example, a file whose third row is bad returns
        // zero rows, not two.
        out.clear();
    }
    return out;
}

}  // namespace

const std::vector<QuizBank::Row>& QuizBank::rows(const std::string& file) {
    static std::mutex lock;
    static std::map<std::string, std::vector<Row>> banks;
    std::lock_guard<std::mutex> guard(lock);
    auto it = banks.find(file);
    // Failed reads are cached as empty banks too, so a bad file is reported once and never
    // re-read. The returned references stay valid because std::map does not move its entries when
    // new ones are inserted.
    if (it == banks.end()) it = banks.emplace(file, readQuizRows(file)).first;
    return it->second;
}

rt::Value QuizBank::make(const std::string& file) {
    auto out = rt::Array::make();
    for (const Row& row : rows(file)) {
        std::vector<rt::Value> cells;
        cells.reserve(row.size());
        // Each cell becomes a string value.
        for (const std::string& cell : row) cells.emplace_back(cell);
        out->push(rt::Value(rt::Array::make(std::move(cells))));
    }
    return rt::Value(out);
}

}  // namespace lark
