#pragma once

#include "engine/Event.h"

// The pass quests as the pass screen reads them.
class IDromakPassQuests {
 public:
  virtual ~IDromakPassQuests() = default;
  // The quests are kept by now (their keeper may come later than the pass).
  virtual bool Exists() const = 0;
  // A completed quest waits to be claimed; false while there are none kept.
  virtual bool HasUnclaimedQuests() const = 0;
  // Raised whenever the quests change.
  virtual engine::Event<>& OnQuestsUpdated() = 0;
};
