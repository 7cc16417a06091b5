#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/liveops/pvp/PvpConfigData.h"

// The snapshot codecs of the two PvP tables; flags are written as one byte.
class PvpEventParamsBinaryCodec : public BinaryListCodec<PvpEventParamsDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const PvpEventParamsDataRaw& row) const override;
  PvpEventParamsDataRaw ReadRow(engine::BinaryReader& reader) const override;
};

class PvpEnemyTypesBinaryCodec : public BinaryListCodec<PvpEnemyTypeDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const PvpEnemyTypeDataRaw& row) const override;
  PvpEnemyTypeDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
