#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Enum.h"
#include "core/playevents/EStatType.h"
#include "ui/StatContainers.h"

// Whether a stat row is a plain row or one with an upgrade button.
DROMAK_ENUM(StatKind, int, Simple = 0, Upgradable = 1)

// The value type of every stat kind, looked up by the windows to choose a row template for a stat.
class StatsBehaviour {
 public:
  // Every stat type in declaration order.
  static const std::vector<EStatType>& types();
  // The look-up record of every stat type, built on first use.
  static const std::map<EStatType, StatInfoData>& infos();
  // The record of a stat type; none, with "Can't find StatInfo for stat '<type>'!", for a type the table
  // lacks.
  static std::optional<StatInfoData> Get(EStatType type);
};
