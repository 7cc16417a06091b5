#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// The saved district progress: where the player is, where the hero stands in every district, which
// districts may be entered.
struct DistrictsModel {
  std::string Version = "1.36.0";
  // District index to the tile number the hero stands on there.
  std::map<std::int32_t, std::int32_t> HeroTile;
  // District index to the tile a dice move in progress heads for; set only while a move runs.
  std::map<std::int32_t, std::int32_t> TargetHeroTile;
  std::int32_t DistrictIndex = 0;
  // The highest district unlocked so far.
  std::int32_t LastUnlockedDistrict = 0;
  // The districts that may be entered now: after a district change only the one entered.
  std::vector<std::int32_t> UnlockedDistricts{0};
  // Save keys, spelled as stored.
  bool ReadyEnterNewDistinct = false;
  bool ReadyToStartBossFight = false;

  // A stored null keeps a member's default (the first district stays unlocked, the index stays 0).
  using DromakRecordType = DistrictsModel;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("Version", &DistrictsModel::Version);
    b.AddNullAsDefault("HeroTile", &DistrictsModel::HeroTile);
    b.AddNullAsDefault("TargetHeroTile", &DistrictsModel::TargetHeroTile);
    b.AddNullAsDefault("DistrictIndex", &DistrictsModel::DistrictIndex);
    b.AddNullAsDefault("LastUnlockedDistrict", &DistrictsModel::LastUnlockedDistrict);
    b.AddNullAsDefault("UnlockedDistricts", &DistrictsModel::UnlockedDistricts);
    b.AddNullAsDefault("ReadyEnterNewDistinct", &DistrictsModel::ReadyEnterNewDistinct);
    b.AddNullAsDefault("ReadyToStartBossFight", &DistrictsModel::ReadyToStartBossFight);
  }
};

DROMAK_TYPE(DistrictsModel, "WorldMap.Districts.DistrictsModel")
