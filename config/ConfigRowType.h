#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "config/ConfigDataType.h"
#include "engine/serialization/JsonSerializer.h"

// The typed parse behind ConfigDataTypeOf<T>. Include this header only in the .cpp that registers a
// row type; everything else sees the declaration in config/ConfigDataType.h.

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

// Registers a row type: emits ConfigDataTypeOf<T> for the whole program. Use once per type, at global
// scope, in the .cpp that owns the rows: DROMAK_CONFIG_ROW_TYPE(std::vector<BuildingsData>);
#define DROMAK_CONFIG_ROW_TYPE(...) template const ConfigDataType& ConfigDataTypeOf<__VA_ARGS__>()
