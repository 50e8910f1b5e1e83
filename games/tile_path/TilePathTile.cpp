/*
 * Exposes the four fields to scripts under their own names.
 */
#include "games/tile_path/TilePathTile.h"

namespace lark {

TilePathTile::TilePathTile() {
    expose("tile", tile);
    expose("val", val);
    expose("taken", taken);
    expose("path", path);
}

}  // namespace lark
