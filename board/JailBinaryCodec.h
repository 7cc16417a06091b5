#pragma once

#include "board/JailData.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the Jail table.
class JailBinaryCodec : public BinaryListCodec<JailData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const JailData& row) const override;
  JailData ReadRow(engine::BinaryReader& reader) const override;
};
