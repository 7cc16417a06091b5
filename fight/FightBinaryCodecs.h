#pragma once

#include "config/IBinaryConfigCodec.h"
#include "fight/FightRowData.h"
#include "fight/FightingExperienceData.h"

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
