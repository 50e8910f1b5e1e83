/*
 * Stores the two functions of a property modifier and renders them as text. The engine calls
 * modifyValues on addTween and getValue on each update.
 */
#include "shared/tween/SpecialPropertyModifier.h"

#include "shared/tween/TweenUtils.h"

namespace lark {

SpecialPropertyModifier::SpecialPropertyModifier(const rt::Value& modifyValues, const rt::Value& getValue)
    : modifyValues(modifyValues), getValue(getValue) {}

std::string SpecialPropertyModifier::toString() const {
    return "[SpecialPropertyModifier modifyValues:" + TweenUtils::textOf(modifyValues) +
           ", getValue:" + TweenUtils::textOf(getValue) + "]";
}

}  // namespace lark
