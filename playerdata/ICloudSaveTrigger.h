#pragma once

#include "engine/Enum.h"
#include "engine/Event.h"

DROMAK_ENUM(EMetaSavePriority, int, Normal = 0, Immediate = 1)

// A source of cloud-save requests: each raise asks the cloud copy and the backend profile sync to upload
// the player data with that priority.
class ICloudSaveTrigger {
 public:
  virtual ~ICloudSaveTrigger() = default;
  virtual engine::Event<EMetaSavePriority>& OnSaveTriggered() = 0;
};
