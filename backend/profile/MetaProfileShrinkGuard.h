#pragma once

#include <cstdint>

// A local profile that looks older than the server's: less play time, or fewer
// than half its models.
class MetaProfileShrinkGuard {
 public:
  static bool IsSuspicious(std::int32_t serverModels, std::int64_t serverPlayTimeSeconds,
                           std::int32_t localModels, std::int64_t localPlayTimeSeconds) {
    if (localPlayTimeSeconds < serverPlayTimeSeconds) return true;
    return serverModels > 0 && serverModels > std::int64_t{2} * localModels;
  }
};
