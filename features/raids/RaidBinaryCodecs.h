#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/raids/RaidDifficultyData.h"
#include "features/raids/RaidEventData.h"
#include "features/raids/RaidLevelData.h"
#include "features/raids/RaidMainData.h"
#include "features/raids/RaidPerkData.h"

// The snapshot codec of the RaidMain table; a row's value is kept as its JSON text.
class RaidMainBinaryCodec : public BinaryListCodec<RaidMainConfigItem> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RaidMainConfigItem& row) const override;
  RaidMainConfigItem ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the RaidEvents table.
class RaidEventsBinaryCodec : public BinaryListCodec<RaidEventData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RaidEventData& row) const override;
  RaidEventData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the RaidDifficulties table.
class RaidDifficultiesBinaryCodec : public BinaryListCodec<RaidDifficultyData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RaidDifficultyData& row) const override;
  RaidDifficultyData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the RaidLevels table, its rows as written.
class RaidLevelsBinaryCodec : public BinaryListCodec<RaidLevelDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RaidLevelDataRaw& row) const override;
  RaidLevelDataRaw ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the RaidBuffs table, its rows as written.
class RaidBuffsBinaryCodec : public BinaryListCodec<RaidBuffData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RaidBuffData& row) const override;
  RaidBuffData ReadRow(engine::BinaryReader& reader) const override;
};
