#pragma once

#include <cstdint>
#include <string>

#include "platform/AnalyticsMechanics.h"

// Shards of single characters.
class IShardsController {
 public:
  virtual ~IShardsController() = default;
  // Adds shards of one character; an amount below 1 is logged as an error and ignored.
  virtual void AddDromakShards(std::int32_t id, std::int32_t amount, EMechanicDetail mechanic,
                               const std::string& objectId) = 0;
  // Turns a duplicate card of an owned character into shards of that character.
  virtual void AddShardsForExistingDromak(std::int32_t id, EMechanicDetail mechanic,
                                          const std::string& objectId) = 0;
};
