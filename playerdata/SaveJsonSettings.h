#pragma once

#include "engine/serialization/Settings.h"

// The one set of serializer settings of the save files, the storages' JSON documents and the cloud copy:
// compact, enumerations by name (read by name or number), "$type" only where a member's runtime type
// differs from its declared one and read wherever it stands, read members replacing construction defaults.
// A "$type" may only name a type in the engine's type registry that fits the member; anything else fails
// the read.
inline const engine::serialization::JsonSettings& SaveJsonSettings() {
  static const engine::serialization::JsonSettings settings = engine::serialization::JsonSettings::Save();
  return settings;
}
