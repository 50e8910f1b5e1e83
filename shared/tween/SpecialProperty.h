// A property the engine reads and writes through functions instead of by name on the target.
// getValue(target, parameters, extra) -> value; setValue(target, value, parameters, extra);
// preProcess(target, parameters, given end value, extra) -> end value to use.
#pragma once

#include <string>

#include "runtime/value/Value.h"

namespace lark {

class SpecialProperty {
public:
    SpecialProperty(const rt::Value& getValue, const rt::Value& setValue,
                    const rt::Value& parameters = rt::Value::null(), const rt::Value& preProcess = rt::Value::null());

    rt::Value getValue;
    rt::Value setValue;
    rt::Value parameters;
    rt::Value preProcess;

    std::string toString() const;
};

}  // namespace lark
