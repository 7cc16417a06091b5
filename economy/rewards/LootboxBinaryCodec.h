#pragma once

#include "config/IBinaryConfigCodec.h"
#include "economy/rewards/LootboxDataRaw.h"

// The snapshot codec of the Lootboxes table.
class LootboxBinaryCodec : public BinaryListCodec<LootboxDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const LootboxDataRaw& row) const override;
  LootboxDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
