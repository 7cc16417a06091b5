#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/fuse/DromakFuseData.h"

// The snapshot codec of the FuzeReworks table.
class DromakFuseBinaryCodec : public BinaryListCodec<DromakFuseData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DromakFuseData& row) const override;
  DromakFuseData ReadRow(engine::BinaryReader& reader) const override;
};
