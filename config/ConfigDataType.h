#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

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

// The description of row type T. Only declared here, so that readers of rows need not see the typed
// parse and the JSON library behind it: the .cpp that owns T registers it with
// DROMAK_CONFIG_ROW_TYPE(T) from config/ConfigRowType.h. A row type nobody registers fails to link.
template <class T>
const ConfigDataType& ConfigDataTypeOf();
