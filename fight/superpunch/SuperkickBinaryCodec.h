#pragma once

#include "config/IBinaryConfigCodec.h"
#include "fight/superpunch/SuperkickData.h"

// The snapshot codec of the Superkick table.
class SuperkickBinaryCodec : public BinaryListCodec<SuperkickData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const SuperkickData& row) const override;
  SuperkickData ReadRow(engine::BinaryReader& reader) const override;
};
