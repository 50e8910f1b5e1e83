// One animated property inside a tween: where it starts (read on the tween's first update), where it
// ends, and how it is written (directly, through a special property, or computed by a modifier).
#pragma once

#include <cmath>
#include <string>

#include "runtime/value/Value.h"

namespace lark {

class PropertyRecord {
public:
    PropertyRecord(double valueStart, double valueComplete, const rt::Value& originalValueComplete = rt::Value::null(),
                   double arrayIndex = std::nan(""), const rt::Value& extra = rt::Value::null(),
                   bool isSpecialProperty = false, const rt::Value& modifierFunction = rt::Value::null(),
                   const rt::Value& modifierParameters = rt::Value::null());

    double valueStart;
    double valueComplete;
    rt::Value originalValueComplete;  // the end value as given, for a special property's preparation
    double arrayIndex;                // from a splitter entry; carried for special properties
    rt::Value extra;                  // scratch object of this property in this tween
    bool isSpecialProperty;
    bool hasModifier;
    rt::Value modifierFunction;
    rt::Value modifierParameters;

    // Same values; the scratch object is shared, not copied.
    PropertyRecord clone() const;
    std::string toString() const;
};

}  // namespace lark
