// One request: the address, the method and the data to send. Relative addresses are resolved against the
// services' base address (NetSettings); `data` is a URLVariables object (sent form-encoded) or text.
// GET appends the data to the address's query; POST sends it as the body with `contentType`.
#pragma once

#include <string>

#include "runtime/net/URLRequestMethod.h"
#include "runtime/value/Value.h"

namespace rt {

class URLRequest {
public:
    URLRequest() = default;
    explicit URLRequest(std::string url) : url(std::move(url)) {}

    std::string url;
    std::string method = URLRequestMethod::GET;
    Value data;
    std::string contentType = "application/x-www-form-urlencoded";
};

}  // namespace rt
