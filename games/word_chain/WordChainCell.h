// One cell of a word-chain board (the board's tile record): the tile clip shown in the cell, its colour
// `val`, whether the cell is on the path being drawn (`taken`) and its path marker (`path`, an empty clip
// at the centre of the previous path cell, or null). The board keeps the tile's letter and points here as
// well and writes them on the tile clip too (`tile.letter`, `tile.point`), where scripts read them. Every
// field is readable and writable by name (`game4.game.tileVector.0.2.tile`).
#pragma once

#include <limits>
#include <string>

#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Object.h"

namespace lark {

class WordChainCell : public rt::Object {
public:
    WordChainCell();

    rt::MovieClipPtr tile;
    double val = 1;
    bool taken = false;
    rt::MovieClipPtr path;
    std::string letter;
    double point = 0;
    // The tile's own colour where the tile keeps it (zedazud); NaN elsewhere.
    double barva = std::numeric_limits<double>::quiet_NaN();

    // Letter and points, on the record and on the tile clip.
    void setLetter(const std::string& letter, double points);
    void setBarva(double colour);

    std::string className() const override { return "Object"; }
};

}  // namespace lark
