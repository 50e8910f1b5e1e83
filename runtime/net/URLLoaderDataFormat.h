#pragma once

#include <string>

namespace rt {

// How a URLLoader hands over its reply: as text, or decoded from name=value pairs into URLVariables.
class URLLoaderDataFormat {
public:
    static inline const std::string TEXT = "text";
    static inline const std::string VARIABLES = "variables";
};

}  // namespace rt
