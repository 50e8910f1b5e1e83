/*
 * The HTTP method names a URLRequest's method field is compared against.
 */
#pragma once

#include <string>

namespace rt {

class URLRequestMethod {
public:
    static inline const std::string GET = "GET";
    static inline const std::string POST = "POST";
};

}  // namespace rt
