#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/serialization/Record.h"

// Values kept per district across district changes, keyed by district index.
struct MapsBalanceModel {
  std::string Version = "1.36.0";
  // Roubles earned in the district in total; the economy adds to a district only when it has an entry.
  std::map<std::int32_t, std::int32_t> TotalRubsPerMap{{0, 0}};
  // The rouble balance when the player last left the district.
  std::map<std::int32_t, std::int32_t> LastBalancePerMap{{0, 0}};
  // The authority the player had in the district.
  std::map<std::int32_t, std::int32_t> LastAuthorityPerMap{{0, 0}};

  // A stored null keeps a map's default, so district 0 keeps counting its roubles.
  using DromakRecordType = MapsBalanceModel;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("Version", &MapsBalanceModel::Version);
    b.AddNullAsDefault("TotalRubsPerMap", &MapsBalanceModel::TotalRubsPerMap);
    b.AddNullAsDefault("LastBalancePerMap", &MapsBalanceModel::LastBalancePerMap);
    b.AddNullAsDefault("LastAuthorityPerMap", &MapsBalanceModel::LastAuthorityPerMap);
  }
};

DROMAK_TYPE(MapsBalanceModel, "WorldMap.Districts.MapsBalanceModel")
