#pragma once

#include <optional>

#include "engine/collections/Version.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ModelType.h"

// The documents of every model during one migration pass, for migrations that read other models.
class IJsonStorageDataProvider {
 public:
  virtual ~IJsonStorageDataProvider() = default;

  virtual bool ContainsModel(const ModelType& modelType) const = 0;
  // A deep copy of the cached document; nothing, with the error "Model for type <full name> not found!",
  // when there is none.
  virtual std::optional<engine::Json> GetJsonDataCopy(const ModelType& modelType) const = 0;
  // The cached document's "Version"; 0.0.0 with the same error when there is no document. FormatError
  // when the document has no "Version" text that parses.
  virtual engine::Version GetModelVersion(const ModelType& modelType) const = 0;
  // Each document replaces (or adds) the cached document of its model type.
  virtual void UpdateModels(ModelsData models) = 0;
  // Writes every cached document into `models`, replacing what is there.
  virtual void ApplyTo(ModelsData& models) const = 0;

  template <class T>
  bool ContainsModel() const {
    return ContainsModel(ModelType::Of<T>());
  }
  // Json as a defaulted parameter keeps the return type dependent, so that readers of this header need
  // only the JSON forward declaration.
  template <class T, class Json = engine::Json>
  std::optional<Json> GetJsonDataCopy() const {
    return GetJsonDataCopy(ModelType::Of<T>());
  }
};
