#pragma once

#include <optional>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "core/DeviceLanguage.h"

// The interface language of the web games platform when the game runs there.
class IYandexInterfaceLanguage {
 public:
  virtual ~IYandexInterfaceLanguage() = default;
  virtual engine::Task<std::optional<DeviceLanguage>> WaitForLanguageAsync(engine::CancellationToken token) = 0;
};
