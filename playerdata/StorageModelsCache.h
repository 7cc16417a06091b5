#pragma once

#include "playerdata/IJsonStorageDataProvider.h"

// The documents of one migration pass. It takes the load's documents over (moves, no copies) and gives
// them back with ApplyTo.
class StorageModelsCache : public IJsonStorageDataProvider {
 public:
  // Out of line, where the document type is complete: the header gets by with its forward declaration.
  explicit StorageModelsCache(ModelsData models);
  ~StorageModelsCache() override;

  bool ContainsModel(const ModelType& modelType) const override;
  std::optional<engine::Json> GetJsonDataCopy(const ModelType& modelType) const override;
  engine::Version GetModelVersion(const ModelType& modelType) const override;
  void UpdateModels(ModelsData models) override;
  void ApplyTo(ModelsData& models) const override;
  // Moves every document into `models`, replacing what is there, and empties the cache.
  void MoveTo(ModelsData& models);
  void Dispose();

  using IJsonStorageDataProvider::ContainsModel;
  using IJsonStorageDataProvider::GetJsonDataCopy;

  // The document the pass works on; null when there is none.
  const engine::Json* Find(const ModelType& modelType) const;

 private:
  ModelsData models;
};
