#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/serialization/Record.h"

// The roster of every district together: the owned cards, a copy of the roster taken at each district's
// first entry, the last fight squad, the own shards of each character and the one-shot flag of the shard
// overflow conversion.
struct DromaksModel {
  std::string Version = "1.43.0";
  // At most one card per ID, in the order they were added.
  std::vector<DromakCard> DromakCards;
  // District index -> fresh copies of the cards (count 0).
  std::map<std::int32_t, std::vector<DromakCard>> DistrictStartDromakCards;
  std::vector<std::int32_t> GangPreset;
  // Character id -> own shards; never 0 or negative (no entry means 0).
  std::map<std::int32_t, std::int32_t> DromakShards;
  bool ShardsOverflowPending = false;

  DROMAK_RECORD(DromaksModel, Version, DromakCards, DistrictStartDromakCards, GangPreset, DromakShards,
                ShardsOverflowPending)
};

DROMAK_TYPE(DromaksModel, "Dromaks.DromaksModel")
