/*
 * Stores a splitter's split function and its parameters and renders them as text. addTween and
 * removeTweens call splitValues to expand one name.
 */
#include "shared/tween/SpecialPropertySplitter.h"

#include "shared/tween/TweenUtils.h"

namespace lark {

SpecialPropertySplitter::SpecialPropertySplitter(const rt::Value& splitValues, const rt::Value& parameters)
    : parameters(parameters), splitValues(splitValues) {}

std::string SpecialPropertySplitter::toString() const {
    return "[SpecialPropertySplitter splitValues:" + TweenUtils::textOf(splitValues) +
           ", parameters:" + TweenUtils::textOf(parameters) + "]";
}

}  // namespace lark
