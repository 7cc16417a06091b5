#pragma once

#include <string_view>

#include "engine/Log.h"

// The testers' on-screen resource log. No scene installs its panel, so every line is refused with
// "ResourceLogger is NULL".
class ResourceLogger {
 public:
  template <class... Args>
  static void Log(std::string_view, const Args&...) {
    engine::Log::Info("ResourceLogger is NULL");
  }
};
