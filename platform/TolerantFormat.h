#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/numeric/Value.h"

namespace engine {
struct CultureInfo;
}

// Composite formatting ("{0}", "{1,5:N0}", "{{") that never throws: a translation is written by hand, so an
// item that names no argument or is malformed stays in the text as it stands, and an argument the text
// never names is left out. Either logs one warning naming `what` (the term's key) and the pattern.
std::string FormatTolerant(const engine::CultureInfo& culture, std::string_view pattern,
                           std::span<const engine::Value> args, std::string_view what);
