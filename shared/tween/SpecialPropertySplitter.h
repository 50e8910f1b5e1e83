// A parameter that stands for several properties: splitValues(value, parameters) returns entries
// {name, value, arrayIndex}, each animated as a property of its own.
#pragma once

#include <string>

#include "runtime/value/Value.h"

namespace lark {

class SpecialPropertySplitter {
public:
    SpecialPropertySplitter(const rt::Value& splitValues, const rt::Value& parameters = rt::Value::null());

    rt::Value parameters;
    rt::Value splitValues;

    std::string toString() const;
};

}  // namespace lark
