/*
 * Holds and prints the per-property state of one tween. The constructor derives hasModifier from
 * the modifier function, and clone rebuilds a record from the same fields so that flag is derived
 * again. toString reports every field through TweenUtils::textOf.
 */
#include "shared/tween/PropertyRecord.h"

#include "shared/tween/TweenUtils.h"

namespace lark {

// hasModifier is the truthiness of modifierFunction, so a null or falsy modifier leaves it false
// and the engine eases the property itself. addTween passes NaN as valueStart; the first update
// replaces it.
PropertyRecord::PropertyRecord(double valueStart, double valueComplete, const rt::Value& originalValueComplete,
                               double arrayIndex, const rt::Value& extra, bool isSpecialProperty,
                               const rt::Value& modifierFunction, const rt::Value& modifierParameters)
    : valueStart(valueStart),
      valueComplete(valueComplete),
      originalValueComplete(originalValueComplete),
      arrayIndex(arrayIndex),
      extra(extra),
      isSpecialProperty(isSpecialProperty),
      hasModifier(modifierFunction.toBoolean()),
      modifierFunction(modifierFunction),
      modifierParameters(modifierParameters) {}

// Goes through the constructor, so hasModifier is recomputed from modifierFunction rather than
// copied.
PropertyRecord PropertyRecord::clone() const {
    return PropertyRecord(valueStart, valueComplete, originalValueComplete, arrayIndex, extra, isSpecialProperty,
                          modifierFunction, modifierParameters);
}

// The text begins and ends with a newline.
std::string PropertyRecord::toString() const {
    std::string s = "\n[PropertyRecord ";
    s += "valueStart:" + TweenUtils::textOf(valueStart);
    s += ", valueComplete:" + TweenUtils::textOf(valueComplete);
    s += ", originalValueComplete:" + TweenUtils::textOf(originalValueComplete);
    s += ", arrayIndex:" + TweenUtils::textOf(arrayIndex);
    s += ", extra:" + TweenUtils::textOf(extra);
    s += ", isSpecialProperty:" + TweenUtils::textOf(isSpecialProperty);
    s += ", hasModifier:" + TweenUtils::textOf(hasModifier);
    s += ", modifierFunction:" + TweenUtils::textOf(modifierFunction);
    s += ", modifierParameters:" + TweenUtils::textOf(modifierParameters);
    s += "]\n";
    return s;
}

}  // namespace lark
