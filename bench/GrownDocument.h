// A document grown to a multiple of the real one's size, as the families still to come will grow it: every
// file of document/, plus copies of its game files (game<N>.json) under new symbol names until the total
// size reaches the factor. A copy renames the symbols and sounds it defines and the instance names and
// labels its "extend" parts add, so it clashes with nothing; its parts still extend the symbols they name
// (the root), as a new game's file does. The copies keep their files' layout (text is renamed in place).
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lark::bench {

namespace grown {

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Appends `suffix` to every string token of `text` that names one of `values`, and to every property
// name that names one of `keys`.
inline std::string renamed(const std::string& text, const std::set<std::string>& keys,
                           const std::set<std::string>& values, const std::string& suffix) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        std::size_t close = i + 1;
        while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
        std::string token = text.substr(i + 1, close - i - 1);
        std::size_t after = text.find_first_not_of(" \t\r\n", close + 1);
        bool isKey = after != std::string::npos && text[after] == ':';
        out += '"';
        out += token;
        if (isKey ? keys.count(token) != 0 : values.count(token) != 0) out += suffix;
        out += '"';
        i = close + 1;
    }
    return out;
}

}  // namespace grown

// Writes the grown document into `into` (made fresh) and returns how many bytes it holds.
inline std::uintmax_t growDocument(const std::filesystem::path& source, const std::filesystem::path& into,
                                   double factor) {
    namespace fs = std::filesystem;
    fs::remove_all(into);
    fs::create_directories(into);
    std::uintmax_t total = 0;
    std::vector<fs::path> games;
    for (const auto& e : fs::directory_iterator(source)) {
        const fs::path& p = e.path();
        std::string name = p.filename().string();
        if (p.extension() != ".json" || name[0] == '.') continue;
        fs::copy_file(p, into / p.filename());
        total += fs::file_size(p);
        if (name.rfind("game", 0) == 0 && name.size() > 4 && std::isdigit(static_cast<unsigned char>(name[4])))
            games.push_back(p);
    }
    if (games.empty()) throw std::runtime_error(source.string() + ": no game files to repeat");
    std::sort(games.begin(), games.end());
    const std::uintmax_t target = static_cast<std::uintmax_t>(static_cast<double>(total) * factor);
    for (int copy = 2; total < target; ++copy) {
        for (const fs::path& g : games) {
            std::string text = grown::slurp(g);
            auto j = nlohmann::ordered_json::parse(text);
            std::set<std::string> defined, labels, instances;
            for (const char* group : {"symbols", "sounds"})
                if (j.contains(group))
                    for (const auto& [name, def] : j[group].items()) defined.insert(name);
            if (j.contains("extend"))
                for (const auto& [name, part] : j["extend"].items()) {
                    if (part.contains("labels"))
                        for (const auto& [label, frame] : part["labels"].items()) labels.insert(label);
                    if (part.contains("placements"))
                        for (const auto& p : part["placements"])
                            if (p.contains("name")) instances.insert(p["name"].get<std::string>());
                }
            std::set<std::string> keys = defined, values = defined;
            keys.insert(labels.begin(), labels.end());
            values.insert(instances.begin(), instances.end());
            std::string suffix = "_copy" + std::to_string(copy);
            std::string out = grown::renamed(text, keys, values, suffix);
            fs::path file = into / (g.stem().string() + suffix + ".json");
            std::ofstream(file, std::ios::binary) << out;
            total += out.size();
            if (total >= target) break;
        }
    }
    return total;
}

}  // namespace lark::bench
