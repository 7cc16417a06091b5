#pragma once

#include <exception>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "playerdata/ModelType.h"

// The models found unreadable in this run; one shared instance, filled only by the storage controller.
class SaveCorruptionReport : public ISaveCorruptionReport {
 public:
  using Interfaces = engine::di::Implements<ISaveCorruptionReport>;

  engine::Event<>& OnCorruptionRegistered() override { return _onCorruptionRegistered; }
  const std::vector<CorruptSaveEntry>& Entries() const override { return entries; }
  bool HasCorruption() const override { return !entries.empty(); }

  // Appends the model with "<failure type name>: <message>" and raises OnCorruptionRegistered; a file
  // written by a newer game is marked as such.
  void Register(const ModelType& modelType, const std::exception& failure, bool writtenByNewerGame = false);

 private:
  std::vector<CorruptSaveEntry> entries;
  engine::Event<> _onCorruptionRegistered;
};
