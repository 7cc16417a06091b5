#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"

// The quests finished and the achievements completed, by district, in the order they happened; an id
// is listed again each time its event arrives.
struct DistrictsCompletedModel {
  struct Data {
    std::vector<std::string> CompleteQuestData;
    std::vector<std::string> CompleteAchievementData;
    DROMAK_RECORD(Data, CompleteQuestData, CompleteAchievementData)
  };

  std::string Version = "1.36.0";
  engine::OrderedDictionary<std::int32_t, Data> DistrictsData;

  DROMAK_RECORD(DistrictsCompletedModel, Version, DistrictsData)
};

DROMAK_TYPE(DistrictsCompletedModel, "WorldMap.Records.DistrictsCompletedModel")
