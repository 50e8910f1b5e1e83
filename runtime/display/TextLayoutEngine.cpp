/*
 * Keeps one process-wide engine in a function-local static; install replaces it, current returns
 * it unowned.
 */
#include "runtime/display/TextField.h"

namespace rt {

namespace {

std::shared_ptr<TextLayoutEngine>& installed() {
    static std::shared_ptr<TextLayoutEngine> engine;
    return engine;
}

}  // namespace

void TextLayoutEngine::install(std::shared_ptr<TextLayoutEngine> e) { installed() = std::move(e); }

TextLayoutEngine* TextLayoutEngine::current() { return installed().get(); }

}  // namespace rt
