#pragma once

#include "characters/DromaksData.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the Dromaks and Enemies rows.
class DromaksBinaryCodec : public BinaryListCodec<DromaksData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DromaksData& row) const override;
  DromaksData ReadRow(engine::BinaryReader& reader) const override;
};
