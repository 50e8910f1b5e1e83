// trace(): diagnostics to standard error when --trace is given, otherwise silent. Tests can capture.
#pragma once

#include <functional>
#include <string>

#include "runtime/value/Value.h"

namespace rt {

void traceLine(const std::string& line);
// trace("saving:", level, score) prints the values' String() forms separated by single blanks.
template <class... A>
void trace(const A&... parts) {
    std::string s;
    bool first = true;
    ((s += (first ? "" : " "), s += Value(parts).toString(), first = false), ...);
    traceLine(s);
}
void setTraceEnabled(bool on);
bool traceEnabled();
// Receives every trace line whether or not output is enabled (tests).
void setTraceSink(std::function<void(const std::string&)> sink);

}  // namespace rt
