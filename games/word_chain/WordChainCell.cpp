/*
 * Stores a cell's letter, points and colour on the record and copies each onto its tile clip under
 * the same names, so scripts that read the tile see the same values.
 */
#include "games/word_chain/WordChainCell.h"

namespace lark {

WordChainCell::WordChainCell() {
    expose("tile", tile);
    expose("val", val);
    expose("taken", taken);
    expose("path", path);
}

void WordChainCell::setLetter(const std::string& l, double points) {
    letter = l;
    point = points;
    // With no tile clip yet, only the record changes.
    if (tile) {
        tile->set("letter", rt::Value(l));
        tile->set("point", rt::Value(points));
    }
}

void WordChainCell::setBarva(double colour) {
    barva = colour;
    if (tile) tile->set("barva", rt::Value(colour));
}

}  // namespace lark
