#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/passes/pvppass/PvpPassData.h"

// The snapshot codec of the PvP pass main table; a value keeps its kind through its JSON text.
class PvpPassMainBinaryCodec : public BinaryListCodec<PvpPassMainDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const PvpPassMainDataRaw& row) const override;
  PvpPassMainDataRaw ReadRow(engine::BinaryReader& reader) const override;
};

class PvpPassRewardBinaryCodec : public BinaryListCodec<PvpPassRewardDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const PvpPassRewardDataRaw& row) const override;
  PvpPassRewardDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
