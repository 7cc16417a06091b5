#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"

// One save model that could not be read in this run.
struct CorruptSaveEntry {
  // The model's short name.
  std::string ModelType;
  // "<failure type name>: <message>".
  std::string Reason;
  // The file was written by a newer version of the game: it is whole, but this game cannot read it.
  bool WrittenByNewerGame = false;
};

// The models found unreadable in this run; never cleared until the app restarts.
class ISaveCorruptionReport {
 public:
  virtual ~ISaveCorruptionReport() = default;
  virtual engine::Event<>& OnCorruptionRegistered() = 0;
  virtual const std::vector<CorruptSaveEntry>& Entries() const = 0;
  virtual bool HasCorruption() const = 0;
};
