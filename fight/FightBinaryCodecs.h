#pragma once

#include "config/IBinaryConfigCodec.h"
#include "fight/BossData.h"
#include "fight/DromakAbilityData.h"
#include "fight/FightRowData.h"
#include "fight/FightingExperienceData.h"
#include "fight/GangPresetData.h"
#include "fight/MapGangPowerData.h"

// The snapshot codec of the battle balance table.
class FightBinaryCodec : public BinaryListCodec<Fight::Data::FightData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const Fight::Data::FightData& row) const override;
  Fight::Data::FightData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the fight experience table.
class FightExpBinaryCodec : public BinaryListCodec<FightingExperienceData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const FightingExperienceData& row) const override;
  FightingExperienceData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the gang presets table.
class GangPresetBinaryCodec : public BinaryListCodec<GangPresetDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const GangPresetDataRaw& row) const override;
  GangPresetDataRaw ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the districts' gang power caps.
class MapGangPowerBinaryCodec : public BinaryListCodec<MapGangPowerData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const MapGangPowerData& row) const override;
  MapGangPowerData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the district bosses.
class BossBinaryCodec : public BinaryListCodec<BossRowData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const BossRowData& row) const override;
  BossRowData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the fight abilities' numbers.
class DromakAbilityBinaryCodec : public BinaryListCodec<DromakAbilityData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DromakAbilityData& row) const override;
  DromakAbilityData ReadRow(engine::BinaryReader& reader) const override;
};
