#pragma once

#include <cstdint>
#include <string>

#include "core/ERarity.h"
#include "platform/AnalyticsMechanics.h"

// Shards analytics records of character and shard drops and of the rank wall.
class IShardsEventController {
 public:
  virtual ~IShardsEventController() = default;
  virtual void ReportLootboxCharacterDrop(std::int32_t characterId, EMechanicDetail mechanic,
                                          const std::string& objectId) = 0;
  virtual void ReportLootboxShardDrop(std::int32_t characterId, std::int32_t amount, EMechanicDetail mechanic,
                                      const std::string& objectId) = 0;
  virtual void ReportLootboxRandomShardDrop(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                            const std::string& objectId) = 0;
  // The rank-up panel opened for a character; reported only while its next step misses shards.
  virtual void ReportRankWallHit(std::int32_t dromakId) = 0;
  // Own shards of a character spent on a fusion ("fuze_shard_spent"); records that keep no fusion ignore it.
  virtual void ReportFuzeShardsSpent(std::int32_t dromakId, std::int32_t amount) {
    static_cast<void>(dromakId);
    static_cast<void>(amount);
  }
};
