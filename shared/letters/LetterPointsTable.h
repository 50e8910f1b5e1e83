// The points of a letter in the tile and letter games. The letter must match a table entry exactly, case
// included; any other text (a lower-case letter, "", two letters) scores 8. Czech scores its accented
// capitals and the two-character letter "CH".
#pragma once

#include <map>
#include <string>

namespace lark {

class LetterPointsTable {
public:
    static constexpr double kUnlisted = 8;

    static const LetterPointsTable& english();
    static const LetterPointsTable& czech();
    // The table of a board language ("en", "cz"); null for any other.
    static const LetterPointsTable* forLanguage(const std::string& lang);

    double points(const std::string& letter) const;
    const std::map<std::string, double>& entries() const { return points_; }

private:
    explicit LetterPointsTable(std::map<std::string, double> points) : points_(std::move(points)) {}
    std::map<std::string, double> points_;
};

}  // namespace lark
