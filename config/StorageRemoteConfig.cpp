/*
 * Reads a storage config's wrapper text through the record deserializer, under the settings used
 * for config rows.
 */
#include "config/StorageRemoteConfig.h"

#include "engine/serialization/JsonSerializer.h"

std::optional<StorageRemoteConfig> StorageRemoteConfig::Parse(std::string_view json) {
  return engine::serialization::Deserialize<StorageRemoteConfig>(
      json, engine::serialization::JsonSettings::ConfigRows());
}
