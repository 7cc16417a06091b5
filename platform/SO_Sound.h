#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/SoundEntry.h"

// A sound asset: weighted variants, one of which each play picks.
class SO_Sound {
 public:
  std::string name;
  std::vector<std::shared_ptr<SoundEntry>> entries;

  // A variant by weight; empty (logged by the pick) when the asset has none.
  std::shared_ptr<SoundEntry> GetSound() const;
};
