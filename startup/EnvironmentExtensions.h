#pragma once

#include <string>

#include "startup/foundation/GameConfigSO.h"

class EnvironmentExtensions {
 public:
  // "dev", "stage" or "prod"; any other value logs "ArgumentOutOfRangeException: eBuildStage" and gives its
  // name in lower case.
  static std::string ToEnvironmentString(EBuildEnvironment environment);
};
