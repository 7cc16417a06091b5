#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/serialization/JsonSerializer.h"

// A row type that configuration payloads are parsed into (a list of row records as a rule). The parse
// caches and the binary snapshot codecs are keyed by it.
struct ConfigDataType {
  std::type_index Type;
  // The type's short name ("List`1"), for log lines.
  std::string ShortName;
  // The type tag of the snapshot files ("List_BuildingsData").
  std::string TypeTag;
  // Parses a payload: null when it parses to nothing; throws the serializer's error for bad JSON.
  std::shared_ptr<const void> (*Parse)(std::string_view payload);
};

// Payload JSON is read with null values ignored: a JSON null leaves the field at its default.
inline engine::serialization::JsonSettings ConfigPayloadJsonSettings() {
  return engine::serialization::JsonSettings::ConfigRows();
}

template <class T>
const ConfigDataType& ConfigDataTypeOf() {
  static const ConfigDataType type{
      typeid(T), engine::serialization::ShortNameOf(engine::serialization::FullTypeName<T>()),
      engine::serialization::TypeTag<T>(), [](std::string_view payload) -> std::shared_ptr<const void> {
        auto parsed = engine::serialization::Deserialize<T>(payload, ConfigPayloadJsonSettings());
        if (!parsed) return nullptr;
        return std::make_shared<const T>(std::move(*parsed));
      }};
  return type;
}
