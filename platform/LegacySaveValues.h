#pragma once

#include <optional>
#include <string_view>

#include "engine/json/JsonFwd.h"

// Reading single values of the legacy single-file save for the imports into the new models. A value of
// the wrong kind is logged as a warning and read as absent, so the model keeps its default for it and the
// rest of the import goes on.
namespace LegacySaveValues {

enum class Kind { Boolean, Number, Integer };

// The member `key` of `object` as a value of `kind`: a boolean is a JSON boolean, a number (not 0 is
// true) or the text "true" or "false" in any case; a number any JSON number; an integer a JSON number
// with no fraction in the 32-bit range. Absent when `object` is no object, has no such member, or it is
// of another kind; `owner` names the importer in the warning.
std::optional<engine::Json> Read(const engine::Json& object, std::string_view key, Kind kind,
                                 std::string_view owner);

}  // namespace LegacySaveValues
