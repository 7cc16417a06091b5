#pragma once

#include <string_view>

#include "engine/json/JsonFwd.h"

// Copies whole containers of the legacy single-file save into an imported model, beside the single values
// of LegacySaveValues.
namespace LegacyContainers {

enum class Shape { Object, Array };

// Copies the member `legacyKey` of `legacy` to `modelKey` of `current` when it is a JSON object (or array);
// an absent or null member leaves `current` as it is, and one of another shape too, with a warning from
// `owner`. True when it copied.
bool Copy(engine::Json& current, std::string_view modelKey, const engine::Json& legacy,
          std::string_view legacyKey, Shape shape, std::string_view owner);

}  // namespace LegacyContainers
