#pragma once

#include <string>

#include "engine/serialization/Record.h"

// The popup queue's saved cooldown. Files written before the version was added read with its default.
struct PopupQueueCooldownModel {
  std::string Version = "1.0.0";
  // When the cooldown ends, in UTC as "u" (yyyy-MM-dd HH:mm:ssZ); empty when none is stored.
  std::string CooldownEndTimeUtc;

  DROMAK_RECORD(PopupQueueCooldownModel, Version, CooldownEndTimeUtc)
};

DROMAK_TYPE(PopupQueueCooldownModel, "UI.PopupQueue.PopupQueueCooldownModel")
