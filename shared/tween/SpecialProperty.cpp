/*
 * Builds a SpecialProperty from its four function or parameter values and renders them as text for
 * tracing. The engine calls these stored functions when it reads and writes the property.
 */
#include "shared/tween/SpecialProperty.h"

#include "shared/tween/TweenUtils.h"

namespace lark {

SpecialProperty::SpecialProperty(const rt::Value& getValue, const rt::Value& setValue, const rt::Value& parameters,
                                 const rt::Value& preProcess)
    : getValue(getValue), setValue(setValue), parameters(parameters), preProcess(preProcess) {}

std::string SpecialProperty::toString() const {
    return "[SpecialProperty getValue:" + TweenUtils::textOf(getValue) + ", setValue:" + TweenUtils::textOf(setValue) +
           ", parameters:" + TweenUtils::textOf(parameters) + ", preProcess:" + TweenUtils::textOf(preProcess) + "]";
}

}  // namespace lark
