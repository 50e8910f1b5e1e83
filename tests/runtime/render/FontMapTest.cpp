/*
 * Checks that FontMap::family turns document font names (case variants, underscore generic names,
 * unknown and empty names) into installed families. The expected sans, serif and mono families
 * depend on the machine's fonts, so the test asks FontMap::installed first; unknown and empty
 * names expect DejaVu Sans.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/render/FontMap.h"

namespace rt {
namespace {

TEST(FontMap, DocumentNamesMapToInstalledFamilies) {
    const std::string sans = FontMap::installed("Liberation Sans") ? "Liberation Sans" : "DejaVu Sans";
    const std::string serif = FontMap::installed("Liberation Serif") ? "Liberation Serif" : "DejaVu Serif";
    const std::string mono = FontMap::installed("Liberation Mono") ? "Liberation Mono" : "DejaVu Sans Mono";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Arial", sans},           {"arial", sans},         {"Arial Black", sans},  {"_sans", sans},
        {"Verdana", sans},         {"Times New Roman", serif}, {"_serif", serif},   {"Courier New", mono},
        {"_typewriter", mono},     {"DejaVu Sans", "DejaVu Sans"}, {"No Such Font", "DejaVu Sans"},
        {"", "DejaVu Sans"},
    };
    // Streaming the name labels a failing case with the input that produced it.
    for (const auto& [name, family] : cases) EXPECT_EQ(FontMap::family(name), family) << name;
    EXPECT_TRUE(FontMap::installed("DejaVu Sans"));
    EXPECT_FALSE(FontMap::installed("No Such Font"));
}

}  // namespace
}  // namespace rt
