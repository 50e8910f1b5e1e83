// A parameter that changes how other properties are computed: modifyValues(value) returns entries
// {name, parameters}; each named property is then written as getValue(start, end, eased progress, parameters).
#pragma once

#include <string>

#include "runtime/value/Value.h"

namespace lark {

class SpecialPropertyModifier {
public:
    SpecialPropertyModifier(const rt::Value& modifyValues, const rt::Value& getValue);

    rt::Value modifyValues;
    rt::Value getValue;

    std::string toString() const;
};

}  // namespace lark
