#pragma once

#include "board/MapsData.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the maps table.
class MapsBinaryCodec : public BinaryListCodec<MapsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const MapsData& row) const override;
  MapsData ReadRow(engine::BinaryReader& reader) const override;
};
