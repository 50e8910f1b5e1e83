// Name-value pairs of application/x-www-form-urlencoded text, held as the object's dynamic properties in
// the order they first appeared. A name given twice keeps its last value. Decoding never fails: "+" is a
// blank, malformed "%" sequences stay as written, fields without a name are skipped, a field without "="
// is a name with an empty value, and bytes that are not UTF-8 become U+FFFD.
#pragma once

#include <memory>
#include <string>

#include "runtime/value/Object.h"

namespace rt {

class URLVariables : public Object {
public:
    explicit URLVariables(const std::string& source = "");
    static std::shared_ptr<URLVariables> make(const std::string& source = "");

    void decode(const std::string& source);  // adds to the pairs already held
    // "name=value&name=value" in property order, every value by its String() form.
    std::string toString() const;

    Value call(const std::string& name, const Args& args) override;  // decode, toString
    std::string className() const override { return "URLVariables"; }
};

using URLVariablesPtr = std::shared_ptr<URLVariables>;

}  // namespace rt
