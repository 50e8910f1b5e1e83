// One cell's record on a tile-path board: the tile clip, its kind, whether it is a step of the path being
// drawn, and the step's marker clip. Scripts read the fields by name (`game.tileVector.0.2.tile`).
#pragma once

#include <memory>

#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Object.h"

namespace lark {

class TilePathTile : public rt::Object {
public:
    TilePathTile();

    rt::MovieClipPtr tile;     // the tile clip; its frame shows the kind
    double val = 0;            // the kind
    bool taken = false;        // a step of the current path
    rt::DisplayObjectPtr path;  // the step's marker clip while it is a step after the first, else null
};

using TilePathTilePtr = std::shared_ptr<TilePathTile>;

}  // namespace lark
