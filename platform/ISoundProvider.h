#pragma once

#include <memory>

#include "content/AssetReference.h"
#include "engine/task/TaskFwd.h"

class SO_Sound;

// Loads sound assets through the content system.
class ISoundProvider {
 public:
  virtual ~ISoundProvider() = default;
  // The sound asset of the reference; empty when it does not load.
  virtual engine::Task<std::shared_ptr<SO_Sound>> GetSound(AssetReference reference) = 0;
};
