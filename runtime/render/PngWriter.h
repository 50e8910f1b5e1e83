// Writes rendered surfaces as PNG files (screenshots, test output).
#pragma once

#include <cairo.h>

#include <string>

namespace rt {

class PngWriter {
public:
    // False (and nothing left behind at `path`) when the surface is unusable or the file cannot be written.
    static bool write(cairo_surface_t* surface, const std::string& path);
};

}  // namespace rt
