/*
 * Moves one container from the parsed legacy save into a model's JSON by plain assignment, after
 * checking only its outer shape; the elements inside are copied as they are.
 */
#include "worldmap/districts/LegacyContainers.h"

#include <string>

#include "engine/Log.h"
#include "engine/json/Json.h"

namespace LegacyContainers {

bool Copy(engine::Json& current, std::string_view modelKey, const engine::Json& legacy,
          std::string_view legacyKey, Shape shape, std::string_view owner) {
  // A legacy root that is not an object is handled like a missing key, so the copy answers false
  // without a warning.
  const engine::Json* value = legacy.is_object() ? engine::json::Find(legacy, legacyKey) : nullptr;
  if (!value || value->is_null()) return false;
  const bool fits = shape == Shape::Object ? value->is_object() : value->is_array();
  if (!fits) {
    engine::Log::Warning("[" + std::string(owner) + "] The legacy \"" + std::string(legacyKey) + "\" is no " +
                         (shape == Shape::Object ? "object" : "array") + " (" + engine::json::Write(*value) +
                         "); it keeps its default.");
    return false;
  }
  current[std::string(modelKey)] = *value;
  return true;
}

}  // namespace LegacyContainers
