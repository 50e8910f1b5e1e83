#include "runtime/render/PngWriter.h"

#include <cstdio>

namespace rt {

bool PngWriter::write(cairo_surface_t* surface, const std::string& path) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || path.empty()) return false;
    // Written beside the target and renamed, so a reader never sees half a picture.
    const std::string tmp = path + ".tmp";
    if (cairo_surface_write_to_png(surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace rt
