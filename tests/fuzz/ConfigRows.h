#pragma once

// The configuration row types the remote-config targets read, with seeds for them.
#include <memory>
#include <string>
#include <vector>

#include "board/BuildingsData.h"
#include "board/BuildingsBinaryCodec.h"
#include "goals/quests/QuestBinaryCodecs.h"
#include "config/ConfigDataType.h"
#include "engine/serialization/JsonSerializer.h"
#include "config/ERemoteConfigs.h"
#include "config/MiscInfoData.h"
#include "goals/quests/QuestDataRaw.h"
#include "goals/quests/QuestDialogueData.h"

namespace fuzz {

struct ConfigTable {
  ERemoteConfigs config;
  const ConfigDataType& type;
  // A payload of a few default rows in the payload settings.
  std::string sample;
};

template <class Row>
ConfigTable MakeTable(ERemoteConfigs config) {
  return {config, ConfigDataTypeOf<std::vector<Row>>(),
          engine::serialization::Serialize(std::vector<Row>(3), engine::serialization::JsonSettings::ConfigRows())};
}

inline const std::vector<ConfigTable>& ConfigTables() {
  static const std::vector<ConfigTable> tables = {
      MakeTable<BuildingsData>(ERemoteConfigs::Buildings), MakeTable<QuestDataRaw>(ERemoteConfigs::Quests),
      MakeTable<QuestDialogueData>(ERemoteConfigs::Dialogs), MakeTable<MiscInfoData>(ERemoteConfigs::Misc)};
  return tables;
}

// The binary codecs, in the order of the first three tables.
inline const std::vector<std::shared_ptr<IBinaryConfigCodec>>& ConfigCodecs() {
  static const std::vector<std::shared_ptr<IBinaryConfigCodec>> codecs = {
      std::make_shared<BuildingsBinaryCodec>(), std::make_shared<QuestDataRawBinaryCodec>(),
      std::make_shared<QuestDialogueBinaryCodec>()};
  return codecs;
}

}  // namespace fuzz
