/*
 * Loads the champion boards once, checking each row's shape and ranges before it is copied into a
 * Board. Each make call rebuilds the boards as fresh runtime Arrays, and parse applies the same
 * checks to any given text.
 */
#include "games/word_search/ChampionBoards.h"

#include "games/word_search/WordSearchBankFile.h"
#include "runtime/value/Array.h"

namespace lark {

namespace {

std::string checkBoard(const nlohmann::json& row) {
    // Each failure returns its own reason, and only an empty string lets the row through.
    if (!row.is_array() || row.size() != 4 || !row[0].is_string()) return "not [date, letters, bonuses, number]";
    if (!WordSearchBankFile::texts(row[1], ChampionBoards::kLetters)) return "not 77 letters";
    for (const auto& l : row[1]) {
        const std::string s = l.get<std::string>();
        // Each letter must be exactly one byte from A to Z, so lower-case or multi-letter entries
        // are refused.
        if (s.size() != 1 || s[0] < 'A' || s[0] > 'Z') return "a letter is not one of A to Z";
    }
    if (!row[2].is_array() || row[2].size() != ChampionBoards::kBonuses) return "not 5 bonus positions";
    for (const auto& p : row[2])
        if (!p.is_number_integer() || p.get<int>() < 1 || p.get<int>() > ChampionBoards::kLetters)
            return "a bonus position is not 1 to 77";
    // The number sits wrapped in a one-element array.
    if (!row[3].is_array() || row[3].size() != 1 || !row[3][0].is_number()) return "not [number]";
    return "";
}

ChampionBoards::Board boardOf(const nlohmann::json& row) {
    ChampionBoards::Board b;
    b.date = row[0].get<std::string>();
    for (const auto& l : row[1]) b.letters.push_back(l.get<std::string>());
    // Positions were checked as integers but are stored as doubles, the form the runtime Arrays in
    // make hold.
    for (const auto& p : row[2]) b.bonuses.push_back(p.get<double>());
    b.number = row[3][0].get<double>();
    return b;
}

}  // namespace

std::vector<ChampionBoards::Board> ChampionBoards::parse(const std::string& json, std::string* error) {
    std::vector<Board> out;
    for (const auto& row : WordSearchBankFile::rows(json, checkBoard, error)) out.push_back(boardOf(row));
    return out;
}

const std::vector<ChampionBoards::Board>& ChampionBoards::boards() {
    static const std::vector<Board> table = [] {
        std::vector<Board> out;
        for (const auto& row : WordSearchBankFile::read("champion-boards.json", "champion boards", checkBoard))
            out.push_back(boardOf(row));
        return out;
    }();
    return table;
}

rt::Value ChampionBoards::make() {
    auto table = rt::Array::make();
    // Each call builds new Arrays from the cached Board vectors, so changes to the returned table
    // leave those vectors untouched.
    for (const Board& b : boards()) {
        auto letters = rt::Array::make();
        for (const auto& l : b.letters) letters->push(rt::Value(l));
        auto bonuses = rt::Array::make();
        for (double p : b.bonuses) bonuses->push(rt::Value(p));
        table->push(rt::Value::newArray(
            {rt::Value(b.date), rt::Value(letters), rt::Value(bonuses), rt::Value::newArray({rt::Value(b.number)})}));
    }
    return rt::Value(table);
}

}  // namespace lark
